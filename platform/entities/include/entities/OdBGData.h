#pragma once

// Elevation records of the component entities. The mode says which faces are the entity's own
// (bit 1 bottom, bit 2 top); a face without its bit follows the project's default. Values are
// millimetres in the frame the entity keeps (relative to the floor's base when the component
// type's floor mode is 1, else absolute).
//   OdBGData     one bottom and one top (dot and area components)
//   OdBGLine     a bottom and a top at the start and at the end of a centre line
//   OdBGLine_JD  a line record with one top per vertex (multi-vertex components)

#include <vector>

#include "corvane_export.h"
#include "host/AcRxObject.h"

class CQdFieldFiler;

class CV_EXPORT OdBGData : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(OdBGData);

    enum BGMODE { kDefault = 0, kOwnBottom = 1, kOwnTop = 2, kOwnBoth = 3 };

    int GetBGMode() const { return m_mode; }
    void SetBGMode(int mode) { m_mode = mode & kOwnBoth; }
    void AppendBGMode(int bits) { SetBGMode(m_mode | bits); }
    void RemoveBGMode(int bits) { SetBGMode(m_mode & ~bits); }
    // True when neither face is the entity's own.
    bool IsDefault() const { return m_mode == kDefault; }

    double GetDiBG() const { return m_bottom; }
    double GetDingBG() const { return m_top; }
    double GetBG() const { return GetDingBG(); }  // the top, the face a single value stands for
    virtual void SetDiBG(double v) { m_bottom = v; }
    virtual void SetDingBG(double v) { m_top = v; }

    virtual void FileFields(CQdFieldFiler& io);

private:
    int m_mode = kDefault;
    double m_bottom = 0.0, m_top = 0.0;
};

class CV_EXPORT OdBGLine : public OdBGData {
public:
    ACRX_DECLARE_MEMBERS(OdBGLine);

    // The single values are the start values; setting one sets both ends.
    double GetStartDiBG() const { return GetDiBG(); }
    double GetEndDiBG() const { return m_endBottom; }
    double GetStartDingBG() const { return GetDingBG(); }
    double GetEndDingBG() const { return m_endTop; }
    void SetDiBG(double start, double end) { OdBGData::SetDiBG(start); m_endBottom = end; }
    void SetDingBG(double start, double end) { OdBGData::SetDingBG(start); m_endTop = end; }
    void SetDiBG(double v) override { SetDiBG(v, v); }
    void SetDingBG(double v) override { SetDingBG(v, v); }

    void FileFields(CQdFieldFiler& io) override;

private:
    double m_endBottom = 0.0, m_endTop = 0.0;
};

class CV_EXPORT OdBGLine_JD : public OdBGLine {
public:
    ACRX_DECLARE_MEMBERS(OdBGLine_JD);

    const std::vector<double>& GetDingBGArr() const { return m_tops; }
    // The tops of the vertices in order; the first also becomes the line's top at both ends.
    void SetDingBGArr(const std::vector<double>& tops);
    template <typename Array>
    void SetDingBGArr(const Array& tops) {
        std::vector<double> v;
        for (int i = 0; i < tops.length(); ++i) v.push_back(tops[i]);
        SetDingBGArr(v);
    }

    void FileFields(CQdFieldFiler& io) override;

private:
    std::vector<double> m_tops;
};
