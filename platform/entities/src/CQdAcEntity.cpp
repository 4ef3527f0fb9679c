/*
 * Provides what the entities share: the link to a project component, the name, the text position,
 * related ids, and comparison, extents and drawing. The last three work from the polyline that
 * GetBound fills, so a class gains them by supplying its bound. Component data comes from
 * CNQComponentManager by the stored id, which SetComId checks before storing.
 */
#include "entities/CQdAcEntity.h"

#include <cmath>

#include "EntityGeometry.h"
#include "projectdb/CNQComponentManager.h"

CQD_DEFINE_ENTITY(CQdAcEntity, AcDbEntity, L"QDACENTITY")

void CQdAcEntity::FileFields(CQdFieldFiler& io) {
    io.Fields(m_comId, CQdFieldFiler::Lasting(m_name), m_textOffset, m_textPos, m_mirror,
              CQdFieldFiler::IdsOf(m_relative));
}

int CQdAcEntity::SetComId(int comId) {
    // The id is checked before write access is asserted, so a refused id returns 0 with the entity
    // untouched.
    if (comId < 0 || !CNQComponentManager::Instance()->IsComponent(comId)) return 0;
    assertWriteEnabled();
    m_comId = comId;
    return 1;
}

int CQdAcEntity::GetComtype() const {
    const int comId = GetComId();
    return comId < 0 ? -1 : CNQComponentManager::Instance()->GetComType(comId);
}

void CQdAcEntity::SetName(const CString& name) {
    assertWriteEnabled();
    m_name = cvqd::LastingText(name);
}

void CQdAcEntity::InitTextPosition(double offset) {
    assertWriteEnabled();
    m_textOffset = offset;
    AcGeVector3d dir = TextDirection();
    // A direction of almost no length is not normalized, and the text then lands practically on
    // the anchor. With anchor (2,1,0), direction (0,5,0) and offset 300 the text goes to
    // (2,301,0).
    if (dir.length() > 1e-12) dir.normalize();
    m_textPos = TextAnchor() + dir * offset;
}

void CQdAcEntity::InitOtherValue() { InitTextPosition(GetTextOffset()); }

int CQdAcEntity::UpdateFromDb(int) {
    CString name;
    // Without a component name the old name stays, and the 0 makes derived updates stop before
    // they read their own attributes.
    if (!CNQComponentManager::Instance()->GetComName(GetComId(), name)) return 0;
    SetName(name);
    return 1;
}

void CQdAcEntity::SetMirror(int mirror) {
    assertWriteEnabled();
    m_mirror = mirror;
}

void CQdAcEntity::GetRelative(AcDbObjectIdArray& ids) const {
    assertReadEnabled();
    ids.append(m_relative);
}

void CQdAcEntity::SetRelative(const AcDbObjectIdArray& ids) {
    assertWriteEnabled();
    m_relative = ids;
}

int CQdAcEntity::GetBound(AcDbPolyline& pl) const {
    // With no bound of its own an entity reports invalid extents and draws nothing.
    cvent::SetPolyline(pl, {}, false);
    return 0;
}

bool CQdAcEntity::IsSame(const CQdAcEntity* other, double tol) const {
    // The cheap checks come first: exact run-time class, component id and name must agree before
    // any bound is built.
    if (other == nullptr || other->isA() != isA() || other->GetComId() != GetComId() ||
        other->GetName() != GetName())
        return false;
    AcDbPolyline a, b;
    const int hasA = GetBound(a), hasB = other->GetBound(b);
    if (hasA != hasB || a.numVerts() != b.numVerts() || a.isClosed() != b.isClosed()) return false;
    for (unsigned int i = 0; i < a.numVerts(); ++i) {
        AcGePoint2d pa, pb;
        double ba = 0, bb = 0;
        a.getPointAt(i, pa);
        b.getPointAt(i, pb);
        a.getBulgeAt(i, ba);
        b.getBulgeAt(i, bb);
        // Vertices are compared in pairs by index, so the same square started from another corner
        // counts as different. The caller's tol applies to plan distance only; bulges have a fixed
        // limit of 1e-6.
        if (pa.distanceTo(pb) > tol || std::fabs(ba - bb) > 1e-6) return false;
    }
    return true;
}

void CQdAcEntity::GetAttr(CString& text) const {
    text.Format(L"%s comId=%d name=%s\n", isA()->name(), GetComId(), GetName().GetString());
    AcDbPolyline pl;
    GetBound(pl);
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d p;
        double bulge = 0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, bulge);
        CString line;
        line.Format(L"%.3f,%.3f bulge %.6f\n", p.x, p.y, bulge);
        text += line;
    }
}

AcDb::ErrorStatus CQdAcEntity::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    TransformOwn(xform);
    // The text position is moved here for every class, so a TransformOwn that also moved it would
    // shift the text twice.
    m_textPos.transformBy(xform);
    return AcDb::eOk;
}

AcDb::ErrorStatus CQdAcEntity::getGeomExtents(AcDbExtents& extents) const {
    AcDbPolyline pl;
    if (!GetBound(pl) || pl.numVerts() == 0) return AcDb::eInvalidExtents;
    return pl.getGeomExtents(extents);
}

bool CQdAcEntity::subWorldDraw(AcGiWorldDraw* mode) const {
    AcDbPolyline pl;
    // True is returned even when nothing is drawn, since it tells the graphics system that no
    // separate drawing per viewport is needed.
    if (!GetBound(pl) || pl.numVerts() == 0) return true;
    std::vector<AcGePoint3d> pts;
    std::vector<double> bulges;
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
        AcGePoint3d p;
        double bulge = 0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, bulge);
        pts.push_back(p);
        bulges.push_back(bulge);
    }
    mode->geometry().pline(pts, bulges, pl.isClosed());
    return true;
}
