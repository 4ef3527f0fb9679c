/*
 * Reads and writes the geometry of wall-like entities: centre line, side borders, width, corner
 * points, thickness and lean. Each function opens the entity by id through a local action object,
 * works on it and reports 1 for success or 0 for failure, apart from a few that return nothing.
 * The centre line is the base: edges are recomputed from it by UpdateEdgeByLCent, which some
 * setters call on request and others leave to the caller. SetXQiang and GetXQiang form a pair that
 * turns an angle or offset into a direction vector and back.
 */
#include "records/WallComnLine.h"

#include <algorithm>
#include <cmath>

#include "base/qdcommon.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "entities/CQdAcWall.h"
#include "entities/CQdAcTrimableEnt.h"
#include "geometry/CGePolyline.h"
#include "geometry/QdPolyDb.h"
#include "kernel/CGeLineOpr.h"
#include "records/GjData.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace WallComn {

namespace {

const wchar_t* const kFile = L".\\WallComn.cpp";
constexpr double kHalfPi = 1.5707963267948966;

// An entity opened through the plain open action and cast to T; null when either fails. The
// action closes the entity when it goes.
template <typename T>
T* OpenPlain(CQdAcDbOpenAction& action, const AcDbObjectId& id, AcDb::OpenMode mode, int line) {
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(ent, id, mode, false, kFile, line) != AcDb::eOk) return nullptr;
    // The action belongs to the caller, so the entity remains open after this return. The pointer
    // must not be used once that action is gone.
    return T::cast(ent);
}

void BorderToPoly(const CGeBorder& border, AcDbPolyline& poly) {
    CGePolyline line;
    border.GetPoly(line);
    QdPoly::ToDbPolyline(line, poly);
}

// The lean angle of a vector from the wall's left normal, folded into [0, pi/2].
double FoldLeanAngle(double x) {
    constexpr double kPi = 3.141592653589793;
    // All three folds keep the angle to the nearest horizontal: 120, 240 and 300 degrees each
    // become 60. Angles up to 90 degrees pass unchanged.
    if (x > kHalfPi && x < kPi) return kPi - x;
    if (x > kPi && x < 4.71238898038469) return x - kPi;
    if (x > 4.71238898038469 && x < 6.283185307179586) return 6.283185307179586 - x;
    return x;
}

}  // namespace

int GetLCentPoly(const AcDbObjectId& id, AcDbPolyline& poly) {
    CQdAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(ent, id, AcDb::kForRead, false, kFile, __LINE__) != AcDb::eOk) return 0;
    if (const CQdAcTrimableEnt* line = CQdAcTrimableEnt::cast(ent)) {
        line->GetPolyOfLCent(poly);
        return 1;
    }
    // This haunch is not a trimable entity, so its middle border stands in for a centre line. For
    // other kinds the result is 0 and poly is left as it was.
    if (const CQdAcJiaYe_QQ* haunch = CQdAcJiaYe_QQ::cast(ent)) {
        BorderToPoly(haunch->GetMidBorder(), poly);
        return 1;
    }
    return 0;
}

// The object's class is asked once: both kinds that have a centre line are entities, so any
// other object, entity or not, has none.
int GetLCent(const AcDbObjectId& id, CGeBorder& border) {
    CQdAcDbOpenAction action;
    AcDbObject* obj = nullptr;
    if (action.OpenObject(obj, id, AcDb::kForRead, false, kFile, __LINE__) != AcDb::eOk) return 0;
    const AcRxClass* cls = obj->isA();
    if (cls->isDerivedFrom(CQdAcTrimableEnt::desc())) {
        // The static_cast relies on the class test just above and must stay behind it.
        border = static_cast<const CQdAcTrimableEnt*>(obj)->GetLCent();
        return 1;
    }
    if (cls->isDerivedFrom(CQdAcJiaYe_QQ::desc())) {
        border = static_cast<const CQdAcJiaYe_QQ*>(obj)->GetMidBorder();
        return 1;
    }
    return 0;
}

namespace {

// Lays the named ends and the bulge of the border on the entity's centre line.
int WriteCentre(const AcDbObjectId& id, const CGeBorder& border, bool start, bool end, int updateEdges, int line) {
    // Refused before the open, so a null border leaves the entity untouched.
    if (border.IsNull()) return 0;
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite, false, kFile, line) != AcDb::eOk) return 0;
    if (start) ent->setStartPoint(border.GetPointBegin());
    if (end) ent->setEndPoint(border.GetPointEnd());
    // The bulge is written even when only one end moves, so the caller's border must describe the
    // whole new centre line and not just the moved end.
    ent->SetBulge(border.GetBulge());
    // With updateEdges 0 the edges still belong to the old centre line until someone updates them.
    if (updateEdges) ent->UpdateEdgeByLCent();
    return 1;
}

}  // namespace

