#pragma once

// The operation object of one component kind: how the kernel and the modules erase, update,
// measure, label and raise or lower components without knowing their entity classes. Every
// kind supplies IsMyEntity, IsMyComType and GetFilter; every other operation has a default
// that does nothing and answers 0, except EraseImp, which erases the ids plainly, and the
// single-id UpDateFromDbImp, which forwards to the id-array form.

#include "corvane_export.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class AcDbExtents;

class AcDbIdMapping;
class AcDbPolyline;
class CGeBorder;
class CPropVariants;
struct resbuf;

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

class CV_EXPORT CGjOp : public CObject {
    DECLARE_DYNAMIC(CGjOp)
public:
    ~CGjOp() override = default;

    // ---- the kind's own answers
    virtual int GetComId(const AcDbObjectId& id, int& comId);
    virtual int SetComId(const AcDbObjectId& id, int comId);
    virtual int IsMyEntity(const AcDbObjectId& id) = 0;
    virtual int CheckMainId(const AcDbObjectId& id);
    // Ids belonging to the entity, picked by a selector the kind defines.
    virtual int GetSubId(const AcDbObjectId& id, int selector, AcDbObjectIdArray& ids);
    virtual int IsMyComType(int comType) = 0;
    virtual int IsCustomEntity();
    virtual int GetFilter(resbuf*& filter) = 0;
    // Closed plan outline as polyline vertices and bulges.
    virtual int GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
    // The extents of the outline GetBoundary gives as a closed polyline; 1, or 0 when there is
    // no outline or it has no extents. A kind may answer it without building the polyline, as
    // long as the box is the same.
    virtual int GetBoundaryBox(const AcDbObjectId& id, AcDbExtents& box);
    virtual int UpdateByGjFlex(const AcDbObjectId& id, const AcGePoint2d& point, const double& value, int end);
    virtual int SetUseDefaultBG(const AcDbObjectId& id);
    virtual int GetDefaultHeight(int comId, double& height);
    virtual int IsSameBG(const AcDbObjectId& a, const AcDbObjectId& b);
    virtual int UpdateXDataToEnt(const AcDbObjectIdArray& ids);

    // ---- operations the public entry points dispatch to
    virtual int UpDateByComIdImp(const AcDbObjectIdArray& ids, int comId);
    virtual int CreateEntImp(int comId, AcDbObjectId& id);
    virtual int UniqueArrImp(AcDbObjectIdArray& ids);
    virtual int EraseImp(const AcDbObjectIdArray& ids);
    virtual int CreateComImpForMulte(const AcDbObjectIdArray& ids, int& comId);
    virtual int CreateComImp(const AcDbObjectId& id, int& comId);
    virtual int GetVariantFromEntImp(const AcDbObjectId& id, CPropVariants& values);
    virtual int AfterCopyFloorImp(const AcDbIdMapping& mapping);
    virtual int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags);
    virtual int UpDateFromDbImp(const AcDbObjectId& id, int flags);
    virtual int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids);
    virtual int ValideOperateImp(const AcDbObjectIdArray& in, AcDbObjectIdArray& valid);
    virtual int GetTipInfoImp(const AcDbObjectId& id, CString& name, CString& tip, CString& extra1, CString& extra2);
    virtual int GetSizeInfoImp(const AcDbObjectId& id, CString& size);
    virtual int GetGjNameByComId(int comId, CString& name);
    virtual int CopyFormatImp(const AcDbObjectIdArray& targets, AcDbObjectId source);
    virtual int GetClickEdgeImp(AcGePoint3d pick, AcDbObjectId& id, CGeBorder& edge);
    virtual int MoveEntImp(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform);
    virtual int MoveEntImp(const AcDbObjectId& id, const AcGeMatrix3d& xform);
    virtual int MirrorEntImp(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform);
    virtual void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& attached);
    virtual int GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached);
    virtual int GetVariantImp(const AcDbObjectId& id, CPropVariants& values);
    virtual int CloneImp(const AcDbObjectId& id, AcDbObjectId& copy);
    virtual int HighLightImp(const AcDbObjectIdArray& ids);
    virtual int UnHighLightImp(const AcDbObjectIdArray& ids);
    virtual int IsSameRealizeType(const AcDbObjectId& a, const AcDbObjectId& b);
    virtual int UpDataForName(const AcDbObjectIdArray& ids);
    virtual int DoSbtgImp(const AcDbObjectId& id, const AcDbObjectIdArray& objects, int mode,
                          AcDbObjectIdArray& result, int single);
    virtual int UpdateXDataToEntImp(const AcDbObjectId& id);
    virtual int NeedZoomForHightLight();

    // ---- public entry points
    // The outline as a closed polyline (replacing its vertices); 1, or 0 when there is none.
    int GetBoundary(const AcDbObjectId& id, AcDbPolyline& outline);
    int UpDateFromDb(const AcDbObjectId& id, int flags);
    int UpDateFromDb(const AcDbObjectIdArray& ids, int flags);
    int Erase(const AcDbObjectIdArray& ids);
    int GetAttachObjs(const AcDbObjectId& id, AcDbObjectIdArray& attached);

protected:
    CGjOp() = default;
};

// Line components: elevations as a start and an end value; mode 1 when the two differ.
class CV_EXPORT CLineTypeOpBase : public CGjOp {
    DECLARE_DYNAMIC(CLineTypeOpBase)
public:
    virtual int GetBG(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values);
    virtual int SetBG(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values);
    virtual int GetBGOther(const AcDbObjectId& id, int& mode, AcGeDoubleArray& values);
    virtual int SetBGOther(const AcDbObjectId& id, int mode, const AcGeDoubleArray& values);
};

// Point-like components: one elevation value.
class CV_EXPORT CDotTypeOpBase : public CGjOp {
    DECLARE_DYNAMIC(CDotTypeOpBase)
public:
    virtual int GetBG(const AcDbObjectId& id, double& value);
    virtual int SetBG(const AcDbObjectId& id, double value);
    virtual int GetBGOther(const AcDbObjectId& id, double& value);
    virtual int SetBGOther(const AcDbObjectId& id, double value);
};

// Polyline-made components; adds nothing the modules call.
class CV_EXPORT CGjPlOPBase {
public:
    virtual ~CGjPlOPBase() = default;
};

// Line components of the product's own entity classes: the component id, its name and the
// re-read from the project come from the entity (CQdAcEntity).
class CV_EXPORT CCusLinetypeOpBase : public CLineTypeOpBase, public CGjPlOPBase {
    DECLARE_DYNAMIC(CCusLinetypeOpBase)
public:
    // 1 with comId set, or 0 (comId untouched) when the entity carries no component.
    int GetComId(const AcDbObjectId& id, int& comId) override;
    // 1 when the entity took the component; 0 when it is not this kind's, does not open for
    // write or refuses the id.
    int SetComId(const AcDbObjectId& id, int comId) override;
    // The entity re-reads name and sizes from its component (flags passed on): 1, or 0.
    int UpDateFromDbImp(const AcDbObjectId& id, int flags) override;
    using CLineTypeOpBase::UpDateFromDbImp;
    // The component's name: 1, or 0 with name untouched for an unknown component.
    int GetGjNameByComId(int comId, CString& name) override;
};
