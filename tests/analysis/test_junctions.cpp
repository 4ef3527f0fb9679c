// Junctions end to end: walls built in a drawing, analysed as one group, and their sides,
// corners and closed flags read back from the entities.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <boost/make_shared.hpp>

#include "JunctionTest.h"
#include "WallTestUtil.h"
#include "base/CTiming.h"
#include "dbaccess/QdFun.h"
#include "host/AcDbDatabase.h"
#include "records/WallComnBG.h"
#include "records/WallComnLine.h"

namespace {

using anatest::JunctionTest;
using anatest::Plain;
using anatest::W;
using cvt::WallExpect;
using cvt::WallIs;
using P = AcGePoint3d;

struct EndState {
    CGeBorder left, right;
    AcGePoint3d cornerBegin, cornerEnd;
    int beginClose, endClose;
};

EndState StateOf(const AcDbObjectId& id) {
    return anatest::Read<EndState>(id, [](const CQdAcTrimableEnt& e) {
        return EndState{e.GetLeftBorder(),  e.GetRightBorder(), e.GetCornerBegin(),
                        e.GetCornerEnd(),   e.IsBeginClose(),   e.IsEndClose()};
    });
}

bool Same(const P& a, const P& b, double tol = 1e-6) { return a.distanceTo(b) <= tol; }

// The whole group analysed through a map of its walls, the records of current taken from it.
void AnalyseThroughMap(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& current) {
    CMapWall map;
    map.AddWalls(ids, AcDbObjectIdArray());
    map.BuildMap(5.0);
    CWallTouchMap touch;
    map.GetTouchWalls(ids, ids, touch);
    CWallAnalyse().DoAnalyse(ids, AcDbObjectIdArray(), touch, map, current, CWallAnalyse::kTakeRecords);
}

// A record taken from the map holds its wall's elevations as the wall has them when the analysis
// takes it: those the map read while nothing was written since, those read again after a write,
// here one raising a wall of the corner after the map was built.
TEST_F(JunctionTest, ATakenRecordHoldsItsWallsElevationsAsTheyAreWhenTaken) {
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised);
        const auto ids = Build({W(0, 0, 2000, 0), W(2000, 0, 2000, 2000), {501, 800, 400, {0, 0, 0}, {0, 2000, 0}}});
        CMapWall map;
        map.AddWalls(ids, AcDbObjectIdArray());
        map.BuildMap(5.0);
        CWallTouchMap touch;
        map.GetTouchWalls(ids, ids, touch);
        if (raised) {
            ASSERT_EQ(WallComn::SetBG(ids[1], 0, 500, 600, 3500, 3600), 1);
        }
        EXPECT_EQ(map.Unchanged(), !raised);
        CWallAnalyse().DoAnalyse(ids, AcDbObjectIdArray(), touch, map, ids, CWallAnalyse::kTakeRecords);
        for (std::uint32_t place = 0; place < 3; ++place) {
            SCOPED_TRACE(place);
            ASSERT_TRUE(map.IsTaken(place));
            const CGeWall& record = map.RecordAt(place);
            double bb = -1, be = -1, tb = -1, te = -1;
            ASSERT_EQ(WallComn::GetBG(ids[static_cast<int>(place)], bb, be, tb, te), 1);
            EXPECT_EQ(std::vector<double>({record.bottomBegin, record.bottomEnd, record.topBegin, record.topEnd}),
                      std::vector<double>({bb, be, tb, te}));
        }
        EXPECT_EQ(map.RecordAt(1).topEnd, raised ? 3600.0 : map.RecordAt(0).topEnd);
    }
}

TEST_F(JunctionTest, StraightLTAndX) {
    const auto ids = BuildAndAnalyse({W(0, 0, 2000, 0), W(2000, 0, 2000, 2000),                 // L
                                      W(0, 5000, 3000, 5000), W(1500, 5000, 1500, 7000),         // T
                                      W(5000, 1000, 8000, 1000), W(6500, -500, 6500, 2500)});    // X
    EXPECT_TRUE(WallIs(ids[0], {{P(0, 100, 0), P(1900, 100, 0)}, {P(0, -100, 0), P(2100, -100, 0)}, P(0, 0, 0),
                                P(2000, 0, 0), 1, 0}));
    EXPECT_TRUE(WallIs(ids[1], {{P(1900, 100, 0), P(1900, 2000, 0)}, {P(2100, -100, 0), P(2100, 2000, 0)},
                                P(2000, 0, 0), P(2000, 2000, 0), 0, 1}));
    EXPECT_TRUE(WallIs(ids[2], Plain(0, 5000, 3000, 5000)));
    EXPECT_TRUE(WallIs(ids[3], {{P(1400, 5100, 0), P(1400, 7000, 0)}, {P(1600, 5100, 0), P(1600, 7000, 0)},
                                P(1500, 5100, 0), P(1500, 7000, 0), 0, 1}));
    EXPECT_TRUE(WallIs(ids[4], Plain(5000, 1000, 8000, 1000)));  // walls that cross are left alone
    EXPECT_TRUE(WallIs(ids[5], Plain(6500, -500, 6500, 2500)));
    CTiming::Sum sum;
    EXPECT_TRUE(CTiming::GetSum(L"CWallAnalyse::DoAnalyse", sum));
    EXPECT_TRUE(CTiming::GetSum(L"CInsectRule::GroupByBG", sum));
}

