// The geometric wall record: what it takes from the entity, its queries and its in-memory edits.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "WallTestUtil.h"
#include "analysis/CGeWall.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "framework/CWallOp.h"
#include "geometry/CGePolyline.h"
#include "mfc/CException.h"
#include "records/WallComnBG.h"
#include "records/WallComnLine.h"

namespace {

using anatest::Change;
using cvt::SideIs;
using cvt::SideValue;
using cvt::WallRow;

class GeWallTest : public cvt::ScenarioTest {
protected:
    // Build answers an array of ids, one for each row, so a single row's entity is at index 0.
    AcDbObjectId One(const WallRow& row) { return Build({row})[0]; }
};

// Checks a fresh record against its entity and fixes the numbering that the other tests rely on:
// edge 0 is the left side, 1 the end cap, 2 the right side and 3 the begin cap.
TEST_F(GeWallTest, RecordTakesTheEntityAndOrdersItsEdges) {
    const struct {
        const char* what;
        WallRow row;
        // Both sides run from begin to end and both caps from left to right, so the four edges do
        // not chain head to tail. With a width of 200 and a left width of 50 the left side lies at
        // y = 50 and the right one at 50 - 200 = -150.
        SideValue edges[4];
    } cases[] = {
        {"straight eccentric wall",
         {302, 200, 50, {0, 0, 0}, {1000, 0, 0}},
         {{{0, 50, 0}, {1000, 50, 0}}, {{1000, 50, 0}, {1000, -150, 0}}, {{0, -150, 0}, {1000, -150, 0}},
          {{0, 50, 0}, {0, -150, 0}}}},
        // Centre (500, 0), radius 500, running counterclockwise below the chord: the left side
        // is the inner one.
        {"arc centred wall",
         {302, 200, 100, {0, 0, 0}, {1000, 0, 0}, 1.0},
         {{{100, 0, 0}, {900, 0, 0}, 1.0}, {{900, 0, 0}, {1100, 0, 0}}, {{-100, 0, 0}, {1100, 0, 0}, 1.0},
          {{100, 0, 0}, {-100, 0, 0}}}},
        {"arc eccentric strip footing",
         {501, 1000, 300, {0, 0, 0}, {1000, 0, 0}, 1.0},
         {{{300, 0, 0}, {700, 0, 0}, 1.0}, {{700, 0, 0}, {1700, 0, 0}}, {{-700, 0, 0}, {1700, 0, 0}, 1.0},
          {{300, 0, 0}, {-700, 0, 0}}}},
    };
    // For the arcs an offset changes the radius. The footing has radius 500, left width 300 and
    // width 1000, so its left side has radius 200 (x from 300 to 700) and its right side radius
    // 500 + 700 = 1200 (x from -700 to 1700). The bulge stays 1.0 on both, as the sweep is the
    // same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId id = One(c.row);
        std::unique_ptr<CGeWall> wall(CGeWall::Create(id));
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->id, id);
        EXPECT_EQ(wall->comId, cvt::ComponentFor(c.row.type, c.row.width));
        EXPECT_EQ(wall->comType, c.row.type);
        EXPECT_DOUBLE_EQ(wall->width, c.row.width);
        EXPECT_DOUBLE_EQ(wall->leftWidth, c.row.leftWidth);
        EXPECT_EQ(wall->IsArc(), c.row.bulge != 0.0 ? 1 : 0);
        EXPECT_TRUE(SideIs(wall->GetLCent(), {c.row.begin, c.row.end, c.row.bulge}));
        ASSERT_EQ(wall->edges.GetSize(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(SideIs(wall->GetEdge(i), c.edges[i])) << "edge " << i;
        EXPECT_EQ(wall->beginClose, 1);
        EXPECT_EQ(wall->endClose, 1);
        // Before any junction is worked out the corners are simply the ends of the centre line.
        EXPECT_TRUE(wall->cornerBegin.isEqualTo(c.row.begin));
        EXPECT_TRUE(wall->cornerEnd.isEqualTo(c.row.end));
        EXPECT_EQ(wall->changed, 0);
        EXPECT_EQ(wall->sideFlag0 | wall->sideFlag2, 0);
        // The edge index is checked at both bounds, and the exception is thrown as a pointer, in
        // the MFC manner.
        EXPECT_THROW(wall->GetEdge(4), CException*);
        EXPECT_THROW(wall->GetEdge(-1), CException*);
    }
}

// The four elevations are given in the order bottom at begin, bottom at end, top at begin, top at
// end. Four different values make a swapped pair show.
TEST_F(GeWallTest, RecordReadsOwnElevationsAndResetKeepsGeometry) {
    const AcDbObjectId id = One({302, 200, 100, {0, 0, 0}, {1000, 0, 0}, 0.0, cvt::OwnElevations{100, 200, 2800, 2900}});
    CGeWall wall(id);
    EXPECT_DOUBLE_EQ(wall.bottomBegin, 100);
    EXPECT_DOUBLE_EQ(wall.bottomEnd, 200);
    EXPECT_DOUBLE_EQ(wall.topBegin, 2800);
    EXPECT_DOUBLE_EQ(wall.topEnd, 2900);
    // The changed mark, the side flags and the closed states are all moved off their defaults
    // first; otherwise the checks after Reset would pass even if it did nothing.
    wall.changed = 1;
    wall.SetSideFlags(3);
    wall.SetClose(3, 0);
    wall.Reset();
    EXPECT_EQ(wall.changed, 0);
    EXPECT_EQ(wall.comId, -1);
    EXPECT_EQ(wall.comType, -1);
    EXPECT_EQ(wall.sideFlag0 | wall.sideFlag2, 0);
    // Both ends count as closed again, 1 + 1.
    EXPECT_EQ(wall.beginClose + wall.endClose, 2);
    EXPECT_DOUBLE_EQ(wall.width + wall.topBegin + wall.bottomEnd, 0.0);
    // Reset drops codes, widths and elevations but leaves the edges and the centre line, so a
    // caller must not take a reset record for one without geometry.
    EXPECT_EQ(wall.edges.GetSize(), 4);
    EXPECT_FALSE(wall.GetLCent().IsNull());
}

// Every bit of a record copied from a map's record (lengthened outline, the wall's elevations
// kept) is what a record read afresh holds.
TEST_F(GeWallTest, RecordFromAMapRecordIsTheRecordReadAfresh) {
    const AcDbObjectId id =
        One({304, 120, 37.5, {-12.25, 7, 0}, {3987.75, 131, 0}, 0.05, cvt::OwnElevations{100, 200, 2800, 2900}});
    CGeWallExtend mapped(id);
    // The lengthening must not reach the copy made below. The lengthened edges are read through
    // ExtEdges, while the record's own edges, which are compared here, stay as the entity gave
    // them.
    mapped.ExtendOutline(5.0);
    EXPECT_TRUE(mapped.elevationsKept);
    EXPECT_EQ(mapped.topEnd, 2900.0);
    // As the analysis made a record from a map's: a copy that then reads its elevations.
    auto copy = std::make_unique<CGeWall>(static_cast<const CGeWall&>(mapped));
    // The cast above slices the map record down to a plain one, and this call then reads the
    // elevations for that plain record.
    copy->ReadElevations();
    const CGeWall fresh(id);
    // The values are compared exactly, with no tolerance, so a different order of arithmetic in
    // one of the two ways would fail the test. The skewed, eccentric, slightly bowed wall makes
    // such rounding differences likely to show.
    const auto bits = [](const CGeBorder& b) {
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        return std::vector<double>{p.x, p.y, p.z, q.x, q.y, q.z, b.GetBulge()};
    };
    EXPECT_EQ(bits(copy->lCent), bits(fresh.lCent));
    ASSERT_EQ(copy->edges.GetSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bits(copy->edges[i]), bits(fresh.edges[i])) << i;
    CArray<CGeBorder> copied, read;
    copy->area.Get(copied);
    fresh.area.Get(read);
    ASSERT_EQ(copied.GetSize(), read.GetSize());
    for (int i = 0; i < read.GetSize(); ++i) EXPECT_EQ(bits(copied[i]), bits(read[i])) << i;
    EXPECT_EQ(std::vector<double>({copy->width, copy->leftWidth, copy->bottomBegin, copy->bottomEnd, copy->topBegin,
                                   copy->topEnd, copy->cornerBegin.x, copy->cornerEnd.y}),
              std::vector<double>({fresh.width, fresh.leftWidth, fresh.bottomBegin, fresh.bottomEnd, fresh.topBegin,
                                   fresh.topEnd, fresh.cornerBegin.x, fresh.cornerEnd.y}));
    // The last three expected values are plain zeros: neither the changed mark nor a side mask may
    // come along with the copy.
    EXPECT_EQ(std::vector<int>({copy->id == fresh.id, copy->comId, copy->comType, copy->beginClose, copy->endClose,
                                copy->changed, copy->sideFlag0, copy->sideFlag2}),
              std::vector<int>({1, fresh.comId, fresh.comType, fresh.beginClose, fresh.endClose, 0, 0, 0}));
}

// A record read afresh and a map record's copy that reads its elevations in one open hold the
// elevations WallComn::GetBG reads by id, for walls and strip footings alike, and so does a
// map's record taken unchanged, which keeps a wall's; an erased or missing object reads none and
// tells so, a record kept from before its erasure too.
TEST_F(GeWallTest, ElevationsReadInTheRecordsOpenAreThoseReadById) {
    // The rows cover a wall with its own elevations, a wall without them and a strip footing.
    const WallRow rows[] = {{304, 120, 60, {0, 0, 0}, {1000, 0, 0}, 0.0, cvt::OwnElevations{100, 200, 2800, 2900}},
                            {302, 200, 100, {0, 1000, 0}, {1000, 1000, 0}},
                            {501, 800, 400, {0, 5000, 0}, {1000, 5000, 0}}};
    for (const WallRow& row : rows) {
        SCOPED_TRACE(row.type);
        const AcDbObjectId id = One(row);
        // Starting at -1 makes a value that GetBG leaves unwritten differ from the zero a record
        // starts with.
        double bb = -1, be = -1, tb = -1, te = -1;
        ASSERT_EQ(WallComn::GetBG(id, bb, be, tb, te), 1);
        const std::vector<double> byId{bb, be, tb, te};
        const auto elevations = [](const CGeWall& w) {
            return std::vector<double>{w.bottomBegin, w.bottomEnd, w.topBegin, w.topEnd};
        };
        EXPECT_EQ(elevations(CGeWall(id)), byId);
        // The map record is a temporary that is sliced into the copy and gone by the next
        // statement, so the copy has to stand on its own.
        CGeWall copy(static_cast<const CGeWall&>(CGeWallExtend(id)));
        CGeWallExtend kept(id);
        ASSERT_EQ(copy.ReadElevationsIfValid(), 1);
        EXPECT_EQ(elevations(copy), byId);
        ASSERT_EQ(kept.ReadElevationsIfValid(true), 1);
        EXPECT_EQ(elevations(kept), byId);
        // This record is taken while the entity still exists. That it answers 0 after the erasure
        // shows that the call looks at the object's present state and does not just trust the
        // elevations it holds.
        CGeWallExtend beforeErase(id);
        ASSERT_EQ(QdFun::ent::Erase(id, true), 1);
        EXPECT_EQ(beforeErase.ReadElevationsIfValid(true), 0);
        // Made after the erasure, this record finds nothing to read: the call answers 0 and all
        // four elevations stay at zero.
        CGeWall gone(static_cast<const CGeWall&>(CGeWallExtend(id)));
        EXPECT_EQ(gone.ReadElevationsIfValid(), 0);
        EXPECT_EQ(elevations(gone), std::vector<double>(4, 0.0));
    }
    // A record built without an id is refused in the same way as one whose object is gone.
    EXPECT_EQ(CGeWall().ReadElevationsIfValid(), 0);
}

// A map record's copy whose entity was an upright wall or a strip footing answers the lean
// without opening it; one of an inclined wall reads its lean, as a record read afresh does.
TEST_F(GeWallTest, MapCopiesKnowUprightWallsAndReadTheLeanOfInclinedOnes) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {0, 1000, 0}, {1000, 1000, 0}},
                            {501, 800, 400, {0, 2000, 0}, {1000, 2000, 0}}});
    // Only the middle wall is made inclined, which is why the expected flags below read true,
    // false, true.
    ASSERT_EQ(WallComn::SetXQiang(ids[1], 0.5, 0, 0, 1), 1);
    const bool upright[] = {true, false, true};
    std::vector<std::unique_ptr<CGeWall>> copies;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The copies are kept beyond the loop because their slopes are compared with each other
        // afterwards.
        copies.push_back(std::make_unique<CGeWall>(static_cast<const CGeWall&>(CGeWallExtend(ids[i]))));
        ASSERT_EQ(copies[i]->ReadElevationsIfValid(), 1);
        EXPECT_EQ(copies[i]->knownUpright, upright[i]);
        const CGeWall fresh(ids[i]);
        // The mark belongs to copies of map records. A record read straight from the entity does
        // not carry it, even for an upright wall, and so gets its answer the long way.
        EXPECT_FALSE(fresh.knownUpright);
        double angle = 0, freshAngle = 0;
        // GetSlopeAngle leaves the direction alone for an upright wall. Starting both vectors at
        // (9, 9, 9) shows whether the copy and the fresh record agree on writing it as well as on
        // its value.
        AcGeVector3d horizontal(9, 9, 9), freshHorizontal(9, 9, 9);
        EXPECT_EQ(copies[i]->GetSlopeAngle(angle, horizontal), fresh.GetSlopeAngle(freshAngle, freshHorizontal));
        EXPECT_EQ(angle, freshAngle);
        EXPECT_EQ(std::vector<double>({horizontal.x, horizontal.y, horizontal.z}),
                  std::vector<double>({freshHorizontal.x, freshHorizontal.y, freshHorizontal.z}));
        // An upright answer is exactly pi / 2, not merely close to it, so the exact comparison is
        // meant.
        EXPECT_EQ(angle == std::numbers::pi / 2, upright[i]);
    }
    // A strip footing counts as upright, so it has the same slope as the first wall.
    EXPECT_EQ(copies[0]->IsSameSlope(copies[2].get()), 1);
    EXPECT_EQ(copies[0]->IsSameSlope(copies[1].get()), 0);
    // The mark has to go with the rest of the record's state; a kept one would call the next
    // entity upright without looking at it.
    copies[0]->Reset();
    EXPECT_FALSE(copies[0]->knownUpright);
}

