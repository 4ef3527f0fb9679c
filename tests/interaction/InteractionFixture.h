#pragma once

// A drawing with the sample project (current component: the 200 concrete wall), the module's
// resources registered under a handle of the test's own, scripted input and a quiet command
// line; the modeless dialogs and the interaction object are released at the end.

#include <string>
#include <vector>

#include "host/AcDbEntity.h"
#include "host/CommandLine.h"
#include "host/ScriptInput.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"
#include "interaction/CManageDlgWall.h"
#include "interaction/CWallHIM.h"
#include "kernel/CQdEntJig.h"
#include "shell/WallApp.h"
#include "support/Fixture.h"

class InteractionTest : public cvt::ProjectDrawingTest {
protected:
    static constexpr int kWall200 = 1;
    static constexpr int kFooting1000 = 12;

    void SetUp() override {
        ProjectDrawingTest::SetUp();
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvhost::ClearKeptAnswers();
        cvhost::ResetSelections();
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
        CQdEntJig::CUpdate::Instance()->SetLeftDist(L"居中");
        AttachWallModule(Instance());
    }
    void TearDown() override {
        CManageDlgWall::Release();
        CWallHIM::Release();
        DetachWallModule(Instance());
        cvhost::ResetSelections();
        cvhost::ClearKeptAnswers();
        ProjectDrawingTest::TearDown();
    }
    static HINSTANCE Instance() {
        static char token;
        return reinterpret_cast<HINSTANCE>(&token);
    }
    static void Script(const std::vector<std::wstring>& lines) { cvhost::ScriptInputReader::Instance().UseLines(lines); }
    static bool Logged(const wchar_t* text) { return cvhost::CommandLog().find(text) != std::wstring::npos; }
    static CWallHIM& Him() { return *CWallHIM::Instance(); }

    AcDbObjectId Add(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db()->appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    // Entities of model space that are not erased.
    int LiveEntities() const {
        int n = 0;
        for (const AcDbObjectId& id : db()->modelSpace()) n += id.isErased() ? 0 : 1;
        return n;
    }
};
