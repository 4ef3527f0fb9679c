#pragma once

// A fresh drawing with scripted input and a quiet command line.

#include <string>
#include <vector>

#include "axis/CAxisGrid.h"
#include "host/AcDbLine.h"
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "support/Fixture.h"

class AxisDrawing : public cvt::ProjectDrawingTest {
protected:
    void SetUp() override {
        ProjectDrawingTest::SetUp();
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvhost::ResetSelections();
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
    }
    void TearDown() override {
        cvhost::ResetSelections();
        ProjectDrawingTest::TearDown();
    }
    static void Script(const std::vector<std::wstring>& lines) { cvhost::ScriptInputReader::Instance().UseLines(lines); }
    // A grid of three by three axes 3000 apart from the origin.
    AcDbObjectId AddGrid(const AcGePoint3d& origin = AcGePoint3d::kOrigin) {
        AcDbObjectId id;
        EXPECT_EQ(LayOutAxisGrid(db(), origin, {3000, 3000}, {3000, 3000}, id), 1);
        return id;
    }
};

// The ends of a line entity, begin first.
inline std::pair<AcGePoint3d, AcGePoint3d> LineEnds(const AcDbObjectId& id, std::wstring* layer = nullptr) {
    AcDbEntity* ent = nullptr;
    std::pair<AcGePoint3d, AcGePoint3d> ends;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return ends;
    if (const AcDbLine* line = AcDbLine::cast(ent)) ends = {line->startPoint(), line->endPoint()};
    if (layer) *layer = ent->layer();
    ent->close();
    return ends;
}
