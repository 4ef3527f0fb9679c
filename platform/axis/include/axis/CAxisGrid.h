#pragma once

// An axis grid kept in the drawing: an origin, the direction of its x axis and the spacings
// between neighbouring axes across (x) and up (y). Its vertical axes run at the running sums of
// the x spacings from the origin (the first through the origin), across the whole height of the
// grid; its horizontal axes likewise. Vertical axes are numbered 1, 2, ... and horizontal ones
// lettered A, B, ... (I and O left out). It lives on the axis layer and is filed with its
// fields in the binary and the DXF filer (DXF name CVAXISGRID).

#include <vector>

#include "corvane_export.h"
#include "entities/QdFieldFiler.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbEntity.h"

inline constexpr const wchar_t* kAxisLayerName = L"QD_轴网";

class CV_EXPORT CAxisGrid : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CAxisGrid);
    CQD_DECLARE_FILING()

    CAxisGrid() = default;
    CAxisGrid(const AcGePoint3d& origin, std::vector<double> xSpacings, std::vector<double> ySpacings);

    AcGePoint3d GetOrigin() const { assertReadEnabled(); return m_origin; }
    AcGeVector3d GetXDirection() const { assertReadEnabled(); return m_xDir; }
    const std::vector<double>& GetXSpacings() const { assertReadEnabled(); return m_xSpacings; }
    const std::vector<double>& GetYSpacings() const { assertReadEnabled(); return m_ySpacings; }

    // The vertical axes from left to right, then the horizontal ones from bottom to top.
    std::vector<CGeBorder> GetAxisLines() const;
    // The four axis pieces around the cell that holds the point (on its edge counts), bottom,
    // right, top, left: 1, or 0 when the point lies outside the grid. area is the cell's area.
    int GetCellAround(const AcGePoint3d& point, std::vector<CGeBorder>& sides, double& area) const;
    // The label of axis index i of GetAxisLines.
    CString GetAxisLabel(int index) const;

    // Rigid motions only; a scaling or mirroring transform answers eNotApplicable.
    AcDb::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDb::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override;

private:
    AcGePoint3d ToWorld(double u, double v) const;
    std::vector<double> Positions(const std::vector<double>& spacings) const;

    AcGePoint3d m_origin;
    AcGeVector3d m_xDir = AcGeVector3d::kXAxis;
    std::vector<double> m_xSpacings, m_ySpacings;
};

// Reads spacings typed as numbers separated by commas or blanks; "n*d" stands for n spacings
// of d. Every spacing must be a positive number of at most 1e6 and there may be at most 500 of
// them. 1, or 0 with the reason in error.
CV_EXPORT int ParseAxisSpacings(const CString& text, std::vector<double>& spacings, CString& error);

// Lays out an axis grid in db (the working database when null) on the axis layer, made when
// missing: 1 with its id, or 0 when a list of spacings is empty or holds a spacing that is not a
// positive number.
CV_EXPORT int LayOutAxisGrid(AcDbDatabase* db, const AcGePoint3d& origin, const std::vector<double>& xSpacings,
                             const std::vector<double>& ySpacings, AcDbObjectId& id);
