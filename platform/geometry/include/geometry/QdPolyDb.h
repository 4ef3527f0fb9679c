#pragma once

// The polyline helpers on the drawing's polyline entity: each converts the entity to a
// CGePolyline (or back) and does what its value form does. A null pointer answers 0.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "geometry/CGePolyline.h"
#include "host/AcArray.h"

class AcDbPolyline;

namespace QdPoly {

CV_EXPORT CGePolyline FromDbPolyline(const AcDbPolyline& pl);
// Replaces the entity's vertices and closed flag (widths are dropped).
CV_EXPORT void ToDbPolyline(const CGePolyline& poly, AcDbPolyline& pl);
CV_EXPORT int GetPlPtAndBugle(const AcDbPolyline* pl, AcGePoint3dArray& pts, AcGeDoubleArray& bulges);
CV_EXPORT int BreakPlToLineAndArc(const AcDbPolyline* pl, CArray<CGeBorder>& pieces);
CV_EXPORT int GetFarPoint(const AcDbPolyline* pl, const AcGeVector3d& direction, AcGePoint3d& far);
CV_EXPORT int RemoveVertexNotNeed(AcDbPolyline* pl, int decimals);
CV_EXPORT bool IsPtIn(const AcDbPolyline* pl, const AcGePoint3d& p, double tol = 1e-6);

}  // namespace QdPoly

namespace AreaOpr {
CV_EXPORT int GetBorderFrom(const AcDbPolyline* pl, CArray<CGeBorder>& borders);
}  // namespace AreaOpr
