#pragma once

// Exceptions thrown as pointers, as the class library does; Delete frees a heap exception.

#include "corvane_export.h"

class CV_EXPORT CException {
public:
    explicit CException(bool autoDelete = true) : m_autoDelete(autoDelete) {}
    virtual ~CException() = default;
    void Delete();
    virtual const wchar_t* message() const { return L"exception"; }

private:
    bool m_autoDelete;
};

class CV_EXPORT CInvalidArgException : public CException {
public:
    using CException::CException;
    const wchar_t* message() const override { return L"invalid argument"; }
};

// A resource (a window class, a template) that the system cannot provide.
class CV_EXPORT CResourceException : public CException {
public:
    using CException::CException;
    const wchar_t* message() const override { return L"resource failure"; }
};

// Each throws a pointer to a static exception object whose Delete does nothing, so a catch (...)
// that drops it leaks nothing.
[[noreturn]] CV_EXPORT void AfxThrowInvalidArgException();
[[noreturn]] CV_EXPORT void AfxThrowResourceException();
