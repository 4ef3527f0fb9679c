// Near search by boxes over the region index.
#include <algorithm>
#include <cmath>

#include "base/CBoundIntersect.h"
#include "geometry/QdPolyDb.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/NQPubFun.h"

CGeLineOpr::Box CGeLineOpr::BoxOf(const CGeBorder& border) {
    Box box;
    if (border.IsNull()) return box;
    const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
    box = {std::min(b.x, e.x), std::min(b.y, e.y), std::max(b.x, e.x), std::max(b.y, e.y), true};
    if (border.IsArc()) {
        const AcGePoint3d c = border.GetPointCent();
        const double r = border.GetRadius();
        const AcGePoint3d extremes[] = {{c.x + r, c.y, 0}, {c.x - r, c.y, 0}, {c.x, c.y + r, 0}, {c.x, c.y - r, 0}};
        for (const AcGePoint3d& p : extremes)
            if (border.GetClosestDist(p) <= 1e-6 * (1.0 + r)) {
                box.minX = std::min(box.minX, p.x);
                box.minY = std::min(box.minY, p.y);
                box.maxX = std::max(box.maxX, p.x);
                box.maxY = std::max(box.maxY, p.y);
            }
    }
    return box;
}

std::vector<std::vector<int>> CGeLineOpr::NearByBoxes(const std::vector<Box>& lines, const std::vector<Box>& candidates,
                                                      double tol, bool skipSameIndex) {
    const auto n = static_cast<std::int64_t>(lines.size());
    const double pad = std::max(0.0, tol) / 2.0;
    CBoundIntersect index;
    const auto add = [&](std::int64_t key, const Box& b) {
        if (b.valid) index.AddRegion(key, b.minX - pad, b.minY - pad, b.maxX + pad, b.maxY + pad);
    };
    for (std::int64_t i = 0; i < n; ++i) add(i, lines[static_cast<size_t>(i)]);
    for (size_t j = 0; j < candidates.size(); ++j) add(n + static_cast<std::int64_t>(j), candidates[j]);

    std::vector<std::vector<int>> near(lines.size());
    for (const _boundInItem& item : index.GetInBound()) {
        if (item.key >= n) continue;
        auto& list = near[static_cast<size_t>(item.key)];
        for (const std::int64_t key : item.inKeys) {
            const std::int64_t c = key - n;
            if (c >= 0 && !(skipSameIndex && c == item.key)) list.push_back(static_cast<int>(c));
        }
    }
    return near;
}

std::vector<CGeLineOpr::Box> CGeLineOpr::OutlineBoxes(const AcDbObjectIdArray& ids) const {
    std::vector<Box> boxes;
    for (const AcDbObjectId& id : ids) {
        Box box;
        AcDbPolyline outline;
        if (NQPubFun::GetContactOutline(id, outline)) {
            CArray<CGeBorder> borders;
            AreaOpr::GetBorderFrom(&outline, borders);
            for (const CGeBorder& b : borders) {
                const Box part = BoxOf(b);
                if (!part.valid) continue;
                box = box.valid ? Box{std::min(box.minX, part.minX), std::min(box.minY, part.minY),
                                      std::max(box.maxX, part.maxX), std::max(box.maxY, part.maxY), true}
                                : part;
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}
