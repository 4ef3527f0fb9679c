// Lean angles of inclined walls at the ends the solvers join.

#include <numbers>

#include "analysis/CInsectImp.h"
#include "base/qdcommon.h"
#include "entities/CQdAcTrimableEnt.h"
#include "entities/CQdAcWall.h"
#include "geometry/Trigon.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnLine.h"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr double kParallelTol = 0.08726646259971647;  // 5 degrees

struct Lean {
    bool inclined;
    double tilt = kHalfPi;
    AcGeVector3d direction{1.0, 0.0, 0.0};
};

Lean LeanOf(const CGeWall& w) {
    if (w.knownUpright) return Lean{false};  // as GetSlopeAngle answers it, inline
    Lean lean{false};
    lean.inclined = w.GetSlopeAngle(lean.tilt, lean.direction) != 0;
    return lean;
}

// The same from the wall's entity, open.
Lean LeanOf(const CQdAcWall& wall) {
    Lean lean{false};
    lean.inclined = CGeWall::GetSlopeAngle(wall, lean.tilt, lean.direction) != 0;
    return lean;
}

// The direction from the node into the wall.
AcGeVector3d IntoWall(const CGeWall& w, int atBegin) {
    return atBegin != 0 ? w.lCent.GetVectorBegin() : -w.lCent.GetVectorEnd();
}

// Turns d round when it does not point to the lean's side; true when turned.
bool FaceLean(AcGeVector3d& d, const AcGeVector3d& lean) {
    if (qdcommon::IsSameDirc(d, lean, kHalfPi)) return false;
    d = -d;
    return true;
}

// The lean angle at the end, on a wall open for write.
void SetLeanAng(CQdAcWall& wall, int atBegin, double angle) {
    if (atBegin)
        wall.SetLeanAngBegin(angle);
    else
        wall.SetLeanAngEnd(angle);
}

// The lean angle at the end of a wall entity open for read or write, which it opens for write
// first; an entity that cannot be opened for write keeps its angle.
void WriteLeanAng(CQdAcWall& wall, int atBegin, double angle) {
    if (wall.upgradeOpen() == AcDb::eOk) SetLeanAng(wall, atBegin, angle);
}

// The butting wall's lean angle at its end against the host, given the butting wall's lean;
// write takes the angle.
template <typename Write>
void LeanButt(const CGeWall& host, const CGeWall& butting, const Lean& leanButt, int atBegin, Write write) {
    const Lean leanHost = LeanOf(host);
    if (!leanHost.inclined && !leanButt.inclined) {
        write(0.0);
        return;
    }
    AcGeVector3d dHost = host.lCent.GetVectorBegin(), dButt = IntoWall(butting, atBegin);
    FaceLean(dHost, leanButt.direction);
    const bool flag = FaceLean(dButt, leanHost.direction);
    if (qdcommon::IsParallel(dHost, dButt, kParallelTol)) return;
    double angHost = 0.0, angButt = 0.0;
    if (!Trigon::GetPyramidAng(dHost.angleTo(dButt), leanHost.tilt, leanButt.tilt, angHost, angButt)) return;
    if (flag) angButt = std::numbers::pi - angButt;
    write(angButt - kHalfPi);
}

// The butting wall's lean angle through its entity open for read or write.
void LeanButt(const CGeWall& host, const CGeWall& butting, CQdAcWall& wall, int atBegin) {
    LeanButt(host, butting, LeanOf(wall), atBegin, [&](double angle) { WriteLeanAng(wall, atBegin, angle); });
}

// The butting wall's lean borders and lean angle through its entity open for write. An upright
// wall's lean borders are its sides and its lean is known without asking the entity again, and
// the angle goes straight to the entity, open for write already.
void BordersAndLeanButt(CGeWall* host, CGeWall* butting, CQdAcWall& wall, int atBegin) {
    if (!wall.IsXQiang()) {
        wall.SetBordersForLean(wall.LeftBorder(), wall.RightBorder());
        if (host == nullptr || host->IsArc() || butting->IsArc()) return;
        LeanButt(*host, *butting, Lean{false}, atBegin, [&](double angle) { SetLeanAng(wall, atBegin, angle); });
        return;
    }
    CGeBorder left, right;
    CGeWall::GetSideBorders(wall, left, right);
    wall.SetBordersForLean(left, right);
    if (host == nullptr || host->IsArc() || butting->IsArc()) return;
    LeanButt(*host, *butting, wall, atBegin);
}

}  // namespace

