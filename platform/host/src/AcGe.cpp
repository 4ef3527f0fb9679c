#include "host/AcGe.h"

#include <numbers>

AcGeTol AcGeContext::gTol;

const AcGeVector2d AcGeVector2d::kIdentity{1.0, 1.0};
const AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
const AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};
const AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};
const AcGeVector3d AcGeVector3d::kIdentity{1.0, 1.0, 1.0};
const AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
const AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
const AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};
const AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};
const AcGePlane AcGePlane::kXYPlane{AcGePoint3d::kOrigin, AcGeVector3d::kZAxis};
const AcGeMatrix3d AcGeMatrix3d::kIdentity{};

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double clampUnit(double c) { return c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c); }
}  // namespace

// ---- AcGeVector2d

double AcGeVector2d::angle() const {
    double a = std::atan2(y, x);
    if (a < 0.0) a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
    const double d = length() * v.length();
    if (d == 0.0) return 0.0;
    return std::acos(clampUnit(dotProduct(v) / d));
}

AcGeVector2d& AcGeVector2d::rotateBy(double a) {
    const double c = std::cos(a), s = std::sin(a);
    *this = {x * c - y * s, x * s + y * c};
    return *this;
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    const AcGeVector2d a = normal(), b = v.normal();
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    return std::abs(a.crossProduct(b)) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

AcGePoint2d& AcGePoint2d::rotateBy(double a, const AcGePoint2d& base) {
    AcGeVector2d v = *this - base;
    v.rotateBy(a);
    return *this = base + v;
}

// ---- AcGeVector3d

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    const double len = length();
    if (len <= tol.equalVector()) return *this;
    return {x / len, y / len, z / len};
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    const double d = length() * v.length();
    if (d == 0.0) return 0.0;
    return std::acos(clampUnit(dotProduct(v) / d));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& ref) const {
    const double a = angleTo(v);
    if (crossProduct(v).dotProduct(ref) < 0.0) {
        const double r = kTwoPi - a;
        return r >= kTwoPi ? 0.0 : r;
    }
    return a;
}

AcGeVector3d AcGeVector3d::perpVector() const {
    const AcGeVector3d axis = std::abs(x) < 0.5 ? kXAxis : kYAxis;
    return crossProduct(axis).normal();
}

AcGeVector3d& AcGeVector3d::rotateBy(double a, const AcGeVector3d& axis) {
    return transformBy(AcGeMatrix3d::rotation(a, axis));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    *this = {e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
             e[2][0] * x + e[2][1] * y + e[2][2] * z};
    return *this;
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    const AcGeVector3d a = normal(), b = v.normal();
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    return a.crossProduct(b).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    const AcGeVector3d a = normal(), b = v.normal();
    if (a.isZeroLength(tol) || b.isZeroLength(tol)) return false;
    return std::abs(a.dotProduct(b)) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

// ---- AcGePoint3d and AcGePlane

AcGePoint3d::AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& p) {
    AcGePoint3d o;
    AcGeVector3d ax, ay;
    plane.getCoordSystem(o, ax, ay);
    *this = o + ax * p.x + ay * p.y;
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane& plane) const {
    AcGePoint3d o;
    AcGeVector3d ax, ay;
    plane.getCoordSystem(o, ax, ay);
    const AcGeVector3d d = *this - o;
    return {d.dotProduct(ax), d.dotProduct(ay)};
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    *this = {e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3],
             e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3],
             e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3]};
    return *this;
}

