#pragma once

// Scenario fixture of the construction logic: the wall and strip-footing operations
// registered, and centre lines read back as plain numbers.

#include <array>
#include <vector>

#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

class AcDbEntity;
#include "support/Scenario.h"

namespace logictest {

// Begin x, begin y, end x, end y of a centre line, rounded to 0.001.
using Line = std::array<double, 4>;

class LogicTest : public cvt::ScenarioTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The centre lines of the ids, in id order (an empty line for one without).
    static std::vector<Line> Lines(const AcDbObjectIdArray& ids);
    // The centre lines of every wall (strip footings with footings set) still in the
    // drawing, sorted.
    std::vector<Line> AllLines(bool footings = false) const;
    static bool Exists(const AcDbObjectId& id);
    // A plain curve in the drawing.
    AcDbObjectId Append(AcDbEntity* ent) const;
};

}  // namespace logictest