TEST_F(JunctionTest, CrossOfFourPiecesKeepsTheThroughPairAndButtsTheOthersOnItsFaces) {
    const auto ids = BuildAndAnalyse(
        {W(1500, 1000, 0, 1000), W(1500, 1000, 1500, 2500), W(1500, 1000, 3000, 1000), W(1500, 1000, 1500, -500)});
    EXPECT_TRUE(WallIs(ids[0], Plain(1500, 1000, 0, 1000)));
    EXPECT_TRUE(WallIs(ids[2], Plain(1500, 1000, 3000, 1000)));
    // The open ends' corners lie on the through walls' faces, so the outlines stay outside them.
    EXPECT_TRUE(WallIs(ids[1], {{P(1400, 1100, 0), P(1400, 2500, 0)}, {P(1600, 1100, 0), P(1600, 2500, 0)},
                                P(1500, 1100, 0), P(1500, 2500, 0), 0, 1}));
    EXPECT_TRUE(WallIs(ids[3], {{P(1600, 900, 0), P(1600, -500, 0)}, {P(1400, 900, 0), P(1400, -500, 0)},
                                P(1500, 900, 0), P(1500, -500, 0), 0, 1}));
}

TEST_F(JunctionTest, CrossKeepsThePairJoinedEndToEndThroughElseTheWiderPair) {
    // A horizontal pair of width 200 joined at the node and a vertical pair whose ends may stand
    // apart by twice off.
    const struct {
        double off, verticalWidth;
        bool horizontalThrough;
    } cases[] = {{0, 200, true}, {0, 300, false}, {0.5, 300, true}, {0.5, 200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "off " << c.off << " width " << c.verticalWidth);
        const double w = c.verticalWidth;
        const auto ids = BuildAndAnalyse({W(1500, 1000, 0, 1000), W(1500, 1000 + c.off, 1500, 2500, 0, 305, w),
                                          W(1500, 1000, 3000, 1000), W(1500, 1000 - c.off, 1500, -500, 0, 305, w)});
        const cvt::WallExpect plain[4] = {Plain(1500, 1000, 0, 1000), Plain(1500, 1000 + c.off, 1500, 2500, w),
                                          Plain(1500, 1000, 3000, 1000), Plain(1500, 1000 - c.off, 1500, -500, w)};
        for (int k = 0; k < 4; ++k) {
            const bool through = (k % 2 == 0) == c.horizontalThrough;
            SCOPED_TRACE(k);
            if (through)
                EXPECT_TRUE(WallIs(ids[k], plain[k]));
            else
                EXPECT_EQ(StateOf(ids[k]).beginClose, 0);  // cut at the through pair's face
        }
    }
}

TEST_F(JunctionTest, RunWithABranch) {
    // Equal run walls: cut at the branch's centre line, the branch at the run's face, all three
    // ends stay closed.
    const auto equal = BuildAndAnalyse({W(0, 0, 1500, 0), W(1500, 0, 3000, 0), W(1500, 0, 1500, 2000)});
    EXPECT_TRUE(WallIs(equal[0], Plain(0, 0, 1500, 0)));
    EXPECT_TRUE(WallIs(equal[1], Plain(1500, 0, 3000, 0)));
    EXPECT_TRUE(WallIs(equal[2], {{P(1400, 100, 0), P(1400, 2000, 0)}, {P(1600, 100, 0), P(1600, 2000, 0)},
                                  P(1500, 100, 0), P(1500, 2000, 0), 1, 1}));
    // A wider run wall leads: it is mitred with the branch and the thinner one butts the branch.
    const auto ranked =
        BuildAndAnalyse({W(0, 5000, 1500, 5000, 0, 305, 240), W(1500, 5000, 3000, 5000), W(1500, 5000, 1500, 7000)});
    EXPECT_TRUE(WallIs(ranked[0], {{P(0, 5120, 0), P(1400, 5120, 0)}, {P(0, 4880, 0), P(1600, 4880, 0)},
                                   P(0, 5000, 0), P(1500, 5000, 0), 1, 0}));
    EXPECT_TRUE(WallIs(ranked[2], {{P(1400, 5120, 0), P(1400, 7000, 0)}, {P(1600, 4880, 0), P(1600, 7000, 0)},
                                   P(1500, 5000, 0), P(1500, 7000, 0), 0, 1}));
    EXPECT_TRUE(WallIs(ranked[1], {{P(1600, 5100, 0), P(1600 + 1400, 5100, 0)}, {P(1600, 4900, 0), P(3000, 4900, 0)},
                                   P(1600, 5000, 0), P(3000, 5000, 0), 0, 1}));
}

