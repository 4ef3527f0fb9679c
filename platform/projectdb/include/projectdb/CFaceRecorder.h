#pragma once

// Remembers dialog values in the open project, one row per dialog key and value name. Without
// an open project the reads answer their defaults and the writes answer 0.

#include "corvane_export.h"
#include "mfc/CString.h"
#include "mfc/WinTypes.h"

class CV_EXPORT CFaceRecorder {
public:
    static constexpr const wchar_t* KN_DialogAutoQtjjZj = L"DialogAutoQtjjZj";
    static constexpr const wchar_t* KN_DialogAutoWall_JiaYe = L"DialogAutoWall_JiaYe";

    explicit CFaceRecorder(const CString& dialogKey) : m_key(dialogKey) {}

    // The stored text, or def. maxLength is the caller's buffer size; stored values are always
    // answered whole.
    CString GetValue(const CString& name, const CString& def, int maxLength = 1000) const;
    // A stored integer text as a flag (nonzero: TRUE); def when nothing or no number is stored.
    BOOL GetValueAsBOOL(const CString& name, BOOL def) const;
    int WriteValue(const CString& name, const CString& value);  // 1, or 0

private:
    CString m_key;
};
