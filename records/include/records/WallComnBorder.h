#pragma once

// Border geometry of wall junctions: where two borders, each optionally extended beyond one
// end, meet; moving border ends to that point within fixed limits; values read along a border.
//
// Extension type: 0 the border itself, 1 extended beyond its begin, 2 beyond its end, any other
// value the whole line (an arc with any nonzero type is its whole circle). End flag: 0 the
// border's begin, nonzero its end.

#include "geometry/CGeBorder.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "mfc/CArray.h"

class AcGeCircArc2d;
class AcGeLinearEnt2d;

namespace WallComn {

// Edge code 3 (begin cap) gives 1, 1 (end cap) gives 2, any other 0.
int GetExtendTypeByEdge(int edge);
// New curves owned by the caller; null for the wrong kind of border.
AcGeCircArc2d* CreateGeArc2d(const CGeBorder& border, int extendType);
AcGeLinearEnt2d* CreateGeLinear2d(const CGeBorder& border, int extendType);
// Appends the meeting points of the two borders, each taken by its extension type.
void GetBorderInsectPts(const CGeBorder& first, const CGeBorder& second, int typeFirst, int typeSecond,
                        AcGePoint3dArray& points);
// The farthest an end may move: 1000 when an arc takes part, else 10000.
double GetMaxExtendLen(int arcTakesPart);
// 1 when the borders, extended at the named ends, meet; the named end of the first (of both,
// of the second) then moves to the first meeting point when it moves by more than 1e-7 and
// less than the maximum extension. 0 changes nothing.
int ExtendToSide(CGeBorder& first, const CGeBorder& second, int endFirst, int endSecond);
int ExtendBothToSide(CGeBorder& first, CGeBorder& second, int endFirst, int endSecond);
int ExtendOtherToSide(CGeBorder first, CGeBorder& second, int endSecond);
// The move ExtendBothToSide makes once its meeting point pt is known.
void MoveBothEndsTo(CGeBorder& first, CGeBorder& second, int endFirst, int endSecond, const AcGePoint3d& pt);
// 1 when the end point of first is strictly nearer to second than its begin point.
int IsEndNearer(const CGeBorder& first, const CGeBorder& second);
// Lays the border on its own track from its begin to pt (keepBegin) or from pt to its end; 1.
int ResignBorderInTrack(AcGePoint3d pt, int keepBegin, CGeBorder& border);
// 1 when one of the borders holds the point within 1.0.
int IsPtOnBorders(const AcGePoint3d& pt, const CArray<CGeBorder>& borders);
// Every pair of walls may be linked when one follows the other's move.
int CanLink(const AcDbObjectId& first, const AcDbObjectId& second);
// The middle of the entity's centre line (always written) and its unit normal: left of a
// straight line, away from the centre of an arc. 0 when there is no centre line or no centre.
int GetMidNormal(const AcDbObjectId& id, AcGeVector3d& direction, AcGePoint3d& middle);
// valueAtBegin + (valueAtEnd - valueAtBegin) * d / L with d the straight distance from the
// begin to pt; 0 with value untouched for a border of length 0.
int GetValueAlongBorder(CGeBorder border, double valueAtBegin, double valueAtEnd, const AcGePoint3d& pt,
                        double& value);
// The same with d the signed distance along the border or its extension; valueAtBegin for a
// border of length 0.
double GetValueAtExtend(CGeBorder border, double valueAtBegin, double valueAtEnd, AcGePoint3d pt);

}  // namespace WallComn