TEST_F(JunctionTest, JogAndOffsetArms) {
    const auto jog = BuildAndAnalyse({W(0, 0, 1500, 0), W(1500, 0, 1500, 150), W(1500, 150, 3000, 150)});
    EXPECT_TRUE(WallIs(jog[0], {{P(0, 100, 0), P(1400, 100, 0)}, {P(0, -100, 0), P(1600, -100, 0)}, P(0, 0, 0),
                                P(1500, 0, 0), 1, 0}));
    EXPECT_TRUE(WallIs(jog[1], {{P(1400, 100, 0), P(1400, 250, 0)}, {P(1600, -100, 0), P(1600, 50, 0)},
                                P(1500, 0, 0), P(1500, 150, 0), 0, 0}));
    EXPECT_TRUE(WallIs(jog[2], {{P(1400, 250, 0), P(3000, 250, 0)}, {P(1600, 50, 0), P(3000, 50, 0)},
                                P(1500, 150, 0), P(3000, 150, 0), 0, 1}));

    const auto arms = BuildAndAnalyse({W(0, 5000, 3000, 5000), W(1200, 7000, 1200, 5000), W(1800, 5000, 1800, 3000)});
    EXPECT_TRUE(WallIs(arms[0], Plain(0, 5000, 3000, 5000)));
    EXPECT_TRUE(WallIs(arms[1], {{P(1300, 7000, 0), P(1300, 5100, 0)}, {P(1100, 7000, 0), P(1100, 5100, 0)},
                                 P(1200, 7000, 0), P(1200, 5100, 0), 1, 0}));
    EXPECT_TRUE(WallIs(arms[2], {{P(1900, 4900, 0), P(1900, 3000, 0)}, {P(1700, 4900, 0), P(1700, 3000, 0)},
                                 P(1800, 4900, 0), P(1800, 3000, 0), 0, 1}));
}

TEST_F(JunctionTest, WallsThatNearlyMeet) {
    const auto ids = BuildAndAnalyse({W(0, 0, 1200, 0), W(1200, 5, 1200, 1500),           // caps cross: an L
                                      W(5000, 0, 6200, 0), W(6200, 105, 6200, 1500),       // 5 apart: no junction
                                      W(0, 3000, 1505, 3000), W(1500, 3000, 3000, 3000),   // overlap 5: a continuation
                                      W(0, 4000, 1515, 4000), W(1500, 4000, 3000, 4000)});  // overlap 15: none
    // The corner pulls the second centre line onto the first's end.
    EXPECT_TRUE(WallIs(ids[1], {{P(1100, 100, 0), P(1100, 1500, 0)}, {P(1300, -100, 0), P(1300, 1500, 0)},
                                P(1200, 0, 0), P(1200, 1500, 0), 0, 1}));
    EXPECT_TRUE(Same(anatest::CentreOf(ids[1]).GetPointBegin(), P(1200, 0, 0)));
    EXPECT_TRUE(WallIs(ids[2], Plain(5000, 0, 6200, 0)));
    EXPECT_TRUE(WallIs(ids[3], Plain(6200, 105, 6200, 1500)));
    for (int i : {4, 5, 6, 7}) {
        const auto& row = i < 6 ? (i == 4 ? Plain(0, 3000, 1505, 3000) : Plain(1500, 3000, 3000, 3000))
                                : (i == 6 ? Plain(0, 4000, 1515, 4000) : Plain(1500, 4000, 3000, 4000));
        EXPECT_TRUE(WallIs(ids[i], row)) << "wall " << i;
    }
}

TEST_F(JunctionTest, ArcButtsAgainstAStraightWallOnItsFace) {
    const auto ids = BuildAndAnalyse({W(0, 0, 3000, 0), W(1500, 0, 2500, 1800, 0.4)});
    EXPECT_TRUE(WallIs(ids[0], Plain(0, 0, 3000, 0)));
    const EndState arc = StateOf(ids[1]);
    EXPECT_NEAR(arc.left.GetPointBegin().y, 100, 1e-6);
    EXPECT_NEAR(arc.right.GetPointBegin().y, 100, 1e-6);
    EXPECT_NEAR(arc.left.GetBulge(), 0.4, 0.05);  // still an arc, only shortened
    EXPECT_EQ(arc.beginClose, 0);
    EXPECT_EQ(arc.endClose, 1);
    const P mid = arc.left.GetPointBegin() + (arc.right.GetPointBegin() - arc.left.GetPointBegin()) * 0.5;
    EXPECT_TRUE(Same(arc.cornerBegin, mid));
    EXPECT_TRUE(Same(anatest::CentreOf(ids[1]).GetPointBegin(), P(1500, 0, 0)));
}

TEST_F(JunctionTest, ArcsAreMitred) {
    const auto ids = BuildAndAnalyse({W(0, 0, 2000, 0), W(2000, 0, 3000, 1800, 0.3),          // arc and straight
                                      W(0, 5000, 2000, 5000, 0.3), W(2000, 5000, 2000, 7000, 0.3)});  // two arcs
    for (int first : {0, 2}) {
        const EndState a = StateOf(ids[first]), b = StateOf(ids[first + 1]);
        SCOPED_TRACE(first);
        EXPECT_TRUE(Same(a.left.GetPointEnd(), b.left.GetPointBegin()));    // inner side meets inner side
        EXPECT_TRUE(Same(a.right.GetPointEnd(), b.right.GetPointBegin()));  // outer meets outer
        EXPECT_EQ(a.endClose, 0);
        EXPECT_EQ(b.beginClose, 0);
        EXPECT_TRUE(Same(a.cornerEnd, b.cornerBegin));
        EXPECT_EQ(a.beginClose, 1);
        EXPECT_EQ(b.endClose, 1);
    }
}