// The outline is, bit for bit, the entity's bound rectangle taken as a plan polyline: skewed,
// eccentric, arc, reversed arc and no-width walls.
TEST_F(GeWallTest, OutlineIsTheBoundRectangleAsAPlanPolyline) {
    const WallRow rows[] = {{304, 120, 37.5, {-12.25, 7, 0}, {3987.75, 131, 0}},
                            {302, 200, 170, {10, 20, 0}, {1010.5, -480.25, 0}, 0.05},
                            {501, 1000, 300, {0, 0, 0}, {1000, 0, 0}, -1.0},
                            {302, 0, 0, {0, 0, 0}, {1000, 0, 0}}};
    // Bit patterns, so that a zero's sign counts too.
    const auto bits = [](const CGeBorder& b) {
        // Copies out the seven numbers of a border, both points and the bulge, as raw 64-bit
        // patterns. Unlike a comparison of doubles, this tells 0.0 from -0.0.
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        std::vector<std::uint64_t> out;
        for (const double v : {p.x, p.y, p.z, q.x, q.y, q.z, b.GetBulge()}) out.push_back(std::bit_cast<std::uint64_t>(v));
        return out;
    };
    for (const WallRow& row : rows) {
        SCOPED_TRACE(row.width);
        const AcDbObjectId id = One(row);
        CGePolyline rect;
        // The bound rectangle comes from the entity itself, so the expected outline is worked out
        // without the record under test.
        anatest::Read<int>(id, [&](const CQdAcTrimableEnt& e) { return e.GetBoundRect(rect); });
        CGeArea expected;
        expected.ResignFrom(rect);
        const CGeWall wall(id);
        ASSERT_EQ(wall.area.GetCount(), expected.GetCount());
        ASSERT_EQ(wall.edges.GetSize(), expected.GetCount());
        for (int i = 0; i < expected.GetCount(); ++i) {
            CGeBorder edge = expected.Borders()[i];
            // The polyline runs once round the wall, so its third and fourth pieces go from end to
            // begin and from right to left. The record turns both, to run its sides from begin to
            // end and its caps from left to right. For a wall from x = 0 to 1000 the third piece
            // starts at x = 1000 and the record's edge 2 at x = 0. An outline of two edges is left
            // as it is.
            if (expected.GetCount() == 4 && i >= 2) edge.Reverse();
            // The area keeps the direction of the polyline; just the edges are turned.
            EXPECT_EQ(bits(wall.area.Borders()[i]), bits(expected.Borders()[i])) << i;
            EXPECT_EQ(bits(wall.edges[i]), bits(edge)) << i;
        }
    }
}

