#pragma once

// Elevations of components through one object, whatever the entity class.
//
// CEntBG is a snapshot of one entity's two faces (1 the bottom, 2 the top) taken by
// BGOpr::GetEntBG. Its kind says how the values lie:
//   0  one value per face (dot components: columns, openings, civil-defence walls, ...)
//   1  values along the component's run (line components: start and end, or one top per vertex)
//   2  a top plane over the outline, level or sloped (slabs, rafts); the bottom lies the
//      thickness below it
// A face of a line or dot component that is not the entity's own reads as the project's default
// for its component where the project gives one. Reference mode 0 reads and writes values in
// the frame the entity keeps (relative to the floor's base when GetBGRefMode is 1); mode 1 works
// in absolute elevations. Changes made by SetBG stay in the snapshot until UpdateToEnt writes
// them into the entity.

#include <vector>

#include <boost/shared_ptr.hpp>

#include "corvane_export.h"
#include "geometry/CGeArea.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"

class CQdAcEntity;

class CV_EXPORT CEntBG {
public:
    enum Kind { kValue = 0, kLine = 1, kPlane = 2 };
    enum Face { kBottom = 1, kTop = 2 };

    virtual ~CEntBG() = default;
    // The snapshot of the entity, null when it cannot be opened or keeps no elevations.
    static boost::shared_ptr<CEntBG> Read(const AcDbObjectId& id);

    virtual int GetBGKind() const { return m_kind; }
    // The frame of the entity's values: 1 relative to its floor's base, 0 absolute.
    int GetBGRefMode() const { return m_frameMode; }
    const AcDbObjectId& GetObjectId() const { return m_id; }

    // Reads answer 1, or 0 for a face other than 1 or 2 (outputs untouched).
    // One value: the dot's value, the start of a line, the top plane at the first vertex.
    int GetBG(double& value, int face, int refMode) const;
    // The values at the run's points (replacing values); sloped is 1 when they are not all equal
    // (for a plane: when it is not level).
    int GetBG(int& sloped, AcGeDoubleArray& values, int face, int refMode) const;
    // The run's points with z the face's elevation there (replacing points); for a plane the
    // outline's vertices, so that the first three span it; sloped as above.
    int GetBG(int& sloped, AcGePoint3dArray& points, int face, int refMode) const;
    // The face at a plan point; 1 when the point lies on the component (within 1.0 of its
    // outline, or of its band for a line), else 0 with value untouched.
    int GetBGAtPoint(const AcGePoint3d& pt, double& value, int face, int refMode) const;
    int GetDingBGAtPoint(const AcGePoint3d& pt, double& value, int refMode) const {
        return GetBGAtPoint(pt, value, kTop, refMode);
    }
    int GetDiBGAtPoint(const AcGePoint3d& pt, double& value, int refMode) const {
        return GetBGAtPoint(pt, value, kBottom, refMode);
    }

    // Sets a face in the snapshot. toDefault 0: the face becomes the entity's own with the
    // values: one value for the whole face; for a line also two (start and end, laid along the
    // run) or one per run point; for a plane one value, which makes the top level (the bottom of
    // a plane cannot be set). toDefault nonzero: the face follows the project again (values
    // unread). 1, or 0 with nothing changed.
    int SetBG(int toDefault, const AcGeDoubleArray& values, int face, int refMode);
    // Writes the faces SetBG changed into the entity: 1, or 0 when it does not open for write.
    int UpdateToEnt();

private:
    struct FaceValues {
        bool own = false;
        bool changed = false;
        std::vector<double> values;  // one per run point (a plane: at its outline's vertices)
    };
    CEntBG() = default;
    const FaceValues* FaceOf(int face) const;
    FaceValues* FaceOf(int face) { return const_cast<FaceValues*>(static_cast<const CEntBG*>(this)->FaceOf(face)); }
    double Offset(int refMode) const { return refMode == 1 ? m_base : 0.0; }
    double ValueAlongRun(const std::vector<double>& values, double along) const;
    double PlaneTopAt(const AcGePoint3d& pt) const;
    int WriteTo(CQdAcEntity* ent) const;

    AcDbObjectId m_id;
    int m_kind = kValue;
    int m_frameMode = 0;
    double m_base = 0.0;
    std::vector<AcGePoint3d> m_run;   // line vertices, the dot's point, the plane's outline
    std::vector<double> m_stations;   // lines: length along the run at each run point
    CArray<CGeBorder> m_segments;     // lines: the run's segments
    double m_halfWidth = 0.0;         // lines
    CGeArea m_outline;                // dots and planes
    bool m_hasOutline = false;
    double m_thickness = 0.0, m_slopeX = 0.0, m_slopeY = 0.0;  // planes
    FaceValues m_bottom, m_top;
};

namespace BGOpr {
// The entity's elevation object: 1 with out set, or 0 with out untouched.
CV_EXPORT int GetEntBG(const AcDbObjectId& id, boost::shared_ptr<CEntBG>& out);
// The top (bottom) as one value (CEntBG::GetBG with one value): 1, or 0 with value untouched.
CV_EXPORT int GetDingBG(const AcDbObjectId& id, double& value, int refMode);
CV_EXPORT int GetDiBG(const AcDbObjectId& id, double& value, int refMode);
}  // namespace BGOpr
