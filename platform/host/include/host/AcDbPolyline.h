#pragma once

// The lightweight polyline: plan vertices, each with the bulge of the segment that starts at it
// (tan of a quarter of the segment's included angle, positive counterclockwise) and start and
// end widths; closed or open. Its parameter at vertex i is i; inside a segment it grows with the
// length along the segment. Vertex indices outside the polyline answer eInvalidIndex.

#include <vector>

#include "host/AcDbCurve.h"
#include "host/PolylineSegments.h"

class CV_EXPORT AcDbPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    AcDbPolyline() = default;
    explicit AcDbPolyline(unsigned int numVerts) { m_verts.reserve(numVerts); }
    // Copies the geometry and the entity properties, not the id.
    AcDbPolyline(const AcDbPolyline& other);
    AcDbPolyline& operator=(const AcDbPolyline& other);

    unsigned int numVerts() const { assertReadEnabled(); return static_cast<unsigned int>(m_verts.size()); }
    // Inserts before index (numVerts() appends); widths below 0 mean 0.
    AcDb::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    AcDb::ErrorStatus removeVertexAt(unsigned int index);
    AcDb::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
    AcDb::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;  // at the elevation
    AcDb::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
    AcDb::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    AcDb::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    AcDb::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    AcDb::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    void reset(bool reuse, unsigned int numVerts);  // keeps the first numVerts when reuse, else none
    bool isClosed() const override { assertReadEnabled(); return m_closed; }
    void setClosed(bool closed);
    double elevation() const { assertReadEnabled(); return m_elevation; }
    void setElevation(double elevation);
    bool hasBulges() const;

    // The segment starting at vertex index (the closing segment for the last vertex of a
    // closed polyline).
    SegType segType(unsigned int index) const;
    AcDb::ErrorStatus getLineSegAt(unsigned int index, PolylineLineSeg& seg) const;  // eInvalidInput on an arc
    AcDb::ErrorStatus getArcSegAt(unsigned int index, PolylineArcSeg& arc) const;   // eInvalidInput on a line
    unsigned int numSegments() const;
    double getLength() const;

    AcDb::ErrorStatus getStartParam(double& param) const override;
    AcDb::ErrorStatus getEndParam(double& param) const override;
    AcDb::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    AcDb::ErrorStatus getDistAtParam(double param, double& dist) const override;
    AcDb::ErrorStatus getParamAtDist(double dist, double& param) const override;
    AcDb::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest,
                                        bool extend = false) const override;
    AcDb::ErrorStatus setStartPoint(const AcGePoint3d& point) override;
    AcDb::ErrorStatus setEndPoint(const AcGePoint3d& point) override;
    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // What a segment from p0 to p1 of that bulge adds to the extents beyond its vertices, at that
    // elevation: for an arc segment, the points of its circle at the quarter turns strictly within
    // it; nothing for a straight or coincident one. Also for outlines held without a polyline.
    static void addSegmentExtents(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, double elevation,
                                  AcDbExtents& extents);

    AcDb::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    AcDb::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    AcDb::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    AcDb::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override;
    double closestParam(const AcGePoint3d& given) const override;

private:
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    };
    bool validIndex(unsigned int index) const { return index < m_verts.size(); }
    double segmentLength(unsigned int index) const;
    AcGePoint2d pointOnSegment(unsigned int index, double fraction) const;
    double closestFraction(unsigned int index, const AcGePoint2d& p) const;

    std::vector<Vertex> m_verts;
    bool m_closed = false;
    double m_elevation = 0.0;
};