// The outline's box is, bit for bit, the operation object's boundary box: the extents of the
// bound rectangle's polyline, with the points of its arcs at the quarter turns strictly within
// them (none where an arc ends at one), from arcs of every sweep and bulges too small to be arcs.
TEST_F(GeWallTest, OutlineBoxIsTheBoundaryBoxOfTheOperationObject) {
    // A bulge is the tangent of a quarter of the sweep: 0.05 gives about 11 degrees, 1.0 a half
    // circle and 2.5 about 273 degrees. The longer the sweep, the more quarter turns lie within it
    // and can push the box beyond the end points.
    const WallRow rows[] = {{304, 120, 37.5, {-12.25, 7, 0}, {3987.75, 131, 0}},
                            {302, 200, 170, {10, 20, 0}, {1010.5, -480.25, 0}, 0.05},
                            {302, 240, 72, {3000.5, -12, 0}, {3000.5, 5988, 0}, -0.05},
                            {302, 240, 72, {3000.5, 5988, 0}, {3000.5, -12, 0}},
                            {302, 200, 100, {0, 0, 0}, {1000, 0, 0}, 1.0},
                            {501, 1000, 300, {0, 0, 0}, {1000, 0, 0}, -1.0},
                            {302, 200, 100, {-300, 410, 0}, {700, 90, 0}, 2.5},
                            {302, 200, 100, {0, 0, 0}, {1000, 1000, 0}, 1e-13}};
    const auto bits = [](const AcDbExtents& box) {
        // Two points of three coordinates give six patterns, the minimum first.
        std::vector<std::uint64_t> out;
        for (const AcGePoint3d& p : {box.minPoint(), box.maxPoint()})
            for (const double v : {p.x, p.y, p.z}) out.push_back(std::bit_cast<std::uint64_t>(v));
        return out;
    };
    CWallOp op;  // its box is that of any trimmable entity
    for (const WallRow& row : rows) {
        SCOPED_TRACE(row.bulge);
        const AcDbObjectId id = One(row);
        AcDbExtents expected, box;
        ASSERT_EQ(op.GetBoundaryBox(id, expected), 1);
        const CGeWall record(id);
        ASSERT_TRUE(record.GetOutlineBox(box));
        EXPECT_EQ(bits(box), bits(expected));
        // The map takes the box of a record read with four straight sides from its pair shape.
        const bool shaped = record.PairShapeFilled() && record.GetPairShape().edgesHeld;
        // Any bulge other than exactly zero rules the short way out. Even 1e-13, too small to bend
        // the outline, leaves the wall unshaped here.
        EXPECT_EQ(shaped, row.bulge == 0.0);
        if (!shaped) continue;
        // The shape's box holds x and y alone, so z is filled in as 0.0 to compare it with the
        // boundary box.
        const CGeWall::Box& outline = record.GetPairShape().outline;
        EXPECT_EQ(bits(AcDbExtents(AcGePoint3d(outline.loX, outline.loY, 0.0), AcGePoint3d(outline.hiX, outline.hiY, 0.0))),
                  bits(expected));
    }
    // A wall without width has another box: the band of its operation object.
    AcDbExtents untouched(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    // A refusal must leave the caller's box as it was, which the odd starting values (1, 2, 3) and
    // (4, 5, 6) make visible.
    EXPECT_FALSE(CGeWall(One({302, 0, 0, {0, 0, 0}, {1000, 0, 0}})).GetOutlineBox(untouched));
    EXPECT_EQ(untouched.minPoint().x, 1.0);
}

// A record counts as null when its id is null, when its entity is not of a kind the record reads,
// and when its outline lacks the four edges. Create then answers a null pointer, whereas the
// constructor gives a record that has to be asked.
TEST_F(GeWallTest, NullRecords) {
    // A wall without width has no end caps, so its outline has two edges.
    const AcDbObjectId noWidth = One({302, 0, 0, {0, 0, 0}, {1000, 0, 0}});
    AcDbObjectId infill;
    auto* tcq = new CQdAcTcq({0, 0, 0}, {1000, 0, 0}, 0.0, 120);
    ASSERT_EQ(db()->appendToModelSpace(tcq, infill), AcDb::eOk);
    // After the append the database owns the entity, so it is closed and not deleted; it must be
    // closed before the records open it.
    tcq->close();
    for (const AcDbObjectId& id : {AcDbObjectId(), infill, noWidth}) {
        CGeWall wall(id);
        EXPECT_EQ(wall.IsNull(), 1);
        EXPECT_EQ(CGeWall::Create(id), nullptr);
        EXPECT_EQ(CGeWallExtend(id).IsNull(), 1);
    }
    // The infill gives a record with nothing in it at all: no component code and no edges.
    CGeWall infillRecord(infill);
    EXPECT_EQ(infillRecord.comId, -1);
    EXPECT_TRUE(infillRecord.edges.IsEmpty());
}

// Three numberings meet in these conversions. Edges count 0 to 3 round the wall, sides are 0 for
// left and 1 for right, and ends are bits, 1 for begin and 2 for end.
TEST(GeWallCodes, Conversions) {
    const struct {
        int code, ok, end;
    } ends[] = {{3, 1, 1}, {1, 1, 2}, {0, 0, -7}, {2, 0, -7}, {4, 0, -7}};
    for (const auto& c : ends) {
        // The value -7 belongs to no end, so a refused code shows by leaving it in place. Edge 3,
        // the begin cap, becomes end 1, and edge 1, the end cap, becomes end 2; the long sides 0
        // and 2 are refused.
        int end = -7;
        EXPECT_EQ(CGeWall::EdgeToEnd(c.code, end), c.ok) << c.code;
        EXPECT_EQ(end, c.end) << c.code;
    }
    EXPECT_EQ(CGeWall::OtherSide(0), 1);
    EXPECT_EQ(CGeWall::OtherSide(1), 0);
    // Side 2 stands for neither side, has no opposite and comes back unchanged.
    EXPECT_EQ(CGeWall::OtherSide(2), 2);
    int edge = -7;
    // The right side is side 1 but edge 2. The refused call for side 2 answers 0 and leaves that 2
    // from the call before.
    EXPECT_EQ(CGeWall::SideToEdge(1, edge), 1);
    EXPECT_EQ(edge, 2);
    EXPECT_EQ(CGeWall::SideToEdge(2, edge), 0);
    EXPECT_EQ(edge, 2);
    // CapOfEnd is the way back from EdgeToEnd: end 1 gives cap 3 and end 2 gives cap 1.
    EXPECT_EQ(CGeWall::CapOfEnd(1), 3);
    EXPECT_EQ(CGeWall::CapOfEnd(2), 1);
}

TEST(GeWallFlags, MasksCornersAndClosedFlagsFollowTheEndBits) {
    CGeWall wall;
    wall.lCent = CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    // Masks are gathered one bit at a time: bit 1 for the begin and then bit 2 for the end make 1
    // | 2 = 3, so the second call adds to the first and does not replace it.
    wall.SetSideFlag(0, 1);
    wall.SetSideFlag(0, 2);
    wall.SetSideFlag(1, 2);  // not a long side
    wall.SetSideFlag(2, 1);
    int mask = -7;
    wall.GetSideFlag(0, mask);
    EXPECT_EQ(mask, 3);
    wall.GetSideFlag(2, mask);
    EXPECT_EQ(mask, 1);
    // Edge 3 is a cap and has no mask, so the 1 read for edge 2 just before stays in the variable.
    wall.GetSideFlag(3, mask);
    EXPECT_EQ(mask, 1);
    // The value 2 names the end alone, so the begin stays closed.
    wall.SetClose(2, 0);
    EXPECT_EQ(wall.beginClose, 1);
    EXPECT_EQ(wall.endClose, 0);
    // The 3 sets both corners to (5, 5). The following call, with 2, takes only the end's corner
    // back to the centre line, at (1000, 0).
    wall.SetCorners(3, AcGePoint3d(5, 5, 0));
    wall.SetCornersByLCent(2);
    EXPECT_TRUE(wall.cornerBegin.isEqualTo(AcGePoint3d(5, 5, 0)));
    EXPECT_TRUE(wall.cornerEnd.isEqualTo(AcGePoint3d(1000, 0, 0)));
    // Unlike the calls in the plural, these take an index and not bits: 0 is the begin. An index
    // of 7 names no end, so the begin keeps (1, 2) and does not fall back to the centre line's (0,
    // 0).
    wall.SetCorner(0, AcGePoint3d(1, 2, 0));
    wall.SetCornerByLCent(7);
    EXPECT_TRUE(wall.cornerBegin.isEqualTo(AcGePoint3d(1, 2, 0)));
}

TEST_F(GeWallTest, PointAndWallSides) {
    CGeWall wall(One({302, 200, 50, {0, 0, 0}, {1000, 0, 0}}));  // sides at y = 50 and y = -150
    // The answers are 0 for left of the wall, 1 for right of it and 2 for within. A point slightly
    // outside a side still counts as within: y = -150.8 is 0.8 beyond the right side and gives 2,
    // while y = -152 is 2 beyond and gives 1.
    const struct {
        double y;
        int side;
    } points[] = {{300, 0}, {50.5, 2}, {49, 2}, {0, 2}, {-150.8, 2}, {-152, 1}, {-400, 1}};
    for (const auto& p : points) EXPECT_EQ(wall.GetPtSide(AcGePoint3d(500, p.y, 0)), p.side) << p.y;

    // The other wall is judged by its centre line from y1 to y2. One that starts on the left side,
    // or even inside as at y = -100, and then leaves goes to the side it leaves by. One that
    // crosses both sides, or stays within them, gives 2.
    const struct {
        double y1, y2;
        int side;
    } others[] = {{200, 900, 0}, {-300, -900, 1}, {50, 600, 0}, {-100, -600, 1}, {300, -300, 2}, {20, -20, 2}};
    for (const auto& o : others) {
        CGeWall other;
        // The centre line is all that is set on the other record, so its edges play no part in the
        // answer.
        other.lCent = CGeBorder(AcGePoint3d(500, o.y1, 0), AcGePoint3d(500, o.y2, 0));
        EXPECT_EQ(wall.GetWallSide(&other), o.side) << o.y1 << " " << o.y2;
    }
    CGeWall empty;
    // A record without edges has no sides to measure against, so the question throws instead of
    // giving a side.
    EXPECT_THROW(empty.GetPtSide(AcGePoint3d(0, 0, 0)), CException*);
}

TEST_F(GeWallTest, QueriesBetweenTwoWalls) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {900, 0, 0}, 0.0, cvt::OwnElevations{0, 0, 3000, 3000}},
                            {302, 200, 100, {1000, 100, 0}, {1000, 1000, 0}, 0.0, cvt::OwnElevations{3000, 3000, 6000, 6000}},
                            {302, 200, 100, {0, 500, 0}, {900, 510, 0}, 0.0, cvt::OwnElevations{2000, 2000, 5000, 5000}}});
    CGeWall a(ids[0]), b(ids[1]), c(ids[2]);
    // The third wall rises 10 over a length of 900, about 0.011 radians, which is still within the
    // tolerance for parallel lines.
    EXPECT_EQ(a.IsParallel(&c), 1);
    EXPECT_EQ(a.IsParallel(&b), 0);
    EXPECT_EQ(a.IsParallel(nullptr), 0);
    // Storeys that only meet do not overlap.
    EXPECT_EQ(a.IsBGInsect(&b), 0);
    // The heights run from 0 to 3000, from 3000 to 6000 and from 2000 to 5000. The first and third
    // share 2000 to 3000, the second and third 3000 to 5000.
    EXPECT_EQ(a.IsBGInsect(&c), 1);
    EXPECT_EQ(b.IsBGInsect(&c), 1);
    // The end of the first wall at (900, 0) is closer to the second wall than its begin at the
    // origin. Seen from the second wall it is the begin that is closer, hence 0; a missing wall
    // gives 0 as well.
    EXPECT_EQ(a.IsEndNearer(&b), 1);
    EXPECT_EQ(b.IsEndNearer(&a), 0);
    EXPECT_EQ(a.IsEndNearer(nullptr), 0);
    // The left side lies at y = 100. Half a unit beyond it still counts as in, two units do not.
    EXPECT_EQ(a.IsPtIn(AcGePoint3d(450, 100.5, 0)), 1);
    EXPECT_EQ(a.IsPtIn(AcGePoint3d(450, 102, 0)), 0);
    // The point is 10 away from the left side. A limit of 10.5 takes it and a limit of 10.0 does
    // not, so a distance equal to the limit is not near.
    EXPECT_EQ(a.IsPtNear(AcGePoint3d(450, 110, 0), 10.5), 1);
    EXPECT_EQ(a.IsPtNear(AcGePoint3d(450, 110, 0), 10.0), 0);

    // a's end and b's begin meet where their centre lines do; two codes that are not end codes
    // give nothing.
    AcGePoint3dArray points;
    // The ends are named by their caps, 1 for the first wall's end and 3 for the second wall's
    // begin. The first line stops at x = 900 and the second starts at y = 100, so the meeting
    // point at (1000, 0) lies beyond both.
    ASSERT_EQ(a.GetMeetPoints(&b, 1, 3, points), 1);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1000, 0, 0)));
    // The array is emptied by hand so that the refused call can be seen to add nothing. Code 0 is
    // a long side and not a cap.
    points.setLogicalLength(0);
    EXPECT_EQ(a.GetMeetPoints(&b, 0, 3, points), 0);
    EXPECT_TRUE(points.isEmpty());

    // Left side of a (y = 100) against the right side of b (x = 1100), each extended.
    EXPECT_EQ(a.IntersectEdges(&b, 0, 2, 0, 0, points), 0);
    EXPECT_GT(a.IntersectEdges(&b, 0, 2, CGeBorder::EXTEND_END, CGeBorder::EXTEND_BEGIN, points), 0);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1100, 100, 0)));
    // An edge number out of range is answered with 0 here, not with an exception as in GetEdge.
    EXPECT_EQ(a.IntersectEdges(&b, 4, 0, 3, 3, points), 0);
}