int SetLCent(const AcDbObjectId& id, CGeBorder border, int updateEdges) {
    return WriteCentre(id, border, true, true, updateEdges, __LINE__);
}

int SetLCentEnd(const AcDbObjectId& id, CGeBorder border, int whichEnd, int updateEdges) {
    // 1 moves the start and 2 the end. Other values move neither, yet the bulge is still written
    // and the result is 1.
    return WriteCentre(id, border, whichEnd == 1, whichEnd == 2, updateEdges, __LINE__);
}

int SetStartPoint(const AcDbObjectId& id, const AcGePoint3d& pt) {
    CQdAcDbOpenAction action;
    CQdAcTrimableEnt* ent = OpenPlain<CQdAcTrimableEnt>(action, id, AcDb::kForWrite, __LINE__);
    if (ent == nullptr) return 0;
    // Unlike SetLCentEnd, this leaves bulge and edges as they are. SetEndPoint does the same for
    // the other end.
    ent->setStartPoint(pt);
    return 1;
}

int SetEndPoint(const AcDbObjectId& id, const AcGePoint3d& pt) {
    CQdAcDbOpenAction action;
    CQdAcTrimableEnt* ent = OpenPlain<CQdAcTrimableEnt>(action, id, AcDb::kForWrite, __LINE__);
    if (ent == nullptr) return 0;
    ent->setEndPoint(pt);
    return 1;
}

int GetSideBorders(const AcDbObjectId& id, CGeBorder& left, CGeBorder& right) {
    CQdAcDbOpenAction action;
    const CQdAcTrimableEnt* ent = OpenPlain<CQdAcTrimableEnt>(action, id, AcDb::kForRead, __LINE__);
    if (ent == nullptr) return 0;
    left = ent->GetLeftBorder();
    right = ent->GetRightBorder();
    return 1;
}

int GetWidth(const AcDbObjectId& id, double& width) {
    CQdAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    if (action.OpenEntity(ent, id, AcDb::kForRead, false, kFile, __LINE__) != AcDb::eOk) return 0;
    if (const CQdAcTrimableEnt* line = CQdAcTrimableEnt::cast(ent)) {
        width = line->GetWidth();
        return 1;
    }
    // The infill is the second kind with a width and keeps it in a member of its own. For other
    // kinds the caller's width is not changed.
    if (const CQdAcTcq* infill = CQdAcTcq::cast(ent)) {
        width = infill->dWidth();
        return 1;
    }
    return 0;
}

int GetTJLeftWidth(const AcDbObjectId& id, double& width) {
    TQdAcDbOpenAcTion<CQdAcTiaoJi> guard;
    CQdAcTiaoJi* footing = nullptr;
    if (guard.Open(footing, id, AcDb::kForRead) != AcDb::eOk) return 0;
    width = footing->GetLeftWidth();
    return 1;
}

int GetTJRightWidth(const AcDbObjectId& id, double& width) {
    TQdAcDbOpenAcTion<CQdAcTiaoJi> guard;
    CQdAcTiaoJi* footing = nullptr;
    if (guard.Open(footing, id, AcDb::kForRead) != AcDb::eOk) return 0;
    width = footing->GetRightWidth();
    return 1;
}

int ReverseLCent(const AcDbObjectId& id) {
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite, false, kFile, __LINE__) != AcDb::eOk) return 0;
    // Centre and corners are all read before the first write, because setStartPoint already
    // changes the line they are taken from.
    const CGeBorder centre = ent->GetLCent();
    const AcGePoint3d cornerBegin = ent->GetCornerBegin();
    const AcGePoint3d cornerEnd = ent->GetCornerEnd();
    if (centre.IsNull()) return 0;
    ent->setStartPoint(centre.GetPointEnd());
    ent->setEndPoint(centre.GetPointBegin());
    // The same arc walked the other way turns the other way: 0.5 from A to B is -0.5 from B to A.
    // With the old sign the curve would jump to the other side of the chord.
    ent->SetBulge(-centre.GetBulge());
    // The corners swap with the ends, so each stays at the place in the drawing where it was.
    ent->SetCornerBegin(cornerEnd);
    ent->SetCornerEnd(cornerBegin);
    return 1;
}

