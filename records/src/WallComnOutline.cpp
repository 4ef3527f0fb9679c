/*
 * Builds new entities from outlines and borders. An outline polyline is cut into segments, and
 * each one becomes its own two-vertex entity, appended to the drawing on the layer of its
 * component type. NewJiaYeQQ instead makes a single haunch from two borders and returns it without
 * adding it to the drawing.
 */
#include "records/WallComnOutline.h"

#include <memory>

#include "dbaccess/QdLayer.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "geometry/QdPolyDb.h"
#include "kernel/ComAct.h"
#include "kernel/NQPubFun.h"
#include "projectdb/CComsService.h"

namespace WallComn {

namespace {

constexpr int kOuterWallOutline = 315;
constexpr int kFullCoverOutline = 316;

// The layer of the outline type, made when the drawing lacks it.
CString OutlineLayer(int comType) {
    NQPubCls::GjLayerParam_T param;
    CComsService::Instance()->GetGjLayerParamByComType(comType, param, -1000);
    // Layer 0 serves when the project names no layer for the type.
    const CString name = param.layerName.IsEmpty() ? CString(L"0") : param.layerName;
    if (!QdLayer::HasLayer(name)) QdLayer::CreateNewLayer(name, param.style);
    return name;
}

template <typename Outline>
int CreateOutlines(int comType, const AcDbPolyline& outline, AcDbObjectIdArray& ids) {
    const CString layer = OutlineLayer(comType);
    CArray<CGeBorder> segments;
    AreaOpr::GetBorderFrom(&outline, segments);
    for (int i = 0; i < segments.GetSize(); ++i) {
        const CGeBorder& segment = segments.GetAt(i);
        if (segment.IsNull()) continue;
        auto* ent = new Outline();
        ent->reset();
        const AcGePoint3d begin = segment.GetPointBegin(), end = segment.GetPointEnd();
        // In a polyline a vertex's bulge shapes the segment that starts there, so the arc goes on
        // the first vertex and the last one gets 0.
        ent->addVertexAt(0, AcGePoint2d(begin.x, begin.y), segment.GetBulge());
        ent->addVertexAt(1, AcGePoint2d(end.x, end.y), 0.0);
        ent->setLayer(layer, true, false);
        ent->InitTextPosition(100.0);
        AcDbObjectId id;
        if (NQPubFun::AppendToDb(ent, id)) ids.append(id);
    }
    // The result is 1 even if no segment was appended; the ids array tells what was made.
    return 1;
}

}  // namespace

int CreateWQWBXByPl(const AcDbPolyline& outline, AcDbObjectIdArray& ids) {
    return CreateOutlines<CQdAcWQWBX>(kOuterWallOutline, outline, ids);
}

int CreateManPuByPl(const AcDbPolyline& outline, AcDbObjectIdArray& ids) {
    return CreateOutlines<CQdAcManPu>(kFullCoverOutline, outline, ids);
}

CQdAcJiaYe_QQ* NewJiaYeQQ(int comId, const CGeBorder& first, const CGeBorder& second) {
    auto haunch = std::make_unique<CQdAcJiaYe_QQ>();
    // A refused component id frees the haunch and returns null. On success the caller owns the
    // returned object.
    if (!haunch->SetComId(comId)) return nullptr;
    AcDbPolyline section;
    const AcGePoint3d corner = first.GetPointBegin(), firstEnd = first.GetPointEnd(), secondEnd = second.GetPointEnd();
    section.addVertexAt(0, AcGePoint2d(corner.x, corner.y), first.GetBulge());
    section.addVertexAt(1, AcGePoint2d(firstEnd.x, firstEnd.y), 0.0);
    // The section is a closed triangle: corner, end of first, end of second. Both borders are
    // expected to start at the corner. The closing side runs along second backwards, hence the
    // negated bulge.
    section.addVertexAt(2, AcGePoint2d(secondEnd.x, secondEnd.y), -second.GetBulge());
    section.setClosed(true);
    haunch->setLayer(ComAct::GetComLayer(comId, L"QD_墙墙加腋"), true, false);
    haunch->SetJmActual(section, corner);
    haunch->UpdateFromDb(comId);
    return haunch.release();
}

}  // namespace WallComn