// The parallel test of two records gives what their centre lines' own test gives, whether their
// chords tell it or leave it to that test.
TEST(GeWallParallel, AgreesWithTheCentreLinesTest) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    const auto line = [](double x1, double y1, double x2, double y2, double bulge = 0.0) {
        return CGeBorder(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), bulge);
    };
    const CGeBorder along = line(0, 0, 1000, 0);
    // The angle limit is 0.087 radians, about 5 degrees, and two cases lie 0.0000001 to either
    // side of it. Others have a length of 1e-6 or 5e-7, or coordinates that are infinite, not a
    // number or so large that squaring them overflows.
    const std::vector<std::pair<const char*, CGeBorder>> others = {
        {"same way", line(0, 500, 1000, 510)},
        {"opposite", line(1000, 500, 0, 490)},
        {"square", line(0, 0, 0, 1000)},
        {"just within the tolerance", line(0, 0, 1000 * std::cos(0.0869999), 1000 * std::sin(0.0869999))},
        {"just beyond the tolerance", line(0, 0, 1000 * std::cos(0.0870001), 1000 * std::sin(0.0870001))},
        {"a leg at the null length", line(5, 5, 5 + 1e-6, 5)},
        {"null", line(5, 5, 5 + 5e-7, 5)},
        {"not finite", line(0, 0, inf, 0)},
        {"NaN", line(0, 0, nan, 0)},
        {"huge", line(0, 0, 1e200, 1e199)},
        {"arc", line(0, 0, 1000, 0, 0.5)},
        {"flat bulge", line(0, 0, 1000, 0, 1e-12)},
    };
    for (const auto& [name, other] : others) {
        SCOPED_TRACE(name);
        // The same cases are run against an arc as the first line, where a chord alone cannot
        // settle the question.
        for (const CGeBorder& first : {along, line(0, 0, 1000, 0, 0.5)}) {
            CGeWall a, b;
            a.lCent = first;
            b.lCent = other;
            const int expected = first.IsParallelTo(other, 0.087, 1.0) ? 1 : 0;
            EXPECT_EQ(a.IsParallel(&b), expected);
            // The swapped call has its own expected value, so the test does not assume that the
            // centre lines' answer is the same in both orders.
            EXPECT_EQ(b.IsParallel(&a), other.IsParallelTo(first, 0.087, 1.0) ? 1 : 0);
        }
    }
}

