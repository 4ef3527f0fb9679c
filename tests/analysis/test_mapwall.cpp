// The wall neighbourhood map: which walls touch the key walls, from boundaries widened by the
// reach and outlines that meet, lengthened or not, or cover one another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "analysis/CMapWall.h"
#include "dbaccess/QdFun.h"
#include "framework/WallOpRegist.h"
#include "host/AcDbDatabase.h"
#include "support/Scenario.h"

namespace {

class MapWallTest : public cvt::ScenarioTest {
protected:
    void SetUp() override {
        cvt::ScenarioTest::SetUp();
        WallOp::RegistWallOp();
        WallOp::RegistTJOp();
    }
    void TearDown() override {
        WallOp::UnRegistTJOp();
        WallOp::UnRegistWallOp();
        cvt::ScenarioTest::TearDown();
    }

    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray out;
        for (const AcDbObjectId& id : ids) out.append(id);
        return out;
    }
    // The touch lists of the keys, one entry per key that has a record.
    static CWallTouchMap Touches(const CMapWall& map, const AcDbObjectIdArray& keys, const AcDbObjectIdArray& others) {
        CWallTouchMap out;
        map.GetTouchWalls(keys, others, out);
        return out;
    }
    static std::vector<AcDbObjectId> ListOf(const CWallTouchMap& touches, const AcDbObjectId& key) {
        boost::shared_ptr<AcDbObjectIdArray> list;
        EXPECT_EQ(touches.Lookup(key, list), 1);
        return list ? std::vector<AcDbObjectId>(list->begin(), list->end()) : std::vector<AcDbObjectId>();
    }
};

using List = std::vector<AcDbObjectId>;

TEST_F(MapWallTest, AGapOfFourTouchesOnlyAfterLengthening) {
    // b's begin cap stands 4.0 off a's left side (y = 100).
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {500, 104, 0}, {500, 1000, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0]}), Ids({ids[1]}));
    map.BuildMap(5.0);
    CWallTouchMap before = Touches(map, Ids({ids[0], ids[1]}), AcDbObjectIdArray());
    ASSERT_EQ(before.GetCount(), 2);
    EXPECT_EQ(ListOf(before, ids[0]), List());
    EXPECT_EQ(ListOf(before, ids[1]), List());
    map.ExtendWalls(5.0);
    CWallTouchMap after = Touches(map, Ids({ids[0]}), Ids({ids[1]}));
    ASSERT_EQ(after.GetCount(), 1);
    EXPECT_EQ(ListOf(after, ids[0]), List({ids[1]}));
}

TEST_F(MapWallTest, LengtheningPartsAWallLeftInsideTheLengthenedOutline) {
    // b stands across a's end cap (x = 1000), its caps crossing it; both lengthened by 50, a's
    // outline holds b's 20 inside its edges, and a's outline proper does not cover b.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {304, 40, 20, {1005, -30, 0}, {1005, 30, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0], ids[1]}), AcDbObjectIdArray());
    map.BuildMap(5.0);
    EXPECT_EQ(ListOf(Touches(map, Ids({ids[0]}), Ids({ids[1]})), ids[0]), List({ids[1]}));
    map.ExtendWalls(50.0);
    EXPECT_EQ(ListOf(Touches(map, Ids({ids[0]}), Ids({ids[1]})), ids[0]), List());
    EXPECT_EQ(ListOf(Touches(map, Ids({ids[1]}), Ids({ids[0]})), ids[1]), List());
}

