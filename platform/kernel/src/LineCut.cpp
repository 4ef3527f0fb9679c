/*
 * Splits lines where cutters meet them, using a region index so that only pairs with meeting boxes
 * are intersected exactly. Lines and cutters share one index: keys below the number of lines are
 * lines, the rest are cutters. The cuts for a line are gathered from its neighbours in the index
 * and then applied in a single split.
 */
#include "LineCut.h"

#include "base/CBoundIntersect.h"
#include "kernel/CGeLineOpr.h"

namespace kernel {

namespace {

// A border without a valid box is not indexed, so it neither cuts nor is cut.
void AddPadded(CBoundIntersect& index, std::int64_t key, const CGeBorder& border, double pad) {
    const CGeLineOpr::Box box = CGeLineOpr::BoxOf(border);
    if (box.valid) index.AddRegion(key, box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad);
}

bool NearAnEnd(const CGeBorder& b, const AcGePoint3d& p, double tol) {
    return p.distanceTo(b.GetPointBegin()) <= tol || p.distanceTo(b.GetPointEnd()) <= tol;
}

void AddCuts(const CGeBorder& line, const CGeBorder& cutter, int mode, double tol, AcGePoint3dArray& cuts) {
    if (cutter.IsNull()) return;
    if (!line.GetAttachObj().isNull() && cutter.GetAttachObj() == line.GetAttachObj()) return;
    AcGePoint3dArray points;
    line.IntersectWith(cutter, points, 0, 0, tol);
    for (const AcGePoint3d& p : points) {
        // In mode 0 a hit within tol of a cutter's end is dropped, so a T-junction does not split
        // the line it ends on.
        if (mode == 0 && NearAnEnd(cutter, p, tol)) continue;
        bool known = false;
        // Several cutters through one spot must give one cut, hence the comparison with the cuts
        // already gathered.
        for (const AcGePoint3d& q : cuts) known = known || q.distanceTo(p) <= tol;
        if (!known) cuts.append(p);
    }
}

}  // namespace

std::vector<std::vector<CGeBorder>> CutLines(const CArray<CGeBorder>& lines, const CArray<CGeBorder>& cutters, int mode,
                                             double tol) {
    const int n = lines.GetSize();
    CBoundIntersect index;
    // Each box takes half the tolerance, so two boxes up to tol apart still meet: with tol 2, both
    // grow by 1.
    const double pad = tol / 2.0;
    for (int i = 0; i < n; ++i) AddPadded(index, i, lines[i], pad);
    for (int j = 0; j < cutters.GetSize(); ++j) AddPadded(index, n + j, cutters[j], pad);

    std::vector<std::vector<CGeBorder>> result(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (!lines[i].IsNull()) result[static_cast<size_t>(i)].push_back(lines[i]);
    for (const _boundInItem& item : index.GetInBound()) {
        if (item.key >= n) continue;
        const CGeBorder& line = lines[static_cast<int>(item.key)];
        AcGePoint3dArray cuts;
        for (const std::int64_t key : item.inKeys)
            if (key >= n) AddCuts(line, cutters[static_cast<int>(key - n)], mode, tol, cuts);
        if (cuts.isEmpty()) continue;
        CArray<CGeBorder> pieces;
        line.Split(cuts, pieces, tol);
        // Fewer than two pieces means no real cut, and the whole line stored above stays as the
        // result.
        if (pieces.GetSize() < 2) continue;
        auto& out = result[static_cast<size_t>(item.key)];
        out.clear();
        for (CGeBorder piece : pieces) {
            piece.SetAttachObj(line.GetAttachObj());
            piece.SetTag1(line.GetTag1());
            piece.SetTag2(line.GetTag2());
            out.push_back(piece);
        }
    }
    return result;
}

}  // namespace kernel
