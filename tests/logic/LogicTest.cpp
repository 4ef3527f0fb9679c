/*
 * Sets up and clears away the wall operations around each scenario and turns drawing entities into
 * numbers that tests can compare. The operations are registered after the base fixture is up and
 * removed before it goes down. Centre lines are read through borders, rounded, and sorted when the
 * whole drawing is asked for.
 */
#include "LogicTest.h"

#include <algorithm>
#include <cmath>

#include "dbaccess/QdFun.h"
#include "entities/CQdAcWall.h"
#include "framework/WallOpRegist.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "kernel/CGeLineOpr.h"
#include "kernel/NQPubFun.h"
#include "logic/CWallLogic.h"

namespace logictest {

namespace {
// Adding 0.0 turns a negative zero into a plain one: -0.0002 rounds to -0.0 and comes out as 0.
double Round(double v) { return std::round(v * 1000.0) / 1000.0 + 0.0; }
}  // namespace

void LogicTest::SetUp() {
    cvt::ScenarioTest::SetUp();
    WallOp::RegistWallOp();
    WallOp::RegistTJOp();
}

void LogicTest::TearDown() {
    // Faults still armed are cleared first, so they cannot strike during the teardown.
    cvhost::ClearFaults();
    WallOp::UnRegistTJOp();
    WallOp::UnRegistWallOp();
    CWallLogic::Release();
    cvt::ScenarioTest::TearDown();
}

std::vector<Line> LogicTest::Lines(const AcDbObjectIdArray& ids) {
    std::vector<Line> out;
    for (const AcDbObjectId& id : ids) {
        const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(id);
        if (b.IsNull()) {
            // The all-zero line keeps results in step with the ids.
            out.push_back({});
            continue;
        }
        out.push_back({Round(b.GetPointBegin().x), Round(b.GetPointBegin().y), Round(b.GetPointEnd().x),
                       Round(b.GetPointEnd().y)});
    }
    return out;
}

std::vector<Line> LogicTest::AllLines(bool footings) const {
    AcDbObjectIdArray ids;
    NQPubFun::GetObjsOfKey(db(), footings ? CQdAcTiaoJi::desc() : CQdAcWall::desc(), ids);
    auto out = Lines(ids);
    std::sort(out.begin(), out.end());
    return out;
}

AcDbObjectId LogicTest::Append(AcDbEntity* ent) const {
    AcDbObjectId id;
    if (db()->appendToModelSpace(ent, id) != AcDb::eOk) {
        ADD_FAILURE() << "append refused";
        // A refused entity still belongs to the caller and is deleted here.
        delete ent;
        return AcDbObjectId();
    }
    ent->close();
    return id;
}

bool LogicTest::Exists(const AcDbObjectId& id) { return QdFun::ent::IsObjectValid(id); }

}  // namespace logictest
