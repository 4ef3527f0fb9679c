#pragma once

// The other line components: infill walls, beams, outlines, finishes and wall-slab haunches.

#include "entities/CQdAcLineEnt.h"
#include "host/resbuf.h"

// An infill wall: a thin one-segment wall along a host wall, not trimmed.
class CV_EXPORT CQdAcTcq : public CQdAcOneLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcTcq);
    CQD_DECLARE_FILING()
    using CQdAcOneLineEnt::CQdAcOneLineEnt;
    static void GetFilterForTcq(resbuf*& filter);
};

// A beam: a one-segment band of its width with a height (the component's "Height").
class CV_EXPORT CQdAcLiang : public CQdAcOneLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcLiang);
    CQD_DECLARE_FILING()
    using CQdAcOneLineEnt::CQdAcOneLineEnt;

    AcGePoint3d GetStartPoint() const { return GetBeginPoint(); }
    double GetHeight() const { assertReadEnabled(); return m_height; }
    void SetHeight(double h);
    int UpdateFromDb(int ignored = 0) override;

private:
    double m_height = 0.0;
};

// A beam of the other family: the same band, without a height of its own.
class CV_EXPORT CQdAcLiangZZ : public CQdAcOneLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcLiangZZ);
    CQD_DECLARE_FILING()
    using CQdAcOneLineEnt::CQdAcOneLineEnt;
};

// The outer-wall outline: one segment as two vertices; may be flagged as full cover.
class CV_EXPORT CQdAcWQWBX : public CQdAcLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcWQWBX);
    CQD_DECLARE_FILING()

    int IsManPu() const { assertReadEnabled(); return m_manPu; }
    void SetManPu(int fullCover);
    static void GetFilterForWQWBX(resbuf*& filter);

private:
    int m_manPu = 0;
};

// The full-cover outline.
class CV_EXPORT CQdAcManPu : public CQdAcLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcManPu);
    CQD_DECLARE_FILING()
    static void GetFilterForManPu(resbuf*& filter);
};

// A finish on a wall face (its host is kept in the "BwcOfRelation" relation record).
class CV_EXPORT CQdAcBwc : public CQdAcLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcBwc);
    CQD_DECLARE_FILING()
};

// A wall decoration (its host, a wall or a finish, is kept in "WallDeOfRelation").
class CV_EXPORT CQdAcWallDerocate : public CQdAcLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcWallDerocate);
    CQD_DECLARE_FILING()
};

// The wall-slab haunch: a run of vertices along a wall, the handle of its slab or raft, and one
// top per vertex.
class CV_EXPORT CQdAcJiaYe_QB : public CQdAcLineEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcJiaYe_QB);
    CQD_DECLARE_FILING()

    AcDbHandle GetBanHandle() const { assertReadEnabled(); return m_ban; }
    void SetBanHandle(const AcDbHandle& h);
    OdBGData* GetBGData() override { return &m_bg; }
    static void GetFilterForJiaYe_QB(resbuf*& filter);

private:
    AcDbHandle m_ban;
    OdBGLine_JD m_bg;
};
