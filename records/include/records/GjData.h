#pragma once

// Snapshots of one wall (CWallGJData) and one strip footing (CTJGJData): component, centre
// line, widths, bound rectangle, elevation record and the default bottom and top the project
// gives the component. Their elevation queries answer the bottom and top at the start and
// end, the component's own where its record says so and the project default otherwise. A
// strip footing keeps one face, chosen by its type (501 its bottom, any other its top); the
// other face follows by the component's height.

#include "geometry/CGeBorder.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbPolyline.h"
#include "host/AcGe.h"
#include "mfc/CString.h"
#include "records/WallData.h"

class CQdAcWall;

class CWallGJData {
public:
    CWallGJData() = default;
    CWallGJData(const CWallGJData&) = delete;
    CWallGJData& operator=(const CWallGJData&) = delete;

    virtual int GetComId(int& comId);
    virtual int SetComId(int comId);
    // Component, name, centre line and then the elevation record into the entity.
    virtual int WriteToEnt(const AcDbObjectId& id);
    // 0 when the entity is not a wall or the project has no default elevations for it.
    virtual int ReadFromEnt(const AcDbObjectId& id);
    // The component and the elevations only, as ReadFromEnt answers them; the rest stays as it
    // was. Readers of elevations alone use it: the bound rectangle is most of a full read.
    int ReadElevationsFromEnt(const AcDbObjectId& id);
    // The bottoms and tops of a wall the caller holds open, as GetDiBG and GetDingBG answer them
    // after ReadElevationsFromEnt; 0 with the outputs untouched when ReadElevationsFromEnt would
    // answer 0. Needs no snapshot.
    static int ReadElevationsOf(const CQdAcWall& wall, double& bottomStart, double& bottomEnd, double& topStart,
                                double& topEnd);
    virtual int GetLeftWidth(double& width);
    virtual int GetWidth(double& width);
    virtual int GetStartEndPt(AcGePoint3d& start, AcGePoint3d& end);
    // Appends the vertices and bulges of the bound rectangle.
    virtual int GetBoundary(AcGePoint3dArray& points, AcGeDoubleArray& bulges);
    virtual int SetName(const CString& name);
    virtual int GetName(CString& name);
    virtual int GetDiBG(double& start, double& end);
    virtual int GetDingBG(double& start, double& end);
    // 1 with an own face, else 2 for an arc, else 0.
    virtual int GetBGKind();

    int IsUseDefaultBG() const { return m_data.GetBGMode() == 0 ? 1 : 0; }
    CGeBorder GetBorder() const { return CGeBorder(m_start, m_end, m_bulge); }

private:
    int ReadElevations(const AcDbObjectId& id);  // the record and the component's defaults
    int ReadComponentDefaults();  // the component's defaults; 0 when the project has none

    CWallData m_data;
    int m_comId = 0;
    CString m_name;
    AcGePoint3d m_start, m_end;
    double m_bulge = 0.0;
    double m_thickness = 0.0;
    AcDbPolyline m_boundRect;
    double m_defaultBottom = 0.0;
    double m_defaultTop = 0.0;
};

class CTJGJData {
public:
    CTJGJData() = default;
    CTJGJData(const CTJGJData&) = delete;
    CTJGJData& operator=(const CTJGJData&) = delete;

    virtual int GetComId(int& comId);
    virtual int SetComId(int comId);
    virtual int WriteToEnt(const AcDbObjectId& id);
    // 0 when the entity is not a strip footing or the project has no default elevations for it.
    virtual int ReadFromEnt(const AcDbObjectId& id);
    virtual int GetLeftWidth(double& width);
    virtual int GetWidth(double& width);
    virtual int GetStartEndPt(AcGePoint3d& start, AcGePoint3d& end);
    virtual int GetBoundary(AcGePoint3dArray& points, AcGeDoubleArray& bulges);
    virtual int SetName(const CString& name);
    virtual int GetName(CString& name);
    virtual int GetDiBG(double& start, double& end);
    virtual int GetDingBG(double& start, double& end);
    virtual int GetBGKind();

    int IsUseDefaultBG() const { return m_data.GetBGMode() == 0 ? 1 : 0; }
    int IsPianXiang() const { return m_data.IsPianXiang(); }

private:
    // A 501 footing keeps its bottom and tests the own-bottom flag; others keep their top.
    bool KeepsBottom() const { return m_comType == 501; }
    bool KeepsOwnFace() const;

    CWallData m_data;
    int m_comId = 0;
    int m_comType = 0;
    double m_height = 0.0;
    CString m_name;
    AcGePoint3d m_start, m_end;
    double m_bulge = 0.0;
    double m_width = 0.0;
    double m_leftWidth = 0.0;
    AcDbPolyline m_boundRect;
    double m_defaultBottom = 0.0;
    double m_defaultTop = 0.0;
};
