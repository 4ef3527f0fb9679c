#include "shell/WallCmdsPass.h"

#include "dbaccess/CGUtilDb.h"
#include "host/aced.h"
#include "interaction/CWallHIM.h"
#include "logic/CWallLogic.h"

namespace cvshell {

namespace {

// One pass: the step's curves, erased when the pass ends; true when the step answered RTNORM
// and the components were made.
bool CurvesPass(InputStep step, CreateFromCurves create) {
    AcDbObjectIdArray curves, ids;
    const int status = (CWallHIM::Instance()->*step)(curves);
    CEraseEnt temporaries(curves);
    if (status != RTNORM) return false;
    (CWallLogic::Instance()->*create)(curves, ids);
    return true;
}

}  // namespace

void GenerateOnce(InputStep step, CreateFromCurves create) { CurvesPass(step, create); }

void GenerateWhileNormal(InputStep step, CreateFromCurves create) {
    while (CurvesPass(step, create)) {
    }
}

void GenerateFromPieces(InputStep step, CreateFromCurves create) {
    for (;;) {
        AcDbObjectIdArray pieces, ids;
        const int ended = (CWallHIM::Instance()->*step)(pieces);
        CEraseEnt temporaries(pieces);
        if (!ended || pieces.isEmpty()) return;
        (CWallLogic::Instance()->*create)(pieces, ids);
        AlignNew(ids);
    }
}

}  // namespace cvshell
