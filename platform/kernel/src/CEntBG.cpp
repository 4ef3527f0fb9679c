// The elevation snapshot of an entity and its reads.
#include "kernel/BGOpr.h"

#include <algorithm>
#include <cmath>

#include "dbaccess/QdFunProject.h"
#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "geometry/QdPolyDb.h"
#include "kernel/NQPubFun.h"

namespace {

// How far, in drawing units, a point may lie outside an entity's plan and still get an elevation
// from GetBGAtPoint.
constexpr double kOnTol = 1.0;

// The run of a line entity: its vertices and the segments between them.
void RunOf(const CQdAcLineEnt& line, std::vector<AcGePoint3d>& run, CArray<CGeBorder>& segments) {
    // n vertices give n - 1 segments; no closing segment is added, which keeps the stations built
    // in Read at one per vertex.
    const unsigned n = line.numVerts();
    for (unsigned i = 0; i < n; ++i) {
        AcGePoint3d p;
        line.getPointAt(i, p);
        run.push_back(p);
        if (i + 1 < n) {
            AcGePoint3d q;
            double bulge = 0;
            line.getPointAt(i + 1, q);
            line.getBulgeAt(i, bulge);
            segments.Add(CGeBorder(p, q, bulge));
        }
    }
}

// Start and end laid linearly along the stations.
std::vector<double> Along(const std::vector<double>& stations, double start, double end) {
    std::vector<double> values;
    const double length = stations.empty() ? 0.0 : stations.back();
    // Stations 0, 3000, 4000 with start 100 and end 500 give 100, 400, 500. A run of no length
    // takes start throughout, which avoids dividing by zero.
    for (double s : stations) values.push_back(length > 0 ? start + (end - start) * s / length : start);
    return values;
}

}  // namespace

