// Defaults of the operation interface and its public entry points.
#include "kernel/CGjOp.h"

#include "host/AcDbPolyline.h"
#include "KernelErase.h"

IMPLEMENT_DYNAMIC(CGjOp, CObject)
IMPLEMENT_DYNAMIC(CLineTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CDotTypeOpBase, CGjOp)

int CGjOp::GetComId(const AcDbObjectId&, int&) { return 0; }
int CGjOp::SetComId(const AcDbObjectId&, int) { return 0; }
int CGjOp::CheckMainId(const AcDbObjectId&) { return 0; }
int CGjOp::GetSubId(const AcDbObjectId&, int, AcDbObjectIdArray&) { return 0; }
int CGjOp::IsCustomEntity() { return 0; }
int CGjOp::GetBoundary(const AcDbObjectId&, AcGePoint3dArray&, AcGeDoubleArray&) { return 0; }
int CGjOp::UpdateByGjFlex(const AcDbObjectId&, const AcGePoint2d&, const double&, int) { return 0; }
int CGjOp::SetUseDefaultBG(const AcDbObjectId&) { return 0; }
int CGjOp::GetDefaultHeight(int, double&) { return 0; }
int CGjOp::IsSameBG(const AcDbObjectId&, const AcDbObjectId&) { return 0; }
int CGjOp::UpdateXDataToEnt(const AcDbObjectIdArray&) { return 0; }
int CGjOp::UpDateByComIdImp(const AcDbObjectIdArray&, int) { return 0; }
int CGjOp::CreateEntImp(int, AcDbObjectId&) { return 0; }
int CGjOp::UniqueArrImp(AcDbObjectIdArray&) { return 0; }
int CGjOp::EraseImp(const AcDbObjectIdArray& ids) { return kernel::ErasePlain(ids); }
int CGjOp::CreateComImpForMulte(const AcDbObjectIdArray&, int&) { return 0; }
int CGjOp::CreateComImp(const AcDbObjectId&, int&) { return 0; }
int CGjOp::GetVariantFromEntImp(const AcDbObjectId&, CPropVariants&) { return 0; }
int CGjOp::AfterCopyFloorImp(const AcDbIdMapping&) { return 0; }
int CGjOp::UpDateFromDbImp(const AcDbObjectIdArray&, int) { return 0; }
int CGjOp::UpDateFromDbImp(const AcDbObjectId& id, int flags) {
    AcDbObjectIdArray ids;
    ids.append(id);
    return UpDateFromDbImp(ids, flags);
}
int CGjOp::UpDateGeoFromRelativeImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::ValideOperateImp(const AcDbObjectIdArray&, AcDbObjectIdArray&) { return 0; }
int CGjOp::GetTipInfoImp(const AcDbObjectId&, CString&, CString&, CString&, CString&) { return 0; }
int CGjOp::GetSizeInfoImp(const AcDbObjectId&, CString&) { return 0; }
int CGjOp::GetGjNameByComId(int, CString&) { return 0; }
int CGjOp::CopyFormatImp(const AcDbObjectIdArray&, AcDbObjectId) { return 0; }
int CGjOp::GetClickEdgeImp(AcGePoint3d, AcDbObjectId&, CGeBorder&) { return 0; }
int CGjOp::MoveEntImp(const AcDbObjectIdArray&, const AcGeMatrix3d&) { return 0; }
int CGjOp::MoveEntImp(const AcDbObjectId&, const AcGeMatrix3d&) { return 0; }
int CGjOp::MirrorEntImp(const AcDbObjectIdArray&, const AcGeMatrix3d&) { return 0; }
void CGjOp::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) {}
int CGjOp::GetAttachObjsImp(const AcDbObjectId&, AcDbObjectIdArray&) { return 0; }
int CGjOp::GetVariantImp(const AcDbObjectId&, CPropVariants&) { return 0; }
int CGjOp::CloneImp(const AcDbObjectId&, AcDbObjectId&) { return 0; }
int CGjOp::HighLightImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::UnHighLightImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::IsSameRealizeType(const AcDbObjectId&, const AcDbObjectId&) { return 0; }
int CGjOp::UpDataForName(const AcDbObjectIdArray&) { return 0; }
int CGjOp::DoSbtgImp(const AcDbObjectId&, const AcDbObjectIdArray&, int, AcDbObjectIdArray&, int) { return 0; }
int CGjOp::UpdateXDataToEntImp(const AcDbObjectId&) { return 0; }
int CGjOp::NeedZoomForHightLight() { return 0; }

int CGjOp::GetBoundary(const AcDbObjectId& id, AcDbPolyline& outline) {
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    if (!GetBoundary(id, points, bulges) || points.length() < 2) return 0;
    outline.reset(false, 0);
    for (int i = 0; i < points.length(); ++i)
        outline.addVertexAt(static_cast<unsigned>(i), points[i].convert2d(), i < bulges.length() ? bulges[i] : 0.0);
    outline.setClosed(true);
    return 1;
}

int CGjOp::GetBoundaryBox(const AcDbObjectId& id, AcDbExtents& box) {
    AcDbPolyline outline;
    return GetBoundary(id, outline) && outline.getGeomExtents(box) == AcDb::eOk ? 1 : 0;
}

int CGjOp::UpDateFromDb(const AcDbObjectId& id, int flags) { return UpDateFromDbImp(id, flags); }
int CGjOp::UpDateFromDb(const AcDbObjectIdArray& ids, int flags) { return UpDateFromDbImp(ids, flags); }
int CGjOp::Erase(const AcDbObjectIdArray& ids) { return ids.isEmpty() ? 0 : EraseImp(ids); }
int CGjOp::GetAttachObjs(const AcDbObjectId& id, AcDbObjectIdArray& attached) { return GetAttachObjsImp(id, attached); }

int CLineTypeOpBase::GetBG(const AcDbObjectId&, int&, AcGeDoubleArray&) { return 0; }
int CLineTypeOpBase::SetBG(const AcDbObjectId&, int, const AcGeDoubleArray&) { return 0; }
int CLineTypeOpBase::GetBGOther(const AcDbObjectId&, int&, AcGeDoubleArray&) { return 0; }
int CLineTypeOpBase::SetBGOther(const AcDbObjectId&, int, const AcGeDoubleArray&) { return 0; }

int CDotTypeOpBase::GetBG(const AcDbObjectId&, double&) { return 0; }
int CDotTypeOpBase::SetBG(const AcDbObjectId&, double) { return 0; }
int CDotTypeOpBase::GetBGOther(const AcDbObjectId&, double&) { return 0; }
int CDotTypeOpBase::SetBGOther(const AcDbObjectId&, double) { return 0; }
