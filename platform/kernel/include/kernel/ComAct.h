#pragma once

// Layers and simple reads by component.

#include "corvane_export.h"
#include "mfc/CString.h"

class AcDbDatabase;

namespace ComAct {

// The layer of a component for the base name of its kind: base + "_" + the component's name,
// each character a layer name cannot hold replaced by "_"; the base alone for an unknown
// component. The layer is made in the database (the working one when null) when it lacks it,
// styled by the layer parameters of the component's type (colour 7, "CONTINUOUS" without).
CV_EXPORT CString GetComLayer(int comId, const CString& baseName, AcDbDatabase* db = nullptr);

}  // namespace ComAct
