/*
 * Stores the definition points, text and oblique angle of two kinds of dimension, and files them
 * in binary and DXF form. The shared base class handles the text, while the derived classes handle
 * their own points and call the base first in each filing method. Binary fields carry no names, so
 * reader and writer must keep the same order; DXF items are matched by group code. Point setters
 * go through one helper that checks write access before changing the field.
 */
#include "host/AcDbDimension.h"

ACRX_DEFINE_ABSTRACT_MEMBERS(AcDbDimension, AcDbEntity);
ACRX_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, L"");
ACRX_DEFINE_MEMBERS(AcDb3PointAngularDimension, AcDbDimension, L"");

namespace {
// Takes the owner as well as the field because the write check belongs to the object and has to
// come before the assignment. The point is stored as given, with no check against the other
// points.
AcDb::ErrorStatus setPoint(AcDbObject& owner, AcGePoint3d& field, const AcGePoint3d& p) {
    owner.assertWriteEnabled();
    field = p;
    return AcDb::eOk;
}
}  // namespace

AcDb::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text) {
    assertWriteEnabled();
    // A null pointer is stored as empty text.
    m_text = text ? text : L"";
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    return filer->writeString(m_text);
}

AcDb::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer) {
    // Entity fields lie ahead of the text in the stream, so they must be read first even though
    // the text is all that is wanted here.
    AcDbEntity::dwgInFields(filer);
    return filer->readString(&m_text);
}

AcDb::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbDimension");
    return filer->writeString(1, m_text);
}

AcDb::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer) {
    // The base consumes its own items first, leaving the filer at this class's section; a failure
    // there ends the read with the text unchanged.
    const AcDb::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    return readSection(filer, L"AcDbDimension", [this](const AcDbTypedValue& item) {
        // Other codes are ignored, and without a code 1 item the present text stays.
        if (item.code() == 1) m_text = item.asString();
    });
}

AcDb::ErrorStatus AcDbAlignedDimension::setXLine1Point(const AcGePoint3d& p) { return setPoint(*this, m_x1, p); }
AcDb::ErrorStatus AcDbAlignedDimension::setXLine2Point(const AcGePoint3d& p) { return setPoint(*this, m_x2, p); }
AcDb::ErrorStatus AcDbAlignedDimension::setDimLinePoint(const AcGePoint3d& p) { return setPoint(*this, m_dimLine, p); }
AcDb::ErrorStatus AcDbAlignedDimension::setOblique(double angle) {
    assertWriteEnabled();
    // The angle is kept exactly as passed, with no normalising or range check.
    m_oblique = angle;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbAlignedDimension::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // Only the three definition points move; the oblique angle and the text keep their values.
    m_x1.transformBy(xform);
    m_x2.transformBy(xform);
    m_dimLine.transformBy(xform);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbAlignedDimension::getGeomExtents(AcDbExtents& extents) const {
    // Starting from a fresh box discards whatever the caller passed in. The box spans the
    // definition points alone, so text and arrowheads do not widen it.
    extents = AcDbExtents();
    extents.addPoint(xLine1Point());
    extents.addPoint(m_x2);
    extents.addPoint(m_dimLine);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbAlignedDimension::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbDimension::dwgOutFields(filer);
    // This order is the binary format: first and second extension line points, dimension line
    // point, then the angle. A change here needs the same change in dwgInFields.
    filer->writePoint3d(m_x1);
    filer->writePoint3d(m_x2);
    filer->writePoint3d(m_dimLine);
    return filer->writeDouble(m_oblique);
}

AcDb::ErrorStatus AcDbAlignedDimension::dwgInFields(AcDbDwgFiler* filer) {
    AcDbDimension::dwgInFields(filer);
    filer->readPoint3d(&m_x1);
    filer->readPoint3d(&m_x2);
    filer->readPoint3d(&m_dimLine);
    return filer->readDouble(&m_oblique);
}

AcDb::ErrorStatus AcDbAlignedDimension::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbDimension::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbAlignedDimension");
    // The dimension line point leads here under code 10, whereas the binary form puts it third.
    // The reader goes by code, so the order of these items does not matter to it.
    filer->writePoint3d(10, m_dimLine);
    filer->writePoint3d(13, m_x1);
    filer->writePoint3d(14, m_x2);
    return filer->writeDouble(52, m_oblique);
}

