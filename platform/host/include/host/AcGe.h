/*
 * Gives the geometry its plain double values, with points and vectors kept as separate types:
 * subtracting two points gives a vector, and a point is moved by adding a vector. Comparisons take
 * a tolerance that defaults to one shared global value, and the == of points and vectors goes
 * through the same tolerant test. Planes and matrices build on these types, and the 2d and 3d
 * forms convert into each other by dropping z or setting it to zero.
 */
#pragma once

// Plane and space geometry values of the host: points, vectors, matrices, planes, tolerances.

#include <cmath>

#include "corvane_export.h"

// Two absolute limits, not scaled to the size of the coordinates: one for the distance between
// points, one for the length of vectors. They differ by default, so points 1e-11 apart are equal
// (limit 1e-10) while the vector between them is not of zero length (limit 1e-12).
class CV_EXPORT AcGeTol {
public:
    AcGeTol() = default;
    double equalPoint() const { return m_point; }
    double equalVector() const { return m_vector; }
    // Keep the limit at zero or above. Tests use <=, so zero still accepts identical points, but a
    // negative limit makes a point unequal even to itself.
    void setEqualPoint(double t) { m_point = t; }
    void setEqualVector(double t) { m_vector = t; }

private:
    double m_point = 1e-10;
    double m_vector = 1e-12;
};

struct CV_EXPORT AcGeContext {
    // Default arguments bind to this object at each call, so changing it alters every later
    // comparison that names no tolerance, the == operators included.
    static AcGeTol gTol;  // the host's global tolerance
};

// Declared ahead because the 3d vector and point below name these types in their signatures, while
// the classes themselves hold points and vectors and so must come later.
class AcGePlane;
class AcGeMatrix3d;

class CV_EXPORT AcGeVector2d {
public:
    double x = 0.0, y = 0.0;

    AcGeVector2d() = default;
    AcGeVector2d(double ax, double ay) : x(ax), y(ay) {}

    static const AcGeVector2d kIdentity, kXAxis, kYAxis;

    // hypot(ax, ay); a zero leg, as on an axis-aligned wall, is answered by the other's
    // magnitude, which is what hypot gives (NaN and infinity included), without the call.
    static double lengthOf(double ax, double ay) {
        if (ay == 0.0) return std::abs(ax);
        if (ax == 0.0) return std::abs(ay);
        return std::hypot(ax, ay);
    }
    double length() const { return lengthOf(x, y); }
    // Cheaper than length() for comparing sizes, but the squares can overflow: x = 1e200 gives
    // infinity here, while length() still answers 1e200. Compare the result with a squared limit.
    double lengthSqrd() const { return x * x + y * y; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const {  // inline: the geometry's directions
        const double len = length();
        // A vector too short to have a direction comes back unchanged, which also avoids dividing
        // by zero. The result is therefore not always of length 1: (3, 4) gives (0.6, 0.8), but
        // (1e-13, 0) stays as it is under the default tolerance.
        if (len <= tol.equalVector()) return *this;
        return {x / len, y / len};
    }
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol) { return *this = normal(tol); }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // z component of the cross product: positive when v lies counterclockwise of this vector
    double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
    double angle() const;                              // angle from the x axis, in [0, 2pi)
    double angleTo(const AcGeVector2d& v) const;       // unsigned angle, in [0, pi]
    AcGeVector2d perpVector() const { return {-y, x}; } // rotated a quarter turn counterclockwise
    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& negate() { x = -x; y = -y; return *this; }
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
    AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
};
inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }

class CV_EXPORT AcGePoint2d {
public:
    double x = 0.0, y = 0.0;

    AcGePoint2d() = default;
    AcGePoint2d(double ax, double ay) : x(ax), y(ay) {}

    static const AcGePoint2d kOrigin;

