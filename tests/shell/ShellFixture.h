#pragma once

// A drawing with the sample project, and the module's shell attached under a handle of the
// test's own; tests start the module up themselves.

#include "host/CommandLine.h"
#include "mfc/MessageBox.h"
#include "shell/WallApp.h"
#include "support/Fixture.h"

namespace cvt {

class AttachedShell : public ProjectDrawingTest {
protected:
    void SetUp() override {
        ProjectDrawingTest::SetUp();
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvmfc::ClearMessageBoxLog();
        AttachWallModule(Instance());
    }
    void TearDown() override {
        DetachWallModule(Instance());
        ProjectDrawingTest::TearDown();
    }
    static HINSTANCE Instance() {
        static char token;
        return reinterpret_cast<HINSTANCE>(&token);
    }
};

// Started up in SetUp, shut down in TearDown.
class StartedShell : public AttachedShell {
protected:
    void SetUp() override {
        AttachedShell::SetUp();
        InitApplication();
    }
    void TearDown() override {
        UnloadApplication();
        AttachedShell::TearDown();
    }
};

}  // namespace cvt
