/*
 * Checks that a command run under CQDTryCatch cannot let an exception out, and that a fatal signal
 * still gets a recovery copy saved. The guard is one shared instance; the fixture hooks its
 * printer and take-back to an event list, so a test can compare the exact order of steps after a
 * failure. GuardedCall gives 1 for a command that finished and 0 for one that threw. The signal
 * cases end the process, so they run as death tests in a child.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/CQDTryCatch.h"
#include "mfc/CException.h"

namespace {

class CountedException : public CException {
public:
    CountedException() { ++alive; }
    ~CountedException() override { --alive; }
    const wchar_t* message() const override { return L"counted"; }
    // Counts the live objects, so the test can tell whether the guard freed an exception that was
    // thrown by pointer.
    static inline int alive = 0;
};

// Wires fakes for the take-back and the printer; every call lands in one event list.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        guard->SetTakeBack([this] { events.push_back(L"takeback"); });
        guard->SetPrinter([this](const CString& line) { events.push_back(line.str()); });
    }
    void TearDown() override {
        // The hooks capture this fixture while the guard outlives it, so they must be taken out
        // before the fixture goes.
        guard->SetTakeBack(nullptr);
        guard->SetPrinter(nullptr);
    }
    CQDTryCatch::SaveFun Save() {
        return [this] { events.push_back(L"save"); };
    }
    CQDTryCatch* guard = CQDTryCatch::Instance();
    std::vector<std::wstring> events;
};

TEST_F(GuardTest, EveryKindOfThrowTakesBackThenSavesAndEndsTheCommand) {
    const struct {
        const char* label;
        std::function<void()> body;
        // The text expected after the error prefix; a thrown int carries no message and gets a
        // fixed one.
        const wchar_t* reported;
    } cases[] = {
        {"std", [] { throw std::runtime_error("bad wall"); }, L"bad wall"},
        {"class library", [] { throw static_cast<CException*>(new CountedException); }, L"counted"},
        {"invalid argument", [] { AfxThrowInvalidArgException(); }, L"invalid argument"},
        {"other", [] { throw 42; }, L"unknown exception"},
    };
    for (const auto& c : cases) {
        events.clear();
        EXPECT_EQ(CQDTryCatch::GuardedCall(c.body, Save()), 0) << c.label;
        // The order matters: the error is reported, the command is taken back, that is announced,
        // and the save runs last, so it sees the drawing without the failed command.
        const std::vector<std::wstring> expected = {std::wstring(L"\n 命令执行出错: ") + c.reported,
                                                    L"takeback", CQDTryCatch::kTakenBackLine, L"save"};
        EXPECT_EQ(events, expected) << c.label;
    }
    EXPECT_EQ(CountedException::alive, 0);
}

TEST_F(GuardTest, VerdictIsExecuteHandler) {
    EXPECT_EQ(guard->ExceptFun(std::make_exception_ptr(std::logic_error("x")), Save()),
              CQDTryCatch::kExecuteHandler);
}

TEST_F(GuardTest, ACommandThatFinishesTouchesNoHook) {
    int ran = 0;
    EXPECT_EQ(CQDTryCatch::GuardedCall([&] { ++ran; }, Save()), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(GuardTest, FailingHooksAreReportedAndStillNothingEscapes) {
    // A failing take-back must not stop the save. The line announcing success is missing below,
    // and the save's own failure is reported as well.
    guard->SetTakeBack([] { throw std::runtime_error("undo broke"); });
    const int result = CQDTryCatch::GuardedCall([] { throw std::runtime_error("first"); },
                                                [] { throw std::runtime_error("disk full"); });
    EXPECT_EQ(result, 0);
    const std::vector<std::wstring> expected = {L"\n 命令执行出错: first",
                                                L"\n 撤销本次命令失败: undo broke",
                                                L"\n 保存恢复文件失败: disk full"};
    EXPECT_EQ(events, expected);
}

TEST_F(GuardTest, WithoutASaveFunctionOnlyTheCommandIsTakenBack) {
    CQDTryCatch::GuardedCall([] { throw std::runtime_error("x"); }, nullptr);
    // The three events are the error, the take-back and its announcement.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], L"takeback");
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer the guard declines to install and returns false.
TEST(FatalSignalGuard, LeftToTheSanitizer) {
    EXPECT_FALSE(CQDTryCatch::InstallFatalSignalGuard([] {}));
}
#else
TEST(FatalSignalGuardDeathTest, MemoryFaultSavesTheRecoveryCopyThenExits) {
    // This style starts the test program afresh for the child instead of relying on a bare fork,
    // which is risky once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The process must leave through an exit with code 128 plus the signal number, not die of the
    // signal itself.
    EXPECT_EXIT(
        {
            CQDTryCatch::InstallFatalSignalGuard([] { fputs("recovery saved\n", stderr); });
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "recovery saved");
}

TEST(FatalSignalGuardDeathTest, AHangingSaveIsStoppedByTheTimeLimit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The save never returns, so the alarm has to end the process; pause sits in a loop because it
    // returns after a handled signal.
    EXPECT_EXIT(
        {
            CQDTryCatch::InstallFatalSignalGuard([] { for (;;) pause(); }, 1);
            std::raise(SIGBUS);
        },
        ::testing::KilledBySignal(SIGALRM), "");
}
#endif

}  // namespace