// The ends lie 0.05 apart and count as touching, so the answer is the first wall's own end at
// (1000, 0). Crossing the two centre lines would give (1000.05, 0) instead.
TEST_F(GeWallTest, MeetPointsOfEndsThatTouch) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {1000.05, 0, 0}, {1000, 1000, 0}}});
    CGeWall a(ids[0]), b(ids[1]);
    AcGePoint3dArray points;
    ASSERT_EQ(a.GetMeetPoints(&b, 1, 3, points), 1);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1000, 0, 0)));
}

TEST_F(GeWallTest, SideBordersAndSlopeOfInclinedWalls) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {0, 1000, 0}, {1000, 1000, 0}},
                            {501, 800, 400, {0, 2000, 0}, {1000, 2000, 0}}});
    CGeWall upright(ids[0]), leaning(ids[1]), footing(ids[2]);
    CGeBorder left, right;
    ASSERT_EQ(upright.GetSideBorders(left, right), 1);
    EXPECT_TRUE(SideIs(left, {{0, 100, 0}, {1000, 100, 0}}));
    EXPECT_TRUE(SideIs(right, {{0, -100, 0}, {1000, -100, 0}}));

    // A lean of 45 degrees widens each side by 200 / cos 45 / 2 - 100.
    Change<CQdAcWall>(ids[1], [](CQdAcWall& w) {
        w.SetXQiang(1);
        w.SetVctDir(AcGeVector3d(0, 1000, 1000));
    });
    // In numbers, 200 / 0.7071 = 282.84, half of which is 141.42, so d is about 41.42. The sides
    // of the wall on y = 1000 then lie at about 1141.42 and 858.58.
    const double d = 200 / std::cos(std::numbers::pi / 4) / 2 - 100;
    ASSERT_EQ(leaning.GetSideBorders(left, right), 1);
    EXPECT_TRUE(SideIs(left, {{0, 1100 + d, 0}, {1000, 1100 + d, 0}}));
    EXPECT_TRUE(SideIs(right, {{0, 900 - d, 0}, {1000, 900 - d, 0}}));

    // The marker is unlike any side of the footing. Finding it still in both borders after the 0
    // shows that a refused call writes neither.
    const CGeBorder marker(AcGePoint3d(7, 7, 0), AcGePoint3d(8, 8, 0));
    left = right = marker;
    EXPECT_EQ(footing.GetSideBorders(left, right), 0);
    EXPECT_TRUE(left.IsEqual(marker, 0.0));
    EXPECT_TRUE(right.IsEqual(marker, 0.0));

    double angle = 0;
    AcGeVector3d horizontal(9, 9, 9);
    // For an upright wall the 0 means that there is no lean, yet the angle is still written as pi
    // / 2; only the direction stays untouched.
    EXPECT_EQ(upright.GetSlopeAngle(angle, horizontal), 0);
    EXPECT_DOUBLE_EQ(angle, std::numbers::pi / 2);
    EXPECT_TRUE(horizontal.isEqualTo(AcGeVector3d(9, 9, 9)));
    ASSERT_EQ(leaning.GetSlopeAngle(angle, horizontal), 1);
    EXPECT_NEAR(angle, std::numbers::pi / 4, 1e-9);
    // The horizontal direction is the lean vector (0, 1000, 1000) with its height taken out, at
    // full length and not as a unit vector.
    EXPECT_TRUE(horizontal.isEqualTo(AcGeVector3d(0, 1000, 0)));

    EXPECT_EQ(upright.IsSameSlope(&footing), 1);
    EXPECT_EQ(upright.IsSameSlope(&leaning), 0);
    EXPECT_EQ(leaning.IsSameSlope(&leaning), 1);
}

