// Loading and unloading a module: the order of its entries, what it registers, what the
// registries drop before it is closed, and the loads that are refused.
#include <memory>

#include <gtest/gtest.h>

#include "host/AcDbEntity.h"
#include "host/AcEdCommandStack.h"
#include "host/AcrxSysRegistry.h"
#include "host/AcrxWindowClassRegistry.h"
#include "host/CommandLine.h"
#include "host/ModuleLoader.h"

namespace {

using cvhost::LoadStatus;
using cvhost::ModuleLoader;

// Works on the host's single loader and registries, which outlive a test. Unloading everything in
// TearDown keeps a module from staying behind when an assertion ends a test early.
class ModuleLoading : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
    }
    void TearDown() override { ModuleLoader::Instance().UnloadAll(); }
    static LoadStatus Load(const char* path, std::wstring& why) { return ModuleLoader::Instance().Load(path, why); }
    // Looks for both commands, the one the module removes itself and the one it leaves behind, and
    // for window classes. Runtime classes are not covered, so tests check the class dictionary
    // separately.
    static bool NothingOfTheModuleLeft() {
        return !acedRegCmds->lookupCmd(L"HELLO") && !acedRegCmds->lookupCmd(L"FORGOTTEN") &&
               cvhost::RegisteredWindowClasses().empty();
    }
};

TEST_F(ModuleLoading, StartsUpAndShutsDownInOrderAndRegistriesDropTheModule) {
    std::wstring why;
    ASSERT_EQ(Load(CV_TEST_MODULE_PATH, why), LoadStatus::kLoaded) << why;
    // The library's own entry runs first, then the version query, then the init message; the log
    // shows this order.
    EXPECT_EQ(cvhost::CommandLog(), L"[attach][version][init]");
    const cvhost::LoadedModule module = ModuleLoader::Instance().Modules().back();
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(module.packet));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(module.packet));
    EXPECT_TRUE(GetClassInfo(module.instance(), L"CVectorView", nullptr)) << "under the module handle";
    EXPECT_NE(acrxClassDictionary()->at(L"CvTestWidget"), nullptr);
    const AcEdCommand* hello = acedRegCmds->lookupCmd(L"hello");
    ASSERT_NE(hello, nullptr);
    // The value 3 is the transparent and the pickset flag together, as the module passes them.
    EXPECT_EQ(hello->commandFlags(), 3);
    hello->functionAddr()();
    EXPECT_EQ(cvhost::CommandLog(), L"[attach][version][init][hello]");

    // The address is copied now because unloading drops the command that hello points to.
    const AcRxFunctionPtr function = hello->functionAddr();
    bool stillMapped = false;
    // The hook asks whether the command's code still lies inside the module while the module is
    // going. It captures locals by reference, so it must be removed before this test returns.
    const int hook = cvhost::AddModuleUnloadHook([&](const cvhost::LoadedModule& going) {
        stillMapped = cvhost::AddressInModule(reinterpret_cast<const void*>(function), going);
    });
    // Cleared so that the log below holds only what unloading writes.
    cvhost::ClearCommandLog();
    ModuleLoader::Instance().UnloadAll();
    cvhost::RemoveModuleUnloadHook(hook);
    EXPECT_EQ(cvhost::CommandLog(), L"[unload][detach]");
    EXPECT_TRUE(stillMapped) << "registries drop what the module registered before it is closed";
    // The module removes only its group CVTESTMOD. FORGOTTEN sits in CVTESTMOD_KEPT and disappears
    // only because the host drops what the module registered.
    EXPECT_TRUE(NothingOfTheModuleLeft()) << "the command it forgot to remove is dropped too";
    EXPECT_EQ(acrxClassDictionary()->at(L"CvTestWidget"), nullptr);
    EXPECT_TRUE(ModuleLoader::Instance().Modules().empty());
}

TEST_F(ModuleLoading, ClassNameClashRefusesTheLoad) {
    auto clash = std::make_unique<AcRxClass>(L"CvClashWidget", AcDbEntity::desc());
    // Ownership moves to the dictionary on the next line; the plain pointer is kept to check that
    // the same object is still registered afterwards.
    const AcRxClass* held = clash.get();
    ASSERT_TRUE(acrxClassDictionary()->registerOwnedClass(std::move(clash)));
    std::wstring why;
    EXPECT_EQ(Load(CV_CLASHING_MODULE_PATH, why), LoadStatus::kRefused);
    EXPECT_EQ(why, L"Class mismatch");
    EXPECT_EQ(cvhost::CommandLog(), L"") << "refused before its library entry runs";
    EXPECT_EQ(acrxClassDictionary()->at(L"CvClashWidget"), held) << "the class already known stays";
    EXPECT_TRUE(NothingOfTheModuleLeft());
    EXPECT_TRUE(ModuleLoader::Instance().Modules().empty());
    // This class came from the test and not from a module, so unloading in TearDown would not take
    // it out.
    acrxClassDictionary()->remove(L"CvClashWidget");
}

TEST_F(ModuleLoading, FailedStartUpIsRefusedAndItsRegistrationsDropped) {
    std::wstring why;
    EXPECT_EQ(Load(CV_FAILING_MODULE_PATH, why), LoadStatus::kRefused);
    EXPECT_NE(why.find(L"start-up broke"), std::wstring::npos) << why;
    // The exception is thrown at the end of init, when commands and the window class are already
    // registered. There is no [unload] in the log, so the module gets no chance to clean up and
    // the host has to do it.
    EXPECT_EQ(cvhost::CommandLog(), L"[attach][version][init][detach]");
    EXPECT_TRUE(NothingOfTheModuleLeft());
    EXPECT_EQ(acrxClassDictionary()->at(L"CvTestWidget"), nullptr);
}

TEST_F(ModuleLoading, MissingFileAndLibraryWithoutEntries) {
    std::wstring why;
    // Two different failures: a path that cannot be opened, which the reason must name, and a
    // library that opens but lacks the module entries.
    EXPECT_EQ(Load("/nonexistent/libnothing.so", why), LoadStatus::kCannotOpen);
    EXPECT_NE(why.find(L"/nonexistent/libnothing.so"), std::wstring::npos);
    EXPECT_EQ(Load(CV_NOT_A_MODULE_PATH, why), LoadStatus::kNotAModule);
    EXPECT_TRUE(ModuleLoader::Instance().Modules().empty());
}

}  // namespace
