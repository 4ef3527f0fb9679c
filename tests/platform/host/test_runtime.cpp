/*
 * Checks the host's runtime services: the class dictionary, formatted output and aborts, and the
 * document manager's resource handles and locks. They are reached through process-wide objects
 * that outlive a test, so the tests reset counters and logs first and take back the class and
 * handles they add.
 */
#include <gtest/gtest.h>

#include "host/AcApDocManager.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbPolyline.h"
#include "host/CommandLine.h"
#include "mfc/Module.h"

namespace {

TEST(ClassDictionary, NamesClashAreRefusedAndNewClassesDeriveFromTheirParent) {
    AcRxClassDictionary* dict = acrxClassDictionary();
    EXPECT_EQ(dict->at(L"AcDbPolyline"), AcDbPolyline::desc());
    // Has a known name but is a different object, so it must be refused. It also lives on the
    // stack, and a dictionary that kept it would hold a dangling pointer after this test.
    AcRxClass impostor(L"AcDbPolyline", AcDbCurve::desc());
    EXPECT_FALSE(dict->registerClass(&impostor));
    EXPECT_TRUE(dict->registerClass(AcDbPolyline::desc()));  // the same class again is fine
    // Two reasons for a null result: the name is already taken, and the parent is not known.
    EXPECT_EQ(newAcRxClass(L"AcDbPolyline", L"AcDbCurve", 0, 0, 0, nullptr, L"", L""), nullptr);
    EXPECT_EQ(newAcRxClass(L"CvTestClass", L"NoSuchParent", 0, 0, 0, nullptr, L"", L""), nullptr);

    AcRxClass* made = newAcRxClass(L"CvTestClass", L"AcDbPolyline", 29, 63, 1,
                                   [] { return static_cast<AcRxObject*>(new AcDbPolyline()); }, L"CVTESTCLASS", L"Corvane");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_EQ(dict->atDxfName(L"CVTESTCLASS"), made);
    EXPECT_EQ(made->proxyFlags(), 1);
    // Deleting also takes the name out of the dictionary; the pointer must not be used after this.
    deleteAcRxClass(made);
    EXPECT_EQ(dict->at(L"CvTestClass"), nullptr);
    EXPECT_TRUE(dict->refusedNames().empty());  // no built-in class clashed at load
}

TEST(ClassDictionary, AbortThrowsWithTheFormattedText) {
    try {
        acrx_abort(L"Class %s", L"mismatch");
        // Reached only if acrx_abort returns, which it must not do.
        FAIL();
    } catch (const AcRxAbort& e) {
        EXPECT_STREQ(e.what(), "Class mismatch");
    }
}

TEST(CommandLine, PrintfTakesWideTextAndKeepsALog) {
    cvhost::ClearCommandLog();
    const CString name(L"墙");
    // The CString goes straight through the variable arguments and must print as its text.
    acutPrintf(L"\n%s:%d %c", name, 3, L'x');
    EXPECT_EQ(cvhost::CommandLog(), L"\n墙:3 x");
    cvhost::ClearCommandLog();
    EXPECT_TRUE(cvhost::CommandLog().empty());
}

TEST(DocumentManager, ResourceHandlesAreCountedAndAStrayPopIsHarmless) {
    AcApDocManager* mgr = acDocManagerPtr();
    mgr->resetCounters();
    const HINSTANCE before = AfxGetResourceHandle();
    // Only a distinct handle value is needed, so the address of a local serves; the test only
    // compares it.
    auto* module = reinterpret_cast<HINSTANCE>(&mgr);
    EXPECT_TRUE(mgr->pushResourceHandle(module));
    EXPECT_EQ(AfxGetResourceHandle(), module);
    EXPECT_TRUE(mgr->pushHostResourceHandle());
    EXPECT_EQ(mgr->resourceDepth(), 2);
    EXPECT_TRUE(mgr->popResourceHandle());
    // Pops go back in reverse order: from the host's handle to the module's, then to the one that
    // was current at the start.
    EXPECT_EQ(AfxGetResourceHandle(), module);
    EXPECT_TRUE(mgr->popResourceHandle());
    EXPECT_EQ(AfxGetResourceHandle(), before);
    // With the stack empty the pop answers false, is counted, and leaves the current handle alone.
    EXPECT_FALSE(mgr->popResourceHandle());
    EXPECT_EQ(mgr->unmatchedPops(), 1);
    EXPECT_EQ(AfxGetResourceHandle(), before);

    {
        // The lock lasts as long as this block: depth 1 inside, 0 after it.
        AcAxDocLock lock;
        EXPECT_EQ(mgr->curDocument()->lockDepth(), 1);
    }
    EXPECT_EQ(mgr->curDocument()->lockDepth(), 0);
    EXPECT_EQ(mgr->unlockDocument(nullptr), AcDb::eNotApplicable);
    EXPECT_EQ(mgr->curDocument()->database(), acdbHostApplicationServices()->workingDatabase());
}

}  // namespace