namespace GeWall {

void SetLeanCorner(CGeWall* a, CGeWall* b, int atBeginA, int atBeginB) {
    if (a == nullptr || b == nullptr || a->IsArc() || b->IsArc()) return;
    const Lean leanA = LeanOf(*a), leanB = LeanOf(*b);
    if (!leanA.inclined && !leanB.inclined) {
        WallComn::SetLeanAng(a->id, atBeginA, 0.0);
        WallComn::SetLeanAng(b->id, atBeginB, 0.0);
        return;
    }
    AcGeVector3d dA = IntoWall(*a, atBeginA), dB = IntoWall(*b, atBeginB);
    const bool flagA = FaceLean(dA, leanB.direction);
    const bool flagB = FaceLean(dB, leanA.direction);
    if (qdcommon::IsParallel(dA, dB, kParallelTol)) return;
    double angA = 0.0, angB = 0.0;
    if (!Trigon::GetPyramidAng(dA.angleTo(dB), leanA.tilt, leanB.tilt, angA, angB)) return;
    if (flagA) angA = std::numbers::pi - angA;
    if (flagB) angB = std::numbers::pi - angB;
    WallComn::SetLeanAng(a->id, atBeginA, angA - kHalfPi);
    WallComn::SetLeanAng(b->id, atBeginB, angB - kHalfPi);
}

void SetLeanButt(CGeWall* host, CGeWall* butting, int atBegin) {
    if (host == nullptr || butting == nullptr || host->IsArc() || butting->IsArc()) return;
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, butting->id, AcDb::kForRead) == AcDb::eOk) {
        LeanButt(*host, *butting, *wall, atBegin);
        return;
    }
    // Not a wall that can be read: upright, and the angle is written (tried) by its id.
    LeanButt(*host, *butting, Lean{false}, atBegin,
             [&](double angle) { WallComn::SetLeanAng(butting->id, atBegin, angle); });
}

void SetBordersAndLeanButt(CGeWall* host, CGeWall* butting, int atBegin) {
    TQdAcDbOpenAcTion<CQdAcWall> guard;
    CQdAcWall* wall = nullptr;
    if (guard.Open(wall, butting->id, AcDb::kForRead) != AcDb::eOk) {
        guard.Close();
        SetLeanButt(host, butting, atBegin);
        return;
    }
    // Another holder of the entity lets nothing be written.
    if (wall->upgradeOpen() != AcDb::eOk) return;
    BordersAndLeanButt(host, butting, *wall, atBegin);
}

void UpdateEndAndLeanButt(CGeWall* host, CGeWall* butting, int atBegin) {
    {
        // Opened as the typed guard opens it, its class asked once for both kinds: a wall's class
        // runs on through the trimmable entity's, so only what is not a wall is asked for that.
        CQdAcDbOpenAction action;
        AcDbObject* obj = nullptr;
        if (action.OpenObject(obj, butting->id, AcDb::kForWrite) == AcDb::eOk) {
            const AcRxClass* cls = obj->isA();
            const bool wall = cls != nullptr && cls->isDerivedFrom(CQdAcWall::desc());
            if (wall || (cls != nullptr && cls->isDerivedFrom(CQdAcTrimableEnt::desc()))) {
                butting->UpdateEndToEnt(*static_cast<CQdAcTrimableEnt*>(obj), atBegin ? 0 : 1);
                if (wall) {
                    BordersAndLeanButt(host, butting, *static_cast<CQdAcWall*>(obj), atBegin);
                    return;
                }
            }
        }
    }
    // An entity that could not be written, or not a wall: as the two steps would go apart.
    SetBordersAndLeanButt(host, butting, atBegin);
}

}  // namespace GeWall