TEST_F(MapWallTest, EdgesTouchWithinTheToleranceAsTheirCrossingsGiveIt) {
    // a runs from (0, y) to (1000, y), its left side at y + 100. b stands upright a gap above
    // it: in the middle, its begin cap facing a's side; or past a's end, diagonally, so that
    // each wall's side crosses the other's side line the gap beyond its end; or past a's end
    // across both of a's side lines, its right side the gap beyond a's end cap. The map meets
    // the walls in either order.
    enum Place { kMiddle, kCorner, kPastEnd };
    const struct {
        Place place;
        double gap;
        bool touch;
    } cases[] = {{kMiddle, 0.0, true},    {kMiddle, 0.25, true},   {kMiddle, 0.3, true},   {kMiddle, 0.999, true},
                 {kMiddle, 1.0, true},    {kMiddle, 1.001, false}, {kCorner, 0.25, true},  {kCorner, 0.3, true},
                 {kCorner, 0.999, true},  {kCorner, 1.001, false}, {kPastEnd, 0.0, true},  {kPastEnd, 0.25, true},
                 {kPastEnd, 0.3, true},   {kPastEnd, 1.001, false}};
    double y = 0.0;
    for (const auto& c : cases)
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "place " << c.place << " gap " << c.gap << (swapped ? " swapped" : ""));
            y += 5000.0;
            const double x = c.place == kMiddle ? 500.0 : 1100.0 + c.gap;
            const double from = c.place == kPastEnd ? y - 500.0 : y + 100 + c.gap;
            const cvt::WallRow a{302, 200, 100, {0, y, 0}, {1000, y, 0}};
            const cvt::WallRow b{302, 200, 100, {x, from, 0}, {x, y + 1000, 0}};
            auto ids = swapped ? Build({b, a}) : Build({a, b});
            if (swapped) std::swap(ids[0], ids[1]);
            CMapWall map;
            map.AddWalls(swapped ? Ids({ids[1], ids[0]}) : Ids({ids[0], ids[1]}), AcDbObjectIdArray());
            map.BuildMap(5.0);
            const CWallTouchMap touches = Touches(map, Ids({ids[0], ids[1]}), AcDbObjectIdArray());
            EXPECT_EQ(ListOf(touches, ids[0]), c.touch ? List({ids[1]}) : List());
            EXPECT_EQ(ListOf(touches, ids[1]), c.touch ? List({ids[0]}) : List());
            const CArray<CGeBorder>& edgesA = map.GetRecord(ids[0])->ExtEdges();
            const CArray<CGeBorder>& edgesB = map.GetRecord(ids[1])->ExtEdges();
            EXPECT_EQ(CGeBorder::AnyCrossing(edgesA, edgesB, 1.0), c.touch);
            EXPECT_EQ(CGeBorder::AnyCrossing(edgesB, edgesA, 1.0), c.touch);
        }
}

TEST_F(MapWallTest, AKeyListsTheSameWallsWithOrWithoutTheOtherKeys) {
    // b crosses a; c crosses a and stands 10 off b, its box touching b's; d meets c end to end.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {500, -500, 0}, {500, 500, 0}},
                            {302, 200, 100, {710, -500, 0}, {710, 500, 0}},
                            {302, 200, 100, {710, 500, 0}, {710, 1500, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0], ids[1], ids[2], ids[3]}), AcDbObjectIdArray());
    map.BuildMap(5.0);
    const AcDbObjectIdArray all = Ids({ids[0], ids[1], ids[2], ids[3]});
    const CWallTouchMap together = Touches(map, all, AcDbObjectIdArray());
    const List expected[] = {{ids[1], ids[2]}, {ids[0]}, {ids[0], ids[3]}, {ids[2]}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ListOf(together, ids[i]), expected[i]);
        EXPECT_EQ(ListOf(Touches(map, Ids({ids[i]}), all), ids[i]), expected[i]);
    }
    // Built again, the map answers the same.
    map.BuildMap(5.0);
    const CWallTouchMap again = Touches(map, all, AcDbObjectIdArray());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ListOf(again, ids[i]), expected[i]) << i;
}

// The places the last touch lists note hold, for each list, the records of its key and of each
// of its walls in order, whether the keys are all of the map's walls or a few with others beside
// them; a list the map did not give, or one of an earlier call, has no places.
TEST_F(MapWallTest, TheListsPlacesNameTheRecordsOfTheirKeyAndWalls) {
    // b crosses a; c crosses a and stands 10 off b; d meets c end to end.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {500, -500, 0}, {500, 500, 0}},
                            {302, 200, 100, {710, -500, 0}, {710, 500, 0}},
                            {302, 200, 100, {710, 500, 0}, {710, 1500, 0}}});
    const AcDbObjectIdArray all = Ids({ids[0], ids[1], ids[2], ids[3]});
    CMapWall map;
    map.AddWalls(all, AcDbObjectIdArray());
    map.BuildMap(5.0);
    const CWallTouchMap earlier = Touches(map, all, AcDbObjectIdArray());
    for (const AcDbObjectIdArray& keys : {all, Ids({ids[2], ids[0]})}) {
        const CWallTouchMap touches = Touches(map, keys, all);
        ASSERT_EQ(touches.GetCount(), keys.length());
        for (int i = 0; i < touches.GetCount(); ++i) {
            SCOPED_TRACE(i);
            const AcDbObjectIdArray& list = *touches.GetValueAt(i);
            CMapWall::TouchPlaces places;
            ASSERT_TRUE(map.PlacesOf(list, places));
            EXPECT_EQ(map.RecordAt(places.key).id, touches.GetKeyAt(i));
            ASSERT_EQ(places.walls.size(), static_cast<std::size_t>(list.length()));
            for (int k = 0; k < list.length(); ++k) EXPECT_EQ(map.RecordAt(places.walls[k]).id, list[k]);
        }
        const AcDbObjectIdArray copy = *touches.GetValueAt(0);
        CMapWall::TouchPlaces places;
        EXPECT_FALSE(map.PlacesOf(copy, places));
        EXPECT_FALSE(map.PlacesOf(*earlier.GetValueAt(0), places));
    }
}

