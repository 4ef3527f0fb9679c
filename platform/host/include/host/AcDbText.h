/*
 * Holds one line of text with its position, height and rotation. The inline getters first check
 * that the object is open, or outside any database, and otherwise throw AcDbOpenStateError.
 */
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
    AcDb::ErrorStatus setPosition(const AcGePoint3d& position);
    // The pointer leads into m_text, so it is good only until the string changes or the object
    // goes; copy the text to keep it longer.
    const ACHAR* textString() const { assertReadEnabled(); return m_text.c_str(); }
    AcDb::ErrorStatus setTextString(const ACHAR* text);
    double height() const { assertReadEnabled(); return m_height; }
    AcDb::ErrorStatus setHeight(double height);  // eInvalidInput unless positive
    double rotation() const { assertReadEnabled(); return m_rotation; }
    AcDb::ErrorStatus setRotation(double rotation);

    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override;

private:
    AcGePoint3d m_position;
    std::wstring m_text;
    // Matches the default height of the constructor; zero here would break the rule of setHeight
    // that a height is positive.
    double m_height = 250.0;
    double m_rotation = 0.0;
};
