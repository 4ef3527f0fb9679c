#include "dbaccess/CDrawPLine.h"

#include <algorithm>
#include <cmath>

#include "dbaccess/CGUtilDb.h"
#include "host/AcDbPolyline.h"
#include "host/CommandLine.h"
#include "host/aced.h"

namespace {

double Cross(const AcGePoint3d& o, const AcGePoint3d& a, const AcGePoint3d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool OnSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::min(a.x, b.x) - 1e-9 <= p.x && p.x <= std::max(a.x, b.x) + 1e-9 &&
           std::min(a.y, b.y) - 1e-9 <= p.y && p.y <= std::max(a.y, b.y) + 1e-9;
}

// Segments ab and cd meet (touching counts), in plan.
bool SegmentsMeet(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    const double eps = 1e-9;
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
        return true;
    return (std::abs(d1) <= eps && OnSegment(a, c, d)) || (std::abs(d2) <= eps && OnSegment(b, c, d)) ||
           (std::abs(d3) <= eps && OnSegment(c, a, b)) || (std::abs(d4) <= eps && OnSegment(d, a, b));
}

}  // namespace

bool CDrawPLine::Crosses(const AcGePoint3d& a, const AcGePoint3d& b, int skipFirst, int skipLast) const {
    const int segments = m_points.length() - 1;
    for (int i = skipFirst; i < segments - skipLast; ++i)
        if (SegmentsMeet(a, b, m_points[i], m_points[i + 1])) return true;
    return false;
}

// The new segment from the last point may not meet any earlier segment but the last one.
bool CDrawPLine::Accept(const AcGePoint3d& next) const {
    if (m_canCrossSelf || m_points.length() < 3) return true;
    return !Crosses(m_points.last(), next, 0, 1);
}

int CDrawPLine::DoLxDraw() {
    m_points.removeAll();
    m_drawn = m_closedByUser = false;
    ads_point p;
    if (acedGetPoint(nullptr, L"\n请输入起点:", p) != RTNORM) return 0;
    m_points.append(AcGePoint3d(p[0], p[1], 0.0));
    CString keywords;
    if (m_options & kUndo) keywords += L"Undo ";
    if (m_options & kClose) keywords += L"Close";
    keywords.Trim();
    for (;;) {
        const ads_point base = {m_points.last().x, m_points.last().y, 0.0};
        acedInitGet(0, keywords);
        const int status = acedGetPoint(base, L"\n请输入下一点[回退(U)/闭合(C)]:", p);
        if (status == RTCAN || status == RTERROR) return 0;
        if (status == RTNONE) break;
        if (status == RTKWORD) {
            ACHAR word[32] = {};
            acedGetInput(word);
            if (CString(word) == L"Undo") {
                if (m_points.length() > 1) m_points.removeLast();
                continue;
            }
            if (m_points.length() < 3) {
                acutPrintf(L"\n至少需要三个点才能闭合。");
                continue;
            }
            if (!m_canCrossSelf && Crosses(m_points.last(), m_points.first(), 1, 1)) {
                acutPrintf(L"\n线段不能自相交。");
                continue;
            }
            m_closedByUser = true;
            break;
        }
        const AcGePoint3d next(p[0], p[1], 0.0);
        if (next.isEqualTo(m_points.last())) continue;
        if (!Accept(next)) {
            acutPrintf(L"\n线段不能自相交。");
            continue;
        }
        m_points.append(next);
    }
    const bool closed = m_closed || m_closedByUser;
    if (m_points.length() < (closed ? 3 : 2)) return 0;
    if (closed && !m_closedByUser && !m_canCrossSelf && Crosses(m_points.last(), m_points.first(), 1, 1)) {
        acutPrintf(L"\n线段不能自相交。");
        return 0;
    }
    m_drawn = true;
    return 1;
}

int CDrawPLine::GetZxId(AcDbObjectId& id, int append) {
    if (!m_drawn) return 0;
    if (m_id.isNull() && append) {
        auto* pl = new AcDbPolyline(static_cast<unsigned int>(m_points.length()));
        for (int i = 0; i < m_points.length(); ++i)
            pl->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(m_points[i].x, m_points[i].y));
        pl->setClosed(m_closed || m_closedByUser);
        pl->setLayer(acdbHostApplicationServices()->workingDatabase()->clayer().c_str());
        if (!CGUtilDb::append(pl, m_id)) return 0;
    }
    if (m_id.isNull()) return 0;
    id = m_id;
    return 1;
}
