#pragma once

// A sample drawing for the drawing-file tests and a custom entity class that files a point and
// an object id.

#include <memory>
#include <string>

#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"

class CvTestPin : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CvTestPin);

    AcGePoint3d at;
    AcDbObjectId target;
    AcDbTypedValue badItem;  // written after the fields when it has a code (0 and up)

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

// What the sample holds, by id.
struct SampleDrawing {
    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
    AcDbObjectId line, arc, circle, polyline, text, pin, erased, record, looseRecord;
};

// Layers "墙体" (red, off), "轴线" (true colour, line type "DASHED"), "隐藏" (hidden); a line
// with extended data and an extension dictionary whose record "关联" holds the circle's id; an
// arc, a circle, a closed polyline with a bulge, a text with a line break and a caret, a pin
// pointing at the circle, an erased line, and a record owned by nothing.
SampleDrawing MakeSampleDrawing();

// Appends an entity, closes it and answers its id.
AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent, const wchar_t* layer = L"0");

std::string SaveText(const AcDbDatabase& db);           // fails the test on error
std::unique_ptr<AcDbDatabase> OpenText(const std::string& text);  // fails the test on error
