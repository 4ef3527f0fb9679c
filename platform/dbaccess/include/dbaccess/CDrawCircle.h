#pragma once

// Drawing a circle: a centre point and a radius (a number or a point) on the command line make a
// closed polyline of two half circles on the temporary layer.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "mfc/CString.h"

class CV_EXPORT CDrawCircle {
public:
    void SetPickCenterPtPromp(const CString& prompt) { m_centrePrompt = prompt; }
    void SetRPromp(const CString& prompt) { m_radiusPrompt = prompt; }
    // 1 when the circle was drawn, 0 when the input was cancelled or empty. Zero and negative
    // radii are refused and asked again.
    int DoDrawCircle();
    // 1 with the circle's id, 0 when none was drawn.
    int GetId(AcDbObjectId& id) const;

private:
    CString m_centrePrompt = L"\n请输入圆心:";
    CString m_radiusPrompt = L"\n请输入半径:";
    AcDbObjectId m_id;
};
