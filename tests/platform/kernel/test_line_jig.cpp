// The line jig: segments copied from the template, the left-width words, Enter and Esc; and the
// layer-hiding scope.
#include <memory>
#include <string>
#include <vector>

#include "entities/CQdAcWall.h"
#include "host/AcDbDatabase.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "kernel/CQdLayerManager.h"
#include "kernel/CQdLineEntArrJig.h"
#include "support/Fixture.h"

namespace {

// Drives the line jig with scripted command-line input and compares the walls it leaves in the
// drawing with the expected ones, then checks the scope that hides layers. SetUp builds a template
// wall and resets the host's echo, log and last point; Run feeds the lines, drags and hands back
// the status and the new ids; ExpectWalls opens each id and compares it. The left-width text lives
// in the CUpdate singleton, which outlasts a test, so it has to be set to the centred word before
// a test that counts on 100 for a 200 wall.
constexpr int kWall200 = 1;  // sample component: concrete wall 200 thick

struct LeftWidthCase {
    const wchar_t* text;
    double expected;  // for a width of 200
};

class LeftWidthRule : public ::testing::TestWithParam<LeftWidthCase> {};

// The text is only stored by SetLeftDist; it is turned into a distance when LeftWidthFor is given
// a wall width, so the same word gives different values for different widths.
TEST_P(LeftWidthRule, ReadsTheTextForAWidthOf200) {
    CQdEntJig::CUpdate* update = CQdEntJig::CUpdate::Instance();
    update->SetLeftDist(GetParam().text);
    EXPECT_DOUBLE_EQ(update->LeftWidthFor(200.0), GetParam().expected) << update->GetLeftDist().ToUtf8();
    // Later tests share this singleton, so the centred word goes back in.
    update->SetLeftDist(L"居中");
}

// For a width of 200 the three words give half (100), nothing (0) and the full width (200). A
// number is taken as it is, blanks around it ignored, and 0 counts as a number. Text that is not a
// number as a whole, such as 120abc, and empty text give the centred 100.
INSTANTIATE_TEST_SUITE_P(Words, LeftWidthRule,
                         ::testing::Values(LeftWidthCase{L"居中", 100}, LeftWidthCase{L"靠左", 0},
                                           LeftWidthCase{L"靠右", 200}, LeftWidthCase{L"120", 120},
                                           LeftWidthCase{L" 50 ", 50}, LeftWidthCase{L"0", 0},
                                           LeftWidthCase{L"120abc", 100}, LeftWidthCase{L"", 100},
                                           LeftWidthCase{L"abc", 100}));

class LineJig : public cvt::ProjectDrawingTest {
protected:
    void SetUp() override {
        ProjectDrawingTest::SetUp();
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        // The last point is host state that survives a test; resetting it keeps one test's final
        // point from reaching the next one's input.
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
        CQdEntJig::CUpdate::Instance()->SetLeftDist(L"居中");
        ASSERT_EQ(db()->addLayer({L"walls"}), AcDb::eOk);
        m_template = std::make_unique<CQdAcWall>();
        // The component supplies the width of 200 that ExpectWalls checks, and with the centred
        // word that makes a left width of 100.
        ASSERT_EQ(m_template->SetComId(kWall200), 1);
        ASSERT_EQ(m_template->setLayer(L"walls"), AcDb::eOk);
        m_template->setColorIndex(3);
    }
    // Runs the jig over the lines: its status, the ids it made.
    AcEdJig::DragStatus Run(const std::vector<std::wstring>& lines, AcDbObjectIdArray& ids) {
        // The lines must be in place before doIt, which reads its points from this reader. In the
        // scripts an empty string stands for Enter and ^C for Esc.
        cvhost::ScriptInputReader::Instance().UseLines(lines);
        CQdLineEntArrJig jig;
        // The jig gets a plain pointer: m_template keeps the ownership and must outlive the drag.
        jig.SetEnt(m_template.get());
        const AcEdJig::DragStatus status = jig.doIt();
        jig.GetIds(ids);
        return status;
    }
    int EntityCount() const { return static_cast<int>(db()->modelSpace().size()); }

