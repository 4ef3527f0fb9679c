/*
 * Checks CBoundIntersect against a plain comparison of each pair of rectangles. The tests add
 * rectangles to the index and to a vector in the same order, so one position means the same region
 * in both, and they query once the adding is done. GetInBound is expected to give each region the
 * keys of what it meets, itself included, while GetLaterInBoundLists gives each pair once, under
 * the region added first. Random input comes from fixed seeds, and small hand-written cases cover
 * touching, non-finite and empty input.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/CBoundIntersect.h"

namespace {
// Needs x0 <= x1 and y0 <= y1, because overlap does not sort the corners.
struct Rect {
    double x0, y0, x1, y1;
};
// The comparisons include equality, so rectangles sharing just an edge or a corner overlap, and a
// finite rectangle overlaps itself.
bool overlap(const Rect& a, const Rect& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// Each region's later lists hold the positions after its own that it overlaps, in order, and its
// count of earlier ones is how many regions before it it overlaps.
void ExpectLaterLists(const CBoundIntersect& index, const std::vector<Rect>& rects) {
    const _boundInLists later = index.GetLaterInBoundLists();
    // The lists lie end to end in regions, and the list of region i runs from start[i] up to but
    // not including start[i + 1]. That is why start has one entry more than there are regions, and
    // why equal neighbours mean an empty list.
    ASSERT_EQ(later.start.size(), rects.size() + 1);
    ASSERT_EQ(later.earlier.size(), rects.size());
    EXPECT_EQ(later.start.front(), 0u);
    EXPECT_EQ(later.start.back(), later.regions.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        std::vector<std::uint32_t> expected;
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (overlap(rects[i], rects[j])) expected.push_back(static_cast<std::uint32_t>(j));
        EXPECT_EQ(std::vector<std::uint32_t>(later.regions.begin() + static_cast<std::ptrdiff_t>(later.start[i]),
                                             later.regions.begin() + static_cast<std::ptrdiff_t>(later.start[i + 1])),
                  expected)
            << i;
        // Pairs are listed only under their earlier region, so this count is the later region's
        // only sign of them.
        std::uint32_t before = 0;
        for (size_t j = 0; j < i; ++j) before += overlap(rects[i], rects[j]) ? 1 : 0;
        EXPECT_EQ(later.earlier[i], before) << i;
    }
}
}  // namespace

TEST(BoundIntersect, MatchesBruteForceInAddOrder) {
    // The fixed seed gives the same rectangles on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 1000), size(0, 80);
    std::uniform_int_distribution<int> grid(0, 50);
    std::vector<Rect> rects;
    CBoundIntersect index;
    for (int i = 0; i < 600; ++i) {
        // Half the rectangles sit on a grid of 20 so that many only touch.
        Rect r;
        // Multiples of 20 are exact in a double, so neighbouring squares share exactly the same
        // edge value and touching is really tested.
        if (i % 2) {
            r.x0 = grid(rng) * 20.0;
            r.y0 = grid(rng) * 20.0;
            r.x1 = r.x0 + 20.0;
            r.y1 = r.y0 + 20.0;
        } else {
            r.x0 = pos(rng);
            r.y0 = pos(rng);
            r.x1 = r.x0 + size(rng);
            r.y1 = r.y0 + size(rng);
        }
        rects.push_back(r);
        // The keys fall from 1000 to 401 while the positions rise, so a result sorted by key
        // instead of by order of adding would fail.
        const std::int64_t key = 1000 - i;  // keys not in index order
        // Each third region is added with its corners exchanged, while rects keeps them sorted.
        // The index has to put them in order itself.
        if (i % 3) index.AddRegion(key, r.x0, r.y0, r.x1, r.y1);
        else index.AddRegion(key, r.x1, r.y1, r.x0, r.y0);  // corners swapped
    }
    const std::vector<_boundInItem> items = index.GetInBound();
    ASSERT_EQ(items.size(), rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(items[i].key, 1000 - static_cast<std::int64_t>(i));
        std::vector<std::int64_t> expected;
        // j starts at 0 and does not skip i, so a region's own key is expected in its list.
        for (size_t j = 0; j < rects.size(); ++j)
            if (overlap(rects[i], rects[j])) expected.push_back(1000 - static_cast<std::int64_t>(j));
        EXPECT_EQ(items[i].inKeys, expected) << i;
    }
    ExpectLaterLists(index, rects);
}

// Regions far larger than the rest, points, and coordinates near the ends of the double range
// beside ordinary ones, the large ones added before and after the others: each still meets
// exactly the regions it overlaps.
TEST(BoundIntersect, MatchesBruteForceWithWideTinyAndFarRegions) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(0, 1000), size(0, 10);
    // A quarter of the largest double keeps the width of a region from -big to big finite, at half
    // the maximum.
    const double big = std::numeric_limits<double>::max() / 4;
    // Two thin strips crossing the whole range, a square under the ordinary regions, a point among
    // them, a point and a block far out, and a line of zero width.
    std::vector<Rect> rects = {{-big, 500, big, 501},   {0, 0, 1000, 1000}, {400, -big, 401, big},
                               {250, 250, 250, 250},    {big, big, big, big}, {-big, -big, -big / 2, -big / 2},
                               {999.5, 0, 999.5, 1000}};
    for (int i = 0; i < 400; ++i) {
        const double x = pos(rng), y = pos(rng);
        // Each fifth rectangle has no height and is only a line.
        rects.push_back({x, y, x + size(rng), y + (i % 5 ? size(rng) : 0.0)});
    }
    rects.push_back({-big, 700, big, 705});
    // Contains the ordinary regions and touches the far block exactly at its corner (-big / 2,
    // -big / 2), which must count as well.
    rects.push_back({-big / 2, -big / 2, big / 2, big / 2});
    CBoundIntersect index;
    // Here the key is the position, so the expected keys are plain indices.
    for (size_t i = 0; i < rects.size(); ++i)
        index.AddRegion(static_cast<std::int64_t>(i), rects[i].x0, rects[i].y0, rects[i].x1, rects[i].y1);
    const std::vector<_boundInItem> items = index.GetInBound();
    ASSERT_EQ(items.size(), rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        std::vector<std::int64_t> expected;
        for (size_t j = 0; j < rects.size(); ++j)
            if (overlap(rects[i], rects[j])) expected.push_back(static_cast<std::int64_t>(j));
        EXPECT_EQ(items[i].inKeys, expected) << i;
    }
    ExpectLaterLists(index, rects);
}

// Far more overlapping pairs than regions: every rectangle holds the point (50, 30).
TEST(BoundIntersect, MatchesBruteForceWhereEveryRegionOverlapsEveryOther) {
    // The left edges reach only 39 and the lower ones 19.5, while the right and upper ones start
    // at 100 and 80. Each pair therefore overlaps, giving 40 * 39 / 2 = 780 entries: 39 for the
    // first region and none for the last.
    std::vector<Rect> rects;
    CBoundIntersect index;
    for (int i = 0; i < 40; ++i) {
        rects.push_back({i * 1.0, i * 0.5, 100.0 + i, 80.0 + i * 2.0});
        index.AddRegion(i, rects.back().x0, rects.back().y0, rects.back().x1, rects.back().y1);
    }
    ExpectLaterLists(index, rects);
}

// Written out by hand because the brute force cannot serve here: comparisons with NaN are false,
// so overlap would deny that region 3 meets even itself, while the index must still list its own
// key.
TEST(BoundIntersect, TouchingCountsAndNonFiniteRegionsStandAlone) {
    CBoundIntersect index;
    index.AddRegion(1, 0, 0, 10, 10);
    index.AddRegion(2, 10, 10, 20, 20);  // touches at a corner
    index.AddRegion(3, std::numeric_limits<double>::quiet_NaN(), 0, 5, 5);
    index.AddRegion(4, 30, 30, 40, 40);
    const std::vector<_boundInItem> items = index.GetInBound();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].inKeys, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(items[1].inKeys, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(items[2].inKeys, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(items[3].inKeys, (std::vector<std::int64_t>{4}));
    const _boundInLists later = index.GetLaterInBoundLists();
    // The only pair is positions 0 and 1. It is stored once, under position 0, so start steps from
    // 0 to 1 there and then stays, and position 1 counts one earlier region.
    EXPECT_EQ(later.start, (std::vector<std::uint32_t>{0, 1, 1, 1, 1}));
    EXPECT_EQ(later.regions, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(later.earlier, (std::vector<std::uint32_t>{0, 1, 0, 0}));
    EXPECT_TRUE(CBoundIntersect().GetInBound().empty());
    // Without regions the one extra entry of start remains, so its last value still equals the
    // number of listed regions.
    EXPECT_EQ(CBoundIntersect().GetLaterInBoundLists().start, (std::vector<std::uint32_t>{0}));
}