TEST_F(MapWallTest, ASlantedWallsBoxTakesInEachCornerOfItsOutline) {
    // a runs at 45 degrees, so each corner of its outline lies furthest along one axis; each of
    // b to e crosses one corner and reaches out beyond it, well past the reach.
    const double d = 100.0 / std::sqrt(2.0);
    const AcGePoint3d corners[] = {{-d, d, 0}, {1000 - d, 1000 + d, 0}, {1000 + d, 1000 - d, 0}, {d, -d, 0}};
    std::vector<cvt::WallRow> rows = {{302, 200, 100, {0, 0, 0}, {1000, 1000, 0}}};
    for (const AcGePoint3d& c : corners) rows.push_back({302, 20, 10, {c.x - 60, c.y, 0}, {c.x + 60, c.y, 0}});
    const auto ids = Build(rows);
    CMapWall map;
    map.AddWalls(Ids({ids[0], ids[1], ids[2], ids[3], ids[4]}), AcDbObjectIdArray());
    map.BuildMap(5.0);
    const CWallTouchMap touches = Touches(map, Ids({ids[0]}), Ids({ids[1], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(ListOf(touches, ids[0]), List({ids[1], ids[2], ids[3], ids[4]}));
}

TEST_F(MapWallTest, ReachDecidesWhichWallsAreTested) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {500, 104, 0}, {500, 1000, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0], ids[1]}), AcDbObjectIdArray());
    map.BuildMap(1.0);
    map.ExtendWalls(5.0);
    EXPECT_EQ(ListOf(Touches(map, Ids({ids[0]}), Ids({ids[1]})), ids[0]), List());
}

TEST_F(MapWallTest, AWallInsideAnotherTouchesThroughCover) {
    const auto ids = Build({{302, 400, 200, {0, 0, 0}, {1000, 0, 0}}, {304, 100, 50, {200, 0, 0}, {800, 0, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0], ids[1]}), AcDbObjectIdArray());
    map.BuildMap(5.0);
    const CWallTouchMap touches = Touches(map, Ids({ids[0], ids[1]}), AcDbObjectIdArray());
    EXPECT_EQ(ListOf(touches, ids[0]), List({ids[1]}));
    EXPECT_EQ(ListOf(touches, ids[1]), List({ids[0]}));
}

TEST_F(MapWallTest, KeysGetOneEntryNeverListingThemselves) {
    // a and b cross; c stands apart; d is not in the map at all.
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {500, -500, 0}, {500, 500, 0}},
                            {302, 200, 100, {5000, 0, 0}, {6000, 0, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, 1000, 0}}});
    CMapWall map;
    // Repeated ids, within and across the two lists, make one record each.
    map.AddWalls(Ids({ids[0], ids[0], ids[1]}), Ids({ids[1], ids[2], ids[0]}));
    map.BuildMap(5.0);
    const CWallTouchMap touches = Touches(map, Ids({ids[0], ids[0], ids[2], ids[3]}), Ids({ids[0], ids[1], ids[2]}));
    ASSERT_EQ(touches.GetCount(), 2);
    EXPECT_EQ(touches.GetKeyAt(0), ids[0]);
    EXPECT_EQ(ListOf(touches, ids[0]), List({ids[1]}));
    EXPECT_EQ(ListOf(touches, ids[2]), List());
    // Walls in neither list are not reported.
    EXPECT_EQ(ListOf(Touches(map, Ids({ids[0]}), AcDbObjectIdArray()), ids[0]), List());
}

