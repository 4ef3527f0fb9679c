#pragma once

// Drawing. An entity draws itself into an AcGiWorldDraw: geometry primitives, each with the
// traits (colour, fill) set when it was drawn. AcGiRecordingWorldDraw keeps the primitives for
// pictures and the plain export.

#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcGe.h"

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };
enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

class CV_EXPORT AcGiSubEntityTraits {
public:
    void setColor(int colorIndex) { m_color = colorIndex; }
    int color() const { return m_color; }
    void setFillType(AcGiFillType fill) { m_fill = fill; }
    AcGiFillType fillType() const { return m_fill; }
    void setLayerName(std::wstring layer) { m_layer = std::move(layer); }
    const std::wstring& layerName() const { return m_layer; }

private:
    int m_color = 7;
    AcGiFillType m_fill = kAcGiFillNever;
    std::wstring m_layer;
};

class CV_EXPORT AcGiWorldGeometry {
public:
    virtual ~AcGiWorldGeometry() = default;
    // An open run of straight segments.
    virtual bool polyline(int n, const AcGePoint3d* points) = 0;
    // A run of segments with bulges (bulge i belongs to the segment from vertex i).
    virtual bool pline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed) = 0;
    // A closed area, filled when the traits say so.
    virtual bool polygon(int n, const AcGePoint3d* points) = 0;
    virtual bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
    // Counterclockwise about the normal from startVector through sweepAngle.
    virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, double sweepAngle,
                             AcGiArcType type = kAcGiArcSimple) = 0;
    virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      double height, double widthFactor, double oblique, const std::wstring& message) = 0;
};

class CV_EXPORT AcGiWorldDraw {
public:
    virtual ~AcGiWorldDraw() = default;
    virtual AcGiWorldGeometry& geometry() = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() = 0;
    virtual bool regenAbort() const { return false; }
};

struct CV_EXPORT AcGiPrimitive {
    enum class Kind { kPolyline, kPolygon, kCircle, kArc, kText };
    Kind kind = Kind::kPolyline;
    std::vector<AcGePoint3d> points;  // polyline and polygon vertices
    std::vector<double> bulges;       // one per vertex of a polyline (0 for straight)
    bool closed = false;              // polygons are closed
    AcGePoint3d center;
    double radius = 0.0;
    double startAngle = 0.0, sweepAngle = 0.0;  // arcs, counterclockwise
    std::wstring text;
    double height = 0.0, rotation = 0.0;
    int color = 7;      // the resolved colour index
    bool filled = false;
    std::wstring layer;
};

class CV_EXPORT AcGiRecordingWorldDraw : public AcGiWorldDraw, private AcGiWorldGeometry {
public:
    AcGiWorldGeometry& geometry() override { return *this; }
    AcGiSubEntityTraits& subEntityTraits() override { return m_traits; }
    const std::vector<AcGiPrimitive>& primitives() const { return m_primitives; }
    void clear() { m_primitives.clear(); }

private:
    bool polyline(int n, const AcGePoint3d* points) override;
    bool pline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges, bool closed) override;
    bool polygon(int n, const AcGePoint3d* points) override;
    bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
    bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweepAngle, AcGiArcType type) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double widthFactor, double oblique, const std::wstring& message) override;
    AcGiPrimitive& add(AcGiPrimitive::Kind kind);

    AcGiSubEntityTraits m_traits;
    std::vector<AcGiPrimitive> m_primitives;
};