    std::unique_ptr<CQdAcWall> m_template;
};

struct Segment {
    AcGePoint3d begin, end;
    double leftWidth;
};

void ExpectWalls(const AcDbObjectIdArray& ids, const std::vector<Segment>& expected) {
    // The loop indexes expected by the position in ids, so a differing length has to stop here. A
    // fatal check leaves only this helper; the calling test runs on.
    ASSERT_EQ(ids.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(ent, ids[i], AcDb::kForRead), AcDb::eOk);
        const CQdAcWall* wall = CQdAcWall::cast(ent);
        ASSERT_NE(wall, nullptr);
        const Segment& s = expected[static_cast<size_t>(i)];
        EXPECT_TRUE(wall->GetBeginPoint().isEqualTo(s.begin)) << "segment " << i;
        EXPECT_TRUE(wall->GetEndPoint().isEqualTo(s.end)) << "segment " << i;
        EXPECT_EQ(wall->GetComId(), kWall200);
        EXPECT_DOUBLE_EQ(wall->GetWidth(), 200.0) << "the width comes from the component";
        EXPECT_DOUBLE_EQ(wall->GetLeftWidth(), s.leftWidth) << "segment " << i;
        // The corner points of a fresh segment are just the ends of its centre line: where two
        // segments meet at (3000, 0), both still have that raw point and neither outline is
        // trimmed to the other.
        EXPECT_TRUE(wall->GetCornerBegin().isEqualTo(s.begin));
        EXPECT_TRUE(wall->GetCornerEnd().isEqualTo(s.end));
        EXPECT_STREQ(wall->layer(), L"walls");
        EXPECT_EQ(wall->colorIndex(), 3);
        ent->close();
    }
}

TEST_F(LineJig, EachPointAfterTheFirstAddsASegmentCopiedFromTheTemplate) {
    AcDbObjectIdArray ids;
    // The line with ~ adds no segment: the points (0, 0), (3000, 0) and (3000, 4000) give two
    // walls, each starting where the one before ended, and the empty line ends the drag.
    EXPECT_EQ(Run({L"0,0", L"~1000,500", L"3000,0", L"3000,4000", L""}, ids), AcEdJig::kNormal);
    ExpectWalls(ids, {{{0, 0, 0}, {3000, 0, 0}, 100}, {{3000, 0, 0}, {3000, 4000, 0}, 100}});
    EXPECT_FALSE(m_template->isDatabaseResident()) << "the template stays the caller's";
    EXPECT_EQ(EntityCount(), 2) << "no preview is left in the drawing";
}

TEST_F(LineJig, TakesTheLeftWidthHeldWhenEachSegmentIsMade) {
    CQdEntJig::CUpdate::Instance()->SetLeftDist(L"靠右");
    AcDbObjectIdArray ids;
    ASSERT_EQ(Run({L"0,0", L"2000,0", L""}, ids), AcEdJig::kNormal);
    CQdEntJig::CUpdate::Instance()->SetLeftDist(L"靠左");
    // GetIds adds to the array instead of replacing it, so after this second run ids holds the
    // walls of both: the first with left width 200, the second with 0. The first wall keeps its
    // value although the word has changed since.
    ASSERT_EQ(Run({L"2000,0", L"2000,2000", L""}, ids), AcEdJig::kNormal);
    ExpectWalls(ids, {{{0, 0, 0}, {2000, 0, 0}, 200}, {{2000, 0, 0}, {2000, 2000, 0}, 0}});
}

TEST_F(LineJig, RepeatedPointsAndTypedTextAddNoSegment) {
    AcDbObjectIdArray ids;
    // The second 0,0 and the second 1000,0 would make walls of no length and are passed over. The
    // text abc is answered with a message and the jig keeps asking, so six lines end in one wall.
    EXPECT_EQ(Run({L"0,0", L"0,0", L"abc", L"1000,0", L"1000,0", L""}, ids), AcEdJig::kNormal);
    ExpectWalls(ids, {{{0, 0, 0}, {1000, 0, 0}, 100}});
    EXPECT_NE(cvhost::CommandLog().find(L"需要点。"), std::wstring::npos);
}

