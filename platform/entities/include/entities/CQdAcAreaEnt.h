#pragma once

// Area components (slabs, rafts): a closed outline, a thickness and a top that is level or
// sloped. The top is given at the outline's first vertex and rises by the slope (millimetres
// per millimetre along x and y) elsewhere.

#include "entities/CQdAcEntity.h"

class CV_EXPORT CQdAcAreaEnt : public CQdAcEntity {
public:
    ACRX_DECLARE_MEMBERS(CQdAcAreaEnt);
    CQD_DECLARE_FILING()

    void SetOutline(const AcDbPolyline& outline);  // taken as closed
    int GetBound(AcDbPolyline& pl) const override;

    double GetThickness() const { assertReadEnabled(); return m_thickness; }
    void SetThickness(double thickness);
    // The top at the first vertex; the record's bottom is that minus the thickness.
    void SetTop(double top);
    void SetSlope(double perX, double perY);
    // 1 when the top is sloped.
    int IsLean() const;
    double GetDingBGAtPoint(const AcGePoint3d& pt) const;
    double GetDiBGAtPoint(const AcGePoint3d& pt) const { return GetDingBGAtPoint(pt) - GetThickness(); }
    OdBGData* GetBGData() override { return &m_bg; }
    // Re-reads name and thickness (the component's "Height").
    int UpdateFromDb(int ignored = 0) override;

protected:
    AcGePoint3d TextAnchor() const override;
    void TransformOwn(const AcGeMatrix3d& xform) override;

private:
    struct Vert {
        AcGePoint3d pt;
        double bulge = 0.0;
    };
    std::vector<Vert> m_outline;
    double m_thickness = 0.0, m_slopeX = 0.0, m_slopeY = 0.0;
    OdBGData m_bg;
};

class CV_EXPORT CQdAcBan : public CQdAcAreaEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcBan);
    CQD_DECLARE_FILING()
};

class CV_EXPORT CQdAcMtjc : public CQdAcAreaEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcMtjc);
    CQD_DECLARE_FILING()
};
