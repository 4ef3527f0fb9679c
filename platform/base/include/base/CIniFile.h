#pragma once

// A settings file of sections and "key=value" lines (UTF-8). A missing file reads as empty, so
// every lookup answers the caller's default; a file that cannot be parsed also reads as empty and
// keeps the reason in GetError.

#include <map>
#include <string>

#include "corvane_export.h"
#include "mfc/CString.h"

namespace QdFile {

class CV_EXPORT CIniFile {
public:
    explicit CIniFile(const CString& path);

    // The value, or def when the section or key is missing (or, for numbers, not a number).
    CString GetValue(const CString& section, const CString& key, const CString& def) const;
    int GetValueI(const CString& section, const CString& key, int def) const;
    double GetValueF(const CString& section, const CString& key, double def) const;

    void SetValue(const CString& section, const CString& key, const CString& value);
    void SetValueI(const CString& section, const CString& key, int value);

    // Writes every section back to the path, creating its folder; false when that fails.
    bool WriteFile() const;

    const CString& GetPath() const { return m_path; }
    const CString& GetError() const { return m_error; }

private:
    const std::string* Find(const CString& section, const CString& key) const;

    CString m_path;
    CString m_error;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

}  // namespace QdFile