// Upright, the lean borders are the sides; lying flat, widening them would have no bound.
TEST_F(GeWallTest, UprightOrFlatLeanKeepsTheLeanBorders) {
    // The lean borders are put at y = 90 and -90, away from the wall's own sides at 100 and -100,
    // so the result tells which pair was used.
    const CGeBorder lean1(AcGePoint3d(0, 90, 0), AcGePoint3d(1000, 90, 0));
    const CGeBorder lean2(AcGePoint3d(0, -90, 0), AcGePoint3d(1000, -90, 0));
    // The first vector stands upright. The second has no height, so the cosine that the width is
    // divided by would be zero.
    for (const AcGeVector3d& vct : {AcGeVector3d(0, 0, 1000), AcGeVector3d(0, 1000, 0)}) {
        SCOPED_TRACE(vct.z);
        const AcDbObjectId id = One({302, 200, 100, {0, 0, 0}, {1000, 0, 0}});
        Change<CQdAcWall>(id, [&](CQdAcWall& w) {
            w.SetXQiang(1);
            w.SetVctDir(vct);
            w.SetBordersForLean(lean1, lean2);
        });
        CGeBorder left, right;
        ASSERT_EQ(CGeWall(id).GetSideBorders(left, right), 1);
        EXPECT_TRUE(left.IsEqual(lean1, 1e-9));
        EXPECT_TRUE(right.IsEqual(lean2, 1e-9));
    }
}

TEST_F(GeWallTest, CentreLinesAndSidesExtendToEachOther) {
    // a runs along y = 0 up to x = 900; b rises from (1000, 300); both centred, width 200.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {900, 0, 0}}, {302, 200, 100, {1000, 300, 0}, {1000, 1000, 0}}});
    {
        CGeWall a(ids[0]), b(ids[1]);
        // Ends are given as 0 for begin and 1 for end in these calls. The two centre lines meet at
        // (1000, 0): the first grows by 100 at its end, the second by 300 at its begin.
        ASSERT_EQ(a.ExtendBothLCent(&b, 1, 0), 1);
        EXPECT_TRUE(SideIs(a.lCent, {{0, 0, 0}, {1000, 0, 0}}));
        EXPECT_TRUE(SideIs(b.lCent, {{1000, 0, 0}, {1000, 1000, 0}}));
        // The right sides, y = -100 and x = 1100, meet at (1100, -100).
        ASSERT_EQ(a.ExtendBothEdges(&b, 2, 2, 1, 0), 1);  // outer corner
        EXPECT_TRUE(SideIs(a.GetEdge(2), {{0, -100, 0}, {1100, -100, 0}}));
        EXPECT_TRUE(SideIs(b.GetEdge(2), {{1100, -100, 0}, {1100, 1000, 0}}));
        // Edge 4 does not exist, so the call answers 0.
        EXPECT_EQ(a.ExtendBothEdges(&b, 4, 0, 1, 0), 0);
    }
    {
        // b butts against a's left side (y = 100), its centre line to the side or to a's centre.
        CGeWall a(ids[0]), b(ids[1]);
        // The first wall is made 2000 long in memory, so that the second now meets it halfway
        // along. The entity keeps its 900.
        a.lCent = CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0));
        a.edges[0] = CGeBorder(AcGePoint3d(0, 100, 0), AcGePoint3d(2000, 100, 0));
        ASSERT_EQ(b.ExtendToWallSide(&a, 0, 0, 0, 0), 1);
        EXPECT_TRUE(SideIs(b.GetEdge(0), {{1000 - 100, 100, 0}, {900, 1000, 0}}));
        EXPECT_TRUE(SideIs(b.GetEdge(2), {{1100, 100, 0}, {1100, 1000, 0}}));
        EXPECT_TRUE(SideIs(b.lCent, {{1000, 100, 0}, {1000, 1000, 0}}));
        // The last argument picks how far the centre line goes: with 0 it stopped at the side, y =
        // 100, and with 1 it runs on to the other wall's centre line, y = 0.
        ASSERT_EQ(b.ExtendToWallSide(&a, 0, 0, 0, 1), 1);
        EXPECT_TRUE(SideIs(b.lCent, {{1000, 0, 0}, {1000, 1000, 0}}));
        CGeWall bare;
        // A record without edges has no side to extend to, whichever side is asked for.
        EXPECT_EQ(b.ExtendToWallSide(&bare, 0, 0, 0, 0), 0);
        EXPECT_EQ(b.ExtendToWallSide(&bare, 1, 0, 0, 0), 0);
    }
}

bool SameBox(const CGeWall::Box& a, const CGeWall::Box& b) {
    return a.loX == b.loX && a.hiX == b.hiX && a.loY == b.loY && a.hiY == b.hiY;
}

// The shape a record holds is the one a copy of it works out afresh.
::testing::AssertionResult ShapeIsFresh(const CGeWall& wall) {
    // The copy brings the held shape with it, so the shape has to be dropped before asking;
    // otherwise the held one would be compared with itself.
    CGeWall copy = wall;
    copy.DropPairShape();
    const CGeWall::PairShape &held = wall.GetPairShape(), &fresh = copy.GetPairShape();
    bool same = held.edgesBoxed == fresh.edgesBoxed && SameBox(held.endCap, fresh.endCap) &&
                SameBox(held.beginCap, fresh.beginCap) && SameBox(held.outline, fresh.outline) &&
                held.outlineScale == fresh.outlineScale && held.areaBoxed == fresh.areaBoxed &&
                held.straight == fresh.straight && held.chordX == fresh.chordX && held.chordY == fresh.chordY &&
                held.edgesHeld == fresh.edgesHeld;
    // The corners are compared just where the shape holds its edges, and as bit patterns, so that
    // a zero with another sign counts as a difference.
    for (int k = 0; same && held.edgesHeld && k < 4; ++k)
        same = std::bit_cast<std::uint64_t>(held.corners[k].x) == std::bit_cast<std::uint64_t>(fresh.corners[k].x) &&
               std::bit_cast<std::uint64_t>(held.corners[k].y) == std::bit_cast<std::uint64_t>(fresh.corners[k].y);
    return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "stale pair shape";
}

