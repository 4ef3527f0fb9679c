/*
 * Covers the ways a wall or strip footing comes into being: from a component and a centre line,
 * from the segments of a curve, by replacing a line or arc, and by copying an existing one.
 * Results are read back through Read, which copies the entity's state into a plain Made value and
 * closes it. ExpectCentre then compares centre lines by both ends and bulge. Failing calls are
 * held to a stricter rule: they return 0 or null, leave the output id null and add nothing to
 * model space.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dbaccess/CDataOP.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/ParmNames.h"
#include "records/GjData.h"
#include "records/WallComnBG.h"
#include "records/WallComnCreate.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr int kSlab = 22;  // type 401

// What a new wall or strip footing looks like in the drawing.
struct Made {
    bool isWall = false, isFooting = false;
    CString layer, name;
    // The -1 defaults differ from a real 0, so a field that was not filled cannot pass for a zero
    // thickness or offset.
    int comId = -1;
    double width = 0, leftWidth = 0, qh = -1, textOffset = -1;
    CGeBorder centre;
};

// Closes the entity before returning, so a test can keep the result and open the same id again. A
// failed open is reported with ADD_FAILURE because ASSERT macros need a void function, and the
// defaults are returned. The qh field is filled for walls only and stays -1 for a footing.
Made Read(const AcDbObjectId& id) {
    Made m;
    CQdAcTrimableEnt* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != AcDb::eOk) {
        ADD_FAILURE() << "not a trimmable entity";
        return m;
    }
    m.isWall = CQdAcWall::cast(ent) != nullptr;
    m.isFooting = CQdAcTiaoJi::cast(ent) != nullptr;
    m.layer = ent->layer();
    m.name = ent->GetName();
    m.comId = ent->GetComId();
    m.width = ent->GetWidth();
    m.leftWidth = ent->GetLeftWidth();
    if (const CQdAcWall* wall = CQdAcWall::cast(ent)) m.qh = wall->GetQH();
    m.textOffset = ent->GetTextOffset();
    m.centre = ent->GetLCent();
    ent->close();
    return m;
}

// Begin is compared with begin and end with end, so a centre line running the other way fails even
// though it covers the same points.
void ExpectCentre(const CGeBorder& actual, const CGeBorder& expected) {
    EXPECT_TRUE(actual.GetPointBegin().isEqualTo(expected.GetPointBegin()));
    EXPECT_TRUE(actual.GetPointEnd().isEqualTo(expected.GetPointEnd()));
    EXPECT_DOUBLE_EQ(actual.GetBulge(), expected.GetBulge());
}

class Create : public cvt::ProjectDrawingTest {
protected:
    int ModelSpaceCount() const { return static_cast<int>(db()->modelSpace().size()); }
    const CGeBorder line{P(0, 0), P(3000, 0), 0.0};
};

TEST_F(Create, WallOrStripFootingByComponentType) {
    const struct {
        int comId;
        bool wall;
        const wchar_t* layer;
        double width, leftWidth;
    } cases[] = {
        {cvt::kWall200, true, L"QD_墙_砼墙200", 200, 100},
        {cvt::kBrick240, true, L"QD_墙_砖墙240", 240, 120},
        {cvt::kFooting501, false, L"QD_墙_条基1000", 1000, 500},   // the wall's base name, as asked
        {cvt::kFooting502, false, L"QD_墙_偏心条基800", 800, 200},  // left extent of the section
    };
    for (const auto& c : cases) {
        AcDbObjectId id;
        // A curved centre line is used because a bulge lost on the way would go unnoticed with a
        // straight one.
        const CGeBorder arc(P(0, 0), P(2000, 0), 0.5);
        ASSERT_EQ(WallComn::CreateWallOrTJ(c.comId, arc, id), 1) << c.comId;
        const Made m = Read(id);
        EXPECT_EQ(m.isWall, c.wall);
        EXPECT_EQ(m.isFooting, !c.wall);
        EXPECT_EQ(m.layer, CString(c.layer));
        EXPECT_EQ(m.comId, c.comId);
        EXPECT_EQ(m.width, c.width);
        // Half the width in the first three cases, but 200 of 800 for the last, so the left extent
        // cannot be worked out from the width alone.
        EXPECT_EQ(m.leftWidth, c.leftWidth);
        // Walls made through this call keep an offset of 100 too, whereas CreateWall ends with 0
        // for its wall.
        EXPECT_EQ(m.textOffset, 100.0);
        ExpectCentre(m.centre, arc);
    }
}

TEST_F(Create, NothingForOtherTypesNullBordersAndRefusedComponents) {
    const int before = ModelSpaceCount();
    // One id goes through all the failing calls, so the single null check after them shows that
    // none of them wrote to it.
    AcDbObjectId id;
    EXPECT_EQ(WallComn::CreateWallOrTJ(kSlab, line, id), 0);
    EXPECT_EQ(WallComn::CreateWallOrTJ(cvt::kWall200, CGeBorder(), id), 0);
    EXPECT_EQ(WallComn::CreateWallOrTJ(-1, line, id), 0);
    EXPECT_EQ(WallComn::CreateWall(-1, line, id), 0);
    EXPECT_EQ(WallComn::CreateTJ(999, line, id), 0);
    EXPECT_EQ(WallComn::CreateWall(cvt::kWall200, CGeBorder(), id), 0);
    EXPECT_TRUE(id.isNull());
    // Catches an entity that was appended and then given up, which the return value alone would
    // not reveal.
    EXPECT_EQ(ModelSpaceCount(), before);
    // The New functions return a pointer instead of an id, so refusal shows as nullptr.
    EXPECT_EQ(WallComn::NewWall(-1, line), nullptr);
    EXPECT_EQ(WallComn::NewTJ(cvt::kFooting501, CGeBorder()), nullptr);
}

TEST_F(Create, WallAndStripFootingOnTheirOwnLayers) {
    AcDbObjectId wallId, footingId;
    ASSERT_EQ(WallComn::CreateWall(cvt::kBrick240, line, wallId), 1);
    ASSERT_EQ(WallComn::CreateTJ(cvt::kFooting501, line, footingId), 1);
    const Made wall = Read(wallId);
    EXPECT_TRUE(wall.isWall);
    EXPECT_EQ(wall.layer, CString(L"QD_墙_砖墙240"));
    EXPECT_EQ(wall.name, CString(L"砖墙240"));
    EXPECT_EQ(wall.qh, 240.0);
    EXPECT_EQ(wall.textOffset, 0.0) << "placed again by its top of 3000";
    const Made footing = Read(footingId);
    EXPECT_TRUE(footing.isFooting);
    // CreateTJ uses the footing prefix, while CreateWallOrTJ puts the same component on
    // QD_墙_条基1000.
    EXPECT_EQ(footing.layer, CString(L"QD_条基_条基1000"));
    EXPECT_EQ(footing.leftWidth, 500.0);
    EXPECT_EQ(footing.textOffset, 100.0);
    ExpectCentre(footing.centre, line);
}

TEST_F(Create, EmptyWidthGivesAWallOfThicknessZero) {
    // Blank text in the width attribute counts as 0; the wall is still created and not refused.
    ASSERT_EQ(CComponentsContainer::SetComAttribute(cvt::kWall200, CComParmsSet_ParmName::Width, L""), 1);
    AcDbObjectId id;
    ASSERT_EQ(WallComn::CreateWall(cvt::kWall200, line, id), 1);
    EXPECT_EQ(Read(id).qh, 0.0);
}

TEST_F(Create, ByCurveOnePerSegmentAndTheArrayIsNotCleared) {
    auto* pl = new AcDbPolyline();
    // A bulge belongs to the segment that starts at its vertex, so the 0.5 on vertex 1 bends the
    // second piece, from (3000, 0) to (3000, 3000). Four vertices left open make three segments.
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
    pl->addVertexAt(1, AcGePoint2d(3000, 0), 0.5);
    pl->addVertexAt(2, AcGePoint2d(3000, 3000), 0.0);
    pl->addVertexAt(3, AcGePoint2d(0, 3000), 0.0);
    const AcDbObjectId plId = cvt::AppendEntity(db(), pl);
    AcDbObjectIdArray ids;
    ASSERT_EQ(WallComn::CreateWallByEnt(cvt::kWall200, plId, ids), 1);
    ASSERT_EQ(ids.length(), 3);
    ExpectCentre(Read(ids[1]).centre, CGeBorder(P(3000, 0), P(3000, 3000), 0.5));
    AcDbObjectIdArray footings;
    ASSERT_EQ(WallComn::CreateTJByEnt(cvt::kFooting502, plId, footings), 1);
    EXPECT_EQ(footings.length(), 3);
    EXPECT_TRUE(Read(footings[2]).isFooting);

    const AcDbObjectId ellipse =
        cvt::AppendEntity(db(), new AcDbEllipse(P(0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(100, 0, 0), 0.5));
    AcDbObjectIdArray none;
    EXPECT_EQ(WallComn::CreateWallByEnt(cvt::kWall200, ellipse, none), 0);
    // The result tells whether the array holds anything after the call, not whether this call
    // added to it. The ellipse adds nothing, yet the three earlier walls make the answer 1. A
    // caller who needs to know about new walls must compare lengths.
    EXPECT_EQ(WallComn::CreateWallByEnt(cvt::kWall200, ellipse, ids), 1) << "ids held walls already";
    EXPECT_EQ(ids.length(), 3);
}

TEST_F(Create, LinesAndArcsBecomeWallsUnderTheirOwnIds) {
    auto* lineEnt = new AcDbLine(P(0, 0), P(3000, 0));
    lineEnt->setColorIndex(3);
    const AcDbObjectId lineId = cvt::AppendEntity(db(), lineEnt);
    // A record attached to the line, like its colour and layer, has to survive the change of
    // class.
    QDData_Im::CDataOP record(L"OldRecord", db());
    record.SetInt(1, 42);
    // Here 0 means success, while GetDataFromObj further down answers nonzero when it finds the
    // record.
    ASSERT_EQ(record.SetDataToObj(lineId), 0);
    AcDbObjectId id;
    ASSERT_EQ(WallComn::ChangeCurveToWall(cvt::kWall200, lineId, id), 1);
    // The wall takes over the line's id, so references held elsewhere to that id now lead to the
    // wall.
    EXPECT_EQ(id, lineId);
    const Made wall = Read(id);
    EXPECT_TRUE(wall.isWall);
    EXPECT_EQ(wall.layer, CString(L"0")) << "the line's layer";
    ExpectCentre(wall.centre, line);
    CQdAcWall* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(ent->colorIndex(), 3);
    ent->close();
    // Reading through a second object proves that the 42 comes from the entity and not from what
    // the first object still holds in memory.
    QDData_Im::CDataOP kept(L"OldRecord", db());
    ASSERT_NE(kept.GetDataFromObj(id), 0);
    int value = 0;
    kept.GetInt(1, value);
    EXPECT_EQ(value, 42);

    // A half circle of radius 1000: arcs are accepted as well as lines, and footings replace a
    // curve just as walls do.
    const AcDbObjectId arcId = cvt::AppendEntity(db(), new AcDbArc(P(0, 0), 1000.0, 0.0, 3.141592653589793));
    ASSERT_EQ(WallComn::ChangeCurveToTJ(cvt::kFooting501, arcId, id), 1);
    EXPECT_EQ(id, arcId);
    EXPECT_TRUE(Read(id).isFooting);
}

TEST_F(Create, CirclesAndRefusedComponentsLeaveTheCurve) {
    const AcDbObjectId circle = cvt::AppendEntity(db(), new AcDbCircle(P(0, 0), AcGeVector3d(0, 0, 1), 500.0));
    const AcDbObjectId lineId = cvt::AppendEntity(db(), new AcDbLine(P(0, 0), P(1000, 0)));
    AcDbObjectId id;
    EXPECT_EQ(WallComn::ChangeCurveToWall(cvt::kWall200, circle, id), 0);
    EXPECT_EQ(WallComn::ChangeCurveToWall(-1, lineId, id), 0);
    EXPECT_TRUE(id.isNull());
    // Checking the class shows that the original was not swapped out before the call refused.
    EXPECT_TRUE(QdFun::ent::IsKindOf(circle, AcDbCircle::desc()));
    EXPECT_TRUE(QdFun::ent::IsKindOf(lineId, AcDbLine::desc()));
}

TEST_F(Create, CloneOfAWallOnANewCentreLineWithOrWithoutItsElevations) {
    AcDbObjectId source;
    ASSERT_EQ(WallComn::CreateWall(cvt::kWall200, line, source), 1);
    // All four values differ from the defaults of 0 and 3000, so a copied elevation can be told
    // from a reset one.
    ASSERT_EQ(WallComn::SetBG(source, 0, 100, 100, 2500, 2500), 1);
    const CGeBorder piece(P(1000, 0), P(2000, 0), 0.0);
    // With 0 the copy keeps the source's 100 and 2500; with 1 it returns to 0 and 3000. The layer
    // comes from the source either way.
    for (int reset : {0, 1}) {
        AcDbObjectId copy;
        ASSERT_EQ(WallComn::CloneWallByBorder(piece, source, copy, reset), 1);
        ASSERT_NE(copy, source);
        const Made m = Read(copy);
        ExpectCentre(m.centre, piece);
        EXPECT_EQ(m.layer, CString(L"QD_墙_砼墙200"));
        double bs = 0, be = 0, ts = 0, te = 0;
        ASSERT_EQ(WallComn::GetBG(copy, bs, be, ts, te), 1);
        EXPECT_EQ(ts, reset ? 3000.0 : 2500.0) << reset;
        EXPECT_EQ(bs, reset ? 0.0 : 100.0) << reset;
    }
    // The source is erased only now, after both clones were taken; from here on it cannot be read,
    // and the call must leave the output id null.
    ASSERT_EQ(QdFun::ent::Erase(source, true), 1);
    AcDbObjectId untouched;
    EXPECT_EQ(WallComn::CloneWallByBorder(piece, source, untouched, 1), 0);
    EXPECT_EQ(WallComn::CloneWallByBorder(CGeBorder(), source, untouched, 1), 0);
    EXPECT_TRUE(untouched.isNull());
}

TEST_F(Create, CopyAlongANewCentreLineRebuildsTheSides) {
    const AcDbObjectId source = cvt::AppendFooting(db(), {cvt::kFooting502, P(0, 0), P(3000, 0)});
    // Same length as the source but turned to run along y, so sides merely taken over from the
    // source would point the wrong way.
    const CGeBorder moved(P(0, 1000), P(0, 4000), 0.0);
    AcDbObjectId copy;
    ASSERT_EQ(WallComn::CopyEntByLCent(source, moved, copy), 1);
    const Made m = Read(copy);
    EXPECT_TRUE(m.isFooting);
    EXPECT_EQ(m.comId, cvt::kFooting502);
    EXPECT_EQ(m.leftWidth, Read(source).leftWidth);
    ExpectCentre(m.centre, moved);
    CQdAcTrimableEnt* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, copy, AcDb::kForRead), AcDb::eOk);
    const CGeBorder left = ent->GetLeftBorder();
    ent->close();
    // Going up from (0, 1000), left is towards negative x, so the side starts at x = -leftWidth.
    EXPECT_NEAR(left.GetPointBegin().x, -m.leftWidth, 1e-9) << "left of a line running up is -x";
    EXPECT_EQ(WallComn::CopyEntByLCent(cvt::AppendEntity(db(), new AcDbLine(P(0, 0), P(1, 0))), moved, copy), 0);
}

}  // namespace
