/*
 * Gives the host tests a base fixture that puts process-wide host state back to a known start and
 * makes a new database the working one. Input is queued with Script, read by the editor calls
 * under test, and checked through their results and the command log. A fixture that overrides
 * SetUp must call this one before it adds entities.
 */
#pragma once

// Script lines for the editor's input, a quiet command line and a fresh working database.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "host/CommandLine.h"
#include "host/ScriptInput.h"
#include "host/ScriptInputReader.h"
#include "host/aced.h"

class ScriptedInput : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvhost::ClearKeptAnswers();
        cvhost::ResetSelections();
        cvhost::SetLastPoint(AcGePoint3d::kOrigin);
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    }
    // Runs before the members are destroyed, so the host lets go of the database while it still
    // exists.
    void TearDown() override {
        cvhost::ResetSelections();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    static void Script(const std::vector<std::wstring>& lines) { cvhost::ScriptInputReader::Instance().UseLines(lines); }
    static bool Ended() { return cvhost::ScriptInputReader::Instance().EndReached(); }
    static const std::wstring& Log() { return cvhost::CommandLog(); }

    AcDbDatabase& Db() { return *m_db; }
    // Appends and closes; answers the id.
    AcDbObjectId Add(AcDbEntity* ent) {
        // The entity is closed here and callers go on with the id alone, so later opens for write
        // do not meet an object that is still open.
        AcDbObjectId id;
        EXPECT_EQ(m_db->appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }

private:
    std::unique_ptr<AcDbDatabase> m_db = std::make_unique<AcDbDatabase>();
};
