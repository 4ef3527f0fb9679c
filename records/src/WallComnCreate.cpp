/*
 * Creates walls and strip footings from a component id and a centre line. An entity is built in
 * memory, filled with its component data by Fill, and then either appended to the database,
 * returned to the caller, or put in the place of an existing line or arc. Further functions copy
 * an existing entity onto a new centre line. Unique pointers hold an entity until the database or
 * the caller takes it over, so an early return deletes it.
 */
#include "records/WallComnCreate.h"

#include <memory>

#include "dbaccess/CQdAcDbOpenAction.h"
#include "dbaccess/CreateEntityPubFun.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "geometry/QdPolyDb.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/ComAct.h"
#include "kernel/NQPubFun.h"
#include "mfc/CString.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "records/WallComnLine.h"
#include "records/WallComnText.h"
#include "records/WallData.h"

namespace WallComn {

namespace {

const wchar_t* const kWallLayer = L"QD_墙";
const wchar_t* const kFootingLayer = L"QD_条基";
constexpr double kTextOffset = 100.0;

double ComponentWidth(int comId) {
    CString text;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, text);
    // Text that is not a number converts to 0, so a component without a readable width gives a
    // width of 0.
    return _wtof(text);
}

CString ComponentName(int comId) {
    CString name;
    CNQComponentManager::Instance()->GetComName(comId, name);
    return name;
}

// The part of a strip footing left of its centre line: the extent of the component's section
// towards -x; half the width when the component has no section.
double SectionLeftWidth(int comId, double width) {
    AcDbPolyline section;
    AcGePoint3d far;
    if (!CreateEntityPubFun::GetSectionPolyLine(comId, section) ||
        !QdPoly::GetFarPoint(&section, AcGeVector3d(-1, 0, 0), far))
        return width / 2.0;
    // The section is measured from x = 0, and the far point towards -x has a negative x. A section
    // reaching x = -350 gives a left part of 350.
    return -far.x;
}

int Append(AcDbEntity* ent, AcDbObjectId& id) {
    return NQPubFun::AppendToDb(ent, id);
}

// What a new line component gets once constructed: component, name, layer, widths, text.
// Null (the entity deleted) when the component is refused.
template <typename T>
std::unique_ptr<T> Fill(std::unique_ptr<T> ent, int comId, const CString& name, const CString* layer, double width,
                        const double* leftWidth) {
    if (!ent->SetComId(comId)) return nullptr;
    ent->SetName(name);
    if (layer != nullptr) ent->setLayer(*layer, true, false);
    // A left width selects the general width setters. Without one, a wall has its thickness set
    // through SetQH, and any other entity keeps the width given to its constructor.
    if (leftWidth != nullptr) {
        ent->setWidth(width);
        ent->SetLeftWidth(*leftWidth);
    } else if (CQdAcWall* wall = CQdAcWall::cast(ent.get())) {
        wall->SetQH(width);
    }
    ent->InitTextPosition(kTextOffset);
    return ent;
}

std::unique_ptr<CQdAcWall> MakeWall(int comId, const CGeBorder& border, const CString* layer) {
    const double width = ComponentWidth(comId);
    const CString name = ComponentName(comId);
    auto wall = std::make_unique<CQdAcWall>(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge(), width);
    return Fill(std::move(wall), comId, name, layer, width, nullptr);
}

std::unique_ptr<CQdAcTiaoJi> MakeFooting(int comId, const CGeBorder& border, const CString* layer) {
    const double width = ComponentWidth(comId);
    const double left = SectionLeftWidth(comId, width);
    const CString name = ComponentName(comId);
    auto footing =
        std::make_unique<CQdAcTiaoJi>(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge(), width);
    return Fill(std::move(footing), comId, name, layer, width, &left);
}

// One curve can yield several borders, each made into its own entity. Null borders and failed
// creations are skipped, so 1 means at least one id and not necessarily one per border. The ids
// are appended and the array is not emptied here, so it should arrive empty for the result to be
// meaningful.
template <typename Make>
int CreateByEnt(const AcDbObjectId& curveId, AcDbObjectIdArray& ids, Make make) {
    CArray<CGeBorder> borders;
    QdFun::GetBorderFrom(curveId, borders);
    for (int i = 0; i < borders.GetSize(); ++i) {
        AcDbObjectId id;
        if (!borders.GetAt(i).IsNull() && make(borders.GetAt(i), id)) ids.append(id);
    }
    return ids.isEmpty() ? 0 : 1;
}

// The new entity takes the line's or arc's place under its id.
template <typename T>
int ChangeCurve(const AcDbObjectId& curveId, std::unique_ptr<T> ent, AcDbObjectId& id) {
    // Arrives null when the component was refused or the border was null.
    if (!ent) return 0;
    CQdAcDbOpenAction action;
    AcDbEntity* curve = nullptr;
    if (action.OpenEntity(curve, curveId, AcDb::kForWrite, false, L".\\WallComn.cpp", __LINE__) != AcDb::eOk)
        return 0;
    // The new entity takes the curve's layer and other common properties, which is why it can be
    // built without a layer.
    ent->setPropertiesFrom(curve, true);
    // Only lines and arcs are replaced. For any other curve the new entity is deleted on return
    // and the curve stays.
    if (!AcDbArc::cast(curve) && !AcDbLine::cast(curve)) return 0;
    // This one status counts as success. On any other, ent still belongs to the unique pointer and
    // is deleted.
    if (curve->handOverTo(ent.get(), false, true) != AcDb::eObjectToBeDeleted) return 0;
    // Ownership must be given up before the function ends, or the unique pointer would delete an
    // object that lives in the database.
    T* placed = ent.release();  // the database owns it now
    id = placed->objectId();
    // The handed-over entity is still open and would block later opens until closed. Its id is
    // read first because the pointer must not be used after this.
    placed->close();
    return 1;
}

}  // namespace

