// The contact search against brute force on random layouts, and its other forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "kernel/NQPubFun.h"

namespace {

// Collects what the search reports through Add, in call order. The value type comes first so that
// the key can default to an object id; the search by points uses int keys instead.
template <typename V, typename K = AcDbObjectId>
struct PairList {
    std::vector<std::pair<K, V>> items;
    void Add(const K& key, const V& value) { items.emplace_back(key, value); }
};

struct Rect {
    double x1, y1, x2, y2;
};

class Contact : public ::testing::Test {
protected:
    // Hands the entity over to the database and closes it, so that the search can open it by id.
    AcDbObjectId Add(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db.appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    AcDbObjectId AddRect(const Rect& r) {
        auto* pl = new AcDbPolyline();
        const AcGePoint2d corners[] = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}};
        for (unsigned i = 0; i < 4; ++i) pl->addVertexAt(i, corners[i]);
        pl->setClosed(true);
        return Add(pl);
    }
    AcDbDatabase db;
};

// Exact contact of axis-aligned rectangles, computed on its own.
bool Touch(const Rect& key, const Rect& c, double t) {
    // The gap on an axis is 0 where the ranges overlap. With t = 5, a rectangle 5 to the right at
    // the same height is in contact, while one 5 to the right and 5 above is about 7.07 away and
    // is not. The small allowance absorbs rounding in hypot.
    if (t >= 0) {
        const double dx = std::max({0.0, c.x1 - key.x2, key.x1 - c.x2});
        const double dy = std::max({0.0, c.y1 - key.y2, key.y1 - c.y2});
        return std::hypot(dx, dy) <= t + 1e-9;
    }
    // A negative t shrinks the key on each side: with t = -5, a span of 0 to 20 becomes 5 to 15. A
    // key shrunk to nothing touches nothing, and meeting the edge of the shrunk key still counts.
    const Rect s{key.x1 - t, key.y1 - t, key.x2 + t, key.y2 + t};
    return s.x1 < s.x2 && s.y1 < s.y2 && s.x1 <= c.x2 && c.x1 <= s.x2 && s.y1 <= c.y2 && c.y1 <= s.y2;
}

TEST_F(Contact, RandomLayoutsMatchBruteForce) {
    // The fixed seed keeps the layout the same from run to run, so a failing key can be looked at
    // again.
    std::mt19937 rng(7);
    // Coordinates on a 5-unit grid so that exact touches and gaps of exactly 5 occur.
    std::uniform_int_distribution<int> pos(0, 120), size(4, 30);
    std::vector<Rect> rects;
    AcDbObjectIdArray ids;
    for (int i = 0; i < 300; ++i) {
        const double x = pos(rng) * 5.0, y = pos(rng) * 5.0;
        rects.push_back({x, y, x + size(rng) * 5.0, y + size(rng) * 5.0});
        ids.append(AddRect(rects.back()));
    }
    const AcDbObjectIdArray keys(ids);
    for (const double t : {5.0, 0.0, -5.0}) {
        SCOPED_TRACE(t);
        PairList<boost::shared_ptr<AcDbObjectIdArray>> map;
        // This form uses the one list both as keys and as candidates, so a key must be left out of
        // its own result.
        NQPubFun::GetObjIn(ids, map, t);
        ASSERT_EQ(map.items.size(), rects.size());
        int contacts = 0;
        for (size_t k = 0; k < rects.size(); ++k) {
            AcDbObjectIdArray expected;
            for (size_t c = 0; c < rects.size(); ++c)
                if (c != k && Touch(rects[k], rects[c], t)) expected.append(ids[static_cast<int>(c)]);
            EXPECT_EQ(map.items[k].first, ids[static_cast<int>(k)]);
            // The arrays are compared element by element, so contacts must also come in the order
            // of the candidate list.
            EXPECT_EQ(*map.items[k].second, expected) << "key " << k;
            contacts += expected.length();
        }
        // That is more than one contact per key on average for each t. Without this check, a
        // layout with empty lists everywhere would pass too.
        EXPECT_GT(contacts, 300);  // the layout is dense enough to matter
    }
}

