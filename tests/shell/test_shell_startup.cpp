// Start-up and shut-down of the shell called directly: the library entry's attach and detach,
// the window classes, the order of the registrations and what shut-down withdraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "base/CModuleTracker.h"
#include "host/AcrxWindowClassRegistry.h"
#include "interaction/CDlgLeftWidth.h"
#include "interaction/CManageDlgWall.h"
#include "kernel/CRegistOpSingle.h"
#include "mfc/CException.h"
#include "mfc/Module.h"
#include "mfc/Resources.h"
#include "records/WallModule.h"
#include "shell/WallWindowClasses.h"

namespace {

using cvt::AttachedShell;

// Exactly one entry counts as being on the chain: an instance entered twice gives false just like
// a missing one.
bool OnResourceChain(HINSTANCE instance) {
    const std::vector<HINSTANCE> order = cvmfc::ResourceSearchOrder();
    return std::count(order.begin(), order.end(), instance) == 1;
}

// Keeps the order of registration and leaves out classes of others, so a test can compare names
// and sequence in one step.
std::vector<std::wstring> OurWindowClassesInOrder() {
    std::vector<std::wstring> names;
    for (const WNDCLASS& wc : cvhost::RegisteredWindowClasses()) {
        const std::wstring name = wc.lpszClassName;
        if (name == kVectorViewClass || name == kGridCtrlClass || name == kTitleTipClass) names.push_back(name);
    }
    return names;
}

int ModuleCommandCount() {
    int count = 0;
    for (const AcEdCommand* cmd : acedRegCmds->commands()) count += std::wstring(cmd->groupName()) == kWallCommandGroup;
    return count;
}

// The wall family's operation kinds, in the order of start-up, as far as they are in this build.
const int kOperationKinds[] = {CRegistOpSingle::kWall, CRegistOpSingle::kStripFooting};

// Whether each kind has an object, registered with the delete command as well.
bool OperationsRegistered() {
    // A kind counts when both registries know it; the first one missing in either decides the
    // answer.
    for (const int kind : kOperationKinds) {
        CGjOp* op = nullptr;
        if (!CRegistOpSingle::GetMe(kind, op) || !CRegisterForCmd::IsRegisteredForDelete(op)) return false;
    }
    return true;
}

// Gives one entry per kind, in the order of kOperationKinds; a null entry is read as no object.
// Tests collect the list before shut-down, because afterwards the registry can no longer name the
// objects to look for.
std::vector<const CGjOp*> Operations() {
    std::vector<const CGjOp*> ops;
    for (const int kind : kOperationKinds) {
        CGjOp* op = nullptr;
        CRegistOpSingle::GetMe(kind, op);
        ops.push_back(op);
    }
    return ops;
}

// No kind answers an object, and the delete command knows none of the objects given (compared
// by address only: shut-down has deleted them).
bool NoOperationLeft(const std::vector<const CGjOp*>& withdrawn) {
    // Both loops are needed: an object could be gone from the kinds and still be known to the
    // delete command, or the other way round.
    for (const CGjOp* op : Operations())
        if (op) return false;
    for (const CGjOp* op : withdrawn)
        if (CRegisterForCmd::IsRegisteredForDelete(op)) return false;
    return true;
}

// A window class may name its background brush by a small number instead of a real handle, so the
// tests compare the field as a number.
std::uintptr_t Value(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

using ShellAttach = AttachedShell;

// The fixture has attached the module before the body runs, so the first checks look at that
// attach and the call further down is the second one.
TEST_F(ShellAttach, KeepsTheHandleRegistersResourcesAndAttachesTheExtensionOnce) {
    EXPECT_EQ(WallModuleHandle(), Instance());
    wchar_t text[64] = {};
    EXPECT_GT(LoadString(Instance(), 100, text, 64), 0);
    EXPECT_STREQ(text, L"Corvane");
    const AFX_EXTENSION_MODULE& extension = WallExtensionModule();
    EXPECT_TRUE(extension.bInitialized);
    EXPECT_EQ(extension.hResource, Instance());
    EXPECT_TRUE(OnResourceChain(Instance()));
    AttachWallModule(Instance());
    // A second entry on the chain would make the count 2 and this check fail.
    EXPECT_TRUE(OnResourceChain(Instance())) << "a second attach adds nothing";

    // One detach has to be enough after two attaches: they are not counted.
    DetachWallModule(Instance());
    EXPECT_FALSE(WallExtensionModule().bInitialized);
    EXPECT_FALSE(OnResourceChain(Instance()));
    EXPECT_EQ(cvmfc::ResourcesOf(Instance()), nullptr);
    AttachWallModule(Instance());  // for TearDown
}

TEST_F(ShellAttach, RegistersTheWindowClassesLastAndShutDownWithdrawsEverything) {
    // Taken before start-up, to be compared once shut-down is over.
    const HINSTANCE resourceBefore = AfxGetResourceHandle();
    InitApplication();
    EXPECT_EQ(ModuleCommandCount(), 51);
    EXPECT_TRUE(OperationsRegistered());
    // Collected while the objects exist; after UnloadApplication the pointers serve for comparing
    // addresses and must not be followed.
    const std::vector<const CGjOp*> ops = Operations();
    // Checks the sequence too: vector view, grid, then title tip.
    EXPECT_EQ(OurWindowClassesInOrder(), (std::vector<std::wstring>{kVectorViewClass, kGridCtrlClass, kTitleTipClass}));
    for (const wchar_t* name : {kVectorViewClass, kGridCtrlClass}) {
        WNDCLASS wc;
        ASSERT_TRUE(GetClassInfo(Instance(), name, &wc)) << "under the module handle";
        EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
        EXPECT_EQ(Value(wc.hbrBackground), 5u);
        EXPECT_EQ(wc.hCursor, LoadCursor(nullptr, IDC_ARROW));
        EXPECT_EQ(wc.lpfnWndProc, DefWindowProc);
        EXPECT_EQ(wc.hIcon, nullptr);
    }
    WNDCLASS tip;
    // The title tip class belongs to the program's instance, so a lookup under the module handle
    // would not do for it.
    ASSERT_TRUE(GetClassInfo(AfxGetInstanceHandle(), kTitleTipClass, &tip)) << "under the program's instance";
    EXPECT_EQ(tip.style, static_cast<UINT>(CS_SAVEBITS));
    EXPECT_EQ(Value(tip.hbrBackground), 0x19u);
    EXPECT_EQ(tip.hCursor, LoadCursor(nullptr, IDC_ARROW));

    UnloadApplication();
    EXPECT_EQ(ModuleCommandCount(), 0);
    EXPECT_TRUE(NoOperationLeft(ops));
    EXPECT_TRUE(OurWindowClassesInOrder().empty());
    EXPECT_EQ(AfxGetResourceHandle(), resourceBefore) << "the shut-down scope restores the resource handle";
    EXPECT_TRUE(cvhost::CommandLog().empty()) << "a shut-down without any command run says nothing";
}

TEST_F(ShellAttach, ShutDownAfterTheDialogsWereShownDestroysTheirWindows) {
    InitApplication();
    CDlgLeftWidth* dialog = CManageDlgWall::Instance()->ShowDlgLeftWidth();
    ASSERT_NE(dialog, nullptr) << "made from the module's resources";
    // Copied out of the dialog because shut-down destroys it; from then on the handle is all the
    // test uses.
    const HWND window = dialog->m_hWnd;
    ASSERT_TRUE(IsWindow(window));
    UnloadApplication();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CManageDlgWall::Instance()->GetDlgLeftWidth(), nullptr) << "the next holder starts empty";
    // The check above called Instance() again after shut-down, so the holder it returned is
    // released here and does not reach the next test.
    CManageDlgWall::Release();
}

// The class is registered first with a style the module does not use for it. After start-up
// CS_SAVEBITS therefore proves that the earlier class was kept, and shut-down may withdraw only
// what start-up itself registered.
TEST_F(ShellAttach, AClassAlreadyRegisteredIsLeftAsItIs) {
    WNDCLASS theirs;
    theirs.style = CS_SAVEBITS;
    theirs.lpfnWndProc = DefWindowProc;
    theirs.hInstance = Instance();
    theirs.lpszClassName = kGridCtrlClass;
    ASSERT_TRUE(AfxRegisterClass(&theirs));
    InitApplication();
    WNDCLASS wc;
    ASSERT_TRUE(GetClassInfo(Instance(), kGridCtrlClass, &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_SAVEBITS));
    UnloadApplication();
    EXPECT_TRUE(GetClassInfo(Instance(), kGridCtrlClass, nullptr)) << "not ours to withdraw";
    EXPECT_FALSE(GetClassInfo(Instance(), kVectorViewClass, nullptr));
    // Shut-down has left this class in place, so the test that registered it removes it.
    UnregisterClass(kGridCtrlClass, Instance());
}

// Start-up is broken off at its last step. The commands and operation objects made before it stay
// registered until UnloadApplication, which therefore has to work after an incomplete start as
// well.
TEST_F(ShellAttach, ARefusedWindowClassStopsStartUpAfterTheEarlierSteps) {
    cvhost::RefuseWindowClasses(true);
    bool resourceFailure = false;
    try {
        InitApplication();
    } catch (CException* error) {
        // MFC exceptions are thrown as pointers and the catcher has to delete them. The type is
        // noted in a flag first, since the object is gone when the check runs.
        resourceFailure = dynamic_cast<CResourceException*>(error) != nullptr;
        error->Delete();
    }
    // Lifted before the checks, so that later tests can register classes again.
    cvhost::RefuseWindowClasses(false);
    EXPECT_TRUE(resourceFailure);
    EXPECT_EQ(ModuleCommandCount(), 51) << "the commands come before the window classes";
    EXPECT_TRUE(OperationsRegistered()) << "and so do the operation objects";
    const std::vector<const CGjOp*> ops = Operations();
    EXPECT_TRUE(OurWindowClassesInOrder().empty());
    UnloadApplication();
    EXPECT_EQ(ModuleCommandCount(), 0);
    EXPECT_TRUE(NoOperationLeft(ops));
}

// With id 100 the text from the string table, "Corvane", replaces the name passed in; with -1 the
// passed name stays. The separate group lets removeGroup clear both commands without touching the
// module's own.
TEST_F(ShellAttach, AddCommandTakesTheLocalNameFromTheStringTableWhenGivenAnId) {
    AddCommand(L"SHELLTEST", L"SHELL_NAMED", L"ignored", 3, [] {}, 100);
    AddCommand(L"SHELLTEST", L"SHELL_PLAIN", L"本地名", 3, [] {}, -1);
    EXPECT_STREQ(acedRegCmds->lookupGlobalCmd(L"SHELL_NAMED")->localName(), L"Corvane");
    EXPECT_STREQ(acedRegCmds->lookupGlobalCmd(L"SHELL_PLAIN")->localName(), L"本地名");
    acedRegCmds->removeGroup(L"SHELLTEST");
}

TEST(ModuleTracker, MakesTheModulesResourcesCurrentAndRestoresThem) {
    // Two distinct addresses are enough for handles here: they are stored and compared, never used
    // to load anything.
    static char a, b;
    const HINSTANCE outer = reinterpret_cast<HINSTANCE>(&a), inner = reinterpret_cast<HINSTANCE>(&b);
    const HINSTANCE before = AfxGetResourceHandle();
    {
        // Trackers nest like their scopes. The resource handle goes from before to outer, to
        // inner, back to outer and back to before, so each one must restore what it found and be
        // destroyed in reverse order.
        const qdcommon::CModuleTracker first(outer, 1001);
        EXPECT_EQ(AfxGetResourceHandle(), outer);
        {
            const qdcommon::CModuleTracker second(inner, 2002);
            EXPECT_EQ(AfxGetResourceHandle(), inner);
            EXPECT_EQ(qdcommon::CModuleTracker::Current()->Code(), 2002);
        }
        EXPECT_EQ(AfxGetResourceHandle(), outer);
        // The end of the inner scope has to bring back the tracker itself and not just its
        // resource handle.
        EXPECT_EQ(qdcommon::CModuleTracker::Current(), &first);
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_EQ(qdcommon::CModuleTracker::Current(), nullptr);
}

}  // namespace
