// Walls and strip footings of the current component made from curves, then merged into the
// drawing; and the finishing of an infill wall.

#include <cwchar>

#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "geometry/CGeBorder.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/ComAct.h"
#include "logic/CWallLogic.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnCreate.h"

namespace {

// The tolerance of every merge started here, used for the touch map and the overlap removal.
constexpr double kMergeTol = 5.0;
// Lets concrete walls cut masonry walls before overlaps are removed; the merge heeds it only when
// the first id is a wall.
constexpr int kBreakWalls = 1;
constexpr int kKeepWhole = 0;

int CurrentComId() { return CNQComponentManager::Instance()->GetCurComID(); }

using MakeByCurve = int (*)(int, const AcDbObjectId&, AcDbObjectIdArray&);
using MakeByBorder = int (*)(int, CGeBorder, AcDbObjectId&);

// One or more components per curve; the entity maker's result of the last curve.
int ByCurves(const AcDbObjectIdArray& curves, MakeByCurve make, AcDbObjectIdArray& ids) {
    // Read once, so all curves of one call get the same component.
    const int comId = CurrentComId();
    int made = 0;
    for (const AcDbObjectId& curve : curves) made = make(comId, curve, ids);
    return made;
}

// Makes at most one component per border. Null borders are skipped and a failed one adds nothing:
// four borders with one null and one failing add two ids.
void ByBorders(const CArray<CGeBorder>& borders, MakeByBorder make, AcDbObjectIdArray& ids) {
    const int comId = CurrentComId();
    for (int i = 0; i < borders.GetSize(); ++i) {
        if (borders[i].IsNull()) continue;
        AcDbObjectId id;
        if (make(comId, borders[i], id) != 0) ids.append(id);
    }
}

// The centre line of each id as it stands, null ones included.
CArray<CGeBorder> CentreLines(const AcDbObjectIdArray& ids) {
    // Nulls can stay in the list because ByBorders passes over them.
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& id : ids) borders.Add(CGeLineOpr::Instance()->CreateBorder(id));
    return borders;
}

// The whole set is joined in one call, so a border here need not belong to a single id as it does
// in CentreLines.
CArray<CGeBorder> Joined(const AcDbObjectIdArray& ids) {
    CArray<CGeBorder> borders;
    CGeLineOpr::Instance()->JoinEntOfSametype(ids, borders);
    return borders;
}

// Merges everything in ids, entries the caller already had there included. Afterwards ids holds
// the components that still exist, so a broken wall's id is replaced by those of its pieces. The
// result is 1 whatever the merge returned.
int Merge(AcDbObjectIdArray& ids, int breakFlag) {
    CWallLogic::Instance()->Lgc_MergeNewWall(ids, breakFlag, kMergeTol);
    return 1;
}

}  // namespace

int CWallLogic::Lgc_CreateWallByMouth(const AcDbObjectIdArray& curves, AcDbObjectIdArray& ids) {
    ByCurves(curves, WallComn::CreateWallByEnt, ids);
    return Merge(ids, kBreakWalls);
}

int CWallLogic::Lgc_CreateWallByRect(const AcDbObjectId& curve, AcDbObjectIdArray& ids) {
    // The maker's result is kept because Merge returns a constant 1; this way the caller learns
    // whether the wall was made.
    const int made = ByCurves(AcDbObjectIdArray{curve}, WallComn::CreateWallByEnt, ids);
    Merge(ids, kBreakWalls);
    return made;
}

int CWallLogic::Lgc_CreateWallByCircle(const AcDbObjectId& curve, AcDbObjectIdArray& ids) {
    // The maker takes the curve entity itself, so a circle needs no path of its own.
    return Lgc_CreateWallByRect(curve, ids);
}

int CWallLogic::Lgc_CreateWallByAxis(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids) {
    // Axes are joined before walls are made, whereas Lgc_CreateWallByAxisSeg makes a wall for each
    // segment.
    ByBorders(Joined(axes), WallComn::CreateWall, ids);
    return Merge(ids, kBreakWalls);
}

// Does not merge: the new walls stay as made, neither cut nor trimmed against the drawing. The
// result is 1 even when no wall was made.
int CWallLogic::Lgc_CreateWallByAxisSeg(const AcDbObjectIdArray& segments, AcDbObjectIdArray& ids) {
    ByBorders(CentreLines(segments), WallComn::CreateWall, ids);
    return 1;
}

int CWallLogic::Lgc_CreateWallByAxisLine(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids) {
    ByCurves(axes, WallComn::CreateWallByEnt, ids);
    return Merge(ids, kBreakWalls);
}

int CWallLogic::Lgc_CreateWallByLine(const AcDbObjectIdArray& curves, AcDbObjectIdArray& ids) {
    ByCurves(curves, WallComn::CreateWallByEnt, ids);
    return Merge(ids, kBreakWalls);
}

// Footings take the centre lines of the walls, which are only read here. The merge sees a footing
// first in ids and so compares it with other strip footings, not with walls.
int CWallLogic::Lgc_CreateTJByWall(const AcDbObjectIdArray& walls, AcDbObjectIdArray& ids) {
    ByBorders(CentreLines(walls), WallComn::CreateTJ, ids);
    return Merge(ids, kKeepWhole);
}

int CWallLogic::Lgc_CreateTJByAxis(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids) {
    ByBorders(Joined(axes), WallComn::CreateTJ, ids);
    return Merge(ids, kKeepWhole);
}

int CWallLogic::Lgc_CreateTJByAxisLine(const AcDbObjectIdArray& axes, AcDbObjectIdArray& ids) {
    ByCurves(axes, WallComn::CreateTJByEnt, ids);
    return Merge(ids, kKeepWhole);
}

int CWallLogic::Lgc_CreateTJByLine(const AcDbObjectIdArray& curves, AcDbObjectIdArray& ids) {
    ByCurves(curves, WallComn::CreateTJByEnt, ids);
    return Merge(ids, kKeepWhole);
}

int CWallLogic::Lgc_CreateTcq(const AcDbObjectId& id) {
    // A wall without a centre line cannot be finished, so it is removed before any component data
    // is read.
    if (CGeLineOpr::Instance()->CreateBorder(id).IsNull()) {
        QdFun::ent::Erase(id, true);
        return 0;
    }
    const int comId = CurrentComId();
    CString name;
    CNQComponentManager::Instance()->GetComName(comId, name);
    const CString layer = ComAct::GetComLayer(comId, L"QD_填充墙");
    CString widthText;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, widthText);
    // The width is stored as text: "240" gives 240.0, and text that does not start with a number
    // gives 0.
    const double width = std::wcstod(widthText.GetString(), nullptr);

    TQdAcDbOpenAcTion<CQdAcTcq> guard;
    CQdAcTcq* tcq = nullptr;
    // All values are gathered before the entity is opened for writing, so the open section only
    // assigns them.
    if (guard.Open(tcq, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    // The component is set first; if it is refused, name, layer, colour and widths stay unchanged.
    if (tcq->SetComId(comId) == 0) return 0;
    tcq->SetName(name);
    tcq->setLayer(layer.GetString());
    // Colour index 256 is ByLayer, so the wall follows the layer set above.
    tcq->setColorIndex(256);
    tcq->setWidth(width);
    // Half the width goes to the left, which centres the wall on its line: 120 of 240.
    tcq->SetLeftWidth(width / 2.0);
    return 1;
}
