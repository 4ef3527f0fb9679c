// Junction priority of two walls at a node, the sorts built on it, and the nodes that hold the
// walls meeting at one place.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "WallTestUtil.h"
#include "analysis/CInsectNode.h"
#include "analysis/CInsectPriority.h"
#include "base/qdcommon.h"

namespace {

CGeWall Record(int type, double bottom = 0, double top = 3000, double width = 200) {
    CGeWall w;
    w.comType = type;
    w.width = width;
    w.bottomBegin = w.bottomEnd = bottom;
    w.topBegin = w.topEnd = top;
    return w;
}

TEST(InsectPriorityTest, VerdictsFollowTheTestsInOrder) {
    CGeWall lowEnd = Record(305);
    lowEnd.bottomEnd = -100;  // lower only at its end
    const struct {
        const char* what;
        CGeWall a;
        int codeA;
        CGeWall b;
        int codeB;
        int flags, verdict;
    } cases[] = {
        {"concrete inner beats masonry outer", Record(303), 1, Record(304), 3, 15, 2},
        {"masonry against concrete", Record(305), 1, Record(308), 3, 15, 3},
        {"outer concrete beats inner concrete", Record(302), 1, Record(303), 3, 15, 2},
        {"inner against outer", Record(305), 1, Record(304), 3, 15, 3},
        {"same class, no outer: undecided", Record(308), 1, Record(302), 3, 15, 1},
        {"higher top wins", Record(308, 0, 3300), 1, Record(302), 3, 15, 2},
        {"lower bottom wins", Record(305), 3, Record(305, -100), 1, 15, 3},
        {"bottom read at the meeting end", lowEnd, 1, Record(305), 3, 15, 2},
        {"bottom at the begin for the begin cap", lowEnd, 3, Record(305), 3, 15, 1},
        {"long side: elevations never decide", Record(305, 0, 3300), 0, Record(305), 3, 15, 1},
        {"storeys apart", Record(303, 0, 3000), 1, Record(304, 3000, 6000), 3, 15, 0},
        {"outer test alone, both outer", Record(302), 1, Record(304), 3, 4, 0},
        {"type test alone", Record(304), 1, Record(302), 3, 2, 3},
        {"end test: neither ends", Record(305), 0, Record(305), 2, 0x11, 0},
        {"end test: only the second ends", Record(305), 2, Record(305), 3, 0x11, 2},
        {"end test: only the first ends", Record(305), 1, Record(305), 0, 0x11, 3},
        {"end test: both end", Record(305), 1, Record(305), 3, 0x11, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CInsectPriority priority(c.flags);
        EXPECT_EQ(priority.Judge(&c.a, c.codeA, &c.b, c.codeB), c.verdict);
        EXPECT_EQ(priority.verdict, c.verdict);
        const int order = c.verdict == 2 ? 1 : c.verdict == 3 ? -1 : 0;
        EXPECT_EQ(priority.Order(&c.a, c.codeA, &c.b, c.codeB), order);
    }
    CInsectPriority priority;
    EXPECT_EQ(priority.Compare(nullptr, 1, &lowEnd, 3), 0);
}

TEST(InsectPriorityTest, TypeTables) {
    for (int t : {302, 303, 308}) EXPECT_EQ(CInsectPriority::GetTypeClass(t), 313) << t;
    for (int t : {304, 305}) EXPECT_EQ(CInsectPriority::GetTypeClass(t), 314) << t;
    for (int t : {301, 307, 501}) EXPECT_EQ(CInsectPriority::GetTypeClass(t), t) << t;
    for (int t : {301, 302, 303, 304, 305, 308}) {
        EXPECT_EQ(CInsectPriority::IsOuter(t), t == 302 || t == 304 ? 1 : 0) << t;
        EXPECT_EQ(CInsectPriority::IsInner(t), t == 303 || t == 305 ? 1 : 0) << t;
    }
}

class NodeTest : public cvt::ScenarioTest {
protected:
    // Records of the built walls, owned by the test, in a map the sorts look into.
    void MapAll(const AcDbObjectIdArray& ids) {
        for (const AcDbObjectId& id : ids) {
            m_records.emplace_back(CGeWall::Create(id));
            m_map[id] = m_records.back().get();
        }
    }
    std::vector<std::unique_ptr<CGeWall>> m_records;
    CGeWallMap m_map;
};

TEST_F(NodeTest, SortByPriorityPutsWinnersFirstAndKeepsTies) {
    // A masonry wall, two concrete ones and another masonry wall, all ending at the node.
    const auto ids = Build({{305, 200, 100, {0, 0, 0}, {-1000, 0, 0}},
                            {302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {304, 200, 100, {0, 0, 0}, {0, -1000, 0}},
                            {303, 200, 100, {0, 0, 0}, {0, 1000, 0}}});
    MapAll(ids);
    const CInsectItem i0(ids[0], 3), i1(ids[1], 3), i2(ids[2], 3), i3(ids[3], 3);
    CArray<const CInsectItem*> items;
    for (const CInsectItem* item : {&i0, &i1, &i2, &i3}) items.Add(item);
    GeWall::SortByPriority(CInsectPriority(2), &m_map, items);  // type class alone
    ASSERT_EQ(items.GetSize(), 4);
    const CInsectItem* expected[] = {&i1, &i3, &i0, &i2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i], expected[i]) << i;
}

TEST_F(NodeTest, PartnersOfAWallPreferThinnerCrossingWalls) {
    // The item's wall (300 thick) runs east; its partners all end at the node with the same
    // elevations: a thin collinear wall, a thin crossing one, a thick crossing one and one
    // with a higher top.
    const cvt::OwnElevations storey{0, 0, 3000, 3000}, higher{0, 0, 3500, 3500};
    const auto ids = Build({{305, 300, 150, {0, 0, 0}, {1000, 0, 0}, 0.0, storey},
                            {305, 200, 100, {0, 0, 0}, {-1000, 0, 0}, 0.0, storey},
                            {305, 200, 100, {0, 0, 0}, {0, 1000, 0}, 0.0, storey},
                            {305, 400, 200, {0, 0, 0}, {0, -1000, 0}, 0.0, storey},
                            {305, 200, 100, {0, 0, 0}, {700, 700, 0}, 0.0, higher}});
    MapAll(ids);
    const CInsectItem self(ids[0], 3), collinear(ids[1], 3), crossing(ids[2], 3), thick(ids[3], 3), high(ids[4], 3);
    CArray<const CInsectItem*> items;
    for (const CInsectItem* item : {&collinear, &self, &crossing, &thick, &high}) items.Add(item);
    GeWall::SortPartners(CInsectPriority(8), &m_map, &self, items);
    ASSERT_EQ(items.GetSize(), 4);
    // The higher wall wins its way to the front; the thin crossing wall passes the collinear
    // one; the thick wall is not thinner, so it stays behind the collinear one it met.
    const CInsectItem* expected[] = {&high, &crossing, &collinear, &thick};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(items[i], expected[i]) << i;
}

TEST_F(NodeTest, AddItemKeepsOneItemPerWallWithItsEndCode) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {500, 0, 0}, {500, 1000, 0}}});
    CInsectImpGroup node;
    EXPECT_EQ(node.AddItem(CInsectItem(ids[0], 0)), 1);
    EXPECT_EQ(node.AddItem(CInsectItem(ids[0], 1)), 0);  // refused, but the present item takes the end code
    EXPECT_EQ(node.AddItem(CInsectItem(ids[0], 2)), 0);  // a side code never replaces an end code
    const CInsectItem unreadable(AcDbObjectId(), 3);
    EXPECT_EQ(node.AddItem(unreadable), 0);
    EXPECT_EQ(node.AddItem(unreadable, CGeBorder()), 0);  // a null centre line the caller holds
    EXPECT_EQ(node.AddItem(CInsectItem(ids[1], 3, 1)), 1);
    CArray<const CInsectItem*> items;
    node.GetItems(items);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items[0]->id, ids[0]);
    EXPECT_EQ(items[0]->code, 1);
    EXPECT_EQ(items[1]->flag, 1);
    // A centre line the caller holds stands for the entity's: the unread wall joins.
    EXPECT_EQ(node.AddItem(CInsectItem(AcDbObjectId(), 3), CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0))), 1);
    EXPECT_EQ(node.GetCount(), 3);
}

