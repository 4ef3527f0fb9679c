#pragma once

// Thrown as a pointer to a new object by the property transport when it cannot measure a
// component; the catcher reads the text and frees it with Delete.

#include "corvane_export.h"
#include "mfc/CException.h"
#include "mfc/CString.h"

class CV_EXPORT CPropException : public CException {
public:
    CPropException(const CString& text, int code) : m_text(text), m_code(code) {}
    const CString& GetText() const { return m_text; }
    int GetCode() const { return m_code; }
    const wchar_t* message() const override { return m_text.GetString(); }

private:
    CString m_text;
    int m_code;
};