struct EndCase {
    const char* name;
    std::vector<std::wstring> lines;
    AcEdJig::DragStatus status;
    int segments;
};

// LineJig is a plain fixture, so the parameter interface is added beside it; TEST_P needs both.
class LineJigEnds : public LineJig, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LineJigEnds, AnswerTheStatusAndKeepWhatWasDrawn) {
    AcDbObjectIdArray ids;
    EXPECT_EQ(Run(GetParam().lines, ids), GetParam().status);
    EXPECT_EQ(ids.length(), GetParam().segments);
    // Counting the model space as well as the ids also catches a preview entity left behind after
    // a cancel.
    EXPECT_EQ(EntityCount(), GetParam().segments);
}

// What counts is whether a segment exists. With one or more, Enter and Esc both end as kNormal and
// the segments stay. With none, Esc gives kCancel, even after a first point, and Enter at the
// first point gives kNull. Input that runs out after the first point ends like Esc.
INSTANTIATE_TEST_SUITE_P(
    Ends, LineJigEnds,
    ::testing::Values(EndCase{"EnterAfterSegments", {L"0,0", L"1000,0", L"1000,900", L""}, AcEdJig::kNormal, 2},
                      EndCase{"EscAfterASegment", {L"0,0", L"1000,0", L"^C"}, AcEdJig::kNormal, 1},
                      EndCase{"EscAtTheFirstPoint", {L"^C"}, AcEdJig::kCancel, 0},
                      EndCase{"EscAfterTheFirstPoint", {L"0,0", L"^C"}, AcEdJig::kCancel, 0},
                      EndCase{"EnterAtTheFirstPoint", {L""}, AcEdJig::kNull, 0},
                      EndCase{"InputEndsAfterTheFirstPoint", {L"0,0"}, AcEdJig::kCancel, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineJig, WithoutALineTemplateDrawsNothing) {
    AcDbObjectIdArray ids;
    cvhost::ScriptInputReader::Instance().UseLines({L"0,0", L"1000,0", L""});
    // Run would call SetEnt, so the jig is built by hand here to leave it without a template.
    CQdLineEntArrJig jig;
    EXPECT_EQ(jig.doIt(), AcEdJig::kCancel);
    EXPECT_EQ(EntityCount(), 0);
}

using LayerScope = cvt::ProjectDrawingTest;

TEST_F(LayerScope, HidesOneLayerAndPutsEveryLayerBackAtItsEnd) {
    AcDbLayerInfo off{L"already off"};
    off.isOff = true;
    ASSERT_EQ(db()->addLayer({L"QD_轴网dim"}), AcDb::eOk);
    ASSERT_EQ(db()->addLayer({L"other"}), AcDb::eOk);
    ASSERT_EQ(db()->addLayer(off), AcDb::eOk);
    AcDbLayerInfo info;
    {
        // The inner block is there for its end: the destructor of this object puts the layers
        // back, and the checks after the block read the result.
        CQdLayerManager layers;
        EXPECT_EQ(layers.HideLayerOnly(L"QD_轴网dim"), 1);
        // The second call finds the layer off already, by the first call's doing. It must not be
        // remembered as off from the start, or the layer would stay hidden after the block.
        EXPECT_EQ(layers.HideLayerOnly(L"QD_轴网dim"), 1);
        // A layer that is off already still answers 1, while 0 means that no such layer exists.
        EXPECT_EQ(layers.HideLayerOnly(L"already off"), 1);
        EXPECT_EQ(layers.HideLayerOnly(L"missing"), 0);
        ASSERT_TRUE(db()->getLayer(L"QD_轴网dim", info));
        EXPECT_TRUE(info.isOff);
        ASSERT_TRUE(db()->getLayer(L"other", info));
        EXPECT_FALSE(info.isOff) << "only the named layer goes";
    }
    ASSERT_TRUE(db()->getLayer(L"QD_轴网dim", info));
    EXPECT_FALSE(info.isOff) << "hidden twice, it still comes back on";
    ASSERT_TRUE(db()->getLayer(L"already off", info));
    EXPECT_TRUE(info.isOff) << "a layer that was off stays off";
}

}  // namespace
