// Joining centre lines that continue each other, and the near search by boxes.
#include "LineFixtures.h"

#include <boost/shared_ptr.hpp>

#include <utility>
#include <vector>

namespace {

// Checks how centre lines that continue one another are merged, and how near parts are found by
// their boxes. IsContinue is the rule for a pair, and JoinEntOfSametype is tried in its three
// forms: over a whole list, along the chain from one index, and for a separate line with possible
// partners. The forms differ in what they return, which ids they list and whether they change the
// input.
TEST(LineJoin, ThreeCollinearWallsBecomeOneLine) {
    // In any order and any running sense; a parallel line off the track and a crossing one stay.
    const auto lines = Borders({Seg(0, 0, 300, 0, 1), Seg(600, 0, 1000, 0, 2), Seg(600, 0.5, 300, 0.5, 3),
                                Seg(0, 10, 1000, 10, 4), Seg(500, -100, 500, 100, 5)});
    CArray<CGeBorder> joined;
    // Pieces 1, 3 and 2 cover 0..300, 300..600 and 600..1000, the middle one reversed and 0.5 off
    // the line, so five lines become three. The joined line keeps the direction and the id of the
    // first piece.
    ASSERT_EQ(Opr().JoinEntOfSametype(lines, joined), 3);
    EXPECT_TRUE(Runs(joined[0], 0, 0, 1000, 0));
    EXPECT_EQ(joined[0].GetAttachObj(), FakeId(1));
    EXPECT_TRUE(Runs(joined[1], 0, 10, 1000, 10));
    EXPECT_TRUE(Runs(joined[2], 500, -100, 500, 100));
}

TEST(LineJoin, ContinueRules) {
    const CGeBorder a = Seg(0, 0, 1000, 0);
    const struct {
        const char* what;
        CGeBorder b;
        bool continues;
    } cases[] = {
        {"end to end", Seg(1000, 0, 1500, 0), true},
        {"gap within the tolerance", Seg(1000.8, 0, 1500, 0), true},
        {"gap beyond it", Seg(1002, 0, 1500, 0), false},
        {"overlapping, reversed", Seg(1500, 0, 800, 0), true},
        {"bent by a degree", Seg(1000, 0, 1500, 8.7), false},
        {"an arc", Seg(1000, 0, 1500, 0, 0, 0.3), false},
    };
    // With a tolerance of 1.0 a gap of 0.8 passes and one of 2 does not. A rise of 8.7 over 500 is
    // about one degree, enough to break the line though the ends touch.
    for (const auto& c : cases) EXPECT_EQ(Opr().IsContinue(a, c.b, 1.0), c.continues) << c.what;

    // A bulge is the tangent of a quarter of the arc's angle: 90 degrees gives tan(22.5 degrees),
    // written as tan(pi / 8).
    const CGeBorder arc = Seg(500, 0, 0, 500, 0, std::tan(M_PI / 8));  // first quarter of r = 500
    EXPECT_TRUE(Opr().IsContinue(arc, Seg(0, 500, -500, 0, 0, std::tan(M_PI / 8)), 1.0));
    // This is the same second quarter run backwards, hence the negative bulge. Lines may run
    // either way, arcs must turn alike.
    EXPECT_FALSE(Opr().IsContinue(arc, Seg(-500, 0, 0, 500, 0, -std::tan(M_PI / 8)), 1.0));  // turns the other way
    CArray<CGeBorder> joined;
    Opr().JoinEntOfSametype(Borders({arc, Seg(0, 500, -500, 0, 0, std::tan(M_PI / 8))}), joined);
    ASSERT_EQ(joined.GetSize(), 1);
    EXPECT_TRUE(Runs(joined[0], 500, 0, -500, 0));
    // Two quarters make 180 degrees, and tan(45 degrees) is 1.
    EXPECT_NEAR(joined[0].GetBulge(), 1.0, 1e-9);
}

TEST(LineJoin, ChainFormTakesTheChainOutOfThePieces) {
    CArray<CGeBorder> pieces = Borders({Seg(0, 0, 300, 0, 1), Seg(0, 50, 300, 50, 2), Seg(300, 0, 700, 0, 3),
                                        Seg(700, 0, 900, 0, 4)});
    CGeBorder joined;
    AcDbObjectIdArray ids;
    // The answer counts the pieces added to the starting one, so it is 2, while ids lists all
    // three, the start included. The chain leaves the array, and index 0 then means the piece that
    // was left over.
    EXPECT_EQ(Opr().JoinEntOfSametype(pieces, 0, joined, ids), 2);
    EXPECT_TRUE(Runs(joined, 0, 0, 900, 0));
    EXPECT_EQ(ids, (AcDbObjectIdArray{FakeId(1), FakeId(3), FakeId(4)}));
    ASSERT_EQ(pieces.GetSize(), 1);
    EXPECT_EQ(pieces[0].GetAttachObj(), FakeId(2));

    // A piece that continues nothing stays, and its own id is listed.
    EXPECT_EQ(Opr().JoinEntOfSametype(pieces, 0, joined, ids), 0);
    EXPECT_EQ(ids, (AcDbObjectIdArray{FakeId(2)}));
    EXPECT_EQ(pieces.GetSize(), 1);
}

TEST(LineJoin, OwnLineWithPartners) {
    CGeBorder joined;
    AcDbObjectIdArray ids;
    // Here ids lists the partners only, without the line's own id. When nothing continues the
    // line, joined becomes null and ids is emptied, although both still held the result of the
    // call before.
    EXPECT_EQ(Opr().JoinEntOfSametype(Seg(0, 0, 300, 0, 1), Borders({Seg(0, 80, 300, 80, 2), Seg(300, 0, 600, 0, 3)}),
                                      joined, ids),
              1);
    EXPECT_TRUE(Runs(joined, 0, 0, 600, 0));
    EXPECT_EQ(ids, (AcDbObjectIdArray{FakeId(3)}));
    EXPECT_EQ(Opr().JoinEntOfSametype(Seg(0, 0, 300, 0, 1), Borders({Seg(0, 80, 300, 80, 2)}), joined, ids), 0);
    EXPECT_TRUE(joined.IsNull());
    EXPECT_TRUE(ids.isEmpty());
}

// The smallest map the near search fills.
template <typename V>
struct PairList {
    // Entries stay in the order they were added, so the test can look them up by part number.
    std::vector<std::pair<int, V>> items;
    void Add(const int& key, const V& value) { items.emplace_back(key, value); }
};

TEST(LineNear, EveryPartGetsAnEntryWithoutItself) {
    const auto parts = Borders({Seg(0, 0, 100, 0), Seg(100.5, 0, 200, 0), Seg(500, 500, 600, 500), CGeBorder()});
    PairList<AcArray<int>> near;
    Opr().GetBorderInPerhaps(parts, near, 1.0);
    // Even the null border gets an entry, an empty one. Parts 0 and 1 are 0.5 apart, within the
    // margin of 1.0, and name each other.
    ASSERT_EQ(near.items.size(), 4u);
    EXPECT_EQ(near.items[0].second, (AcArray<int>{1}));
    EXPECT_EQ(near.items[1].second, (AcArray<int>{0}));
    EXPECT_TRUE(near.items[2].second.isEmpty());
    EXPECT_TRUE(near.items[3].second.isEmpty());
    EXPECT_EQ(near.items[3].first, 3);
}

}  // namespace