// Ids in rising order are taken as they come; calls whose ids repeat one held, in or out of that
// order, still make one record per wall, in the order each was first added.
TEST_F(MapWallTest, EachWallIsAddedOnceWhateverTheOrderOfItsIds) {
    auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                      {302, 200, 100, {5000, 0, 0}, {6000, 0, 0}},
                      {302, 200, 100, {10000, 0, 0}, {11000, 0, 0}}});
    std::sort(ids.begin(), ids.end());
    const AcDbObjectIdArray none;
    struct Case {
        std::vector<std::pair<AcDbObjectIdArray, AcDbObjectIdArray>> calls;
        AcDbObjectIdArray records;
    };
    const Case cases[] = {
        {{{Ids({ids[0], ids[1], ids[2]}), none}}, Ids({ids[0], ids[1], ids[2]})},
        {{{Ids({ids[0], ids[2]}), none}, {Ids({ids[2], ids[1]}), Ids({ids[0]})}}, Ids({ids[0], ids[2], ids[1]})},
        {{{Ids({ids[0]}), Ids({ids[0], ids[1]})}, {Ids({ids[2]}), Ids({ids[1]})}}, Ids({ids[0], ids[1], ids[2]})},
        {{{Ids({ids[1]}), none}, {Ids({ids[2]}), none}, {Ids({ids[0], ids[2]}), none}}, Ids({ids[1], ids[2], ids[0]})},
    };
    for (const Case& c : cases) {
        CMapWall map;
        for (const auto& [ids1, ids2] : c.calls) map.AddWalls(ids1, ids2);
        map.BuildMap(5.0);
        EXPECT_TRUE(map.ListsItsRecords(c.records));
    }
}

TEST_F(MapWallTest, MixedKindsAndErasedWalls) {
    // A strip footing first: the walls after it get their own operation object.
    const auto ids = Build({{501, 1000, 500, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, 1000, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0], ids[1], ids[2], ids[3]}), AcDbObjectIdArray());
    map.BuildMap(5.0);
    for (const AcDbObjectId& id : ids) EXPECT_NE(map.GetRecord(id), nullptr);
    QdFun::ent::Erase(ids[3], true);
    const CWallTouchMap touches = Touches(map, Ids({ids[1], ids[3]}), Ids({ids[0], ids[2], ids[3]}));
    ASSERT_EQ(touches.GetCount(), 1);
    EXPECT_EQ(ListOf(touches, ids[1]), List({ids[0], ids[2]}));
    // A map built anew holds for each wall the record read from its id: the footing's without
    // elevations, a wall's with them kept (whether its class was told by the map or not), none
    // with edges for the erased wall.
    CMapWall again;
    again.AddWalls(Ids({ids[0], ids[1], ids[2], ids[3]}), AcDbObjectIdArray());
    again.BuildMap(5.0);
    for (const AcDbObjectId& id : ids) {
        const CGeWallExtend* record = again.GetRecord(id);
        const CGeWallExtend read(id);
        if (record == nullptr) {
            EXPECT_TRUE(read.edges.IsEmpty());
            continue;
        }
        EXPECT_EQ(std::vector<double>({double(record->edges.GetSize()), double(record->elevationsKept), record->bottomBegin,
                                       record->topEnd, record->width, record->lCent.GetPointEnd().x,
                                       double(record->comId), double(record->comType), double(record->knownUpright)}),
                  std::vector<double>({double(read.edges.GetSize()), double(read.elevationsKept), read.bottomBegin,
                                       read.topEnd, read.width, read.lCent.GetPointEnd().x, double(read.comId),
                                       double(read.comType), double(read.knownUpright)}));
    }
    EXPECT_EQ(again.GetRecord(ids[0])->elevationsKept, false);
    EXPECT_EQ(again.GetRecord(ids[1])->elevationsKept, true);
}