    double distanceTo(const AcGePoint2d& p) const { return AcGeVector2d::lengthOf(x - p.x, y - p.y); }
    // Tests the distance, not each coordinate: with the default limit, an offset of 0.8e-10 in
    // both x and y is about 1.13e-10 long, so the points differ. A NaN coordinate makes the answer
    // false.
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }
    AcGeVector2d asVector() const { return {x, y}; }
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& base = kOrigin);

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    // The vector runs from p to this point: (5, 7) - (2, 3) gives (3, 4).
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    // Tolerant equality does not chain: for x at 0, 0.8e-10 and 1.6e-10, neighbours are equal by
    // default but the outer two are not. Do not rely on it for hashing or for ordered keys.
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
};

class CV_EXPORT AcGeVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    AcGeVector3d() = default;
    AcGeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    // Leaves z at 0. Being implicit, it lets a plan vector move a 3d point directly, and the point
    // keeps its elevation.
    AcGeVector3d(const AcGeVector2d& v) : x(v.x), y(v.y) {}  // NOLINT: the host converts freely

    static const AcGeVector3d kIdentity, kXAxis, kYAxis, kZAxis;

    // Squares the components directly, unlike the 2d length: components near 1e200 give infinity
    // and those near 1e-200 give 0.
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    double lengthSqrd() const { return x * x + y * y + z * z; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol) { return *this = normal(tol); }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: x axis by y axis gives (0, 0, 1), and swapping the operands flips the sign.
    // For vectors in the plan, z equals the 2d crossProduct.
    AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double angleTo(const AcGeVector3d& v) const;                           // in [0, pi]
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& ref) const;  // in [0, 2pi) about ref
    AcGeVector3d perpVector() const;
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);
    AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Drops z, so the length can shrink: (3, 4, 12) of length 13 becomes (3, 4) of length 5, and a
    // vertical vector becomes zero.
    AcGeVector2d convert2d() const { return {x, y}; }

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
};
inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }

class CV_EXPORT AcGePoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    AcGePoint3d() = default;
    AcGePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& p);

    static const AcGePoint3d kOrigin;

    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    // Elevation counts: points at the same x and y but 3 apart in z are not equal. For a
    // comparison in plan, take convert2d() of both first.
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }
    AcGeVector3d asVector() const { return {x, y, z}; }
    AcGePoint2d convert2d() const { return {x, y}; }          // plan projection
    AcGePoint2d convert2d(const AcGePlane& plane) const;      // coordinates in the plane's frame
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& base = kOrigin);

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
};

// Stores only a point and a normal, so the in-plane axes are not kept and getCoordSystem has to
// derive them from the normal.
class CV_EXPORT AcGePlane {
public:
    AcGePlane() = default;
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);

    static const AcGePlane kXYPlane;

    const AcGePoint3d& pointOnPlane() const { return m_origin; }
    const AcGeVector3d& normal() const { return m_normal; }
    // In-plane axes: for the XY plane, x and y.
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p) const;

private:
    AcGePoint3d m_origin;
    // Set explicitly because a default vector is zero and would give the plane no direction; a
    // default plane is thus the XY plane through the origin.
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
};

class CV_EXPORT AcGeMatrix3d {
public:
    // Indexed by row, then column. The translation sits in column 3 of the first three rows, and a
    // new matrix is the identity.
    double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d& setToIdentity() { return *this = AcGeMatrix3d(); }
    static AcGeMatrix3d translation(const AcGeVector3d& v);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d mirroring(const AcGePlane& plane);
    static AcGeMatrix3d mirroring(const AcGePoint3d& point);

    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    // By the usual row by column product, m acts after the motion already held, and in postMultBy
    // before it. With a move by (10, 0, 0) held and m a quarter turn counterclockwise about z, the
    // origin ends at (0, 10, 0) here but at (10, 0, 0) there. The product is a new value before it
    // is assigned, so m may be this same matrix.
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& m) { return *this = m * *this; }
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& m) { return *this = *this * m; }
    // The identity is also a genuine inverse, so the answer alone does not reveal a singular
    // matrix; a caller that must know looks at det().
    AcGeMatrix3d inverse() const;  // identity when singular
    double det() const;
    // Reads the move out of this matrix; the static overload that takes a vector builds a new
    // matrix instead.
    AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
    bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    // Scale of lengths in the plan (1 for rigid motions, negative for mirrors).
    double scale() const;
};
