#pragma once

// The root of the product's component entities: the component the entity stands for (its id in
// the project and its name), the place of its name text, a mirror flag and the ids of related
// objects. Every class of the tree files its fields in both filers, has a DXF class name and
// draws its actual outline (GetBound) as a closed polyline with bulges on its layer.

#include "corvane_export.h"
#include "entities/OdBGData.h"
#include "entities/QdFieldFiler.h"
#include "host/AcDbEntity.h"
#include "host/AcDbPolyline.h"
#include "mfc/CString.h"

class CV_EXPORT CQdAcEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CQdAcEntity);
    CQD_DECLARE_FILING()

    int GetComId() const { assertReadEnabled(); return m_comId; }
    // 1 when taken; 0 (nothing changes) for -1 or an id the open project does not know.
    virtual int SetComId(int comId);
    // The component type of the entity's component; -1 when it has none.
    int GetComtype() const;

    const CString& GetName() const { assertReadEnabled(); return *m_name; }
    void SetName(const CString& name);

    // Places the name text at the entity's standard text point moved by offset millimetres
    // along the entity (its direction at that point); the offset is kept.
    virtual void InitTextPosition(double offset);
    double GetTextOffset() const { assertReadEnabled(); return m_textOffset; }
    AcGePoint3d GetTextPosition() const { assertReadEnabled(); return m_textPos; }
    // Recomputes what follows from the geometry (the text position).
    virtual void InitOtherValue();

    // Re-reads from the entity's own component (the argument is ignored): the name, and in the
    // derived classes the sizes. 1 when the component is known, else 0 with nothing changed.
    virtual int UpdateFromDb(int ignored = 0);

    int IsMirror() const { assertReadEnabled(); return m_mirror; }
    void SetMirror(int mirror);
    // Ids of the objects related to this one (appended to ids).
    void GetRelative(AcDbObjectIdArray& ids) const;
    void SetRelative(const AcDbObjectIdArray& ids);

    // The entity's elevation record, null for entities without elevations.
    virtual OdBGData* GetBGData() { return nullptr; }
    const OdBGData* GetBGData() const { return const_cast<CQdAcEntity*>(this)->GetBGData(); }
    // The mode of an entity whose faces follow the project: OdBGData::kDefault.
    int GetBGModeProject() const { return OdBGData::kDefault; }

    // The actual outline, replacing pl's vertices: 1, or 0 when the entity has no outline.
    virtual int GetBound(AcDbPolyline& pl) const;
    // Same class, component, name and outline within tol.
    virtual bool IsSame(const CQdAcEntity* other, double tol) const;
    // A text listing the class, component, name and outline vertices.
    virtual void GetAttr(CString& text) const;

    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override;
    // The point the name text stands at before its offset, and the direction the offset runs.
    virtual AcGePoint3d TextAnchor() const { return AcGePoint3d(); }
    virtual AcGeVector3d TextDirection() const { return AcGeVector3d(1, 0, 0); }
    // Moves the entity's own geometry.
    virtual void TransformOwn(const AcGeMatrix3d& xform) {}

private:
    int m_comId = -1;
    const CString* m_name = cvqd::EmptyText();  // its lasting copy (cvqd::LastingText)
    double m_textOffset = 0.0;
    AcGePoint3d m_textPos;
    int m_mirror = 0;
    AcDbObjectIdArray m_relative;
};
