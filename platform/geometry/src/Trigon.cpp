/*
 * Finds the line where two tilted faces cross, each hinged on one of two horizontal lines through
 * the origin, and gives its angle to either line. The outputs are written only on success.
 */
#include "geometry/Trigon.h"

#include <cmath>

#include "host/AcGe.h"

namespace Trigon {

int GetPyramidAng(double angle, double tiltA, double tiltB, double& angA, double& angB) {
    constexpr double eps = 1e-9;
    const double pi = 3.14159265358979323846;
    const auto usableTilt = [&](double t) { return std::isfinite(t) && t > eps && t < pi - eps; };
    if (!std::isfinite(angle) || angle <= eps || angle >= pi - eps || !usableTilt(tiltA) || !usableTilt(tiltB))
        return 0;
    const AcGeVector3d dA(1.0, 0.0, 0.0), dB(std::cos(angle), std::sin(angle), 0.0);
    // Horizontal normals of each line towards the other line, then the rising face directions.
    const AcGeVector3d hA(0.0, 1.0, 0.0), hB(std::sin(angle), -std::cos(angle), 0.0);
    const AcGeVector3d up = AcGeVector3d::kZAxis;
    const AcGeVector3d nA = dA.crossProduct(hA * std::cos(tiltA) + up * std::sin(tiltA));
    const AcGeVector3d nB = dB.crossProduct(hB * std::cos(tiltB) + up * std::sin(tiltB));
    // Each normal is square to its own face, so their cross product runs along both faces. With a
    // right angle and both tilts at 45 degrees it points along (1, 1, 1), 54.7 degrees from either
    // line.
    AcGeVector3d edge = nA.crossProduct(nB);
    if (std::abs(edge.z) <= eps * edge.length() || edge.length() <= eps) return 0;
    if (edge.z < 0.0) edge.negate();
    angA = dA.angleTo(edge);
    angB = dB.angleTo(edge);
    return 1;
}

}  // namespace Trigon