TEST_F(JunctionTest, ThreeAndFiveWallsAtOneNodeAreMitredPairByPair) {
    for (int count : {3, 5}) {
        std::vector<cvt::WallRow> rows;
        for (int k = 0; k < count; ++k) {
            const double a = 0.3 + k * 2 * 3.141592653589793 / count;
            rows.push_back(W(1500 * count, 1000, 1500 * count + 1500 * std::cos(a), 1000 + 1500 * std::sin(a)));
        }
        const auto ids = BuildAndAnalyse(rows);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(testing::Message() << count << " walls, wall " << k);
            const EndState w = StateOf(ids[k]), next = StateOf(ids[(k + 1) % count]);
            EXPECT_EQ(w.beginClose, 0);
            EXPECT_TRUE(Same(w.cornerBegin, P(1500 * count, 1000, 0)));
            // Counterclockwise neighbours: this wall's left side meets the next one's right side.
            EXPECT_TRUE(Same(w.left.GetPointBegin(), next.right.GetPointBegin(), 1e-6));
        }
    }
}

TEST_F(JunctionTest, ACrossWithArcsKeepsTheCentreLinesMeetingAtItsNodeInEveryBit) {
    // Four walls beginning at one node, two of them arcs, so that the node is mitred pair by pair:
    // their centre lines meet where they begin, so none of them moves.
    const std::vector<cvt::WallRow> rows = {W(1500, 1000, 3000, 1000), W(1500, 1000, 1500, 2500, 0.1),
                                            W(1500, 1000, 0, 1000, -0.1), W(1500, 1000, 1500, -500)};
    const auto ids = BuildAndAnalyse(rows);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "wall " << k);
        const cvt::WallRow& row = rows[static_cast<size_t>(k)];
        const CGeBorder centre = anatest::CentreOf(ids[k]);
        for (const auto& [got, built] :
             {std::pair{centre.GetPointBegin(), row.begin}, std::pair{centre.GetPointEnd(), row.end}}) {
            EXPECT_EQ(bits(got.x), bits(built.x));
            EXPECT_EQ(bits(got.y), bits(built.y));
        }
        EXPECT_EQ(bits(centre.GetBulge()), bits(row.bulge));
        const EndState w = StateOf(ids[k]), next = StateOf(ids[(k + 1) % 4]);
        EXPECT_EQ(w.beginClose, 0);
        EXPECT_TRUE(Same(w.cornerBegin, P(1500, 1000, 0)));
        EXPECT_TRUE(Same(w.left.GetPointBegin(), next.right.GetPointBegin()));
    }
}

TEST_F(JunctionTest, WallsStoppingShortOfANodeRunTheirCentreLinesToIt) {
    // Three walls stopping 3 short of their node: each centre line is run by both pairs it takes
    // part in, and the entity keeps the last move and the corner.
    std::vector<cvt::WallRow> rows;
    for (int k = 0; k < 3; ++k) {
        const double a = 0.3 + k * 2 * 3.141592653589793 / 3, c = std::cos(a), s = std::sin(a);
        rows.push_back(W(4500 + 3 * c, 1000 + 3 * s, 4500 + 1500 * c, 1000 + 1500 * s));
    }
    const auto ids = BuildAndAnalyse(rows);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "wall " << k);
        const CGeBorder centre = anatest::CentreOf(ids[k]);
        EXPECT_TRUE(Same(centre.GetPointBegin(), P(4500, 1000, 0)));
        EXPECT_TRUE(Same(centre.GetPointEnd(), rows[static_cast<size_t>(k)].end));
        EXPECT_TRUE(Same(StateOf(ids[k]).cornerBegin, P(4500, 1000, 0)));
    }
}

TEST_F(JunctionTest, ConcreteRunsThroughMasonry) {
    const auto ids = BuildAndAnalyse({W(0, 0, 2000, 0, 0, 302), W(2000, 0, 2000, 2000, 0, 305)});
    EXPECT_TRUE(WallIs(ids[0], {{P(0, 100, 0), P(2100, 100, 0)}, {P(0, -100, 0), P(2100, -100, 0)}, P(0, 0, 0),
                                P(2000, 0, 0), 1, 1}));
    EXPECT_TRUE(WallIs(ids[1], {{P(1900, 100, 0), P(1900, 2000, 0)}, {P(2100, 100, 0), P(2100, 2000, 0)},
                                P(2000, 100, 0), P(2000, 2000, 0), 0, 1}));
    // A single concrete wall with no masonry partner leaves its node as it was.
    const auto alone = BuildAndAnalyse({W(0, 5000, 2000, 5000, 0, 302), W(2000, 5000, 2000, 7000, 0, 307)});
    EXPECT_TRUE(WallIs(alone[0], Plain(0, 5000, 2000, 5000)));
    EXPECT_TRUE(WallIs(alone[1], Plain(2000, 5000, 2000, 7000)));
}

