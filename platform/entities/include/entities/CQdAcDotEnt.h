#pragma once

// Dot components: placed by an insertion point and an x direction (the y direction is its left
// normal), with one bottom and one top.

#include "entities/CQdAcEntity.h"
#include "geometry/CGeBorder.h"
#include "host/resbuf.h"

class CV_EXPORT CQdAcDotEnt : public CQdAcEntity {
public:
    ACRX_DECLARE_MEMBERS(CQdAcDotEnt);
    CQD_DECLARE_FILING()

    AcGePoint3d GetInsertPt() const { assertReadEnabled(); return m_insert; }
    void SetInsertPt(const AcGePoint3d& pt);
    AcGeVector3d GetVctX() const { assertReadEnabled(); return m_vctX; }
    void SetVctX(const AcGeVector3d& x);  // normalised; a zero vector is refused
    AcGeVector3d GetVctY() const { const AcGeVector3d x = GetVctX(); return AcGeVector3d(-x.y, x.x, 0.0); }

    short GetBGMode() const { assertReadEnabled(); return static_cast<short>(m_bg.GetBGMode()); }
    void SetBGMode(int mode);
    double GetDiBG() const { assertReadEnabled(); return m_bg.GetDiBG(); }
    double GetDingBG() const { assertReadEnabled(); return m_bg.GetDingBG(); }
    void SetDiBG(double v);
    void SetDingBG(double v);
    OdBGData* GetBGData() override { return &m_bg; }

protected:
    AcGePoint3d TextAnchor() const override { return GetInsertPt(); }
    AcGeVector3d TextDirection() const override { return GetVctX(); }
    void TransformOwn(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d m_insert;
    AcGeVector3d m_vctX{1, 0, 0};
    OdBGData m_bg;
};

// A dot component with a section outline in the drawing (its outline).
class CV_EXPORT CQdAcDotPolyEnt : public CQdAcDotEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcDotPolyEnt);
    CQD_DECLARE_FILING()

    // The section as it lies in the drawing, closed, and its insertion point.
    void SetJmActual(const AcDbPolyline& section, const AcGePoint3d& insertPt);
    void GetJmActual(AcDbPolyline& section) const;
    int GetBound(AcDbPolyline& pl) const override;

protected:
    struct Vert {
        AcGePoint3d pt;
        double bulge = 0.0;
    };
    const std::vector<Vert>& Section() const { assertReadEnabled(); return m_section; }
    void TransformOwn(const AcGeMatrix3d& xform) override;

private:
    std::vector<Vert> m_section;
};

// The wall-wall haunch: a section (the corner, the end of the first leg, the end of the second
// leg) and the handles of its two walls. Its middle border is its slanted face, from the end of
// the first leg to the end of the second.
class CV_EXPORT CQdAcJiaYe_QQ : public CQdAcDotPolyEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcJiaYe_QQ);
    CQD_DECLARE_FILING()

    AcDbHandle GetWallHandle1() const { assertReadEnabled(); return m_wall1; }
    AcDbHandle GetWallHandle2() const { assertReadEnabled(); return m_wall2; }
    void SetWallHandle1(const AcDbHandle& h);
    void SetWallHandle2(const AcDbHandle& h);
    CGeBorder GetMidBorder() const;  // null without a three-vertex section
    AcGePoint3d GetMidPoint() const { return GetMidBorder().GetPointLCent(); }
    static void GetFilterForJiaYe_QQ(resbuf*& filter);

private:
    AcDbHandle m_wall1, m_wall2;
};

// A column: its section is the rectangle of the component's width (along x) and height (along
// y) about the insertion point, made by UpdateFromDb.
class CV_EXPORT CQdAcPole : public CQdAcDotPolyEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcPole);
    CQD_DECLARE_FILING()
    int UpdateFromDb(int ignored = 0) override;
};