int ResetEnds(const AcDbObjectId& id) {
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite, false, kFile, __LINE__) != AcDb::eOk) return 0;
    ent->SetBeginClose(1);
    ent->SetEndClose(1);
    // Only walls carry lean angles at their ends; other trimable entities skip this step.
    if (CQdAcWall* wall = CQdAcWall::cast(ent)) {
        wall->SetLeanAngBegin(0.0);
        wall->SetLeanAngEnd(0.0);
    }
    // Runs after the close flags and lean angles are set, so that the edges are computed from the
    // reset state.
    ent->UpdateEdgeByLCent();
    const CGeBorder centre = ent->GetLCent();
    // Both corners fall back onto the ends of the centre line, which drops earlier corner
    // positions.
    ent->SetCornerBegin(centre.GetPointBegin());
    ent->SetCornerEnd(centre.GetPointEnd());
    return 1;
}

int IsQHZero(const AcDbObjectId& id) {
    CQdAcDbOpenAction action;
    const CQdAcWall* wall = OpenPlain<CQdAcWall>(action, id, AcDb::kForRead, __LINE__);
    // An entity that cannot be opened or is no wall gives 0, the same as a wall with a thickness.
    return wall != nullptr && qdcommon::CompareDbl(wall->GetQH(), 0.0) == 0 ? 1 : 0;
}

int SetCorner(const AcDbObjectId& id, const AcGePoint3d& pt, int atBegin) {
    CQdAcDbOpenAction action;
    CQdAcTrimableEnt* ent = OpenPlain<CQdAcTrimableEnt>(action, id, AcDb::kForWrite, __LINE__);
    if (ent == nullptr) return 0;
    if (atBegin)
        ent->SetCornerBegin(pt);
    else
        ent->SetCornerEnd(pt);
    return 1;
}

int GetBoundRect(const AcDbObjectId& id, AcDbPolyline& poly) {
    CQdAcDbOpenAction action;
    const CQdAcTrimableEnt* ent = OpenPlain<CQdAcTrimableEnt>(action, id, AcDb::kForRead, __LINE__);
    if (ent == nullptr) return 0;
    return ent->GetBoundRect(poly);
}

int SetXQiang(const AcDbObjectId& id, double angle, double offset, double topThickness, int arrowDir) {
    const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(id);
    if (centre.IsNull()) return 0;  // no direction to lean from
    const AcGeVector3d v = centre.GetVectorLCent();
    // The horizontal normal on the side the wall leans to: left of the centre line for arrowDir 1,
    // right for other values. The axis flips with it, so a positive rotation tips the vector
    // upwards on both sides.
    AcGeVector3d n = arrowDir == 1 ? AcGeVector3d(-v.y, v.x, 0.0) : AcGeVector3d(v.y, -v.x, 0.0);
    const AcGeVector3d axis = arrowDir == 1 ? v : -v;

    CWallGJData snapshot;
    // The snapshot is read from the entity before the wall is opened for write further down.
    if (!snapshot.ReadFromEnt(id)) return 0;
    double topStart = 0, topEnd = 0, bottomStart = 0, bottomEnd = 0;
    snapshot.GetDingBG(topStart, topEnd);
    snapshot.GetDiBG(bottomStart, bottomEnd);
    // From the highest top to the lowest bottom: tops 3000 and 3200 with bottoms 0 and -100 give
    // 3300.
    const double height = std::fabs(std::max(topStart, topEnd) - std::min(bottomStart, bottomEnd));

    double lean = 0.0;
    // A positive angle, in radians from the horizontal, wins over the offset. Otherwise the offset
    // is the horizontal run: height 3000 and offset 3000 give 45 degrees. If neither is positive
    // the lean stays 0 and the wall becomes upright.
    if (qdcommon::CompareDbl(angle, 0.0) == 1) {
        lean = angle;
    } else if (qdcommon::CompareDbl(offset, 0.0) == 1) {
        lean = std::atan(height / offset);
    }
    n.rotateBy(lean, axis);

    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    // No height, no lean, or a lean at or past the vertical: the wall stands upright.
    const bool leans = qdcommon::CompareDbl(height, 0.0) != 0 && qdcommon::CompareDbl(lean, 0.0) != 0 &&
                       qdcommon::CompareDbl(lean, kHalfPi) < 0;
    if (leans) {
        // Stretches a unit vector until its vertical part equals the height. Height 3000 at 30
        // degrees gives length 6000, with a horizontal run of about 5196. The test above keeps
        // sin(lean) from being 0.
        n *= height / std::sin(lean);
        wall->SetXQiang(1);
    } else {
        n = AcGeVector3d(0.0, 0.0, height);
        wall->SetXQiang(0);
    }
    wall->SetTopQH(topThickness);
    wall->SetVctDir(n);
    wall->SetArrowDir(arrowDir);
    return 1;
}

