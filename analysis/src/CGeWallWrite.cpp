#include "analysis/CGeWall.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnLine.h"

namespace {

// Limits of a side write-back: a centre line this short carries no sides worth writing, and a
// side this many times the centre line's length comes from a far intersection.
constexpr double kMinCentreLength = 1.0;
constexpr double kMaxSideFactor = 10.0;

}  // namespace

int CGeWall::UpdateToEnt(int endNumber) {
    if (endNumber == 1) return UpdateEndToEnt(0);
    if (endNumber == 2) return UpdateEndToEnt(1);
    return 0;
}

int CGeWall::UpdateSidesByCode(int edgeCode) {
    if (edgeCode == 1) return UpdateSidesToEnt(1);
    if (edgeCode == 3) return UpdateSidesToEnt(0);
    return 0;
}

int CGeWall::UpdateEndToEnt(int endIndex) {
    UpdateLCentToEnt(endIndex);
    UpdateSidesToEnt(endIndex);
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    if (endIndex == 0) {
        ent->SetCornerBegin(cornerBegin);
        ent->SetBeginClose(beginClose);
    } else {
        ent->SetCornerEnd(cornerEnd);
        ent->SetEndClose(endClose);
    }
    return 1;
}

int CGeWall::UpdateLCentToEnt(int endIndex) {
    CGeBorder present;
    if (!WallComn::GetLCent(id, present)) return 0;
    if (endIndex == 0)
        present.Extend(1, lCent.GetPointBegin());
    else
        present.Extend(0, lCent.GetPointEnd());
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    if (endIndex == 0)
        ent->setStartPoint(present.GetPointBegin());
    else
        ent->setEndPoint(present.GetPointEnd());
    ent->SetBulge(present.GetBulge());
    return 1;
}

int CGeWall::UpdateSidesToEnt(int endIndex) {
    const int flags = endIndex == 0 ? 1 : 2;
    if (changed) {
        UpdateSideToEnt(0, flags);
        return UpdateSideToEnt(2, flags);
    }
    int result = 0;
    if (sideFlag0 & flags) result = UpdateSideToEnt(0, flags);
    if (sideFlag2 & flags) result = UpdateSideToEnt(2, flags);
    return result;
}

int CGeWall::UpdateSideToEnt(int side, int endFlags) {
    if (side != 0 && side != 2) return 0;
    CQdAcDbOpenAction action;
    AcDbEntity* raw = nullptr;
    if (action.OpenEntity(raw, id, AcDb::kForWrite, false, L".\\GeWall.cpp", 1110) != AcDb::eOk) return 0;
    auto* ent = CQdAcTrimableEnt::cast(raw);
    if (ent == nullptr) return 0;
    if (side >= edges.GetSize()) return 0;
    CGeBorder b = edges.GetAt(side);
    const CGeBorder present = side == 0 ? ent->GetLeftBorder() : ent->GetRightBorder();
    if (present.IsNull()) return 0;
    const double centreLength = lCent.GetLength();
    // The end that is not written keeps the entity's present point.
    if (endFlags & 1) b.Extend(0, present.GetPointEnd());
    if (endFlags & 2) b.Extend(1, present.GetPointBegin());
    if (b.IsNull()) return 1;
    if (endFlags & 1) ent->SetBeginClose(0);
    if (endFlags & 2) ent->SetEndClose(0);
    if (centreLength > kMinCentreLength && b.GetLength() < kMaxSideFactor * centreLength) {
        if (side == 0)
            ent->SetLeftBorder(b);
        else
            ent->SetRightBorder(b);
    }
    return 1;
}