AcDb::ErrorStatus AcDbAlignedDimension::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbDimension::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    // Items may come in any order, and a field whose code is absent keeps its present value.
    return readSection(filer, L"AcDbAlignedDimension", [this](const AcDbTypedValue& item) {
        switch (item.code()) {
        case 10: m_dimLine = item.asPoint3d(); break;
        case 13: m_x1 = item.asPoint3d(); break;
        case 14: m_x2 = item.asPoint3d(); break;
        case 52: m_oblique = item.asDouble(); break;
        default: break;
        }
    });
}

AcDb::ErrorStatus AcDb3PointAngularDimension::setCenterPoint(const AcGePoint3d& p) { return setPoint(*this, m_center, p); }
AcDb::ErrorStatus AcDb3PointAngularDimension::setXLine1Point(const AcGePoint3d& p) { return setPoint(*this, m_x1, p); }
AcDb::ErrorStatus AcDb3PointAngularDimension::setXLine2Point(const AcGePoint3d& p) { return setPoint(*this, m_x2, p); }
AcDb::ErrorStatus AcDb3PointAngularDimension::setArcPoint(const AcGePoint3d& p) { return setPoint(*this, m_arc, p); }

// Transforms all four points together, so the arc point keeps its place relative to the centre and
// the two extension line points.
AcDb::ErrorStatus AcDb3PointAngularDimension::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_center.transformBy(xform);
    m_x1.transformBy(xform);
    m_x2.transformBy(xform);
    m_arc.transformBy(xform);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDb3PointAngularDimension::getGeomExtents(AcDbExtents& extents) const {
    // The box holds the four definition points, not the curve of the arc. An arc that bulges past
    // them reaches outside the box.
    extents = AcDbExtents();
    extents.addPoint(centerPoint());
    extents.addPoint(m_x1);
    extents.addPoint(m_x2);
    extents.addPoint(m_arc);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDb3PointAngularDimension::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbDimension::dwgOutFields(filer);
    // The centre is written first and the arc point last; dwgInFields reads them back by position.
    filer->writePoint3d(m_center);
    filer->writePoint3d(m_x1);
    filer->writePoint3d(m_x2);
    return filer->writePoint3d(m_arc);
}

AcDb::ErrorStatus AcDb3PointAngularDimension::dwgInFields(AcDbDwgFiler* filer) {
    AcDbDimension::dwgInFields(filer);
    filer->readPoint3d(&m_center);
    filer->readPoint3d(&m_x1);
    filer->readPoint3d(&m_x2);
    return filer->readPoint3d(&m_arc);
}

AcDb::ErrorStatus AcDb3PointAngularDimension::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbDimension::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDb3PointAngularDimension");
    // Code 10 carries the arc point and 15 the centre. Codes 13 and 14 have the same meaning as in
    // the aligned dimension.
    filer->writePoint3d(10, m_arc);
    filer->writePoint3d(13, m_x1);
    filer->writePoint3d(14, m_x2);
    return filer->writePoint3d(15, m_center);
}

AcDb::ErrorStatus AcDb3PointAngularDimension::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbDimension::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    // The codes must mirror dxfOutFields: swapping 10 and 15 would exchange the arc point and the
    // centre without raising an error.
    return readSection(filer, L"AcDb3PointAngularDimension", [this](const AcDbTypedValue& item) {
        switch (item.code()) {
        case 10: m_arc = item.asPoint3d(); break;
        case 13: m_x1 = item.asPoint3d(); break;
        case 14: m_x2 = item.asPoint3d(); break;
        case 15: m_center = item.asPoint3d(); break;
        default: break;
        }
    });
}
