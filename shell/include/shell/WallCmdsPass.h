#pragma once

// The passes shared by the drawing and generating commands of walls and strip footings.

#include "host/AcDbObjectId.h"

class AcDbDatabase;
class CWallHIM;
class CWallLogic;

namespace cvshell {

// The reach of merging new components into the drawing.
inline constexpr double kMergeTolerance = 5.0;

using InputStep = int (CWallHIM::*)(AcDbObjectIdArray&);
using CreateFromCurves = int (CWallLogic::*)(const AcDbObjectIdArray&, AcDbObjectIdArray&);

AcDbDatabase* WorkingDb();
// Hands the ids to the axis alignment of the working drawing.
void AlignNew(const AcDbObjectIdArray& ids);

// Free drawing with the line jig beside the left-width dialog, pass after pass until the jig
// places nothing; each pass's components are merged and aligned. The dialog is hidden at the end.
void DrawFreeComponents(bool footings);
// One pass over temporary curves: created from them when the step answers RTNORM, nothing
// aligned; the curves are erased either way.
void GenerateOnce(InputStep step, CreateFromCurves create);
// The same pass repeated while the step answers RTNORM.
void GenerateWhileNormal(InputStep step, CreateFromCurves create);
// Passes over picked-curve pieces until the step ends by cancel or gives no piece; the new
// components are aligned before the pieces are erased.
void GenerateFromPieces(InputStep step, CreateFromCurves create);

}  // namespace cvshell
