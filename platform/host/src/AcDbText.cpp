/*
 * Implements a single-line text entity held as position, string, height and a rotation in radians
 * about Z. The setters and transformBy assert write access before they change a field, while
 * extents and drawing derive their direction vector from the rotation on each call. The DWG pair
 * stores the fields by position, the DXF pair by group code with the angle in degrees.
 */
#include "host/AcDbText.h"

#include <numbers>

ACRX_DEFINE_MEMBERS(AcDbText, AcDbEntity, L"TEXT");

// Null text becomes an empty string, and a height that is zero, negative or NaN becomes 250.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, double height, double rotation)
    : m_position(position), m_text(text ? text : L""), m_height(height > 0.0 ? height : 250.0), m_rotation(rotation) {}

AcDb::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = position;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
    assertWriteEnabled();
    m_text = text ? text : L"";
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbText::setHeight(double height) {
    // Written as a negation so that NaN is refused too; a refused height returns before the write
    // assertion and changes nothing.
    if (!(height > 0.0)) return AcDb::eInvalidInput;
    assertWriteEnabled();
    m_height = height;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbText::setRotation(double rotation) {
    assertWriteEnabled();
    m_rotation = rotation;
    return AcDb::eOk;
}

AcDb::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // The angle travels through the matrix as a direction and is read back in the XY plane:
    // rotation 0 under a quarter turn about Z goes from (1,0,0) to (0,1,0), giving pi/2.
    AcGeVector3d dir(std::cos(m_rotation), std::sin(m_rotation), 0.0);
    m_position.transformBy(xform);
    dir.transformBy(xform);
    m_rotation = dir.convert2d().angle();
    // The absolute value keeps a negative scale from turning the height negative.
    m_height *= std::abs(xform.scale());
    return AcDb::eOk;
}

// The box of the text taken as characters of the height's width, along the rotation.
AcDb::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    const AcGeVector3d along(std::cos(m_rotation), std::sin(m_rotation), 0.0);
    const AcGeVector3d up(-along.y, along.x, 0.0);
    // Four characters at height 250 give a width of 1000; empty text gives 0, leaving only the
    // upright edge in the box.
    const double width = m_height * static_cast<double>(m_text.size());
    extents = AcDbExtents();
    extents.addPoint(m_position);
    extents.addPoint(m_position + along * width);
    extents.addPoint(m_position + up * m_height);
    extents.addPoint(m_position + along * width + up * m_height);
    return AcDb::eOk;
}

bool AcDbText::subWorldDraw(AcGiWorldDraw* mode) const {
    const AcGeVector3d dir(std::cos(m_rotation), std::sin(m_rotation), 0.0);
    mode->geometry().text(m_position, AcGeVector3d::kZAxis, dir, m_height, 1.0, 0.0, m_text);
    return true;
}

AcDb::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_position);
    filer->writeString(m_text);
    filer->writeDouble(m_height);
    filer->writeDouble(m_rotation);
    return filer->filerStatus();
}

// Reads must keep the exact order of dwgOutFields, as the values carry no codes; undo restores a
// snapshot through this pair.
AcDb::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_position);
    filer->readString(&m_text);
    filer->readDouble(&m_height);
    filer->readDouble(&m_rotation);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker(L"AcDbText");
    filer->writePoint3d(10, m_position);
    filer->writeDouble(40, m_height);
    filer->writeString(1, m_text);
    // A zero rotation writes no group 50; pi/2 is written as 90.
    if (m_rotation != 0.0) filer->writeDouble(50, m_rotation * 180.0 / std::numbers::pi);
    return filer->filerStatus();
}

AcDb::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    return readSection(filer, L"AcDbText", [this](const AcDbTypedValue& item) {
        switch (item.code()) {
        case 10: m_position = item.asPoint3d(); break;
        // An item without a number leaves the current height in place.
        case 40: m_height = item.asDouble(m_height); break;
        case 1: m_text = item.asString(); break;
        case 50: m_rotation = item.asDouble() * std::numbers::pi / 180.0; break;
        default: break;
        }
    });
}
