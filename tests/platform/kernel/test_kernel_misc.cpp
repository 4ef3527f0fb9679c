// Timing sums, the axis-alignment record and layers by component.
#include <gtest/gtest.h>

#include <cwchar>
#include <thread>

#include "host/CommandLine.h"
#include "kernel/CCorrectByAxis.h"
#include "base/CTiming.h"
#include "kernel/ComAct.h"
#include "support/Fixture.h"

namespace {

// A timer adds to the sum of its label when its scope ends. The one created with false leaves no
// sum, so two labels remain, in the order of first use.
TEST(Timing, SumsPerLabel) {
    CTiming::ResetSums();
    for (int i = 0; i < 2; ++i) {
        CTiming t(L"Outer::Step", true, L"Outer", false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    { CTiming t("Other", "name"); }
    { CTiming t(L"Off", false, L"Outer", false); }

    CTiming::Sum sum;
    ASSERT_TRUE(CTiming::GetSum(L"Outer::Step", sum));
    EXPECT_EQ(sum.count, 2);
    // Each pass sleeps for at least 5 ms, so two passes make at least 0.010 s. There is no upper
    // bound because a sleep may last longer.
    EXPECT_GE(sum.seconds, 0.010);
    EXPECT_EQ(sum.category, CString(L"Outer"));
    EXPECT_FALSE(CTiming::GetSum(L"Off", sum));
    ASSERT_EQ(CTiming::GetSums().size(), 2u);
    EXPECT_EQ(CTiming::GetSums()[1].label, CString(L"Other"));

    // The log is emptied first so that the text found below can only come from PrintSums.
    cvhost::ClearCommandLog();
    CTiming::PrintSums();
    EXPECT_NE(cvhost::CommandLog().find(L"Outer::Step [Outer]: 2 x"), std::wstring::npos);
    CTiming::ResetSums();
    EXPECT_TRUE(CTiming::GetSums().empty());
}

// Labels are found again by the pointer they were given with, so a buffer that is given again
// holding another text must time that text; a reset starts every label's sum afresh.
TEST(Timing, ABufferGivenAgainWithAnotherTextTimesThatText) {
    // The buffer keeps its address while its text goes from Second to Sec and back. Going by the
    // address alone would put three runs under one label; the right counts are 2 and 1.
    CTiming::ResetSums();
    wchar_t label[16] = L"Second";
    { CTiming t(label, true, L"Outer", false); }
    std::wcscpy(label, L"Sec");
    { CTiming t(label, true, L"Outer", false); }
    std::wcscpy(label, L"Second");
    { CTiming t(label, true, L"Outer", false); }
    CTiming::Sum sum;
    ASSERT_TRUE(CTiming::GetSum(L"Second", sum));
    EXPECT_EQ(sum.count, 2);
    ASSERT_TRUE(CTiming::GetSum(L"Sec", sum));
    EXPECT_EQ(sum.count, 1);

    // Address and text are the same as before the reset, but the category is new. The sum must
    // start again at 1 under Other and not revive the earlier entry.
    CTiming::ResetSums();
    { CTiming t(label, true, L"Other", false); }
    ASSERT_EQ(CTiming::GetSums().size(), 1u);
    EXPECT_EQ(CTiming::GetSums()[0].label, CString(L"Second"));
    EXPECT_EQ(CTiming::GetSums()[0].category, CString(L"Other"));
    EXPECT_EQ(CTiming::GetSums()[0].count, 1);
    CTiming::ResetSums();
}

// A label kept ahead times into the same sum as the texts given at each scope, across resets.
TEST(Timing, AKeptLabelSumsWithItsTexts) {
    CTiming::ResetSums();
    // The label is built once and used on both sides of the reset, so it must not hold on to a sum
    // that the reset has dropped.
    static const CTiming::Label kept(L"Kept::Step", L"Kept");
    { CTiming t(kept); }
    { CTiming t(L"Kept::Step", true, L"Kept", false); }
    CTiming::Sum sum;
    ASSERT_TRUE(CTiming::GetSum(L"Kept::Step", sum));
    EXPECT_EQ(sum.count, 2);
    EXPECT_EQ(sum.category, CString(L"Kept"));
    CTiming::ResetSums();
    { CTiming t(kept); }
    ASSERT_EQ(CTiming::GetSums().size(), 1u);
    EXPECT_EQ(CTiming::GetSums()[0].count, 1);
    CTiming::ResetSums();
}

TEST(CorrectByAxis, RecordsAndMovesNothing) {
    // The requests are shared by the whole process, so they are cleared before the count is
    // checked. They are cleared again at the end because the recorded pointer refers to a local
    // database.
    CCorrectByAxis::ClearRequests();
    AcDbDatabase db;
    const AcDbObjectIdArray ids;
    EXPECT_EQ(CCorrectByAxis::AlignByAxis(&db, ids), 1);
    ASSERT_EQ(CCorrectByAxis::GetRequests().size(), 1u);
    EXPECT_EQ(CCorrectByAxis::GetRequests()[0].db, &db);
    CCorrectByAxis::ClearRequests();
}

class ComLayer : public cvt::ProjectDrawingTest {};

TEST_F(ComLayer, BaseAndNameMadeWithTheTypeStyle) {
    // The call returns the layer name and also creates the layer in the drawing. The name is the
    // base, an underscore and a text for the component, and the colour follows the component's
    // type.
    EXPECT_EQ(ComAct::GetComLayer(1, L"QD_墙", db()), CString(L"QD_墙_砼墙200"));
    AcDbLayerInfo info;
    ASSERT_TRUE(db()->getLayer(L"QD_墙_砼墙200", info));
    EXPECT_EQ(info.color.colorIndex(), 7);
    EXPECT_EQ(ComAct::GetComLayer(12, L"QD_条基", db()), CString(L"QD_条基_条基1000"));
    ASSERT_TRUE(db()->getLayer(L"QD_条基_条基1000", info));
    EXPECT_EQ(info.color.colorIndex(), 5);
    // An id without a component gives the bare base name, and that layer is created as well.
    EXPECT_EQ(ComAct::GetComLayer(-1, L"QD_墙", db()), CString(L"QD_墙"));
    EXPECT_TRUE(db()->hasLayer(L"QD_墙"));
}

}  // namespace