TEST_F(NodeTest, NodesSharingAWallEndMerge) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}},
                            {302, 200, 100, {1000, 0, 0}, {2000, 0, 0}}});
    CInsectImpGroup first, second, elsewhere;
    first.AddItem(CInsectItem(ids[0], 1));
    first.AddItem(CInsectItem(ids[1], 3));
    second.AddItem(CInsectItem(ids[1], 3));
    second.AddItem(CInsectItem(ids[2], 3));
    elsewhere.AddItem(CInsectItem(ids[1], 1));  // the other end of the shared wall
    elsewhere.AddItem(CInsectItem(ids[0], 0));
    std::vector<CInsectWallEnd> ends;
    first.GetEnds(ends);
    EXPECT_EQ(ends, (std::vector<CInsectWallEnd>{{ids[0], 1}, {ids[1], 3}}));
    elsewhere.GetEnds(ends);  // same walls, but not the same end; a side is no end
    EXPECT_EQ(ends, (std::vector<CInsectWallEnd>{{ids[1], 1}}));
    // An item that joined with a centre line its caller held joins the merged node as well.
    ASSERT_EQ(second.AddItem(CInsectItem(AcDbObjectId(), 1), CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0))), 1);
    first.Merge(&second);
    EXPECT_EQ(first.GetCount(), 4);
    EXPECT_EQ(second.GetCount(), 3);
    first.RemoveAll();
    EXPECT_EQ(first.GetCount(), 0);
}