TEST_F(Contact, ListsHoldNoRepeatsAndInvalidKeysGetEmptyLists) {
    const AcDbObjectId a = AddRect({0, 0, 100, 100}), b = AddRect({50, 50, 150, 150});
    const AcDbObjectId erased = AddRect({0, 0, 10, 10});
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), AcDb::eOk);
    obj->erase();
    obj->close();

    PairList<boost::shared_ptr<AcDbObjectIdArray>> map;
    // Candidate b is given twice but listed once, a is dropped as its own key, and the erased
    // rectangle is dropped although it lies inside a. The erased and the null key keep their
    // places in the map, so entries still line up with the keys.
    NQPubFun::GetObjIn({a, erased, AcDbObjectId()}, {b, a, b, erased}, map, 0.0);
    ASSERT_EQ(map.items.size(), 3u);
    EXPECT_EQ(*map.items[0].second, (AcDbObjectIdArray{b}));
    EXPECT_TRUE(map.items[1].second->isEmpty());
    EXPECT_TRUE(map.items[2].second->isEmpty());
}

TEST_F(Contact, BoxPointAndOutlineForms) {
    const AcDbObjectId inside = AddRect({10, 10, 20, 20}), crossing = AddRect({90, 40, 120, 60});
    const AcDbObjectId meetsEdge = AddRect({100, 0, 130, 20}), line = Add(new AcDbLine({-50, 50, 0}, {50, 50, 0}));
    const AcDbObjectId far = AddRect({500, 500, 510, 510});
    const AcDbObjectIdArray all{inside, crossing, meetsEdge, line, far};

    AcDbPolyline box;
    const AcGePoint2d corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (unsigned i = 0; i < 4; ++i) box.addVertexAt(i, corners[i]);
    box.setClosed(true);
    AcDbObjectIdArray found;
    // Here meetsEdge shares the line x = 100 with the box and is left out, whereas in the search
    // by keys a bare touch counts at 0.0. The line is found because it crosses the left side.
    NQPubFun::GetObjIn(box, all, found, 0.0);
    EXPECT_EQ(found, (AcDbObjectIdArray{inside, crossing, line}));

    // The point is exactly 5 from the side at x = 20, so the limit itself counts. The three ids
    // from the previous search must be gone from found.
    NQPubFun::GetObjInByPoint(AcGePoint3d(25, 15, 0), 5.0, all, found);
    EXPECT_EQ(found, (AcDbObjectIdArray{inside}));
    PairList<AcArray<int>*, int> near;
    NQPubFun::GetObjInByPoint({AcGePoint3d(0, 52, 0), AcGePoint3d(300, 300, 0)}, 1.0, all, near, 1.0);
    ASSERT_EQ(near.items.size(), 2u);
    // The values are positions in the candidate list, and 3 is the line. It runs at y = 50, 2
    // below the point, which is more than either 1.0 argument covers alone.
    EXPECT_EQ(*near.items[0].second, (AcArray<int>{3}));
    EXPECT_TRUE(near.items[1].second->isEmpty());
    // The lists come as raw pointers that now belong to the caller.
    for (auto& [index, list] : near.items) delete list;

    PairList<AcDbPolyline*> outlines;
    NQPubFun::GetObjIn({inside, crossing}, all, outlines, 80.0);
    // Entries are per candidate here, not per key. The two keys are about 73 apart and so appear
    // as each other's candidates; far is out of reach of both.
    ASSERT_EQ(outlines.items.size(), 4u);  // every candidate near some key, once
    EXPECT_EQ(outlines.items[0].first, inside);
    EXPECT_EQ(outlines.items[0].second->numVerts(), 4u);
    for (auto& [id, pl] : outlines.items) delete pl;
}

}  // namespace
