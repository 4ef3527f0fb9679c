#pragma once

// A single line of text.

#include <string>

#include "host/AcDbEntity.h"

class CV_EXPORT AcDbText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbText);

    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const ACHAR* text, double height = 250.0, double rotation = 0.0);

    AcGePoint3d position() const { assertReadEnabled(); return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    const ACHAR* textString() const { assertReadEnabled(); return m_text.c_str(); }
    Acad::ErrorStatus setTextString(const ACHAR* text);
    double height() const { assertReadEnabled(); return m_height; }
    Acad::ErrorStatus setHeight(double height);  // eInvalidInput unless positive
    double rotation() const { assertReadEnabled(); return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override;

private:
    AcGePoint3d m_position;
    std::wstring m_text;
    double m_height = 250.0;
    double m_rotation = 0.0;
};