TEST_F(JunctionTest, WallsOfTwoStoreysDoNotMeet) {
    auto lower = W(0, 0, 2000, 0), upper = W(2000, 0, 2000, 2000);
    lower.own = cvt::OwnElevations{0, 0, 3000, 3000};
    upper.own = cvt::OwnElevations{3000, 3000, 6000, 6000};
    const auto ids = BuildAndAnalyse({lower, upper});
    EXPECT_TRUE(WallIs(ids[0], Plain(0, 0, 2000, 0)));
    EXPECT_TRUE(WallIs(ids[1], Plain(2000, 0, 2000, 2000)));
}

TEST_F(JunctionTest, InclinedWallIsMitredInPlan) {
    const auto ids = Build({W(0, 0, 2000, 0), W(2000, 0, 2000, 2000)});
    ASSERT_TRUE(WallComn::SetXQiang(ids[0], 0.2, 0.0, 200.0, 1));
    Analyse(ids);
    EXPECT_TRUE(WallIs(ids[0], {{P(0, 100, 0), P(1900, 100, 0)}, {P(0, -100, 0), P(2100, -100, 0)}, P(0, 0, 0),
                                P(2000, 0, 0), 1, 0}));
    EXPECT_TRUE(WallIs(ids[1], {{P(1900, 100, 0), P(1900, 2000, 0)}, {P(2100, -100, 0), P(2100, 2000, 0)},
                                P(2000, 0, 0), P(2000, 2000, 0), 0, 1}));
}

// Records taken from the map give every bit the records read again give, elevations
// and lean included: storeys apart, an inclined wall, arcs and an eccentric wall.
TEST_F(JunctionTest, RecordsTakenFromTheMapGiveTheSameOutlines) {
    auto lower = W(0, 0, 2000, 0), upper = W(2000, 0, 2000, 2000);
    lower.own = cvt::OwnElevations{0, 0, 3000, 3000};
    upper.own = cvt::OwnElevations{3000, 3000, 6000, 6000};
    auto eccentric = W(5500, 0, 5500, 2500, 0, 304, 120);
    eccentric.leftWidth = 36;
    const auto ids = Build({lower, upper, W(0, 4000, 2000, 4000), W(2000, 4000, 2000, 6000),
                            W(1000, 4000, 1000, 6000, 0.3), W(4000, 0, 7000, 0, 0.2, 302, 200), eccentric,
                            W(7000, 0, 7000, 2000, -0.1)});
    ASSERT_TRUE(WallComn::SetXQiang(ids[2], 0.2, 0.0, 200.0, 1));
    const auto bits = [&ids] {
        std::vector<double> all;
        const auto add = [&all](const CGeBorder& b) {
            for (const P& p : {b.GetPointBegin(), b.GetPointEnd()}) all.insert(all.end(), {p.x, p.y, p.z});
            all.push_back(b.GetBulge());
        };
        for (const AcDbObjectId& id : ids) {
            const EndState w = StateOf(id);
            add(w.left);
            add(w.right);
            all.insert(all.end(), {w.cornerBegin.x, w.cornerBegin.y, w.cornerEnd.x, w.cornerEnd.y,
                                   double(w.beginClose), double(w.endClose)});
            anatest::Read<int, CQdAcWall>(id, [&](const CQdAcWall& e) {
                CGeBorder first, second;
                e.GetBordersForLean(first, second);
                add(first);
                add(second);
                all.insert(all.end(), {e.GetLeanAngBegin(), e.GetLeanAngEnd()});
                return 0;
            });
        }
        return all;
    };
    const std::vector<double> untrimmed = bits();
    db()->beginCommandMark();
    Analyse(ids);
    db()->endCommandMark();
    const std::vector<double> plain = bits();
    db()->undoLastMark();
    ASSERT_EQ(bits(), untrimmed);
    ASSERT_NE(plain, untrimmed);
    db()->beginCommandMark();
    AnalyseThroughMap(ids, ids);
    db()->endCommandMark();
    EXPECT_EQ(bits(), plain);
}

// An analysis with a whole map finds the walls of touch lists the map did not give, here every
// other list copied, by their ids, beside those of its own lists, and trims every bit as it does
// through the map's own lists alone; either way it takes every record.
TEST_F(JunctionTest, ListsCopiedFromTheMapsTrimAsItsOwn) {
    const auto ids = Build({W(0, 0, 2000, 0), W(2000, 0, 2000, 2000), W(0, 0, 0, 2000), W(1000, 0, 1000, 2000),
                            W(0, 2000, 2000, 2000)});
    const auto bits = [&ids] {
        std::vector<double> all;
        for (const AcDbObjectId& id : ids) {
            const EndState w = StateOf(id);
            for (const CGeBorder& b : {w.left, w.right})
                for (const P& p : {b.GetPointBegin(), b.GetPointEnd()}) all.insert(all.end(), {p.x, p.y, b.GetBulge()});
            all.insert(all.end(), {w.cornerBegin.x, w.cornerBegin.y, w.cornerEnd.x, w.cornerEnd.y,
                                   double(w.beginClose), double(w.endClose)});
        }
        return all;
    };
    const auto trimmed = [&](bool copyLists) {
        CMapWall map;
        map.AddWalls(ids, AcDbObjectIdArray());
        map.BuildMap(5.0);
        CWallTouchMap touch;
        map.GetTouchWalls(ids, ids, touch);
        for (int i = 1; copyLists && i < touch.GetCount(); i += 2)
            touch.SetValueAt(i, boost::make_shared<AcDbObjectIdArray>(*touch.GetValueAt(i)));
        db()->beginCommandMark();
        CWallAnalyse().DoAnalyse(ids, AcDbObjectIdArray(), touch, map, ids, CWallAnalyse::kTakeRecords);
        db()->endCommandMark();
        // Through the map's own lists alone no wall was looked up by its id until now.
        for (const AcDbObjectId& id : ids) EXPECT_EQ(map.GetRecord(id), nullptr);
        const std::vector<double> after = bits();
        db()->undoLastMark();
        return after;
    };
    const std::vector<double> own = trimmed(false);
    EXPECT_NE(own, bits());
    EXPECT_EQ(trimmed(true), own);
}