// An opening on a wall: centred at its insertion point, its width along x and its depth (the
// wall's thickness) along y; it names the wall it sits in.
class CV_EXPORT CQdAcDwhEnt : public CQdAcDotEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcDwhEnt);
    CQD_DECLARE_FILING()

    AcGePoint3d GetLCenter() const { return GetInsertPt(); }
    double GetWidth() const { assertReadEnabled(); return m_width; }
    double GetDepth() const { assertReadEnabled(); return m_depth; }
    void SetSize(double width, double depth);
    AcDbObjectId GetWallId() const { assertReadEnabled(); return m_wall; }
    void SetWallId(const AcDbObjectId& wall);
    int GetBound(AcDbPolyline& pl) const override;

private:
    double m_width = 0.0, m_depth = 0.0;
    AcDbObjectId m_wall;
};

// The civil-defence (door-frame) wall: from its insertion point a length along x and its
// thickness (the component's width) along y, or along -y when its section direction is 0.
class CV_EXPORT CQdAcMKQ : public CQdAcDotEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcMKQ);
    CQD_DECLARE_FILING()

    double GetLength() const { assertReadEnabled(); return m_length; }
    void SetLength(double length);
    double GetThickness() const { assertReadEnabled(); return m_thickness; }
    void SetThickness(double thickness);
    int GetJmDirc() const { assertReadEnabled(); return m_jmDirc; }
    void SetJmDirc(int dirc);

    // The whole outline and its base point (the insertion point). 1, or 0 for an empty wall.
    int GetBoundWithPt(AcDbPolyline& pl, AcGePoint3d& base) const;
    // The first half from base along x; base moves on to the middle.
    int GetLeftPoly(AcDbPolyline& pl, AcGePoint3d& base) const;
    // The part from base to the far end.
    int GetRightPoly(AcDbPolyline& pl, AcGePoint3d base) const;
    int GetBound(AcDbPolyline& pl) const override;
    int UpdateFromDb(int ignored = 0) override;
    static void GetFilterForMKQ(resbuf*& filter);

private:
    // The strip from a to b along x, thickness to the section side.
    int Strip(AcDbPolyline& pl, const AcGePoint3d& a, const AcGePoint3d& b) const;
    double m_length = 0.0, m_thickness = 0.0;
    int m_jmDirc = 1;
};

// What a reinforcement strip takes over when another joins it.
struct CQdQtjj_ZjDataSub {
    int insectType = 0;
    CArray<CGeBorder> branches;
    CArray<CGeBorder> branchesOrign;  // the branches as first laid
};

// The reinforcement strip of a masonry wall node: its branches (the pieces of wall centre line
// it runs along), the branches as first laid, and the node type (1 ONE, 2 L, 3 T, 4 CROSS).
class CV_EXPORT CQdAcQtjj_Zj : public CQdAcDotEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcQtjj_Zj);
    CQD_DECLARE_FILING()

    enum InsectType { ONE = 1, L = 2, T = 3, CROSS = 4 };

    void GetBranch(CArray<CGeBorder>& branches) const;       // appended
    void GetBranchOrign(CArray<CGeBorder>& branches) const;  // appended
    // The branches, then the first-laid ones no branch repeats.
    void GetBranchAll(CArray<CGeBorder>& branches) const;
    // Replaces the branches; with alsoOrign also the first-laid ones.
    void SetBranch(const CArray<CGeBorder>& branches, int alsoOrign);
    int GetInsectType() const { assertReadEnabled(); return m_insectType; }
    void SetInsectType(int type);
    // Takes over another strip's node: its branches and first-laid branches are added, its
    // node type becomes this strip's.
    void Join(const CQdQtjj_ZjDataSub& other);
    // The rectangle about all branches; 0 without branches.
    int GetBound(AcDbPolyline& pl) const override;
    static void GetFilterForQTJJ(resbuf*& filter);

protected:
    void TransformOwn(const AcGeMatrix3d& xform) override;

private:
    CArray<CGeBorder> m_branches, m_branchesOrign;
    int m_insectType = 0;
};
