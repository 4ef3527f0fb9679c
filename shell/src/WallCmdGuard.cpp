#include "shell/WallCmdGuard.h"

#include "base/CQDTryCatch.h"
#include "dbaccess/CGUtilDb.h"
#include "host/AcDbDatabase.h"
#include "host/CommandLine.h"
#include "projectdb/CNQComponentManager.h"
#include "ui/MessageBox.h"

namespace {

// Brackets a command with the working drawing's undo marks, so the command is one undo step and
// the guard's take-back reaches everything it did. Inside the host's own marks the pair belongs
// to the host's step.
class UndoStep {
public:
    UndoStep() : m_db(acdbHostApplicationServices()->workingDatabase()) {
        if (m_db) m_db->beginCommandMark();
    }
    ~UndoStep() {
        if (m_db) m_db->endCommandMark();
    }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    AcDbDatabase* m_db;
};

}  // namespace

void RunGuardedCommand(const std::function<void()>& body) {
    const UndoStep step;
    CQDTryCatch::GuardedCall(body, CGUtilDb::SaveCurDb);
}

int CheckCurComponent() {
    if (CNQComponentManager::Instance()->GetCurComID() != -1) return 1;
    Globel_Function::QDMessageBox(L"请先添加构件", L"", 0);
    return 0;
}

void SayNotAvailable() { acutPrintf(kNotAvailableLine); }