int CreateWallOrTJ(int comId, CGeBorder border, AcDbObjectId& id) {
    if (border.IsNull()) return 0;
    const double width = ComponentWidth(comId);
    // Half the width stands for a wall; a footing replaces it below with the part its section
    // shows.
    double left = width / 2.0;
    const CString name = ComponentName(comId);
    const CString layer = ComAct::GetComLayer(comId, kWallLayer);
    // Integer division keeps the hundreds of the type, so 300 to 399 make a wall and 500 to 599 a
    // footing. Other types give 0.
    const int kind = CNQComponentManager::Instance()->GetComType(comId) / 100;
    std::unique_ptr<CQdAcTrimableEnt> ent;
    if (kind == 3) {
        ent = std::make_unique<CQdAcWall>(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge(), width);
    } else if (kind == 5) {
        ent = std::make_unique<CQdAcTiaoJi>(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge(), width);
        left = SectionLeftWidth(comId, width);
    } else {
        return 0;
    }
    ent = Fill(std::move(ent), comId, name, &layer, width, &left);
    if (!ent) return 0;
    // Append receives the bare pointer, so from here on this function no longer owns the entity.
    return Append(ent.release(), id);
}

int CreateWall(int comId, CGeBorder border, AcDbObjectId& id) {
    if (border.IsNull()) return 0;
    const CString layer = ComAct::GetComLayer(comId, kWallLayer);
    std::unique_ptr<CQdAcWall> wall = MakeWall(comId, border, &layer);
    if (!wall || !Append(wall.release(), id)) return 0;
    // Works from the id, so it can only follow a successful append.
    InitWallTextPos(id);
    return 1;
}

int CreateTJ(int comId, CGeBorder border, AcDbObjectId& id) {
    if (border.IsNull()) return 0;
    const CString layer = ComAct::GetComLayer(comId, kFootingLayer);
    std::unique_ptr<CQdAcTiaoJi> footing = MakeFooting(comId, border, &layer);
    if (!footing) return 0;
    return Append(footing.release(), id);
}

int CreateWallByEnt(int comId, const AcDbObjectId& curveId, AcDbObjectIdArray& ids) {
    return CreateByEnt(curveId, ids, [comId](const CGeBorder& b, AcDbObjectId& id) { return CreateWall(comId, b, id); });
}

int CreateTJByEnt(int comId, const AcDbObjectId& curveId, AcDbObjectIdArray& ids) {
    return CreateByEnt(curveId, ids, [comId](const CGeBorder& b, AcDbObjectId& id) { return CreateTJ(comId, b, id); });
}

// The wall is not in any database and has no layer set; the caller owns it and must append or
// delete it. Null means a null border or a refused component.
CQdAcWall* NewWall(int comId, CGeBorder border) {
    if (border.IsNull()) return nullptr;
    return MakeWall(comId, border, nullptr).release();
}

CQdAcTiaoJi* NewTJ(int comId, CGeBorder border) {
    if (border.IsNull()) return nullptr;
    return MakeFooting(comId, border, nullptr).release();
}

int ChangeCurveToWall(int comId, const AcDbObjectId& curveId, AcDbObjectId& id) {
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(curveId);
    if (border.IsNull()) return 0;
    // A null from NewWall passes through as an empty pointer, which ChangeCurve answers with 0
    // before it opens the curve.
    return ChangeCurve(curveId, std::unique_ptr<CQdAcWall>(NewWall(comId, border)), id);
}

int ChangeCurveToTJ(int comId, const AcDbObjectId& curveId, AcDbObjectId& id) {
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(curveId);
    if (border.IsNull()) return 0;
    return ChangeCurve(curveId, std::unique_ptr<CQdAcTiaoJi>(NewTJ(comId, border)), id);
}

// The clone is already in the database when it is moved to the new centre line, so the later steps
// work through its id. The caller's id is written only at the end.
int CloneWallByBorder(CGeBorder border, const AcDbObjectId& sourceId, AcDbObjectId& id, int resetElevations) {
    if (border.IsNull()) return 0;
    AcDbObjectId copy;
    if (QdFun::ent::CloneObject(sourceId, copy) != 5100) return 0;  // RTNORM
    SetLCent(copy, border, 1);
    InitWallTextPos(copy);
    if (resetElevations) {
        // The clone carries the source's elevations along; writing a freshly constructed record
        // over them resets them.
        CWallData defaults;
        defaults.WriteToEnt(copy);
    }
    id = copy;
    return 1;
}

// Unlike CloneWallByBorder, this shapes the copy in memory and appends it last, so the database
// receives it already in its new place.
int CopyEntByLCent(const AcDbObjectId& sourceId, CGeBorder border, AcDbObjectId& id) {
    if (border.IsNull()) return 0;
    CQdAcTrimableEnt* source = nullptr;
    if (acdbOpenAcDbObject(source, sourceId, AcDb::kForRead) != AcDb::eOk) return 0;
    std::unique_ptr<CQdAcTrimableEnt> copy(CQdAcTrimableEnt::cast(source->clone()));
    // Closed before the null check, so that the early return does not leave the source open.
    source->close();
    if (!copy) return 0;
    copy->SetLCent(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge());
    // The copied edges still follow the source's centre line until they are rebuilt from the new
    // one, so this has to come after SetLCent.
    copy->UpdateEdgeByLCent();
    copy->InitOtherValue();
    return NQPubFun::AppendToDb(copy.release(), id);
}

}  // namespace WallComn
