#pragma once

// Drawing a polyline of straight segments on the command line: a start point, then next points;
// the keyword "Undo" takes back the last point and "Close" ends with the polyline closed. Enter
// ends. A point on the previous one is passed over; unless self-crossing is allowed, a segment
// that crosses or touches an earlier one (its neighbour apart) is refused with a message.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "mfc/CArray.h"

class CV_EXPORT CDrawPLine {
public:
    // Keyword bits of the options.
    enum { kUndo = 0x1, kClose = 0x10 };
    // closed 1: the polyline is an outline, closed when drawing ends and needing three points.
    CDrawPLine(int closed, int options) : m_closed(closed != 0), m_options(options) {}

    void SetCanInterSelf(int allowed) { m_canCrossSelf = allowed != 0; }
    // 1 when a polyline was drawn (two points at least, three for an outline or a closed one),
    // 0 when the input was cancelled or too short.
    int DoLxDraw();
    // The drawn polyline: with append 1 it is appended to the working database (once) on the
    // current layer and its id given. 1, or 0 when nothing was drawn or the append failed.
    int GetZxId(AcDbObjectId& id, int append);

private:
    bool Crosses(const AcGePoint3d& a, const AcGePoint3d& b, int skipFirst, int skipLast) const;
    bool Accept(const AcGePoint3d& next) const;

    bool m_closed;
    int m_options;
    bool m_canCrossSelf = true;
    bool m_drawn = false;
    bool m_closedByUser = false;
    AcGePoint3dArray m_points;
    AcDbObjectId m_id;
};
