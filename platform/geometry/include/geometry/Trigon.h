#pragma once

// Corner angles of two inclined wall faces.

#include "corvane_export.h"

namespace Trigon {

// Two faces stand on plan lines that leave a corner at `angle` (radians, in (0, pi)) to each
// other; each face rises from its line at its tilt (radians from the horizontal, pi/2 for an
// upright face) leaning over the inside of the corner. angA and angB are the angles, in each
// face, between its plan line and the edge where the two faces meet (pi/2 when both stand
// upright). Answers 1, or 0 on degenerate input (parallel lines, a flat or non-finite face).
CV_EXPORT int GetPyramidAng(double angle, double tiltA, double tiltB, double& angA, double& angB);

}  // namespace Trigon
