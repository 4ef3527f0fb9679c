// The command stack, the system registry with the dynamic linker, and window classes.
#include <gtest/gtest.h>

#include "host/AcEdCommandStack.h"
#include "host/AcrxSysRegistry.h"
#include "host/AcrxWindowClassRegistry.h"

namespace {

int g_calls = 0;
void CountCall() { ++g_calls; }
void Other() {}

class CommandStack : public ::testing::Test {
protected:
    // The command stack outlives a test, so commands left behind would make later additions fail
    // as duplicates. A group that was not added only answers eKeyNotFound, which is ignored here.
    void TearDown() override {
        acedRegCmds->removeGroup(L"TESTGROUP");
        acedRegCmds->removeGroup(L"OTHERGROUP");
    }
};

TEST_F(CommandStack, AddsLooksUpWithoutCaseAndRefusesDuplicates) {
    AcEdCommand* made = nullptr;
    ASSERT_EQ(acedRegCmds->addCommand(L"TESTGROUP", L"QD_TEST", L"本地", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                                      CountCall, nullptr, -1, nullptr, &made),
              AcDb::eOk);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(acedRegCmds->lookupCmd(L"qd_test"), made);
    EXPECT_EQ(acedRegCmds->lookupCmd(L"本地"), made) << "by local name too";
    EXPECT_EQ(made->commandFlags(), 3);
    // Global and local names must be unique across groups, not just within one. This call clashes
    // by global name despite its case, the next one by local name alone.
    EXPECT_EQ(acedRegCmds->addCommand(L"OTHERGROUP", L"Qd_Test", L"X", 0, Other), AcDb::eDuplicateKey);
    EXPECT_EQ(acedRegCmds->addCommand(L"OTHERGROUP", L"QD_TEST2", L"本地", 0, Other), AcDb::eDuplicateKey);
    EXPECT_EQ(acedRegCmds->addCommand(L"OTHERGROUP", L"", L"X", 0, Other), AcDb::eInvalidInput);
    EXPECT_EQ(acedRegCmds->addCommand(L"OTHERGROUP", L"NOFUNC", L"NOFUNC", 0, nullptr), AcDb::eInvalidInput);
    // The counter is shared by the whole file, so it is reset before the stored function is called
    // through the looked-up command.
    g_calls = 0;
    acedRegCmds->lookupCmd(L"QD_TEST")->functionAddr()();
    EXPECT_EQ(g_calls, 1);
}

TEST_F(CommandStack, RemovesOneCommandOrAWholeGroup) {
    for (const wchar_t* name : {L"A1", L"A2", L"A3"}) acedRegCmds->addCommand(L"TESTGROUP", name, name, 3, Other);
    acedRegCmds->addCommand(L"OTHERGROUP", L"B1", L"B1", 3, Other);
    EXPECT_EQ(acedRegCmds->removeCmd(L"testgroup", L"a2"), AcDb::eOk);
    // Asking again with the exact case shows that the removal above, given in lower case, really
    // took the command out.
    EXPECT_EQ(acedRegCmds->removeCmd(L"TESTGROUP", L"A2"), AcDb::eKeyNotFound);
    std::vector<std::wstring> names;
    // Commands of other groups may be on the stack as well, so the order is compared within the
    // group only.
    for (const AcEdCommand* cmd : acedRegCmds->commands())
        if (std::wstring(cmd->groupName()) == L"TESTGROUP") names.push_back(cmd->globalName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A1", L"A3"})) << "registration order";
    EXPECT_EQ(acedRegCmds->removeGroup(L"TESTGROUP"), AcDb::eOk);
    EXPECT_EQ(acedRegCmds->lookupCmd(L"A1"), nullptr);
    EXPECT_NE(acedRegCmds->lookupCmd(L"B1"), nullptr);
    EXPECT_EQ(acedRegCmds->removeGroup(L"TESTGROUP"), AcDb::eKeyNotFound);
}

TEST(SystemRegistry, HoldsTheCommandStackAndTheDynamicLinker) {
    auto* stack = AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK));
    EXPECT_EQ(stack, acedRegCmds);
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)), nullptr) << "checked casts";
    // The variable's address is all that identifies the application to the linker. It starts out
    // locked and stays so until it is unlocked.
    int packet = 0;
    EXPECT_TRUE(linker->isApplicationLocked(&packet));
    EXPECT_TRUE(linker->unlockApplication(&packet));
    EXPECT_TRUE(linker->registerAppMDIAware(&packet));
    EXPECT_FALSE(linker->isApplicationLocked(&packet));
    EXPECT_TRUE(linker->isAppMDIAware(&packet));
    // A later local variable may get the same address, so the entry must not outlive this one.
    linker->forget(&packet);
    EXPECT_FALSE(linker->isAppMDIAware(&packet));
}

TEST(WindowClasses, RegisterOncePerInstanceAndRefuseOnRequest) {
    auto* instance = reinterpret_cast<HINSTANCE>(0x1000);
    WNDCLASS wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    std::wstring name = L"CVectorView";
    // The class structure points into this string's buffer. When the string changes below, a
    // registry that had kept only the pointer would no longer find the class under its first name.
    wc.lpszClassName = name.c_str();
    // A null result pointer is allowed and asks only whether the class exists.
    EXPECT_FALSE(GetClassInfo(instance, L"CVectorView", nullptr));
    ASSERT_TRUE(AfxRegisterClass(&wc));
    name = L"changed";  // the registry keeps its own copy of the name
    WNDCLASS found;
    ASSERT_TRUE(GetClassInfo(instance, L"CVectorView", &found));
    EXPECT_STREQ(found.lpszClassName, L"CVectorView");
    EXPECT_EQ(found.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    wc.lpszClassName = L"CVectorView";
    EXPECT_FALSE(AfxRegisterClass(&wc)) << "taken under that instance";
    // The name is still free under this second instance, so the failure below comes from the
    // refusal switch alone, as the success after switching it off confirms.
    wc.hInstance = reinterpret_cast<HINSTANCE>(0x2000);
    cvhost::RefuseWindowClasses(true);
    EXPECT_FALSE(AfxRegisterClass(&wc));
    cvhost::RefuseWindowClasses(false);
    EXPECT_TRUE(AfxRegisterClass(&wc));
    cvhost::UnregisterWindowClassesOf(instance);
    EXPECT_FALSE(GetClassInfo(instance, L"CVectorView", nullptr));
    // Success here shows that removing the first instance's classes left this one alone, and it
    // also clears the registry for other tests.
    EXPECT_TRUE(UnregisterClass(L"CVectorView", wc.hInstance));
}

}  // namespace
