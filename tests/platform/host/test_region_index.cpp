// The database's region index of model space stays current through appends, writes, erasing and
// undo, and lists what it finds in model-space order.
#include <gtest/gtest.h>

#include <vector>

#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"

namespace {

// Lines measured by their extents; a line starting at x = -1 gives no box.
bool LineBox(const AcDbObjectId& id, AcDbExtents& box) {
    // Answering false means "no box", which the index must treat as a possible match anywhere. An
    // id that cannot be opened for read ends up here too.
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return false;
    const AcDbLine* line = AcDbLine::cast(ent);
    // The null test comes first because the start point is read through the cast pointer.
    // Comparing with -1 exactly works since the tests pass that literal.
    const bool boxed = line != nullptr && line->startPoint().x != -1 && ent->getGeomExtents(box) == AcDb::eOk;
    ent->close();
    return boxed;
}

// Lines measured from their start point alone.
bool StartBox(const AcDbObjectId& id, AcDbExtents& box) {
    // The box is a single point, so a line from x 0 to 10 counts only at x 0. That makes its
    // results differ from LineBox for the same drawing.
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != AcDb::eOk) return false;
    box.addPoint(line->startPoint());
    line->close();
    return true;
}

class RegionIndexTest : public ::testing::Test {
protected:
    // Each line lies on the x axis and is 10 long: Add(100) covers 100 to 110.
    AcDbObjectId Add(double x) {
        AcDbObjectId id;
        auto* line = new AcDbLine({x, 0, 0}, {x + 10, 0, 0});
        EXPECT_EQ(db.appendToModelSpace(line, id), AcDb::eOk);
        line->close();
        return id;
    }
    // Changes the line through an ordinary open for write and close, without telling the index
    // anything.
    void MoveTo(const AcDbObjectId& id, double x) {
        AcDbLine* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), AcDb::eOk);
        line->setStartPoint({x, 0, 0});
        line->setEndPoint({x + 10, 0, 0});
        line->close();
    }
    // Asks with one box from lo to hi along the axis. The measure pairs a function with a
    // generation number, and a change in either makes the old boxes invalid.
    std::vector<AcDbObjectId> Near(double lo, double hi, AcDbRegionMeasure measure = {LineBox, 0}) {
        return db.entitiesMeeting({AcDbExtents({lo, -1, 0}, {hi, 1, 0})}, measure);
    }

    AcDbDatabase db;
};

TEST_F(RegionIndexTest, FindsWhatMeetsTheBoxesInModelSpaceOrder) {
    const AcDbObjectId a = Add(0), b = Add(100), c = Add(200);
    Add(300);
    // The first box finds c and the second finds a, yet a is listed first: the order comes from
    // model space and not from the boxes asked for.
    EXPECT_EQ(db.entitiesMeeting({AcDbExtents({205, -1, 0}, {206, 1, 0}), AcDbExtents({5, 0, 0}, {6, 0, 0})},
                                 {LineBox, 0}),
              (std::vector<AcDbObjectId>{a, c}));
    EXPECT_EQ(Near(10, 100), (std::vector<AcDbObjectId>{a, b}));  // touching boxes meet
    EXPECT_EQ(Near(1000, 1001), std::vector<AcDbObjectId>{});
    EXPECT_EQ(Near(0, 300).size(), 4u);
}

TEST_F(RegionIndexTest, FollowsAppendsWritesAndErasing) {
    const AcDbObjectId a = Add(0);
    Add(100);
    // The range 95 to 96 lies in the gap between 0..10 and 100..110. Asking before the changes
    // means that the later answers must come from an index kept up to date.
    EXPECT_EQ(Near(95, 96), (std::vector<AcDbObjectId>{}));
    const AcDbObjectId c = Add(90);
    MoveTo(a, 95);
    // After the move a covers 95 to 105, and the new line c covers 90 to 100. Moving does not
    // change a's place, so it still comes before c.
    EXPECT_EQ(Near(95, 96), (std::vector<AcDbObjectId>{a, c}));
    EXPECT_EQ(Near(0, 5), (std::vector<AcDbObjectId>{}));
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, c, AcDb::kForWrite), AcDb::eOk);
    obj->erase();
    obj->close();
    EXPECT_EQ(Near(95, 96), (std::vector<AcDbObjectId>{a}));
}

TEST_F(RegionIndexTest, UndoPutsTheBoxesBack) {
    const AcDbObjectId a = Add(0), b = Add(100);
    // The index has boxes before the mark begins, so the undo has to correct known boxes and not
    // just measure for the first time.
    EXPECT_EQ(Near(0, 5), (std::vector<AcDbObjectId>{a}));
    db.beginCommandMark();
    MoveTo(a, 500);
    const AcDbObjectId c = Add(0);
    db.endCommandMark();
    // Inside the mark a moved to 500..510 and c took its old range, so the two queries swap their
    // answers.
    EXPECT_EQ(Near(0, 5), (std::vector<AcDbObjectId>{c}));
    EXPECT_EQ(Near(500, 501), (std::vector<AcDbObjectId>{a}));
    ASSERT_EQ(db.undoLastMark(), AcDb::eOk);
    EXPECT_EQ(Near(0, 5), (std::vector<AcDbObjectId>{a}));
    EXPECT_EQ(Near(500, 501), (std::vector<AcDbObjectId>{}));
    const AcDbObjectId d = Add(0);  // appended after the undo, placed after the survivors
    EXPECT_EQ(Near(0, 200), (std::vector<AcDbObjectId>{a, b, d}));
}

TEST_F(RegionIndexTest, WhatCannotBeMeasuredMeetsEveryBox) {
    const AcDbObjectId a = Add(0), b = Add(-1), c = Add(100);
    EXPECT_EQ(Near(100, 101), (std::vector<AcDbObjectId>{b, c}));  // b gives no box
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, a, AcDb::kForWrite), AcDb::eOk);
    // While a is open for write its box cannot be relied on, so it is listed even though neither
    // its old nor its new position meets 100..101.
    EXPECT_EQ(Near(100, 101), (std::vector<AcDbObjectId>{a, b, c}));  // open for write
    line->setStartPoint({1000, 0, 0});
    line->setEndPoint({1010, 0, 0});
    line->close();
    EXPECT_EQ(Near(1000, 1001), (std::vector<AcDbObjectId>{a, b}));  // measured once closed
    EXPECT_EQ(Near(100, 101), (std::vector<AcDbObjectId>{b, c}));
}

TEST_F(RegionIndexTest, AnotherMeasureOrGenerationMeasuresEverythingAgain) {
    const AcDbObjectId a = Add(0), b = Add(100);
    EXPECT_EQ(Near(8, 9), (std::vector<AcDbObjectId>{a}));
    // LineBox gives 0..10 for a, which meets 8..9; StartBox gives only x 0, which does not. Boxes
    // kept from the first measure would wrongly report a here.
    EXPECT_EQ(Near(8, 9, {StartBox, 0}), (std::vector<AcDbObjectId>{}));
    EXPECT_EQ(Near(100, 100, {StartBox, 0}), (std::vector<AcDbObjectId>{b}));
    // Back to the first function, but with a new generation. The point boxes from the query before
    // must not be used again.
    EXPECT_EQ(Near(8, 9, {LineBox, 1}), (std::vector<AcDbObjectId>{a}));
}

}  // namespace
