// Fatal-signal road of the crash guard.

#include <csignal>
#include <unistd.h>

#include "base/CQDTryCatch.h"

#if !defined(__SANITIZE_ADDRESS__)
namespace {

CQDTryCatch::SaveFun g_recoverySave;
unsigned g_timeLimit = 10;
volatile std::sig_atomic_t g_inHandler = 0;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void WriteError(const char* text) {
    size_t length = 0;
    while (text[length]) ++length;
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, length);
}

// Not async-signal-safe by nature: the save runs on a damaged process, bounded by the alarm,
// and a second fault inside it takes the default action (the handlers reset on entry).
void OnFatalSignal(int signal) {
    if (g_inHandler) _exit(128 + signal);
    g_inHandler = 1;
    WriteError("\n 程序发生严重错误，正在保存恢复文件后退出。\n");
    std::signal(SIGALRM, SIG_DFL);
    alarm(g_timeLimit);
    if (g_recoverySave) {
        try {
            g_recoverySave();
        } catch (...) {
            WriteError("\n 保存恢复文件失败。\n");
        }
    }
    _exit(128 + signal);
}

}  // namespace
#endif

bool CQDTryCatch::InstallFatalSignalGuard(SaveFun recoverySave, unsigned timeLimitSeconds) {
#if defined(__SANITIZE_ADDRESS__)
    (void)recoverySave;
    (void)timeLimitSeconds;
    return false;
#else
    g_recoverySave = std::move(recoverySave);
    g_timeLimit = timeLimitSeconds > 0 ? timeLimitSeconds : 1;
    alignas(16) static char altStack[1 << 20];  // room for the drawing save
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    if (sigaltstack(&stack, nullptr) != 0) return false;
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        if (sigaction(signal, &action, nullptr) != 0) return false;
    return true;
#endif
}
