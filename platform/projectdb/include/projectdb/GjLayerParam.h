#pragma once

// The layer a component type is drawn on and the style a new layer of that name gets.

#include "host/AcCmColor.h"
#include "mfc/CString.h"

namespace QdCls::cad {
struct LayerParam_T {
    AcCmColor color = AcCmColor::fromIndex(7);
    CString lineType = L"CONTINUOUS";
};
}  // namespace QdCls::cad

namespace NQPubCls {
struct GjLayerParam_T {
    CString layerName;  // may be empty
    QdCls::cad::LayerParam_T style;
};
}  // namespace NQPubCls
