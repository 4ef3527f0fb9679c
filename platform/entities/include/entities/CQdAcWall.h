#pragma once

// Walls and strip footings.

#include "entities/CQdAcTrimableEnt.h"
#include "host/resbuf.h"

// A wall: its thickness QH (the width at the bottom), the data of an inclined wall (flag,
// thickness at the top, the vector from bottom to top along the lean, the side it leans to:
// 1 left of the centre line, else right), the lean angles at its ends with two borders for the
// lean, and the openings on it.
class CV_EXPORT CQdAcWall : public CQdAcTrimableEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcWall);
    CQD_DECLARE_FILING()

    CQdAcWall() = default;
    // Width and QH = width, left width = width / 2.
    CQdAcWall(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width);

    double GetQH() const { assertReadEnabled(); return m_qh; }
    void SetQH(double qh);
    double GetTopQH() const { assertReadEnabled(); return m_topQh; }
    void SetTopQH(double qh);
    int IsXQiang() const { assertReadEnabled(); return m_xQiang; }
    void SetXQiang(int inclined);
    AcGeVector3d GetVctDir() const { assertReadEnabled(); return m_vctDir; }
    void SetVctDir(const AcGeVector3d& v);
    int GetArrowDir() const { assertReadEnabled(); return m_arrowDir; }
    void SetArrowDir(int side);
    // An arc wall.
    int IsGongXing() const { return GetBulge() != 0.0 ? 1 : 0; }

    double GetLeanAngBegin() const { assertReadEnabled(); return m_leanBegin; }
    double GetLeanAngEnd() const { assertReadEnabled(); return m_leanEnd; }
    // The lean setters run inline, as every butting end's write-back sets them.
    void SetLeanAngBegin(double a) { assertWriteEnabled(); m_leanBegin = a; }
    void SetLeanAngEnd(double a) { assertWriteEnabled(); m_leanEnd = a; }
    void GetBordersForLean(CGeBorder& first, CGeBorder& second) const;
    void SetBordersForLean(const CGeBorder& first, const CGeBorder& second) {
        assertWriteEnabled();
        m_leanFirst = first;
        m_leanSecond = second;
    }

    // Openings on the wall, in the order they were put on it, each once.
    void AppendDWH(const AcDbObjectId& opening);
    // Puts the opening on the wall (on 1) or takes it off (0).
    void SetDwhOn(const AcDbObjectId& opening, int on);
    void GetDWHs(AcDbObjectIdArray& openings) const;

    // Re-reads name and width; QH follows the width and the left share of the width stays.
    int UpdateFromDb(int ignored = 0) override;

    // A selection filter for walls (the caller frees it with acutRelRb).
    static void GetFilterForWall(resbuf*& filter);

private:
    double m_qh = 0.0, m_topQh = 0.0;
    int m_xQiang = 0;
    AcGeVector3d m_vctDir{0, 0, 0};
    int m_arrowDir = 1;
    double m_leanBegin = 0.0, m_leanEnd = 0.0;
    CGeBorder m_leanFirst, m_leanSecond;
    AcDbObjectIdArray m_openings;
};

// A strip footing: eccentric flag, inner or outer flag; its left width comes from its section.
class CV_EXPORT CQdAcTiaoJi : public CQdAcTrimableEnt {
public:
    ACRX_DECLARE_MEMBERS(CQdAcTiaoJi);
    CQD_DECLARE_FILING()

    CQdAcTiaoJi() = default;
    CQdAcTiaoJi(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, double width)
        : CQdAcTrimableEnt(begin, end, bulge, width) {}

    int IsPianXiang() const { assertReadEnabled(); return m_pianXiang; }
    void SetPianXiang(int eccentric);
    int IsOutter() const { assertReadEnabled(); return m_outter; }
    void SetOutter(int outer);

    static void GetFilterForTiaoJi(resbuf*& filter);

protected:
    // The section's left extent when the component has a section, else the kept share.
    double LeftWidthFor(double newWidth) const override;

private:
    int m_pianXiang = 0, m_outter = 0;
};

// A selection filter for the entities of one class: (0 . DXF name of the class).
CV_EXPORT resbuf* QdBuildClassFilter(const AcRxClass* cls);
