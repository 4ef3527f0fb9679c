/*
 * Turns an exception that ended a command into printed text, then runs the take-back hook and the
 * save in that order. Each of the two has its own try block, so a failed take-back is reported and
 * the save still runs.
 */
#include "base/CQDTryCatch.h"

#include <cstdio>
#include <stdexcept>

#include "mfc/CException.h"

CQDTryCatch* CQDTryCatch::Instance() {
    static CQDTryCatch instance;
    return &instance;
}

void CQDTryCatch::Print(const CString& line) const {
    if (m_print) {
        m_print(line);
    } else {
        std::fputs(line.ToUtf8().c_str(), stderr);
        std::fputc('\n', stderr);
    }
}

CString CQDTryCatch::Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return CString::FromUtf8(e.what());
    } catch (CException* e) {
        // The text is copied before Delete, because message() may point into the exception object
        // itself.
        CString text = e ? e->message() : L"exception";
        if (e) e->Delete();
        return text;
    } catch (...) {
        return L"unknown exception";
    }
}

int CQDTryCatch::ExceptFun(std::exception_ptr error, const SaveFun& save) {
    CString line;
    line.Format(kFailedLine, Describe(error));
    Print(line);
    if (m_takeBack) {
        try {
            m_takeBack();
            Print(kTakenBackLine);
        } catch (...) {
            // Describe rethrows the current exception to find its type, which also frees a
            // CException pointer thrown by the hook.
            line.Format(kTakeBackFailedLine, Describe(std::current_exception()));
            Print(line);
        }
    }
    if (save) {
        try {
            save();
        } catch (...) {
            line.Format(kSaveFailedLine, Describe(std::current_exception()));
            Print(line);
        }
    }
    return kExecuteHandler;
}
