#include "base/CParm.h"

void CParm::SetParmValue(double value) {
    CString text;
    text.Format(L"%.3f", value);
    text.TrimRight(L'0');
    text.TrimRight(L'.');
    if (text == L"-0" || text.IsEmpty()) text = L"0";
    m_value = text;
}

CParm* CParms::GetParm(const CString& name) {
    for (CParm& parm : m_parms)
        if (parm.GetName() == name) return &parm;
    return nullptr;
}

const CParm* CParms::GetParm(const CString& name) const {
    return const_cast<CParms*>(this)->GetParm(name);
}

int CParms::SetParmValue(const CString& name, const CString& value) {
    CParm* parm = GetParm(name);
    if (!parm) return 0;
    parm->SetParmValue(value);
    return 1;
}

CString CParms::GetParmsInfo(int /*layout*/) const {
    CString info;
    for (const CParm& parm : m_parms) {
        if (!info.IsEmpty()) info += L"\n";
        info += parm.GetDes().IsEmpty() ? parm.GetName() : parm.GetDes();
        info += L":";
        info += parm.GetParmValue();
    }
    return info;
}