// An analysis with a map takes the record of each wall of current that it makes: not that of a wall
// erased after the touch lists were made, whose record is null, nor those of walls outside
// current, which it reads from the drawing.
TEST_F(JunctionTest, AnAnalysisTakesTheMapsRecordsItMakes) {
    const auto ids = Build({W(0, 0, 2000, 0), W(2000, 0, 2000, 2000), W(0, 0, 0, 2000), W(0, 2000, 2000, 2000)});
    CMapWall map;
    map.AddWalls(ids, AcDbObjectIdArray());
    map.BuildMap(5.0);
    CWallTouchMap touch;
    map.GetTouchWalls(ids, ids, touch);
    QdFun::ent::Erase(ids[3], true);
    CWallAnalyse().DoAnalyse(ids, AcDbObjectIdArray(), touch, map, AcDbObjectIdArray{ids[0], ids[1], ids[3]},
                             CWallAnalyse::kTakeRecords);
    EXPECT_EQ(map.GetRecord(ids[0]), nullptr);
    EXPECT_EQ(map.GetRecord(ids[1]), nullptr);
    EXPECT_NE(map.GetRecord(ids[2]), nullptr);
    EXPECT_NE(map.GetRecord(ids[3]), nullptr);
    EXPECT_TRUE(WallIs(ids[0], {{P(100, 100, 0), P(1900, 100, 0)}, {P(-100, -100, 0), P(2100, -100, 0)}, P(0, 0, 0),
                                P(2000, 0, 0), 0, 0}));
    EXPECT_TRUE(WallIs(ids[1], {{P(1900, 100, 0), P(1900, 2000, 0)}, {P(2100, -100, 0), P(2100, 2000, 0)},
                                P(2000, 0, 0), P(2000, 2000, 0), 0, 1}));
}

// More records than one block of the analysis holds, half taken from the map and half
// read from the drawing: every corner is solved as a lone corner is.
TEST_F(JunctionTest, ManyCornersAreEachSolvedWhereverTheirRecordsCameFrom) {
    constexpr int kCorners = 300;  // the walls read from the drawing fill more than one block
    std::vector<cvt::WallRow> rows;
    for (int k = 0; k < kCorners; ++k) {
        const double x = 5000.0 * k;
        rows.push_back(W(x, 0, x + 2000, 0));
        rows.push_back(W(x + 2000, 0, x + 2000, 2000));
    }
    const auto ids = Build(rows);
    AcDbObjectIdArray fromMap;
    for (int i = 0; i < ids.length(); i += 2) fromMap.append(ids[i]);
    AnalyseThroughMap(ids, fromMap);
    for (int k = 0; k < kCorners; ++k) {
        const double x = 5000.0 * k;
        EXPECT_TRUE(WallIs(ids[2 * k], {{P(x, 100, 0), P(x + 1900, 100, 0)}, {P(x, -100, 0), P(x + 2100, -100, 0)},
                                        P(x, 0, 0), P(x + 2000, 0, 0), 1, 0})) << k;
        EXPECT_TRUE(WallIs(ids[2 * k + 1], {{P(x + 1900, 100, 0), P(x + 1900, 2000, 0)},
                                            {P(x + 2100, -100, 0), P(x + 2100, 2000, 0)}, P(x + 2000, 0, 0),
                                            P(x + 2000, 2000, 0), 0, 1})) << k;
    }
}

