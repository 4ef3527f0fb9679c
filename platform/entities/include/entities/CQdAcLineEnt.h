#pragma once

// Line components. CQdAcLineEnt: a run of vertices with bulges (the bulge of the segment that
// starts at each) and a width split into a left part (left of the running direction) and a
// right part. CQdAcOneLineEnt: exactly one segment, its centre line (begin, end, bulge), with
// its elevations at the start and the end.

#include <vector>

#include "entities/CQdAcEntity.h"
#include "geometry/CGeBorder.h"

class CV_EXPORT CQdAcLineEnt : public CQdAcEntity {
public:
    ACRX_DECLARE_MEMBERS(CQdAcLineEnt);
    CQD_DECLARE_FILING()

    double GetWidth() const { assertReadEnabled(); return m_width; }
    double dWidth() const { return GetWidth(); }
    double GetLeftWidth() const { assertReadEnabled(); return m_leftWidth; }
    double GetRightWidth() const { assertReadEnabled(); return m_width - m_leftWidth; }
    // Width setters keep the other value; trimable entities rebuild their sides from them.
    void setWidth(double width);
    void SetLeftWidth(double leftWidth);

    // Vertices. Indices outside the run answer eInvalidIndex; addVertexAt at numVerts appends.
    unsigned int numVerts() const { assertReadEnabled(); return static_cast<unsigned int>(m_verts.size()); }
    void reset();  // no vertices
    AcDb::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0);
    AcDb::ErrorStatus addVertexAt(unsigned int index, const AcGePoint3d& pt, double bulge = 0.0);
    AcDb::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
    AcDb::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    // The vertex run as an open polyline, and back (the polyline's closed flag is ignored).
    void GetPolyCent(AcDbPolyline& pl) const;
    void SetPolyCent(const AcDbPolyline& pl);

    int UpdateFromDb(int ignored = 0) override;
    // A line entity's outline is its vertex run, open; see the derived classes for bands.
    int GetBound(AcDbPolyline& pl) const override;

protected:
    struct Vert {
        AcGePoint3d pt;
        double bulge = 0.0;
    };
    std::vector<Vert>& Verts() { assertWriteEnabled(); return m_verts; }
    const std::vector<Vert>& Verts() const { assertReadEnabled(); return m_verts; }
    // Called after the widths changed.
    virtual void OnWidthChanged() {}
    // The part of a new width that lies left of the centre line, from the component.
    virtual double LeftWidthFor(double newWidth) const;
    AcGePoint3d TextAnchor() const override;
    AcGeVector3d TextDirection() const override;
    void TransformOwn(const AcGeMatrix3d& xform) override;

private:
    double m_width = 0.0, m_leftWidth = 0.0;
    std::vector<Vert> m_verts;
};

class CV_EXPORT CQdAcOneLineEnt : public CQdAcLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcOneLineEnt);
    CQD_DECLARE_FILING()

    CQdAcOneLineEnt();
    // A centre line and a width split in halves.
    CQdAcOneLineEnt(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width);

    AcGePoint3d GetBeginPoint() const { return Verts().at(0).pt; }
    AcGePoint3d GetEndPoint() const { return Verts().at(1).pt; }
    double GetBulge() const { return Verts().at(0).bulge; }
    virtual AcDb::ErrorStatus setStartPoint(const AcGePoint3d& pt);
    virtual AcDb::ErrorStatus setEndPoint(const AcGePoint3d& pt);
    void SetBulge(double bulge) { Verts().at(0).bulge = bulge; }
    // The begin (index 0) or the end (1) and the bulge, set as setStartPoint or setEndPoint and
    // SetBulge of this class set them, with one check of the open and no virtual call.
    void SetPointAndBulge(int index, const AcGePoint3d& pt, double bulge) {
        std::vector<Vert>& verts = Verts();
        verts.at(index).pt = pt;
        verts[0].bulge = bulge;
    }
    CGeBorder GetBorder() const { return CGeBorder(GetBeginPoint(), GetEndPoint(), GetBulge()); }
    // The centre line's ends, their z values with them, and its bulge, read in place through one
    // check of the open: valid while the entity stays open and its line is not set.
    struct LineInPlace {
        const AcGePoint3d& begin;
        const AcGePoint3d& end;
        double bulge;
    };
    LineInPlace GetLineInPlace() const {
        const std::vector<Vert>& verts = Verts();
        return {verts.at(0).pt, verts.at(1).pt, verts[0].bulge};
    }

    // Elevations. Mode bit 1: the bottoms are the entity's own; bit 2: the tops; 0: both follow
    // the project. A new entity has mode 0 and every value 0.
    int GetBGMode() const { assertReadEnabled(); return m_bg.GetBGMode(); }
    void SetBGMode(int mode);
    double GetStartDingbg() const { assertReadEnabled(); return m_bg.GetStartDingBG(); }
    double GetEndDingbg() const { assertReadEnabled(); return m_bg.GetEndDingBG(); }
    double GetStartDibg() const { assertReadEnabled(); return m_bg.GetStartDiBG(); }
    double GetEndDibg() const { assertReadEnabled(); return m_bg.GetEndDiBG(); }
    void SetDingbg(double start, double end);
    void SetDibg(double start, double end);
    OdBGData* GetBGData() override { return &m_bg; }

    // The band of the centre line offset by the left and right widths, square at both ends.
    int GetBound(AcDbPolyline& pl) const override;

private:
    OdBGLine m_bg;
};
