#pragma once

// Parameter records: a named value with a description, kept as text, and an ordered list of
// them. The project fills them (default elevations, display parameters) and the module reads,
// edits and prints them.

#include "corvane_export.h"
#include "mfc/CString.h"

class CV_EXPORT CParm {
public:
    CParm() = default;
    CParm(const CString& name, const CString& des, const CString& value)
        : m_name(name), m_des(des), m_value(value) {}

    const CString& GetName() const { return m_name; }
    const CString& GetDes() const { return m_des; }
    const CString& GetParmValue() const { return m_value; }

    void SetName(const CString& name) { m_name = name; }
    void SetDes(const CString& des) { m_des = des; }
    void SetParmValue(const CString& value) { m_value = value; }
    // A number is kept with at most three decimals, trailing zeros dropped ("3000", "12.5").
    void SetParmValue(double value);

private:
    CString m_name;
    CString m_des;
    CString m_value;
};

class CV_EXPORT CParms {
public:
    int GetSize() const { return m_parms.GetSize(); }
    const CParm& GetAt(int index) const { return m_parms.GetAt(index); }  // throws outside
    CParm& GetAt(int index) { return m_parms.GetAt(index); }
    void Add(const CParm& parm) { m_parms.Add(parm); }
    void RemoveAll() { m_parms.RemoveAll(); }

    // The first parameter of that name (exact, letter case counting); null when none.
    CParm* GetParm(const CString& name);
    const CParm* GetParm(const CString& name) const;
    // Sets the value of the named parameter; 0 when there is none.
    int SetParmValue(const CString& name, const CString& value);

    // One line "description:value" per parameter in order, joined by "\n"; a parameter without
    // a description shows its name. The argument selects the layout; 0 is the only one.
    CString GetParmsInfo(int layout) const;

private:
    CArray<CParm> m_parms;
};
