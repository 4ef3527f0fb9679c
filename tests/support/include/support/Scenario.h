#pragma once

// Scenario fixture: a drawing built from a table of walls and strip footings, each on a project
// component of its type and width (added to the project when missing), with checks of the
// sides, corners and closed flags the junction logic leaves, and a way to keep the drawing and
// its picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "support/Fixture.h"

class AcDbDatabase;

namespace cvt {

// Elevations that are the component's own rather than the project's defaults.
struct OwnElevations {
    double bottomBegin, bottomEnd, topBegin, topEnd;
};

// One row of a scenario: a wall (types 301 to 309) or a strip footing (501, 502).
struct WallRow {
    int type;
    double width;
    double leftWidth;
    AcGePoint3d begin, end;
    double bulge = 0.0;
    std::optional<OwnElevations> own{};
};

// A border as expected: its ends and bulge.
struct SideValue {
    AcGePoint3d begin, end;
    double bulge = 0.0;
};

// What a wall looks like after an operation.
struct WallExpect {
    SideValue left, right;
    AcGePoint3d cornerBegin, cornerEnd;
    int beginClose = 1, endClose = 1;
};

constexpr double kScenarioTol = 1e-6;

// The project component of that type and width: an existing one, else a new one on the current
// floor. -1 when no project is open.
int ComponentFor(int type, double width);

// Appends one entity per row to db's model space; the ids in row order (null for a row that
// could not be built, with a test failure).
AcDbObjectIdArray BuildWalls(AcDbDatabase* db, const std::vector<WallRow>& rows);

::testing::AssertionResult SideIs(const CGeBorder& actual, const SideValue& expected, double tol = kScenarioTol);
// Sides, corners and closed flags of a wall or strip footing.
::testing::AssertionResult WallIs(const AcDbObjectId& id, const WallExpect& expected, double tol = kScenarioTol);

// Writes stem + ".dxf" and stem + ".png"; false with the reason when either fails.
bool SaveScenario(const AcDbDatabase& db, const std::filesystem::path& stem, std::wstring& error);

class ScenarioTest : public ProjectDrawingTest {
protected:
    AcDbObjectIdArray Build(const std::vector<WallRow>& rows) { return BuildWalls(db(), rows); }
    // Keeps the drawing and its picture under name in the folder named by the environment
    // variable CORVANE_SCENARIO_DIR, else in the test's own folder (removed afterwards).
    void Save(const std::string& name);
};

}  // namespace cvt