// A wall that stops being valid after the map was built, by an erase or the undo of its append,
// is left out of the touch lists, as a key and as another wall.
TEST_F(MapWallTest, AWallGoneSinceTheMapWasBuiltIsLeftOut) {
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone);
        const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}}});
        db()->beginCommandMark();
        const AcDbObjectId gone = Build({{302, 200, 100, {0, 0, 0}, {0, 1000, 0}}})[0];
        db()->endCommandMark();
        const AcDbObjectIdArray all = Ids({ids[0], ids[1], gone});
        CMapWall map;
        map.AddWalls(all, AcDbObjectIdArray());
        map.BuildMap(5.0);
        ASSERT_EQ(ListOf(Touches(map, all, all), ids[0]), List({ids[1], gone}));
        if (undone) {
            ASSERT_EQ(db()->undoLastMark(), AcDb::eOk);
        } else {
            ASSERT_EQ(QdFun::ent::Erase(gone, true), 1);
        }
        const CWallTouchMap touches = Touches(map, all, all);
        ASSERT_EQ(touches.GetCount(), 2);
        EXPECT_EQ(ListOf(touches, ids[0]), List({ids[1]}));
        EXPECT_EQ(ListOf(touches, ids[1]), List({ids[0]}));
    }
}

TEST_F(MapWallTest, WallsWithoutOperationObjectOrBoundaryAreLeftOut) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}});
    WallOp::UnRegistWallOp();
    CMapWall map;
    map.AddWalls(Ids({ids[0], AcDbObjectId()}), AcDbObjectIdArray());
    map.BuildMap(5.0);
    EXPECT_EQ(map.GetRecord(ids[0]), nullptr);
    EXPECT_EQ(Touches(map, Ids({ids[0]}), AcDbObjectIdArray()).GetCount(), 0);
    CMapWall empty;
    empty.BuildMap(5.0);
    empty.ExtendWalls(5.0);
    EXPECT_EQ(Touches(empty, Ids({ids[0]}), AcDbObjectIdArray()).GetCount(), 0);
}

// A taken record is answered as absent, as a key and as another wall, until the map is built
// again; the others are answered as before.
TEST_F(MapWallTest, ATakenRecordIsLeftOutUntilTheMapIsBuiltAgain) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, 1000, 0}}});
    const AcDbObjectIdArray all = Ids({ids[0], ids[1], ids[2]});
    CMapWall map;
    map.AddWalls(all, AcDbObjectIdArray());
    map.BuildMap(5.0);
    const CGeWallExtend* record = map.GetRecord(ids[1]);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(&map.TakeRecord(*record), record);
    EXPECT_EQ(map.GetRecord(ids[1]), nullptr);
    EXPECT_NE(map.GetRecord(ids[0]), nullptr);
    EXPECT_FALSE(map.ListsItsRecords(all));
    EXPECT_FALSE(map.ListsItsRecords(Ids({ids[0], AcDbObjectId(), ids[2]})));
    map.ExtendWalls(5.0);
    const AcDbObjectIdArray kept = Ids({ids[0], ids[2]});
    for (const CWallTouchMap& touches : {Touches(map, all, AcDbObjectIdArray()), Touches(map, kept, all)}) {
        ASSERT_EQ(touches.GetCount(), 2);
        EXPECT_EQ(ListOf(touches, ids[0]), List({ids[2]}));
        EXPECT_EQ(ListOf(touches, ids[2]), List({ids[0]}));
    }
    map.BuildMap(5.0);
    EXPECT_NE(map.GetRecord(ids[1]), nullptr);
    EXPECT_TRUE(map.ListsItsRecords(all));
    EXPECT_EQ(ListOf(Touches(map, all, AcDbObjectIdArray()), ids[0]), List({ids[1], ids[2]}));
}

// The walls with records, in the order the map made them, and nothing else: a wall added
// without a record, another order, a part or a wall twice lists something else.
TEST_F(MapWallTest, ListsItsRecordsOnlyForTheRecordedWallsInOrder) {
    const auto ids = Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}},
                            {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}},
                            {302, 200, 100, {0, 0, 0}, {0, 1000, 0}}});
    CMapWall map;
    map.AddWalls(Ids({ids[0], AcDbObjectId(), ids[1]}), Ids({ids[2]}));
    map.BuildMap(5.0);
    const struct {
        AcDbObjectIdArray ids;
        bool lists;
    } cases[] = {{Ids({ids[0], ids[1], ids[2]}), true},
                 {Ids({ids[0], AcDbObjectId(), ids[1], ids[2]}), false},
                 {Ids({ids[0], ids[2], ids[1]}), false},
                 {Ids({ids[0], ids[1]}), false},
                 {Ids({ids[0], ids[1], ids[2], ids[2]}), false},
                 {AcDbObjectIdArray(), false}};
    for (const auto& c : cases) EXPECT_EQ(map.ListsItsRecords(c.ids), c.lists) << c.ids.length();
}

}  // namespace
