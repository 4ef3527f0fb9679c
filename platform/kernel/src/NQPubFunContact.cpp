// The contact search over the region index.
#include <map>
#include <optional>
#include <unordered_set>

#include "OutlineShape.h"
#include "base/CBoundIntersect.h"
#include "geometry/QdPolyDb.h"
#include "kernel/NQPubFun.h"

namespace NQPubFun {

namespace {

using kernel::Shape;

// Absorbs rounding in distances, so that an object lying exactly at the tolerance still counts.
constexpr double kEqualTol = 1e-9;

// Empty for an invalid or erased id and for an entity without an outline; such an entity takes no
// part in the search.
std::optional<Shape> OutlineShape(const AcDbObjectId& id) {
    if (!id.isValid() || id.isErased()) return std::nullopt;
    AcDbPolyline outline;
    if (!GetContactOutline(id, outline)) return std::nullopt;
    return kernel::ShapeOf(QdPoly::FromDbPolyline(outline));
}

// Shapes by id, each built once.
class Shapes {
public:
    // An empty result is stored too, so an entity without an outline is not opened again. The
    // reference stays valid while more shapes are added, because a map does not move its elements.
    const std::optional<Shape>& Of(const AcDbObjectId& id) {
        auto it = m_shapes.find(id);
        if (it == m_shapes.end()) it = m_shapes.emplace(id, OutlineShape(id)).first;
        return it->second;
    }

private:
    std::map<AcDbObjectId, std::optional<Shape>> m_shapes;
};

void AddBox(CBoundIntersect& index, std::int64_t key, const kernel::GeoBox& box, double pad) {
    index.AddRegion(key, box.min_corner().x() - pad, box.min_corner().y() - pad, box.max_corner().x() + pad,
                    box.max_corner().y() + pad);
}

// For each probe the candidates (by index) it touches, the candidate ids without repeats.
template <typename Touches>
std::vector<std::vector<int>> Search(const std::vector<std::optional<Shape>>& probes, double pad,
                                     const AcDbObjectIdArray& candidates, Shapes& shapes, Touches touches) {
    // Probes take the keys 0 to n - 1 and candidates n + c. With 3 probes, candidate 2 has key 5,
    // and 5 - 3 gives its index back.
    const auto n = static_cast<std::int64_t>(probes.size());
    CBoundIntersect index;
    for (std::int64_t i = 0; i < n; ++i)
        if (probes[static_cast<size_t>(i)]) AddBox(index, i, probes[static_cast<size_t>(i)]->box, pad);
    std::unordered_set<AcDbObjectId> seen;  // a repeated candidate is listed at its first place only
    for (int c = 0; c < candidates.length(); ++c)
        if (seen.insert(candidates[c]).second && shapes.Of(candidates[c]))
            AddBox(index, n + c, shapes.Of(candidates[c])->box, 0.0);

    std::vector<std::vector<int>> lists(probes.size());
    for (const _boundInItem& item : index.GetInBound()) {
        if (item.key >= n) continue;
        // Only probes that have a shape were put into the index, so the optional holds a value
        // here.
        const Shape& probe = *probes[static_cast<size_t>(item.key)];
        for (const std::int64_t key : item.inKeys) {
            const int c = static_cast<int>(key - n);
            // Neighbours may also be other probes; their keys lie below n, give a negative c and
            // are skipped.
            if (c >= 0 && touches(static_cast<int>(item.key), probe, c, *shapes.Of(candidates[c])))
                lists[static_cast<size_t>(item.key)].push_back(c);
        }
    }
    return lists;
}

}  // namespace

// The sign of tol picks the test. With 10, a candidate up to 10 away counts; with -5, the key's
// area is first shrunk by 5 and the candidate must reach what is left. A key that is only a line
// has nothing to shrink and gets an empty list.
std::vector<std::vector<int>> TouchLists(const AcDbObjectIdArray& keys, const AcDbObjectIdArray& candidates, double tol) {
    Shapes shapes;
    std::vector<std::optional<Shape>> probes;
    for (const AcDbObjectId& key : keys) {
        const auto& shape = shapes.Of(key);
        probes.push_back(shape && tol < 0 ? kernel::Buffered(*shape, tol) : shape);
    }
    // A positive tolerance widens only the probe boxes, since the shapes stay as they are and the
    // distance is compared later. A negative one is already in the shrunk shape, so no padding is
    // added.
    return Search(probes, std::max(tol, 0.0), candidates, shapes,
                  [&](int k, const Shape& probe, int c, const Shape& cand) {
                      if (candidates[c] == keys[k]) return false;
                      return tol < 0 ? kernel::Overlaps(probe, cand, false)
                                     : kernel::Distance(probe, cand) <= tol + kEqualTol;
                  });
}

// The found array is emptied first and must not be the candidates array. One probe gives exactly
// one list, so front() exists even when nothing touches.
int GetObjIn(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found) {
    found.removeAll();
    const auto lists = TouchLists({id}, candidates, 0.0);
    for (int c : lists.front()) found.append(candidates[c]);
    return found.length();
}

// Strict test: a candidate that merely touches the edge of an area from outside is not found. The
// tolerance grows or shrinks the box itself, so the index needs no padding; a box shrunk to
// nothing returns 0.
int GetObjIn(const AcDbPolyline& box, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found, double tol) {
    found.removeAll();
    auto shape = kernel::ShapeOf(QdPoly::FromDbPolyline(box));
    if (shape && tol != 0) shape = kernel::Buffered(*shape, tol);
    if (!shape) return 0;
    Shapes shapes;
    const auto lists = Search({shape}, 0.0, candidates, shapes, [](int, const Shape& probe, int, const Shape& cand) {
        return kernel::Overlaps(probe, cand, true);
    });
    for (int c : lists.front()) found.append(candidates[c]);
    return found.length();
}

std::vector<std::vector<int>> PointTouchLists(const AcGePoint3dArray& points, double r,
                                              const AcDbObjectIdArray& candidates, double tol) {
    // A negative tol can reduce the radius but not below zero: r 5 with tol -2 reaches 3, and r 1
    // with tol -2 reaches 0, leaving only shapes at the point.
    const double reach = std::max(r + tol, 0.0);
    std::vector<std::optional<Shape>> probes;
    for (const AcGePoint3d& p : points) {
        Shape dot;
        // A point is stored as a line of two equal points with a box of no size, so it fits the
        // same search; the padding by reach gives the box its extent.
        dot.line = {{p.x, p.y}, {p.x, p.y}};
        dot.box = {{p.x, p.y}, {p.x, p.y}};
        probes.emplace_back(dot);
    }
    Shapes shapes;
    // Measures from the original point, so a point inside an area has distance 0 and counts at
    // every radius.
    return Search(probes, reach, candidates, shapes, [&](int i, const Shape&, int, const Shape& cand) {
        const AcGePoint3d& p = points[i];
        return kernel::Distance(cand, kernel::GeoPoint(p.x, p.y)) <= reach + kEqualTol;
    });
}

int GetObjInByPoint(const AcGePoint3d& point, double r, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found) {
    found.removeAll();
    AcGePoint3dArray points;
    points.append(point);
    const auto lists = PointTouchLists(points, r, candidates, 0.0);
    for (int c : lists.front()) found.append(candidates[c]);
    return found.length();
}

}  // namespace NQPubFun
