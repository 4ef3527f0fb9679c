#pragma once

// Scenario fixture of the junction analysis: the wall operations registered, and the walls of a
// scenario analysed as one group of changed walls, as the re-analysis after an edit runs it.

#include "analysis/CMapWall.h"
#include "analysis/CWallAnalyse.h"
#include "framework/WallOpRegist.h"
#include "support/Scenario.h"

namespace anatest {

class JunctionTest : public cvt::ScenarioTest {
protected:
    void SetUp() override {
        cvt::ScenarioTest::SetUp();
        WallOp::RegistWallOp();
        WallOp::RegistTJOp();
    }
    void TearDown() override {
        WallOp::UnRegistTJOp();
        WallOp::UnRegistWallOp();
        cvt::ScenarioTest::TearDown();
    }

    static void Analyse(const AcDbObjectIdArray& ids) {
        CMapWall map;
        map.AddWalls(ids, AcDbObjectIdArray());
        map.BuildMap(5.0);
        CWallTouchMap touch;
        map.GetTouchWalls(ids, ids, touch);
        CWallAnalyse analyse;
        analyse.DoAnalyse(ids, AcDbObjectIdArray(), touch);
    }
    AcDbObjectIdArray BuildAndAnalyse(const std::vector<cvt::WallRow>& rows) {
        AcDbObjectIdArray ids = Build(rows);
        Analyse(ids);
        return ids;
    }
};

// A wall of type 305 (or the given type), centred on its centre line.
inline cvt::WallRow W(double x1, double y1, double x2, double y2, double bulge = 0.0, int type = 305, double width = 200) {
    return {type, width, width / 2, {x1, y1, 0}, {x2, y2, 0}, bulge};
}

// What an untouched centred straight wall of width w looks like.
inline cvt::WallExpect Plain(double x1, double y1, double x2, double y2, double w = 200) {
    const AcGeVector3d d = (AcGePoint3d(x2, y2, 0) - AcGePoint3d(x1, y1, 0)).normal();
    const AcGeVector3d n = AcGeVector3d(-d.y, d.x, 0) * (w / 2);
    const AcGePoint3d a(x1, y1, 0), b(x2, y2, 0);
    return {{a + n, b + n}, {a - n, b - n}, a, b, 1, 1};
}

}  // namespace anatest
