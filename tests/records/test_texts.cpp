/*
 * Checks the texts derived from a wall's elevations: the size text, the tip text and the position
 * of the name text. The plain tests call the offset calculation with bare numbers, while the
 * fixture tests put walls into the sample drawing, set their faces and read the result from a
 * string, the command log or the wall itself. Faces are set relative to the floor but shown in
 * absolute terms, so 3000 is added between input and expected text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/CParm.h"
#include "entities/CQdAcWall.h"
#include "host/CommandLine.h"
#include "projectdb/CComsService.h"
#include "projectdb/ParmNames.h"
#include "records/WallComnBG.h"
#include "records/WallComnText.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// The sample's current floor has its base at 3000 and keeps wall elevations relative to it.
class Texts : public cvt::ProjectDrawingTest {
protected:
    AcDbObjectId Brick(double length = 3000.0) { return cvt::AppendWall(db(), {cvt::kBrick240, P(0, 0), P(length, 0)}); }
    double TextOffsetOf(const AcDbObjectId& id) {
        CQdAcWall* wall = nullptr;
        EXPECT_EQ(acdbOpenObject(wall, id, AcDb::kForRead), AcDb::eOk);
        const double offset = wall->GetTextOffset();
        wall->close();
        return offset;
    }
};

// The ends are passed as plus and minus a third of the length, so 6000 gives a span of 4000. The
// rows fit 400 per 3000 of top above 3000, less whole steps of 400: for 7200 that is 560, then
// 160. The same top of 6000 gives 400 over that span but only 200 over the span of 400 that length
// 600 gives.
TEST(TextOffset, FoldsTheTopIntoSteps) {
    const struct {
        double length, top, offset;
    } cases[] = {
        {6000, 3000, 0},   {600, 3000, 0},  {6000, 6000, 400},  {600, 6000, 200},
        {6000, 0, -400},   {6000, 4500, 200}, {6000, 7200, 160}, {6000, 9000, 400},
        {6000, 12000, 400}, {1500, -6000, -400},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(WallComn::GetTextOffset(-c.length / 3, c.length / 3, c.top), c.offset, 1e-9)
            << c.length << " " << c.top;
}

TEST(TextOffset, AbsurdTopsEndWithinTheFold) {
    // A NaN result fails too, as no comparison with NaN holds. The bound is 440 for this span, a
    // tenth above the full step.
    for (double top : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const double offset = WallComn::GetTextOffset(-2000, 2000, top);
        EXPECT_LE(std::abs(offset), 1.1 * 400 + 1e-9) << top;
    }
}

TEST_F(Texts, SizeTextShowsWidthAndAbsolutePairs) {
    const AcDbObjectId byDefaults = Brick();
    const AcDbObjectId own = Brick();
    // Relative 3000 and 3600.5 become 6000 and 6600.5. Different ends are joined by a tilde, while
    // equal ends, as at the bottom, are shown once.
    ASSERT_EQ(WallComn::SetBG(own, 0, 0, 0, 3000, 3600.5), 1);
    CString text = L"kept";
    ASSERT_EQ(WallComn::GetWallSizeInfo(byDefaults, text), 1);
    EXPECT_EQ(text, CString(L"240;3000;6000"));
    ASSERT_EQ(WallComn::GetWallSizeInfo(own, text), 1);
    EXPECT_EQ(text, CString(L"240;3000;6000~6600.5"));
}

TEST_F(Texts, SizeTextFailsWithoutComponentOrWidth) {
    // The marker text shows that a failed query leaves the caller's string alone.
    CString text = L"kept";
    const AcDbObjectId bare = cvt::AppendEntity(db(), new CQdAcWall(P(0, 0), P(1000, 0), 0.0, 200.0));
    EXPECT_EQ(WallComn::GetWallSizeInfo(bare, text), 0);
    EXPECT_EQ(WallComn::GetWallSizeInfo(AcDbObjectId(), text), 0);
    EXPECT_EQ(text, CString(L"kept"));
}

TEST_F(Texts, TipTextPutsInTheOwnFacesOnly) {
    const AcDbObjectId id = Brick();
    CParms parms;
    ASSERT_EQ(CComsService::Instance()->GetGJDisAttParm(cvt::kBrick240, parms), 1);
    const CString defaults = parms.GetParmsInfo(0);
    CString text;
    ASSERT_EQ(WallComn::GetWallTipInfo(id, text), 1);
    EXPECT_EQ(text, defaults);

    ASSERT_EQ(WallComn::SetDingBG(id, 3000, 3600), 1);
    ASSERT_EQ(WallComn::GetWallTipInfo(id, text), 1);
    // The expected text comes from the same parameter list with one value replaced. The list is
    // kept for the next step, where the top stays replaced and the bottom becomes 500 + 3000 =
    // 3500.
    parms.SetParmValue(GjParam::WallParam::strDbg, L"6000~6600");
    EXPECT_EQ(text, parms.GetParmsInfo(0)) << "only the top, in absolute terms";

    ASSERT_EQ(WallComn::SetDiBG(id, 500, 500), 1);
    ASSERT_EQ(WallComn::GetWallTipInfo(id, text), 1);
    parms.SetParmValue(GjParam::WallParam::strDibg, L"3500");
    EXPECT_EQ(text, parms.GetParmsInfo(0));
}

TEST_F(Texts, TipTextOfAnEntityWithoutComponentReportsTheFailedQueryOnce) {
    cvhost::ClearCommandLog();
    CString text = L"kept";
    const AcDbObjectId bare = cvt::AppendEntity(db(), new CQdAcWall(P(0, 0), P(1000, 0), 0.0, 200.0));
    WallComn::GetWallTipInfo(bare, text);
    const std::wstring log = cvhost::CommandLog();
    const std::wstring line = L"CComsService::Instance()->GetGJDisAttParm 调用失败!";
    // This has to be an ASSERT: if the line were missing, npos + 1 would wrap to 0 and the search
    // for a second occurrence would pass.
    ASSERT_NE(log.find(line), std::wstring::npos) << CString(log.c_str()).ToUtf8();
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::wstring::npos);
}

TEST_F(Texts, NameTextStandsByTheTopElevation) {
    const AcDbObjectId low = Brick(6000);   // top 3000 relative to the floor
    const AcDbObjectId high = Brick(6000);
    ASSERT_EQ(WallComn::SetDingBG(high, 6000, 6000), 1);
    const AcDbObjectId shortHigh = Brick(600);
    ASSERT_EQ(WallComn::SetDingBG(shortHigh, 6000, 6000), 1);
    // The offsets expected below match the table rows 6000/3000, 6000/6000 and 600/6000, so the
    // tops in that table are relative to the floor as well.
    for (const AcDbObjectId& id : {low, high, shortHigh}) ASSERT_EQ(WallComn::InitWallTextPos(id), 1);
    EXPECT_NEAR(TextOffsetOf(low), 0.0, 1e-9);
    EXPECT_NEAR(TextOffsetOf(high), 400.0, 1e-9);
    EXPECT_NEAR(TextOffsetOf(shortHigh), 200.0, 1e-9);
    EXPECT_EQ(WallComn::InitWallTextPos(cvt::AppendEntity(db(), new CQdAcWall(P(0, 0), P(9, 0), 0, 1))), 0);
}

}  // namespace