int GetXQiang(const AcDbObjectId& id, double& angle, double& offset, double& topThickness, int& arrowDir) {
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForRead) != AcDb::eOk) return 0;
    // An upright wall returns 0 and leaves the four outputs untouched.
    if (!wall->IsXQiang()) return 0;
    const AcGeVector3d lean = wall->GetVctDir();
    const AcGeVector3d v = wall->GetLCent().GetVectorLCent();
    const AcGeVector3d leftNormal(-v.y, v.x, 0.0);
    // Measured from the left normal for both directions, hence the fold. A wall leaning at 60
    // degrees gives 300 when it leans left and 240 when it leans right, and both come back as 60.
    angle = FoldLeanAngle(lean.angleTo(leftNormal, v));
    // The horizontal run of the vector, the counterpart of the offset given to SetXQiang.
    offset = AcGeVector3d(lean.x, lean.y, 0.0).length();
    topThickness = wall->GetTopQH();
    arrowDir = wall->GetArrowDir();
    return 1;
}

void SetLeanAng(const AcDbObjectId& id, int atBegin, double angle) {
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForWrite) != AcDb::eOk) return;
    if (atBegin)
        wall->SetLeanAngBegin(angle);
    else
        wall->SetLeanAngEnd(angle);
}

void SetBordersForLean(const AcDbObjectId& id, const CGeBorder& first, const CGeBorder& second) {
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForWrite) != AcDb::eOk) return;
    wall->SetBordersForLean(first, second);
}

void RemoveShortWalls(AcDbObjectIdArray& ids, int erase) {
    // Runs backwards because removeAt shifts the later ids down; a forward loop would skip the one
    // after each removal.
    for (int i = ids.length() - 1; i >= 0; --i) {
        const AcDbObjectId id = ids[i];
        // These values remain when the id cannot be opened as a wall. As 10 is greater than 0,
        // such an id counts as short and leaves the list.
        double thickness = 10.0;
        double length = 0.0;
        {
            TQdAcDbOpenAcTion<CQdAcWall> guard;
            CQdAcWall* wall = nullptr;
            if (guard.Open(wall, id, AcDb::kForWrite) == AcDb::eOk) {
                thickness = wall->GetQH();
                length = wall->GetLCent().GetLength();
            }
        }
        // A wall of thickness 200 and length 150 goes; one whose length equals its thickness
        // stays. The guard's block has ended by now, so the wall is not held open when it is
        // erased.
        if (thickness > length) {
            ids.removeAt(i);
            if (erase) QdFun::ent::Erase(id, true);
        }
    }
}

int GetJiaYeQQWalls(const AcDbObjectId& id, AcDbObjectId& wall1, AcDbObjectId& wall2) {
    TQdAcDbOpenAcTion<CQdAcJiaYe_QQ> guard;
    CQdAcJiaYe_QQ* haunch = nullptr;
    if (guard.Open(haunch, id, AcDb::kForRead) != AcDb::eOk) return 0;
    AcDbDatabase* db = haunch->database();
    // The handles are resolved in the haunch's own database. If only the second one fails, the
    // result is 0 although wall1 has already been passed to the lookup, so use the ids only when
    // the result is 1.
    if (QdFun::cad::Handle2Id(db, haunch->GetWallHandle1(), wall1) != 1) return 0;
    return QdFun::cad::Handle2Id(db, haunch->GetWallHandle2(), wall2) == 1 ? 1 : 0;
}

int GetJiaYeQBBan(const AcDbObjectId& id, AcDbObjectId& slab) {
    TQdAcDbOpenAcTion<CQdAcJiaYe_QB> guard;
    CQdAcJiaYe_QB* haunch = nullptr;
    if (guard.Open(haunch, id, AcDb::kForRead) != AcDb::eOk) return 0;
    return QdFun::cad::Handle2Id(haunch->database(), haunch->GetBanHandle(), slab) == 1 ? 1 : 0;
}

}  // namespace WallComn