// Copies everything the later reads need while the entity is open, then applies project defaults
// and the elevation frame. The snapshot does not follow later changes to the entity. The pointer
// is empty when the entity does not open or keeps no elevation data.
boost::shared_ptr<CEntBG> CEntBG::Read(const AcDbObjectId& id) {
    CQdAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != AcDb::eOk) return {};
    const OdBGData* bg = ent->GetBGData();
    if (!bg) {
        ent->close();
        return {};
    }
    boost::shared_ptr<CEntBG> snap(new CEntBG());
    snap->m_id = id;
    const int comId = ent->GetComId();
    const int mode = bg->GetBGMode();
    // A face without its own bit may be overwritten by the project default further down.
    snap->m_bottom.own = (mode & OdBGData::kOwnBottom) != 0;
    snap->m_top.own = (mode & OdBGData::kOwnTop) != 0;
    if (const CQdAcAreaEnt* area = CQdAcAreaEnt::cast(ent)) {
        snap->m_kind = kPlane;
        AcDbPolyline outline;
        area->GetBound(outline);
        snap->m_hasOutline = snap->m_outline.ResignFrom(QdPoly::FromDbPolyline(outline)) > 0;
        for (const CGeBorder& b : snap->m_outline.Borders()) snap->m_run.push_back(b.GetPointBegin());
        snap->m_thickness = area->GetThickness();
        const AcGePoint3d first = snap->m_run.empty() ? AcGePoint3d() : snap->m_run.front();
        // The top is sampled at the first vertex and one unit away along x and y, so the
        // differences are slopes per unit. With 3000 at the vertex and 3000.02 one unit along x,
        // m_slopeX is 0.02.
        const double top = area->GetDingBGAtPoint(first);
        snap->m_slopeX = area->GetDingBGAtPoint(first + AcGeVector3d(1, 0, 0)) - top;
        snap->m_slopeY = area->GetDingBGAtPoint(first + AcGeVector3d(0, 1, 0)) - top;
        for (const AcGePoint3d& p : snap->m_run) {
            snap->m_top.values.push_back(area->GetDingBGAtPoint(p));
            snap->m_bottom.values.push_back(area->GetDiBGAtPoint(p));
        }
        // A plane's elevations are its geometry: always its own.
        snap->m_bottom.own = snap->m_top.own = true;
    } else if (const CQdAcLineEnt* line = CQdAcLineEnt::cast(ent)) {
        snap->m_kind = kLine;
        RunOf(*line, snap->m_run, snap->m_segments);
        double along = 0;
        // The leading 0 is the first vertex; each segment then adds the running length at its end.
        snap->m_stations.push_back(0.0);
        for (const CGeBorder& s : snap->m_segments) snap->m_stations.push_back(along += s.GetLength());
        // One half width serves both sides of the line, so the larger side is taken.
        snap->m_halfWidth = std::max(line->GetLeftWidth(), line->GetRightWidth());
        const auto* lineBG = OdBGLine::cast(bg);
        const double b0 = bg->GetDiBG(), t0 = bg->GetDingBG();
        // Data that is not an OdBGLine has no end value, so the face is level at its start value.
        snap->m_bottom.values = Along(snap->m_stations, b0, lineBG ? lineBG->GetEndDiBG() : b0);
        snap->m_top.values = Along(snap->m_stations, t0, lineBG ? lineBG->GetEndDingBG() : t0);
        // Per-vertex tops replace the linear ones only when there is one for each run vertex,
        // because later reads pair values and vertices by index.
        if (const auto* tops = OdBGLine_JD::cast(bg); tops && tops->GetDingBGArr().size() == snap->m_run.size())
            snap->m_top.values = tops->GetDingBGArr();
    } else {
        AcGePoint3d at;
        // Any entity that is not a dot leaves this point at the origin.
        if (const CQdAcDotEnt* dot = CQdAcDotEnt::cast(ent)) at = dot->GetInsertPt();
        snap->m_run.push_back(at);
        AcDbPolyline outline;
        if (ent->GetBound(outline) && outline.numVerts() > 2) {
            outline.setClosed(true);
            snap->m_hasOutline = snap->m_outline.ResignFrom(QdPoly::FromDbPolyline(outline)) > 2;
        }
        snap->m_bottom.values = {bg->GetDiBG()};
        snap->m_top.values = {bg->GetDingBG()};
    }
    // From here on only copied values are used, so the entity is not held open during the project
    // lookups.
    ent->close();

    int kind = 0;
    double bottom = 0, top = 0;
    if (snap->m_kind != kPlane && QdFun::GetBGDefault(comId, kind, bottom, top)) {
        // Bit 1 of kind says a bottom default exists, bit 2 a top one. With kind 3 and only the
        // top its own, the bottom becomes the default at every station and the top stays.
        if (!snap->m_bottom.own && (kind & 1)) std::fill(snap->m_bottom.values.begin(), snap->m_bottom.values.end(), bottom);
        if (!snap->m_top.own && (kind & 2)) std::fill(snap->m_top.values.begin(), snap->m_top.values.end(), top);
    }
    // A failed lookup counts as absolute mode, and the next line then clears the base.
    if (!NQPubFun::GetBGModeFromComId(comId, snap->m_frameMode, snap->m_base)) snap->m_frameMode = 0;
    if (snap->m_frameMode == 0) snap->m_base = 0.0;
    return snap;
}

const CEntBG::FaceValues* CEntBG::FaceOf(int face) const {
    if (face == kBottom) return &m_bottom;
    if (face == kTop) return &m_top;
    return nullptr;
}

int CEntBG::GetBG(double& value, int face, int refMode) const {
    const FaceValues* f = FaceOf(face);
    if (!f || f->values.empty()) return 0;
    // The single-value form answers for the first vertex. Stored values stay as read; the offset
    // for refMode is added only on the way out.
    value = f->values.front() + Offset(refMode);
    return 1;
}

int CEntBG::GetBG(int& sloped, AcGeDoubleArray& values, int face, int refMode) const {
    const FaceValues* f = FaceOf(face);
    if (!f || f->values.empty()) return 0;
    values.removeAll();
    for (double v : f->values) values.append(v + Offset(refMode));
    // The spread is taken from the stored values, since a common offset cannot change it.
    const auto [lo, hi] = std::minmax_element(f->values.begin(), f->values.end());
    sloped = std::fabs(*hi - *lo) > 1e-6 ? 1 : 0;
    return 1;
}

int CEntBG::GetBG(int& sloped, AcGePoint3dArray& points, int face, int refMode) const {
    AcGeDoubleArray values;
    if (!GetBG(sloped, values, face, refMode)) return 0;
    points.removeAll();
    for (size_t i = 0; i < m_run.size(); ++i)
        points.append(AcGePoint3d(m_run[i].x, m_run[i].y, values[static_cast<int>(i)]));
    return 1;
}