TEST_F(NodeTest, SortByAngleOrdersByLeavingDirection) {
    // Walls leaving the node at the origin: north (ending there), west, a wall passing with its
    // side (direction east), south, and a second wall leaving west added after the first.
    const auto ids = Build({{302, 200, 100, {0, 1000, 0}, {0, 0, 0}},
                            {302, 200, 100, {0, 0, 0}, {-1000, 0, 0}},
                            {302, 200, 100, {-500, -100, 0}, {500, -100, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, -1000, 0}},
                            {302, 100, 50, {0, 0, 0}, {-800, 0, 0}}});
    CInsectImpGroup node;
    const int codes[] = {1, 3, 2, 3, 3};
    for (int i = 0; i < 5; ++i) ASSERT_EQ(node.AddItem(CInsectItem(ids[i], codes[i])), 1);
    node.SortByAngle();
    CArray<const CInsectItem*> items;
    node.GetItems(items);
    const int expected[] = {2, 0, 1, 4, 3};  // east 0, north, west, west again, south
    ASSERT_EQ(items.GetSize(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i]->id, ids[expected[i]]) << i;
}

TEST_F(NodeTest, SortByAngleTakesTheCentreLinesHeldForItsWalls) {
    // North and west leave the node at the origin; a held line turns the north wall south, past
    // west, while the west wall, with none held, is read. The records handed along follow their
    // items.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {0, 1000, 0}}, {302, 200, 100, {0, 0, 0}, {-1000, 0, 0}}});
    CInsectImpGroup node;
    for (const AcDbObjectId& id : ids) ASSERT_EQ(node.AddItem(CInsectItem(id, 3)), 1);
    const CGeBorder south(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -1000, 0), 0.0);
    const CGeBorder* held[] = {&south, nullptr};
    CGeWall north, west;
    CGeWall* along[] = {&north, &west};
    node.SortByAngle(held, along);
    EXPECT_EQ(node.GetItem(0).id, ids[1]);
    EXPECT_EQ(along[0], &west);
    EXPECT_EQ(along[1], &north);
    node.SortByAngle();
    EXPECT_EQ(node.GetItem(0).id, ids[0]);
}

