// Picking, window and crossing tests and filters on the entities of the working database.
#include "acedSelectGeometry.h"

#include <algorithm>
#include <cwctype>
#include <limits>

#include "host/AcDbCurve.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"

namespace cvhost {
namespace {

constexpr int kCurveSamples = 256;  // chords per curve for the crossing test

struct Box {
    double minX, minY, maxX, maxY;
    bool Contains(const AcGePoint2d& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

Box BoxOf(const AcGePoint3d& a, const AcGePoint3d& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Opens an entity for read for the length of a scope.
class ReadOpen {
public:
    explicit ReadOpen(const AcDbObjectId& id) { acdbOpenAcDbEntity(m_ent, id, AcDb::kForRead); }
    ~ReadOpen() { if (m_ent) m_ent->close(); }
    ReadOpen(const ReadOpen&) = delete;
    ReadOpen& operator=(const ReadOpen&) = delete;
    AcDbEntity* get() const { return m_ent; }

private:
    AcDbEntity* m_ent = nullptr;
};

bool ExtentsOf(const AcDbEntity& ent, Box& box) {
    AcDbExtents extents;
    if (ent.getGeomExtents(extents) != AcDb::eOk || extents.isEmpty()) return false;
    box = BoxOf(extents.minPoint(), extents.maxPoint());
    return true;
}

double DistanceToBox(const Box& box, const AcGePoint2d& p) {
    const double dx = std::max({box.minX - p.x, 0.0, p.x - box.maxX});
    const double dy = std::max({box.minY - p.y, 0.0, p.y - box.maxY});
    return std::hypot(dx, dy);
}

double PlanDistance(const AcDbEntity& ent, const AcGePoint3d& point) {
    if (const AcDbCurve* curve = AcDbCurve::cast(&ent)) {
        AcGePoint3d closest;
        const AcGePoint3d flat(point.x, point.y, 0.0);
        if (curve->getClosestPointTo(flat, closest) == AcDb::eOk) return closest.convert2d().distanceTo(flat.convert2d());
    }
    Box box{};
    return ExtentsOf(ent, box) ? DistanceToBox(box, point.convert2d()) : std::numeric_limits<double>::infinity();
}

// Chords of a curve in plan.
std::vector<AcGePoint2d> CurvePoints(const AcDbCurve& curve) {
    std::vector<AcGePoint2d> points;
    double start = 0.0, end = 0.0;
    if (curve.getStartParam(start) != AcDb::eOk || curve.getEndParam(end) != AcDb::eOk) return points;
    for (int i = 0; i <= kCurveSamples; ++i) {
        AcGePoint3d p;
        const double param = i == kCurveSamples ? end : start + (end - start) * i / kCurveSamples;
        if (curve.getPointAtParam(param, p) == AcDb::eOk) points.push_back(p.convert2d());
    }
    return points;
}

bool SegmentsCross(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d) {
    const auto side = [](const AcGePoint2d& p, const AcGePoint2d& q, const AcGePoint2d& r) {
        return (q - p).crossProduct(r - p);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 >= 0) != (d2 >= 0) || d1 == 0 || d2 == 0) && ((d3 >= 0) != (d4 >= 0) || d3 == 0 || d4 == 0);
}

bool SegmentMeetsBox(const AcGePoint2d& a, const AcGePoint2d& b, const Box& box) {
    if (box.Contains(a) || box.Contains(b)) return true;
    const AcGePoint2d corners[4] = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY}, {box.minX, box.maxY}};
    for (int i = 0; i < 4; ++i)
        if (SegmentsCross(a, b, corners[i], corners[(i + 1) % 4])) return true;
    return false;
}

bool MeetsWindow(const AcDbEntity& ent, const Box& window) {
    if (const AcDbCurve* curve = AcDbCurve::cast(&ent)) {
        const std::vector<AcGePoint2d> points = CurvePoints(*curve);
        if (points.size() == 1) return window.Contains(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            if (SegmentMeetsBox(points[i - 1], points[i], window)) return true;
        return false;
    }
    Box box{};
    return ExtentsOf(ent, box) && box.minX <= window.maxX && box.maxX >= window.minX && box.minY <= window.maxY &&
           box.maxY >= window.minY;
}

bool InsideWindow(const AcDbEntity& ent, const Box& window) {
    Box box{};
    return ExtentsOf(ent, box) && window.Contains({box.minX, box.minY}) && window.Contains({box.maxX, box.maxY});
}

// A filter pattern: names separated by commas, '*' any run, '?' any one character, no case.
bool WildMatch(const wchar_t* pattern, const wchar_t* text) {
    if (*pattern == L'\0') return *text == L'\0';
    if (*pattern == L'*') return WildMatch(pattern + 1, text) || (*text && WildMatch(pattern, text + 1));
    if (*text == L'\0') return false;
    if (*pattern != L'?' && std::towupper(*pattern) != std::towupper(*text)) return false;
    return WildMatch(pattern + 1, text + 1);
}

bool MatchesPatternList(const std::wstring& patterns, const wchar_t* text) {
    size_t start = 0;
    for (;;) {
        const size_t comma = patterns.find(L',', start);
        if (WildMatch(patterns.substr(start, comma - start).c_str(), text)) return true;
        if (comma == std::wstring::npos) return false;
        start = comma + 1;
    }
}

}  // namespace

std::vector<AcDbObjectId> SelectableEntities() {
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : acdbHostApplicationServices()->workingDatabase()->modelSpace())
        if (!id.isErased()) ids.push_back(id);
    return ids;
}

AcDbObjectId PickNearest(const AcGePoint3d& point, double aperture, const std::vector<AcDbObjectId>& candidates) {
    AcDbObjectId best;
    double bestDistance = aperture;
    for (const AcDbObjectId& id : candidates) {
        ReadOpen ent(id);
        if (!ent.get()) continue;
        const double distance = PlanDistance(*ent.get(), point);
        if (distance <= bestDistance) {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<AcDbObjectId> SelectByWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2, bool crossing,
                                         const std::vector<AcDbObjectId>& candidates) {
    const Box window = BoxOf(corner1, corner2);
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : candidates) {
        ReadOpen ent(id);
        if (!ent.get()) continue;
        if (InsideWindow(*ent.get(), window) || (crossing && MeetsWindow(*ent.get(), window))) ids.push_back(id);
    }
    return ids;
}

bool FilterSupported(const resbuf* filter) {
    for (const resbuf* rb = filter; rb; rb = rb->rbnext)
        if ((rb->restype != 0 && rb->restype != 8) || !rb->resval.rstring) return false;
    return true;
}

bool PassesFilter(const AcDbObjectId& id, const resbuf* filter) {
    if (!filter) return true;
    ReadOpen ent(id);
    if (!ent.get()) return false;
    for (const resbuf* rb = filter; rb; rb = rb->rbnext) {
        const wchar_t* value = rb->restype == 0 ? ent.get()->isA()->dxfName() : ent.get()->layer();
        if (!MatchesPatternList(rb->resval.rstring, value)) return false;
    }
    return true;
}

}  // namespace cvhost