double CEntBG::ValueAlongRun(const std::vector<double>& values, double along) const {
    // Relies on the caller having refused empty values. A single value, or a count that does not
    // match the stations, is treated as level.
    if (values.size() < 2 || m_stations.size() != values.size()) return values.front();
    for (size_t i = 1; i < m_stations.size(); ++i) {
        const double s0 = m_stations[i - 1], s1 = m_stations[i];
        // The last interval also takes distances past the end, where the clamp gives the end
        // value. With stations 0, 3000, 4000 and values 100, 400, 500, a distance of 3500 gives t
        // = 0.5 and 450.
        if (along <= s1 || i + 1 == m_stations.size()) {
            const double t = s1 > s0 ? std::clamp((along - s0) / (s1 - s0), 0.0, 1.0) : 0.0;
            return values[i - 1] + (values[i] - values[i - 1]) * t;
        }
    }
    return values.back();
}

double CEntBG::PlaneTopAt(const AcGePoint3d& pt) const {
    const AcGePoint3d first = m_run.empty() ? AcGePoint3d() : m_run.front();
    const double top = m_top.values.empty() ? 0.0 : m_top.values.front();
    // Holds beyond the outline too; the caller checks that the point belongs to the plane. With a
    // top of 3000 and m_slopeX 0.02, a point 500 further along x gets 3010.
    return top + m_slopeX * (pt.x - first.x) + m_slopeY * (pt.y - first.y);
}

int CEntBG::GetBGAtPoint(const AcGePoint3d& pt, double& value, int face, int refMode) const {
    const FaceValues* f = FaceOf(face);
    if (!f || f->values.empty()) return 0;
    const AcGePoint3d plan(pt.x, pt.y, 0.0);
    double found = 0;
    if (m_kind == kLine) {
        int nearest = -1;
        double best = 0;
        for (int i = 0; i < m_segments.GetSize(); ++i) {
            const double d = m_segments[i].GetClosestDist(plan);
            // On equal distances, as at a shared vertex, the earlier segment is kept.
            if (nearest < 0 || d < best) nearest = i, best = d;
        }
        if (nearest < 0 || best > m_halfWidth + kOnTol) return 0;
        const CGeBorder& seg = m_segments[nearest];
        // The clamp gives a point just past a segment's end the elevation of that end.
        const double inSeg = std::clamp(seg.GetSortParamAtPoint(plan), 0.0, seg.GetLength());
        found = ValueAlongRun(f->values, m_stations[static_cast<size_t>(nearest)] + inSeg);
    } else {
        // Without an outline the point must lie within the tolerance of the first run point. A
        // plane with no outline vertices has no values and has already been answered with 0.
        if (m_hasOutline ? !m_outline.IsPtIn(plan, kOnTol) : plan.distanceTo(m_run.front()) > kOnTol) return 0;
        // The bottom of a plane is its top less the thickness: 3000 with thickness 120 gives 2880.
        found = m_kind == kPlane ? PlaneTopAt(plan) - (face == kBottom ? m_thickness : 0.0) : f->values.front();
    }
    value = found + Offset(refMode);
    return 1;
}

namespace BGOpr {

int GetEntBG(const AcDbObjectId& id, boost::shared_ptr<CEntBG>& out) {
    boost::shared_ptr<CEntBG> snap = CEntBG::Read(id);
    if (!snap) return 0;
    // The caller's pointer is replaced only on success.
    out = snap;
    return 1;
}

int GetDingBG(const AcDbObjectId& id, double& value, int refMode) {
    // Each call reads the entity afresh; for several values, one snapshot from GetEntBG avoids
    // reopening it.
    boost::shared_ptr<CEntBG> snap = CEntBG::Read(id);
    return snap ? snap->GetBG(value, CEntBG::kTop, refMode) : 0;
}

int GetDiBG(const AcDbObjectId& id, double& value, int refMode) {
    boost::shared_ptr<CEntBG> snap = CEntBG::Read(id);
    return snap ? snap->GetBG(value, CEntBG::kBottom, refMode) : 0;
}

}  // namespace BGOpr