TEST_F(NodeTest, SortByAngleGivesAxisWallsTheAnglesOfTheirUnitDirections) {
    // Held lines leaving the origin along each axis, by their begin and by their end, the zero
    // of a reversed end keeping its sign, beside a diagonal and a tiny and a bowed line: the
    // order is the one their unit directions' angles give, equal angles keeping their order.
    const struct {
        AcGePoint3d begin, end;
        double bulge;
        int code;
    } lines[] = {
        {{-1000, 0, 0}, {0, 0, 0}, 0.0, 1},   {{0, 0, 0}, {-1000, 0, 0}, 0.0, 3},
        {{1000, 0, 0}, {0, 0, 0}, 0.0, 1},    {{0, 0, 0}, {1000, 0, 0}, 0.0, 3},
        {{0, -1000, 0}, {0, 0, 0}, 0.0, 1},   {{0, 0, 0}, {0, -1000, 0}, 0.0, 3},
        {{0, 1000, 0}, {0, 0, 0}, 0.0, 1},    {{0, 0, 0}, {0, 1000, 0}, 0.0, 3},
        {{0, 0, 0}, {-700, -700, 0}, 0.0, 3}, {{0, 0, 0}, {0, 4e-7, 0}, 0.0, 3},
        {{0, 0, 0}, {0, 1000, 0}, 0.5, 3},
    };
    constexpr int kLines = sizeof(lines) / sizeof(lines[0]);
    const std::vector<cvt::WallRow> rows(kLines, {302, 200, 100, {0, 0, 0}, {1000, 0, 0}});
    const auto ids = Build(rows);
    std::vector<CGeBorder> held;
    std::vector<std::pair<double, int>> expected;
    CInsectImpGroup node;
    for (int i = 0; i < kLines; ++i) {
        held.emplace_back(lines[i].begin, lines[i].end, lines[i].bulge);
        const CGeBorder& line = held.back();
        const AcGeVector3d leaving = lines[i].code == 3 ? line.GetVectorBegin() : -line.GetVectorEnd();
        expected.emplace_back(qdcommon::GetAngleOnXY(leaving), i);
        // Added with a line that is not null, so the tiny one is taken too: the sort reads the
        // held lines it is given, not the centre lines given here.
        ASSERT_EQ(node.AddItem(CInsectItem(ids[i], lines[i].code), held[0]), 1);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const CGeBorder*> heldOf;
    for (const CGeBorder& line : held) heldOf.push_back(&line);
    node.SortByAngle(heldOf, {});
    ASSERT_EQ(node.GetCount(), kLines);
    for (int k = 0; k < kLines; ++k) EXPECT_EQ(node.GetItem(k).id, ids[expected[k].second]) << k;
}

TEST_F(NodeTest, SortByAngleOrdersBowedAndSkewWallsAsTheirAnglesDo) {
    // Walls leaving the origin (by their begin, code 3, or their end, code 1). Bowed and skew
    // lines leave it inside a quadrant; a node's order must be the one the angles give, equal
    // angles keeping their order, also where two share a quadrant, a fifth lies in one of four, or
    // a direction lies so near the x axis that its angle wraps to 0, or a line bows off its chord
    // into the next quadrant; with the centre lines held and read from the walls.
    struct Line {
        AcGePoint3d begin, end;
        double bulge;
        int code;
    };
    const Line q1 = {{0, 0, 0}, {1000, 0, 0}, -0.2, 3};   // 22.6 degrees
    const Line q1End = {{1000, 0, 0}, {0, 0, 0}, 0.2, 1};  // 22.6 degrees
    const Line q1Steep = {{0, 0, 0}, {0, 1000, 0}, 0.5, 3};  // 36.9 degrees
    const Line q2 = {{0, 0, 0}, {-1000, 0, 0}, 0.2, 3};
    const Line q3 = {{0, 0, 0}, {0, -1000, 0}, 0.2, 3};
    const Line q4 = {{0, 0, 0}, {1000, 0, 0}, 0.2, 3};
    const Line east = {{0, 0, 0}, {1000, 0, 0}, 0.0, 3}, north = {{0, 0, 0}, {0, 1000, 0}, 0.0, 3};
    const Line west = {{0, 0, 0}, {-1000, 0, 0}, 0.0, 3}, south = {{0, 0, 0}, {0, -1000, 0}, 0.0, 3};
    const Line skew = {{0, 0, 0}, {866, 500, 0}, 0.0, 3};  // 30 degrees
    const Line belowEast = {{0, 0, 0}, {1000, -1e-300, 0}, 0.0, 3};
    const Line deepBow = {{0, 0, 0}, {1000, 0, 0}, -1.5, 3};  // 112.6 degrees, past the y axis
    const struct {
        const char* what;
        std::vector<Line> lines;
    } nodes[] = {
        {"one bowed line in each quadrant between the axes", {q3, east, q1End, north, q4, west, q2, south}},
        {"a bowed line's end between the axes", {north, q1End, west}},
        {"two bowed lines in one quadrant", {q1Steep, q1, south}},
        {"a skew line in a bowed line's quadrant", {skew, q1, north}},
        {"a fifth line in one of four quadrants", {q1, q2, q3, q4, skew}},
        {"a direction wrapping to the angle of the x axis", {north, belowEast, east}},
        {"a line bowing off its chord by more than a right angle", {deepBow, north}},
    };
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.what);
        const std::size_t count = node.lines.size();
        std::vector<cvt::WallRow> rows;
        for (const Line& line : node.lines) rows.push_back({302, 200, 100, line.begin, line.end, line.bulge});
        const auto ids = Build(rows);
        std::vector<CGeBorder> held;
        std::vector<std::pair<double, std::size_t>> expected;
        CInsectImpGroup group, read;
        for (std::size_t i = 0; i < count; ++i) {
            const Line& line = node.lines[i];
            held.emplace_back(line.begin, line.end, line.bulge);
            const AcGeVector3d leaving = line.code == 3 ? held.back().GetVectorBegin() : -held.back().GetVectorEnd();
            expected.emplace_back(qdcommon::GetAngleOnXY(leaving), i);
            ASSERT_EQ(group.AddItem(CInsectItem(ids[i], line.code), held[0]), 1);
            ASSERT_EQ(read.AddItem(CInsectItem(ids[i], line.code), held[0]), 1);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<const CGeBorder*> heldOf;
        for (const CGeBorder& line : held) heldOf.push_back(&line);
        group.SortByAngle(heldOf, {});
        read.SortByAngle();  // the walls' own centre lines, the same lines
        for (std::size_t k = 0; k < count; ++k) {
            EXPECT_EQ(group.GetItem(static_cast<int>(k)).id, ids[expected[k].second]) << k;
            EXPECT_EQ(read.GetItem(static_cast<int>(k)).id, ids[expected[k].second]) << k;
        }
    }
}

}  // namespace