TEST_F(JunctionTest, BadInputIsLeftAsItWasAndTheRestSolved) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<cvt::WallRow> rows = {W(0, 0, 2000, 0), W(2000, 0, 2000, 2000),            // a good L
                                      W(2000, 0, 2000, 0),                                   // zero length
                                      W(0, 0, 2000, 0, 0, 305, 0),                           // width 0
                                      W(0, 5000, 2000, 5000), W(0, 5000, 2000, 5000),        // coincident
                                      W(nan, 0, 2000, 0), W(2000, nan, 2000, 2000)};         // not a number
    for (int k = 0; k < 12; ++k) {                                                           // twelve at a node
        const double a = k * 3.141592653589793 / 6;
        rows.push_back(W(10000, 0, 10000 + 1500 * std::cos(a), 1500 * std::sin(a)));
    }
    const auto ids = BuildAndAnalyse(rows);
    EXPECT_TRUE(WallIs(ids[0], {{P(0, 100, 0), P(1900, 100, 0)}, {P(0, -100, 0), P(2100, -100, 0)}, P(0, 0, 0),
                                P(2000, 0, 0), 1, 0}));
    EXPECT_TRUE(WallIs(ids[4], Plain(0, 5000, 2000, 5000)));
    EXPECT_TRUE(WallIs(ids[5], Plain(0, 5000, 2000, 5000)));
    for (int k = 0; k < 12; ++k) {
        const EndState w = StateOf(ids[8 + k]);
        EXPECT_TRUE(std::isfinite(w.left.GetPointBegin().x) && std::isfinite(w.right.GetPointBegin().y)) << k;
        EXPECT_EQ(w.endClose, 1) << k;  // far ends untouched
    }
}

// Touch lists given by hand: a key without a record, a key listed twice and keys in later lists.
// Handled keys drop out of the later lists in place, whether or not they have a record, and the
// corner comes out as a lone corner does.
TEST_F(JunctionTest, HandledKeysDropOutOfLaterListsWithOrWithoutARecord) {
    const auto ids = Build({W(0, 0, 2000, 0), W(2000, 0, 2000, 2000), W(0, 5000, 2000, 5000, 0, 305, 0)});
    const AcDbObjectId a = ids[0], b = ids[1], none = ids[2];  // width 0: no record
    const auto list = [](std::vector<AcDbObjectId> walls) {
        auto made = boost::make_shared<AcDbObjectIdArray>();
        for (const AcDbObjectId& id : walls) made->append(id);
        return made;
    };
    CWallTouchMap touch;
    touch.Add(none, list({a}));
    touch.Add(a, list({none, b}));
    touch.Add(a, list({b}));
    touch.Add(b, list({a, none}));
    CWallAnalyse().DoAnalyse(ids, AcDbObjectIdArray(), touch);
    const std::vector<std::vector<AcDbObjectId>> expected = {{a}, {b}, {b}, {}};
    ASSERT_EQ(touch.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const AcDbObjectIdArray& left = *touch.GetValueAt(i);
        EXPECT_EQ(std::vector<AcDbObjectId>(left.begin(), left.end()), expected[i]) << i;
    }
    EXPECT_TRUE(WallIs(a, {{P(0, 100, 0), P(1900, 100, 0)}, {P(0, -100, 0), P(2100, -100, 0)}, P(0, 0, 0),
                           P(2000, 0, 0), 1, 0}));
    EXPECT_TRUE(WallIs(b, {{P(1900, 100, 0), P(1900, 2000, 0)}, {P(2100, -100, 0), P(2100, 2000, 0)},
                           P(2000, 0, 0), P(2000, 2000, 0), 0, 1}));
}

// Handled keys drop out of the later lists of an analysis through a whole map however the map's
// lists come to it: as the map gave them, with only some walls keys, in reverse order, one list
// handed to another key, or a wall of one changed by hand. A wall drops out of a list exactly
// when it came as a key before, or is the list's own key.
TEST_F(JunctionTest, HandledKeysDropOutOfAWholeMapsListsHoweverTheyCome) {
    const auto ids = Build({W(0, 0, 4000, 0), W(4000, 0, 4000, 3000), W(4000, 3000, 0, 3000), W(0, 3000, 0, 0),
                            W(2000, 0, 2000, 3000)});
    using Ids = std::vector<AcDbObjectId>;
    struct Case {
        const char* name;
        Ids keys;
        std::vector<int> order;  // the map's entries taken, by number, in this order
        int rekeyed = -1;        // this entry, as taken, gets the key of the one after it
        int edited = -1;         // the first wall of this entry, as taken, becomes the last key
    };
    const std::vector<Case> cases = {
        {"as given", {ids.begin(), ids.end()}, {0, 1, 2, 3, 4}},
        {"some keys", {ids[1], ids[3], ids[4]}, {0, 1, 2}},
        {"reversed", {ids.begin(), ids.end()}, {4, 3, 2, 1, 0}},
        {"handed to another key", {ids.begin(), ids.end()}, {0, 1, 2, 3, 4}, 1},
        {"edited", {ids.begin(), ids.end()}, {0, 1, 2, 3, 4}, -1, 3},
    };
    for (const Case& c : cases) {
        CMapWall map;
        map.AddWalls(ids, AcDbObjectIdArray());
        map.BuildMap(5.0);
        CWallTouchMap given, touch;
        AcDbObjectIdArray keys;
        for (const AcDbObjectId& id : c.keys) keys.append(id);
        map.GetTouchWalls(keys, ids, given);
        ASSERT_EQ(given.GetCount(), static_cast<int>(c.order.size())) << c.name;
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            const int at = c.order[k];
            const int keyAt = static_cast<int>(k) == c.rekeyed ? c.order[k + 1] : at;
            touch.Add(given.GetKeyAt(keyAt), given.GetValueAt(at));
        }
        if (c.edited >= 0) (*touch.GetValueAt(c.edited))[0] = touch.GetKeyAt(touch.GetCount() - 1);
        std::vector<Ids> expected;
        Ids before;
        for (int i = 0; i < touch.GetCount(); ++i) {
            before.push_back(touch.GetKeyAt(i));
            const AcDbObjectIdArray& list = *touch.GetValueAt(i);
            ASSERT_FALSE(list.isEmpty()) << c.name << " " << i;
            Ids kept;
            for (const AcDbObjectId& id : list)
                if (std::find(before.begin(), before.end(), id) == before.end()) kept.push_back(id);
            expected.push_back(kept);
        }
        db()->beginCommandMark();
        CWallAnalyse().DoAnalyse(ids, AcDbObjectIdArray(), touch, map, ids, CWallAnalyse::kTakeRecords);
        db()->endCommandMark();
        for (int i = 0; i < touch.GetCount(); ++i) {
            const AcDbObjectIdArray& left = *touch.GetValueAt(i);
            EXPECT_EQ(Ids(left.begin(), left.end()), expected[static_cast<std::size_t>(i)]) << c.name << " " << i;
        }
        db()->undoLastMark();
    }
}