AcGePoint3d& AcGePoint3d::rotateBy(double a, const AcGeVector3d& axis, const AcGePoint3d& base) {
    return transformBy(AcGeMatrix3d::rotation(a, axis, base));
}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal)
    : m_origin(origin), m_normal(normal.normal()) {}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const {
    origin = m_origin;
    if (m_normal.isParallelTo(AcGeVector3d::kZAxis)) {
        xAxis = AcGeVector3d::kXAxis;
        yAxis = m_normal.z > 0 ? AcGeVector3d::kYAxis : -AcGeVector3d::kYAxis;
        return;
    }
    xAxis = m_normal.perpVector();
    yAxis = m_normal.crossProduct(xAxis).normal();
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const {
    return p - m_normal * (p - m_origin).dotProduct(m_normal);
}

// ---- AcGeMatrix3d

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
    AcGeMatrix3d m;
    m.entry[0][3] = v.x;
    m.entry[1][3] = v.y;
    m.entry[2][3] = v.z;
    return m;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double a, const AcGeVector3d& axisIn, const AcGePoint3d& c) {
    const AcGeVector3d u = axisIn.normal();
    const double co = std::cos(a), si = std::sin(a), t = 1.0 - co;
    AcGeMatrix3d r;
    r.entry[0][0] = co + u.x * u.x * t;
    r.entry[0][1] = u.x * u.y * t - u.z * si;
    r.entry[0][2] = u.x * u.z * t + u.y * si;
    r.entry[1][0] = u.y * u.x * t + u.z * si;
    r.entry[1][1] = co + u.y * u.y * t;
    r.entry[1][2] = u.y * u.z * t - u.x * si;
    r.entry[2][0] = u.z * u.x * t - u.y * si;
    r.entry[2][1] = u.z * u.y * t + u.x * si;
    r.entry[2][2] = co + u.z * u.z * t;
    return translation(c.asVector()) * r * translation(-c.asVector());
}

AcGeMatrix3d AcGeMatrix3d::scaling(double s, const AcGePoint3d& c) {
    AcGeMatrix3d m;
    for (int i = 0; i < 3; ++i) m.entry[i][i] = s;
    return translation(c.asVector()) * m * translation(-c.asVector());
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) {
    const AcGeVector3d n = plane.normal();
    const double nv[3] = {n.x, n.y, n.z};
    AcGeMatrix3d m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.entry[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * nv[i] * nv[j];
    const AcGeVector3d o = plane.pointOnPlane().asVector();
    return translation(o) * m * translation(-o);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& p) { return scaling(-1.0, p); }

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
    AcGeMatrix3d r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += entry[i][k] * m.entry[k][j];
            r.entry[i][j] = s;
        }
    return r;
}

double AcGeMatrix3d::det() const {
    const auto& e = entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
           e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    const double d = det();
    if (std::abs(d) < 1e-300) return AcGeMatrix3d();
    const auto& e = entry;
    AcGeMatrix3d r;
    r.entry[0][0] = (e[1][1] * e[2][2] - e[1][2] * e[2][1]) / d;
    r.entry[0][1] = (e[0][2] * e[2][1] - e[0][1] * e[2][2]) / d;
    r.entry[0][2] = (e[0][1] * e[1][2] - e[0][2] * e[1][1]) / d;
    r.entry[1][0] = (e[1][2] * e[2][0] - e[1][0] * e[2][2]) / d;
    r.entry[1][1] = (e[0][0] * e[2][2] - e[0][2] * e[2][0]) / d;
    r.entry[1][2] = (e[0][2] * e[1][0] - e[0][0] * e[1][2]) / d;
    r.entry[2][0] = (e[1][0] * e[2][1] - e[1][1] * e[2][0]) / d;
    r.entry[2][1] = (e[0][1] * e[2][0] - e[0][0] * e[2][1]) / d;
    r.entry[2][2] = (e[0][0] * e[1][1] - e[0][1] * e[1][0]) / d;
    for (int i = 0; i < 3; ++i)
        r.entry[i][3] = -(r.entry[i][0] * e[0][3] + r.entry[i][1] * e[1][3] + r.entry[i][2] * e[2][3]);
    return r;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::abs(entry[i][j] - m.entry[i][j]) > tol.equalVector()) return false;
    return true;
}

double AcGeMatrix3d::scale() const {
    const double d = entry[0][0] * entry[1][1] - entry[0][1] * entry[1][0];
    return d < 0 ? -std::sqrt(-d) : std::sqrt(d);
}
