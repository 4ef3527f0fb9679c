#pragma once

// The crash guard. Every guarded command runs through GuardedCall: a C++ exception that leaves
// the command is handed to ExceptFun, which reports it, takes the failed command back and saves
// a recovery copy through the save function the command gives; no exception leaves the guard.
// Fatal signals are a separate road (InstallFatalSignalGuard): the process cannot go on safely
// after a memory fault, so the guard saves what it can under a time limit and exits.
//
// Taking back, the recovery save of a fatal signal and the printing of messages are hooks the
// host wires to its undo, its drawing save and its command line.

#include <exception>
#include <functional>

#include "corvane_export.h"
#include "mfc/CString.h"

class CV_EXPORT CQDTryCatch {
public:
    using SaveFun = std::function<void()>;
    using TakeBackFun = std::function<void()>;
    using PrintFun = std::function<void(const CString&)>;

    // Verdicts of an exception filter.
    static constexpr int kContinueExecution = -1;
    static constexpr int kContinueSearch = 0;
    static constexpr int kExecuteHandler = 1;

    // Lines printed when a command fails.
    static constexpr const wchar_t* kFailedLine = L"\n 命令执行出错: %s";
    static constexpr const wchar_t* kTakenBackLine = L"\n 已撤销本次命令的全部修改。";
    static constexpr const wchar_t* kTakeBackFailedLine = L"\n 撤销本次命令失败: %s";
    static constexpr const wchar_t* kSaveFailedLine = L"\n 保存恢复文件失败: %s";

    static CQDTryCatch* Instance();

    // Runs body; an exception leaving it goes to ExceptFun with save. Answers 1 when the body
    // ran to its end, 0 when an exception ended it.
    template <typename Body>
    static int GuardedCall(Body&& body, const SaveFun& save) {
        try {
            Instance();
            body();
            return 1;
        } catch (...) {
            Instance()->ExceptFun(std::current_exception(), save);
            return 0;
        }
    }

    // Prints the failure, takes the command back, then calls save; a class-library exception
    // pointer is freed. Answers kExecuteHandler for every C++ exception (the command ends).
    int ExceptFun(std::exception_ptr error, const SaveFun& save);

    // An empty function removes the hook. Without a printer, lines go to standard error.
    void SetTakeBack(TakeBackFun takeBack) { m_takeBack = std::move(takeBack); }
    void SetPrinter(PrintFun print) { m_print = std::move(print); }

    // Installs handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT on an alternate stack:
    // they call the recovery save (best effort, stopped by SIGALRM after timeLimitSeconds) and
    // exit with 128 + the signal number. Not installed in an address-sanitized build, whose own
    // handler reports the fault; answers whether the handlers are installed.
    static bool InstallFatalSignalGuard(SaveFun recoverySave, unsigned timeLimitSeconds = 10);

private:
    void Print(const CString& line) const;
    static CString Describe(std::exception_ptr error);

    TakeBackFun m_takeBack;
    PrintFun m_print;
};