// A key listed again keeps the pairs its first listing made: a layout analysed with every key's
// list given twice comes out as the same layout, far off, analysed from the map's lists; no
// wall is taken as paired with a key before the key met it. An L, a T, a node of three walls and
// a room of four, each laid out twice far apart.
TEST_F(JunctionTest, AKeyListedAgainPairsWithEachWallOnce) {
    const double off = 100000.0;
    struct Layout {
        std::vector<cvt::WallRow> rows;
        int openEnds;  // ends trimmed at a junction
    };
    const std::vector<Layout> layouts = {
        {{W(0, 0, 2000, 0), W(2000, 0, 2000, 2000)}, 2},
        {{W(0, 0, 3000, 0), W(1500, 0, 1500, 2000)}, 1},
        {{W(0, 0, 2000, 0), W(2000, 0, 4000, 0, 0, 304), W(2000, 0, 2000, 2000)}, 2},
        {{W(0, 0, 4000, 0), W(4000, 0, 4000, 3000), W(4000, 3000, 0, 3000), W(0, 3000, 0, 0)}, 8},
    };
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        const auto placed = [&](double y) {
            std::vector<cvt::WallRow> rows = layouts[k].rows;
            for (cvt::WallRow& row : rows)
                for (AcGePoint3d* p : {&row.begin, &row.end}) *p += AcGeVector3d(off * static_cast<double>(k), y, 0);
            return rows;
        };
        const AcDbObjectIdArray once = BuildAndAnalyse(placed(0.0));
        const AcDbObjectIdArray twice = Build(placed(off));
        CMapWall map;
        map.AddWalls(twice, AcDbObjectIdArray());
        map.BuildMap(5.0);
        CWallTouchMap listed, doubled;
        map.GetTouchWalls(twice, twice, listed);
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < listed.GetCount(); ++i)
                doubled.Add(listed.GetKeyAt(i), boost::make_shared<AcDbObjectIdArray>(*listed.GetValueAt(i)));
        CWallAnalyse().DoAnalyse(twice, AcDbObjectIdArray(), doubled);
        const AcGeVector3d shift(0, off, 0);
        int open = 0;
        for (int w = 0; w < once.length(); ++w) {
            const EndState a = StateOf(once[w]), b = StateOf(twice[w]);
            EXPECT_TRUE(Same(a.left.GetPointBegin() + shift, b.left.GetPointBegin()) &&
                        Same(a.left.GetPointEnd() + shift, b.left.GetPointEnd()) &&
                        Same(a.right.GetPointBegin() + shift, b.right.GetPointBegin()) &&
                        Same(a.right.GetPointEnd() + shift, b.right.GetPointEnd()) &&
                        Same(a.cornerBegin + shift, b.cornerBegin) && Same(a.cornerEnd + shift, b.cornerEnd) &&
                        a.beginClose == b.beginClose && a.endClose == b.endClose)
                << "layout " << k << " wall " << w;
            open += (b.beginClose == 0) + (b.endClose == 0);
        }
        EXPECT_EQ(open, layouts[k].openEnds) << "layout " << k;
    }
}

// Two arms ending at the two faces of a thin wall, so close across it that their own pair meets:
// they do not meet each other. Each stays a branch of the thin wall alone, which leaves it as
// drawn here; joined to each other, both would be cut back to the faces and opened there.
TEST_F(JunctionTest, ArmsEndingAtTheTwoFacesOfAThinWallDoNotMeetEachOther) {
    const auto ids = BuildAndAnalyse(
        {W(0, -1000, 0, 1000, 0, 305, 3), W(-2000, -600, -1.5, 0, 0, 305, 10), W(1.5, 0, 2000, -600, 0, 305, 10)});
    EXPECT_TRUE(WallIs(ids[0], Plain(0, -1000, 0, 1000, 3)));
    EXPECT_TRUE(WallIs(ids[1], Plain(-2000, -600, -1.5, 0, 10)));
    EXPECT_TRUE(WallIs(ids[2], Plain(1.5, 0, 2000, -600, 10)));
}

}  // namespace
