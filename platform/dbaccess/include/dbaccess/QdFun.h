#pragma once

// Entity, geometry and drawing helpers of the database-access library.

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "host/CommandLine.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

namespace QdFun {

namespace ent {
// The object's class is cls or derives from it. False for an id that is not valid, and for an
// object that cannot be opened for read (open for write elsewhere). Erased objects answer too.
CV_EXPORT bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls);
// Valid and not erased.
CV_EXPORT bool IsObjectValid(const AcDbObjectId& id);
// Appends the ids of ids that are valid and not erased, in order; answers how many.
CV_EXPORT int GetObjectValid(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);
CV_EXPORT AcDbDatabase* GetDbFromId(const AcDbObjectId& id);
// Erases (erasing true) or unerases each object; ids already in that state, null or unknown
// ids and objects that cannot be opened for write are passed over. Answers how many changed.
CV_EXPORT int Erase(const AcDbObjectIdArray& ids, bool erasing = true);
CV_EXPORT int Erase(const AcDbObjectId& id, bool erasing = true);
// Drops repeats, the first occurrence kept.
CV_EXPORT void RemoveSameObjs(AcDbObjectIdArray& ids);
// Drops from a every id that b holds.
CV_EXPORT void RemoveObjIdArray(AcDbObjectIdArray& a, const AcDbObjectIdArray& b);
// Appends to same the ids of a that b holds too, in a's order.
CV_EXPORT void GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& same);
// Moves the entities by the vector; answers how many moved.
CV_EXPORT int Move(const AcDbObjectIdArray& ids, const AcGeVector3d& offset);
CV_EXPORT int Move(const AcDbObjectId& id, const AcGeVector3d& offset);
// A copy of the object beside it in its database, with its named records. CloneObject answers
// RTNORM (5100) or RTERROR; DeepCloneObject the host's status.
CV_EXPORT int CloneObject(const AcDbObjectId& source, AcDbObjectId& copy);
CV_EXPORT AcDb::ErrorStatus DeepCloneObject(const AcDbObjectId& source, AcDbObjectId& copy);
// Points in ascending distance from ref (equal distances keep their order).
CV_EXPORT void SortByDist(AcGePoint3dArray& points, const AcGePoint3d& ref);
// Points in ascending position along dir (equal positions keep their order).
CV_EXPORT void SortPoints(AcGePoint3dArray& points, const AcGeVector3d& dir);
// Drops every point within tol of an earlier one.
CV_EXPORT void MoveSamePoints(AcGePoint3dArray& points, double tol);
}  // namespace ent

namespace geo {
// The length of a curve or of a line component's vertex run: 1, or 0 with len untouched.
CV_EXPORT int GetLenth(const AcDbObjectId& id, double& len);
}  // namespace geo

namespace cad {
// The object of a handle in db (the working database when null): 1, or 0 with the null id.
CV_EXPORT int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id);
}  // namespace cad

// The borders of a picked curve, appended in running order: a line gives one, an arc one arc
// border, a polyline one per segment that is not null, a circle its two halves (from angle 0
// to pi and pi to 2 pi). Answers how many were appended (0 for other objects).
CV_EXPORT int GetBorderFrom(const AcDbObjectId& curveId, CArray<CGeBorder>& borders);

}  // namespace QdFun

// Prints an error line on the command line (the Windows wide convention: %s takes wide text).
template <typename... Args>
void QdAcutPrintfErrMsg(const wchar_t* format, const Args&... args) {
    acutPrintf(format, args...);
}