TEST_F(GeWallTest, PairShapeBoxesTheRecordAndFollowsEveryEdit) {
    // a runs along y = 0 up to x = 900, its end open; b rises from (1000, 300); width 200.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {900, 0, 0}}, {302, 200, 100, {1000, 300, 0}, {1000, 1000, 0}}});
    // The open end is needed by the last edit below, since sides are taken from the entity at open
    // ends only.
    Change(ids[0], [](CQdAcTrimableEnt& e) { e.SetEndClose(0); });
    {
        const CGeWall a(ids[0]);
        const CGeWall::PairShape& shape = a.GetPairShape();
        EXPECT_TRUE(shape.edgesBoxed && shape.areaBoxed && shape.straight);
        // A box is listed as low x, high x, low y, high y. The caps of a wall along x have no
        // extent in x, so the end cap gives 900 twice.
        EXPECT_TRUE(SameBox(shape.outline, {0, 900, -100, 100}));
        EXPECT_TRUE(SameBox(shape.endCap, {900, 900, -100, 100}));
        EXPECT_TRUE(SameBox(shape.beginCap, {0, 0, -100, 100}));
        EXPECT_EQ(shape.outlineScale, 900);
        // The chord runs 900 along x, and its length is held squared: 900 * 900 = 810000.
        EXPECT_EQ(shape.ChordLength2(), 810000);
        EXPECT_TRUE(shape.edgesHeld);
        EXPECT_EQ(shape.corners[1].x, 900);
        EXPECT_EQ(shape.corners[3].y, -100);
    }
    const struct {
        const char* what;
        // Each edit gets both records, as an extension may change the two of them.
        void (*edit)(CGeWall& a, CGeWall& b);
    } edits[] = {
        {"centre lines to each other", [](CGeWall& a, CGeWall& b) { ASSERT_EQ(a.ExtendBothLCent(&b, 1, 0), 1); }},
        {"edges to each other", [](CGeWall& a, CGeWall& b) { ASSERT_EQ(a.ExtendBothEdges(&b, 2, 2, 1, 0), 1); }},
        {"sides to the other's side", [](CGeWall& a, CGeWall& b) { ASSERT_EQ(b.ExtendToWallSide(&a, 0, 0, 1, 0), 1); }},
        {"sides to the entity's", [](CGeWall& a, CGeWall&) {
             // Writing to an edge directly tells the shape nothing, so it is dropped by hand. It
             // is then filled again, so that ExtendSidesToEnt meets a held shape that its own
             // change makes out of date. The side is pulled back to x = 700, while the entity's
             // reaches 900.
             a.edges[0].Extend(0, AcGePoint3d(700, 100, 0));
             a.DropPairShape();
             a.GetPairShape();
             ASSERT_EQ(a.ExtendSidesToEnt(1), 1);
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        CGeWall a(ids[0]), b(ids[1]);
        // Both shapes are filled before the edit. Without this they would be worked out after it
        // and be right in any case.
        a.GetPairShape();
        b.GetPairShape();
        e.edit(a, b);
        EXPECT_TRUE(ShapeIsFresh(a));
        EXPECT_TRUE(ShapeIsFresh(b));
    }
}

// A record read from its entity holds the shape a fresh fill gives: straight walls skewed or
// eccentric, with an open end or a bowed side, arcs, and a wall so far out that its area's sums
// overflow.
TEST_F(GeWallTest, PairShapeAsReadIsTheFreshOne) {
    // The last wall lies at about 5e307, where the product of two coordinates exceeds the largest
    // double, about 1.8e308.
    const auto ids = Build({{304, 120, 37.5, {-12.25, 7, 0}, {3987.75, 131, 0}},
                            {302, 200, 170, {10, 20, 0}, {1010.5, -480.25, 0}},
                            {302, 200, 100, {0, 0, 0}, {900, 0, 0}},
                            {302, 200, 100, {0, 500, 0}, {900, 500, 0}},
                            {501, 1000, 300, {0, 0, 0}, {1000, 0, 0}, -1.0},
                            {302, 1e300, 5e299, {5e307, -5e307, 0}, {6e307, -5e307, 0}}});
    Change(ids[2], [](CQdAcTrimableEnt& e) { e.SetEndClose(0); });
    // Bowing the left side leaves the centre line straight, so the record cannot tell from the
    // centre line alone that all its edges are straight.
    Change(ids[3], [](CQdAcTrimableEnt& e) {
        e.SetLeftBorder(CGeBorder(AcGePoint3d(0, 600, 0), AcGePoint3d(900, 600, 0), 0.1));
    });
    for (const AcDbObjectId& id : ids) {
        const CGeWall wall(id);
        EXPECT_TRUE(ShapeIsFresh(wall));
    }
}

TEST_F(GeWallTest, SidesTakeTheEntityEndsOnlyAtOpenEndsWithoutMask) {
    const AcDbObjectId id = One({302, 200, 100, {0, 0, 0}, {1000, 0, 0}});
    // The entity's left side runs 100 past the wall's end and its right side stops 100 short, so a
    // side taken from the entity differs from one taken from the centre line.
    Change(id, [](CQdAcTrimableEnt& e) {
        e.SetEndClose(0);
        e.SetLeftBorder(CGeBorder(AcGePoint3d(0, 100, 0), AcGePoint3d(1100, 100, 0)));
        e.SetRightBorder(CGeBorder(AcGePoint3d(0, -100, 0), AcGePoint3d(900, -100, 0)));
    });
    {
        CGeWall wall(id);
        // Both sides are pulled back to x = 700 in memory. The call for cap 1 then fetches the
        // entity's ends again, x = 1100 and x = 900.
        wall.edges[0].Extend(0, AcGePoint3d(700, 100, 0));
        wall.edges[2].Extend(0, AcGePoint3d(700, -100, 0));
        ASSERT_EQ(wall.ExtendSidesToEnt(1), 1);
        EXPECT_TRUE(SideIs(wall.GetEdge(0), {{0, 100, 0}, {1100, 100, 0}}));
        EXPECT_TRUE(SideIs(wall.GetEdge(2), {{0, -100, 0}, {900, -100, 0}}));
        // The bit 2 now set in each mask marks the end as dealt with, which keeps a later call
        // from taking the sides again.
        EXPECT_EQ(wall.sideFlag0, 2);
        EXPECT_EQ(wall.sideFlag2, 2);
    }
    {
        // The left mask alone decides at the end, even when the right one lacks the bit.
        CGeWall wall(id);
        wall.edges[2].Extend(0, AcGePoint3d(700, -100, 0));
        wall.SetSideFlag(0, 2);
        EXPECT_EQ(wall.ExtendSidesToEnt(1), 0);
        EXPECT_TRUE(SideIs(wall.GetEdge(2), {{0, -100, 0}, {700, -100, 0}}));
        EXPECT_EQ(wall.sideFlag2, 0);
    }
    {
        // The begin is closed: nothing is taken there.
        CGeWall wall(id);
        // Code 3 is the begin cap, which is closed here, and code 0 is a long side and no cap;
        // both give 0 and leave the masks clear.
        EXPECT_EQ(wall.ExtendSidesToEnt(3), 0);
        EXPECT_EQ(wall.ExtendSidesToEnt(0), 0);
        EXPECT_EQ(wall.sideFlag0 | wall.sideFlag2, 0);
    }
}

TEST_F(GeWallTest, JoinLPairsSidesByTheEndsThatMeet) {
    // Two walls that both begin at the origin, and two that meet end to begin.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, 1000, 0}},
                            {302, 200, 100, {0, 3000, 0}, {1000, 3000, 0}},
                            {302, 200, 100, {1000, 3000, 0}, {1000, 4000, 0}}});
    CGeWall a(ids[0]), b(ids[1]), c(ids[2]), d(ids[3]);
    // Both walls begin at the origin, so they run away from the joint and left pairs with right.
    // The first wall's left side, y = 100, meets the other's right side, x = 100, at (100, 100),
    // and the remaining two sides meet at (-100, -100).
    ASSERT_EQ(a.JoinL(&b, 0, 0), 1);
    // Here the end meets a begin, so the direction carries on round the corner and left pairs with
    // left: y = 3100 and x = 900 meet at (900, 3100), and the right sides at (1100, 2900).
    ASSERT_EQ(c.JoinL(&d, 1, 0), 1);
    // Reads the borders back from the entity and not from the record, which shows that JoinL has
    // written its result to the drawing.
    const auto lean = [](const AcDbObjectId& id, int which) {
        return anatest::Read<CGeBorder, CQdAcWall>(id, [which](const CQdAcWall& w) {
            CGeBorder first, second;
            w.GetBordersForLean(first, second);
            return which == 0 ? first : second;
        });
    };
    EXPECT_TRUE(SideIs(lean(ids[0], 0), {{100, 100, 0}, {1000, 100, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[0], 1), {{-100, -100, 0}, {1000, -100, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[1], 0), {{-100, -100, 0}, {-100, 1000, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[1], 1), {{100, 100, 0}, {100, 1000, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[2], 0), {{0, 3100, 0}, {900, 3100, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[2], 1), {{0, 2900, 0}, {1100, 2900, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[3], 0), {{900, 3100, 0}, {900, 4000, 0}}));
    EXPECT_TRUE(SideIs(lean(ids[3], 1), {{1100, 2900, 0}, {1100, 4000, 0}}));
}

TEST_F(GeWallTest, JoinTMovesOnlyTheButtingWall) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {2000, 0, 0}},
                            {302, 200, 100, {1000, 300, 0}, {1000, 1000, 0}},
                            {501, 800, 400, {0, 5000, 0}, {1000, 5000, 0}}});
    CGeWall host(ids[0]), butt(ids[1]), footing(ids[2]);
    // The butting wall starts at y = 300 and its left border is brought down to the host's left
    // side at y = 100.
    ASSERT_EQ(butt.JoinT(&host, 0, 0, 0), 1);
    const auto lean = [](const AcDbObjectId& id) {
        return anatest::Read<CGeBorder, CQdAcWall>(id, [](const CQdAcWall& w) {
            CGeBorder first, second;
            w.GetBordersForLean(first, second);
            return first;
        });
    };
    EXPECT_TRUE(SideIs(lean(ids[1]), {{900, 100, 0}, {900, 1000, 0}}));
    // The host went in as a record too, but its entity still has no lean borders, so nothing was
    // written to it.
    EXPECT_TRUE(lean(ids[0]).IsNull());
    // A strip footing has no lean borders: its sides stay as they are.
    EXPECT_EQ(footing.JoinL(&host, 0, 0), 1);
    EXPECT_TRUE(SideIs(anatest::LeftOf(ids[2]), {{0, 5400, 0}, {1000, 5400, 0}}));
    CGeWall bare;
    // With no sides on the other record the join is refused with 0.
    EXPECT_EQ(butt.JoinT(&bare, 1, 0, 0), 0);
}

TEST_F(GeWallTest, ExtendedOutlineAndFindWall) {
    const AcDbObjectId id = One({302, 200, 50, {0, 0, 0}, {1000, 0, 0}});
    CGeWallExtend wall(id);
    ASSERT_EQ(wall.ExtEdges().GetSize(), 4);
    // Each side grows by 5 at both ends, from 0..1000 to -5..1005, and the caps move out with it.
    // The thickness does not change, so y stays at 50 and -150.
    wall.ExtendOutline(5.0);
    EXPECT_TRUE(SideIs(wall.ExtEdges()[0], {{-5, 50, 0}, {1005, 50, 0}}));
    EXPECT_TRUE(SideIs(wall.ExtEdges()[1], {{1005, 50, 0}, {1005, -150, 0}}));
    EXPECT_TRUE(SideIs(wall.ExtEdges()[2], {{-5, -150, 0}, {1005, -150, 0}}));
    EXPECT_TRUE(SideIs(wall.ExtEdges()[3], {{-5, 50, 0}, {-5, -150, 0}}));
    // The record's own edge is still 1000 long: the lengthened outline is kept beside the edges
    // and not in their place.
    EXPECT_TRUE(SideIs(wall.GetEdge(0), {{0, 50, 0}, {1000, 50, 0}}));

    // A copy keeps its own lengthened edges, through the original's next lengthening and its end;
    // one assigned a record never lengthened gives its edges again.
    auto copy = std::make_unique<CGeWallExtend>(wall);
    // The next lengthening starts from the record's edges and not from the last outline, so the
    // begin lies at -20 and not at -25.
    wall.ExtendOutline(20.0);
    CGeWallExtend assigned(*copy);
    copy.reset();
    EXPECT_TRUE(SideIs(assigned.ExtEdges()[0], {{-5, 50, 0}, {1005, 50, 0}}));
    EXPECT_TRUE(SideIs(wall.ExtEdges()[0], {{-20, 50, 0}, {1020, 50, 0}}));
    assigned = CGeWallExtend(id);
    EXPECT_TRUE(SideIs(assigned.ExtEdges()[0], {{0, 50, 0}, {1000, 50, 0}}));
    const CGeWallExtend fresh(id);
    // The first assignment brings a lengthened outline in, and the second has to clear it again; a
    // leftover would show as x = -20.
    assigned = wall;
    assigned = fresh;
    EXPECT_TRUE(SideIs(assigned.ExtEdges()[0], {{0, 50, 0}, {1000, 50, 0}}));

    CGeWallExtend three(id);
    // With three edges the outline cannot be lengthened, so ExtEdges gives the plain edges.
    three.edges.RemoveAt(3);
    three.ExtendOutline(5.0);
    EXPECT_TRUE(SideIs(three.ExtEdges()[0], {{0, 50, 0}, {1000, 50, 0}}));

    CGeWallMap map{{id, &wall}};
    EXPECT_EQ(GeWall::FindWall(&map, id), &wall);
    // An id that is not in the map and a missing map both give a null pointer, so callers need a
    // single test.
    EXPECT_EQ(GeWall::FindWall(&map, AcDbObjectId()), nullptr);
    EXPECT_EQ(GeWall::FindWall(nullptr, id), nullptr);
}

}  // namespace
