// Drawing tools, the plain selection, highlighting and vertex tidying, driven by script lines.
#include <memory>
#include <string>
#include <vector>

#include "dbaccess/CDrawCircle.h"
#include "dbaccess/CDrawPLine.h"
#include "dbaccess/CDrawRec.h"
#include "dbaccess/CDrawTempLayer.h"
#include "dbaccess/CHighLightManager.h"
#include "dbaccess/QdFunSel.h"
#include "geometry/CQDGeoOpr.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "support/Fixture.h"

namespace {

// The command log, the selections and the last point live in the host, outside the fixture, so
// they are reset here; otherwise one test's messages or picks would leak into the next.
class DrawTools : public cvt::ProjectDrawingTest {
protected:
    void SetUp() override {
        ProjectDrawingTest::SetUp();
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvhost::ResetSelections();
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
    }
    void TearDown() override {
        cvhost::ResetSelections();
        ProjectDrawingTest::TearDown();
    }
    // Supplies the answers the tools read in place of a user. As the cancel cases show, "^C"
    // stands for Esc and an empty line for Enter.
    static void Script(const std::vector<std::wstring>& lines) { cvhost::ScriptInputReader::Instance().UseLines(lines); }
    // Searches the whole log since SetUp, so it tells that a message appeared but not when or how
    // often.
    static bool Logged(const wchar_t* text) { return cvhost::CommandLog().find(text) != std::wstring::npos; }
    // Closes the entity after appending so that the code under test can open it by id. A failed
    // append is recorded as a test failure.
    AcDbObjectId Add(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db()->appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    int EntityCount() const { return static_cast<int>(db()->modelSpace().size()); }
};

// The polyline's vertices with bulges and its layer and closed flag.
struct PolylineShape {
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    bool closed = false;
    std::wstring layer;
};

// Gives an empty shape when the id cannot be opened or is not a polyline, so a caller's comparison
// of points fails plainly instead of crashing.
PolylineShape ReadPolyline(const AcDbObjectId& id) {
    PolylineShape shape;
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != AcDb::eOk) return shape;
    if (const AcDbPolyline* pl = AcDbPolyline::cast(obj)) {
        for (unsigned int i = 0; i < pl->numVerts(); ++i) {
            AcGePoint2d p;
            double bulge = 0.0;
            pl->getPointAt(i, p);
            pl->getBulgeAt(i, bulge);
            shape.points.push_back(p);
            shape.bulges.push_back(bulge);
        }
        shape.closed = pl->isClosed();
        shape.layer = pl->layer();
    }
    // Outside the cast on purpose: an object of another class was opened too and has to be closed.
    obj->close();
    return shape;
}

TEST_F(DrawTools, RectangleFromTwoCornersRefusingAFlatOne) {
    // The corner 0,500 would give a width of zero, so it is refused with a message and the next
    // line is read as the second corner.
    Script({L"0,0", L"0,500", L"4000,3000"});
    CDrawRec rect;
    ASSERT_EQ(rect.DoDrawRec(), 1);
    AcDbObjectId id;
    ASSERT_EQ(rect.GetId(id), 1);
    const PolylineShape shape = ReadPolyline(id);
    // The corners run counterclockwise from the first pick, and the closing edge comes from the
    // closed flag, not from a fifth vertex.
    EXPECT_EQ(shape.points, (std::vector<AcGePoint2d>{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}));
    EXPECT_TRUE(shape.closed);
    EXPECT_EQ(shape.layer, kTempLayerName);
    EXPECT_TRUE(Logged(L"矩形的边长不能为零。"));
}

TEST_F(DrawTools, CircleFromACentreAndARadiusGivenAsAPoint) {
    // A radius of 0 is refused, then the point 600,100 lies 500 from the centre 100,100 and so
    // gives the radius. The vertices fall at x = 100 + 500 and x = 100 - 500.
    Script({L"100,100", L"0", L"600,100"});
    CDrawCircle circle;
    ASSERT_EQ(circle.DoDrawCircle(), 1);
    AcDbObjectId id;
    ASSERT_EQ(circle.GetId(id), 1);
    const PolylineShape shape = ReadPolyline(id);
    EXPECT_EQ(shape.points, (std::vector<AcGePoint2d>{{600, 100}, {-400, 100}}));
    // A bulge is the tangent of a quarter of the arc's angle; for a half circle that is tan(45°) =
    // 1.
    EXPECT_EQ(shape.bulges, (std::vector<double>{1.0, 1.0}));
    EXPECT_TRUE(shape.closed);
    EXPECT_EQ(shape.layer, kTempLayerName);
    EXPECT_EQ(CQDGeoOpr::RemoveVertexNotNeed(id, 3), 0) << "two half circles have nothing to lose";
}

// One way of breaking off: the name becomes part of the test name, and the lines are fed to both
// tools.
struct CancelCase {
    const char* name;
    std::vector<std::wstring> lines;
};

class DrawToolsCancel : public DrawTools, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(DrawToolsCancel, LeaveNothingAndGiveNoId) {
    Script(GetParam().lines);
    CDrawRec rect;
    EXPECT_EQ(rect.DoDrawRec(), 0);
    // The rectangle has used up its lines, so the circle needs the same script again.
    Script(GetParam().lines);
    CDrawCircle circle;
    EXPECT_EQ(circle.DoDrawCircle(), 0);
    AcDbObjectId id;
    EXPECT_EQ(rect.GetId(id), 0);
    EXPECT_EQ(circle.GetId(id), 0);
    EXPECT_EQ(EntityCount(), 0);
}

// The last argument names each case by its text instead of its index; GoogleTest requires such
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, DrawToolsCancel,
                         ::testing::Values(CancelCase{"EscFirst", {L"^C"}}, CancelCase{"EnterFirst", {L""}},
                                           CancelCase{"EscSecond", {L"0,0", L"^C"}},
                                           CancelCase{"EnterSecond", {L"0,0", L""}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTools, OutlineRefusesASelfCrossingSegmentAndCloses) {
    // From 1000,1000 the segment to 500,-500 would cross the first edge near x = 667, so it is
    // refused. The point 0,1000 is then accepted, taken back by u, given again and closed by
    // Enter.
    Script({L"0,0", L"1000,0", L"1000,1000", L"500,-500", L"0,1000", L"u", L"0,1000", L""});
    CDrawPLine pline(1, CDrawPLine::kUndo | CDrawPLine::kClose);
    pline.SetCanInterSelf(0);
    ASSERT_EQ(pline.DoLxDraw(), 1);
    EXPECT_TRUE(Logged(L"线段不能自相交。"));
    AcDbObjectId id;
    ASSERT_EQ(pline.GetZxId(id, 1), 1);
    const PolylineShape shape = ReadPolyline(id);
    EXPECT_EQ(shape.points, (std::vector<AcGePoint2d>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}))
        << "Undo took back a point that then came again";
    EXPECT_TRUE(shape.closed);
    // Asking again must return the polyline already in the drawing, not append a second one.
    AcDbObjectId again;
    ASSERT_EQ(pline.GetZxId(again, 1), 1);
    EXPECT_EQ(again, id) << "appended once";
    EXPECT_EQ(EntityCount(), 1);
}

TEST_F(DrawTools, OutlineOfTwoPointsOrCancelledIsNoOutline) {
    // Two points enclose no area, and Esc discards the outline even though three points were
    // already given.
    for (const auto& lines : std::vector<std::vector<std::wstring>>{{L"0,0", L"1000,0", L""},
                                                                    {L"0,0", L"1000,0", L"1000,1000", L"^C"}}) {
        Script(lines);
        CDrawPLine pline(1, 0x1111);
        EXPECT_EQ(pline.DoLxDraw(), 0);
        AcDbObjectId id;
        EXPECT_EQ(pline.GetZxId(id, 1), 0);
    }
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(DrawTools, PlainSelectionPassesOverLayersThatAreOff) {
    // The layer must exist and be off before the line is put on it, so that the pick below meets a
    // hidden entity.
    AcDbLayerInfo off{L"off"};
    off.isOff = true;
    ASSERT_EQ(db()->addLayer(off), AcDb::eOk);
    auto* hidden = new AcDbLine({0, 0, 0}, {1000, 0, 0});
    hidden->setLayer(L"off");
    Add(hidden);
    const AcDbObjectId shown = Add(new AcDbLine({0, 500, 0}, {1000, 500, 0}));

    // A pick of the hidden line alone asks again; the next selection takes the shown line.
    Script({L"500,0", L"", L"C", L"-10,-10", L"1010,510", L""});
    AcDbObjectIdArray ids;
    // The first pick yields nothing usable, so the prompt repeats. The window from -10,-10 to
    // 1010,510 then covers both lines, yet the hidden one is left out.
    EXPECT_EQ(QdFun::cad::OneSel(ids, L"\n选择:"), RTNORM);
    EXPECT_EQ(ids, AcDbObjectIdArray({shown}));

    // Enter and Esc both leave the list empty, so the caller can tell them apart only by the
    // status.
    for (const auto& [line, status] : std::vector<std::pair<std::wstring, int>>{{L"", RTNONE}, {L"^C", RTCAN}}) {
        Script({line});
        AcDbObjectIdArray none;
        EXPECT_EQ(QdFun::cad::OneSel(none, L"\n选择:"), status);
        EXPECT_TRUE(none.isEmpty());
    }
}

TEST_F(DrawTools, HighlightsAddUpAcrossManagers) {
    const AcDbObjectId a = Add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    const AcDbObjectId b = Add(new AcDbLine({0, 1, 0}, {1, 1, 0}));
    // Held by pointer so that the test can end this manager at a chosen moment, after the inner
    // one has gone.
    auto first = std::make_unique<CHighLightManager>();
    {
        CHighLightManager second;
        // The repeated id and the null id are dropped, so the manager holds a once and has one
        // claim to release.
        first->Append(AcDbObjectIdArray({a, a, AcDbObjectId::kNull}));
        second.Append(a);
        second.Append(b);
        EXPECT_EQ(first->GetIds(), AcDbObjectIdArray({a}));
        EXPECT_TRUE(CHighLightManager::IsHighLighted(b));
    }
    EXPECT_TRUE(CHighLightManager::IsHighLighted(a)) << "the first manager still holds it";
    // Only the second manager held b, so its end switches that highlight off, while a stays lit
    // through the first.
    EXPECT_FALSE(CHighLightManager::IsHighLighted(b));
    first.reset();
    EXPECT_FALSE(CHighLightManager::IsHighLighted(a));
}

TEST_F(DrawTools, TidyingDropsVerticesThatAddNothing) {
    auto* pl = new AcDbPolyline();
    // Of the five vertices, 500,0 lies on the straight run and the second 1000,0 repeats its
    // neighbour. Both go, which leaves three.
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(500, 0), AcGePoint2d(1000, 0), AcGePoint2d(1000, 0),
                                 AcGePoint2d(1000, 800)})
        pl->addVertexAt(pl->numVerts(), p);
    const AcDbObjectId id = Add(pl);
    EXPECT_EQ(CQDGeoOpr::RemoveVertexNotNeed(id, 3), 2);
    EXPECT_EQ(ReadPolyline(id).points, (std::vector<AcGePoint2d>{{0, 0}, {1000, 0}, {1000, 800}}));
    // An entity that is not a polyline has nothing to tidy and gives 0.
    EXPECT_EQ(CQDGeoOpr::RemoveVertexNotNeed(Add(new AcDbLine({0, 0, 0}, {1, 0, 0})), 3), 0);
}

}  // namespace
