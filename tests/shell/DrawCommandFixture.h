#pragma once

// The module started on a drawing with the sample project, the host's own commands beside it and
// the command loop reading a script, as a user's script runs.

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "cvh/CommandLoop.h"
#include "cvh/HostCommands.h"
#include "dbaccess/CDrawTempLayer.h"
#include "dbaccess/QdFun.h"
#include "dbaccess/QdLayer.h"
#include "entities/CQdAcWall.h"
#include "host/aced.h"
#include "host/ScriptInputReader.h"
#include "kernel/CCorrectByAxis.h"
#include "kernel/CQdEntJig.h"
#include "mfc/Utf8.h"

namespace cvt {

class DrawCommandTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        cvh::RegisterHostCommands();
        cvhost::ResetSelections();
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
        CQdEntJig::CUpdate::Instance()->SetLeftDist(L"居中");
        CCorrectByAxis::ClearRequests();
    }
    void TearDown() override {
        cvh::RemoveHostCommands();
        cvhost::ResetSelections();
        StartedShell::TearDown();
    }

    // Runs the lines through the command loop; the script must leave no command waiting.
    static void Run(const std::vector<std::wstring>& lines) {
        cvhost::ScriptInputReader::Instance().UseLines(lines);
        const cvh::LoopOutcome outcome = cvh::RunCommandLoop();
        EXPECT_EQ(outcome.code, cvh::kExitDone) << cvToUtf8(outcome.message) << "\n" << Log();
    }
    static std::string Log() { return cvToUtf8(cvhost::CommandLog()); }

    // Live entities of model space of the kind (all of them for null).
    AcDbObjectIdArray Live(AcRxClass* kind = nullptr) const {
        AcDbObjectIdArray ids;
        for (const AcDbObjectId& id : db()->modelSpace())
            if (!id.isErased() && (!kind || QdFun::ent::IsKindOf(id, kind))) ids.append(id);
        return ids;
    }
    AcDbObjectIdArray Walls() const { return Live(CQdAcWall::desc()); }
    AcDbObjectIdArray Footings() const { return Live(CQdAcTiaoJi::desc()); }
    int Temporaries() const {
        int n = 0;
        for (const AcDbObjectId& id : Live()) {
            CString layer;
            n += QdLayer::GetEntLayer(id, layer) && layer == kTempLayerName ? 1 : 0;
        }
        return n;
    }
    // Every id that was handed to the axis alignment, in order.
    static AcDbObjectIdArray Aligned() {
        AcDbObjectIdArray ids;
        for (const CCorrectByAxis::Request& r : CCorrectByAxis::GetRequests()) ids.append(r.ids);
        return ids;
    }
};

}  // namespace cvt
