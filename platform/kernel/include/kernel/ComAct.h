#pragma once

// Layers and simple reads by component.

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "mfc/CString.h"

class AcDbDatabase;

namespace ComAct {

// The layer of a component for the base name of its kind: base + "_" + the component's name,
// each character a layer name cannot hold replaced by "_"; the base alone for an unknown
// component. The layer is made in the database (the working one when null) when it lacks it,
// styled by the layer parameters of the component's type (colour 7, "CONTINUOUS" without).
CV_EXPORT CString GetComLayer(int comId, const CString& baseName, AcDbDatabase* db = nullptr);

// The point a component is placed by: a dot component's insertion point, the begin of a line
// component's centre line, the first vertex of an area component's outline; the origin for
// anything else.
CV_EXPORT AcGePoint3d GetInsertPt(const AcDbObjectId& id);
// The width of a line component: 1, or 0 with width untouched.
CV_EXPORT int GetWidth(const AcDbObjectId& id, double& width);
// The entity's layer takes the colour and line type of its component type's layer parameters:
// 1, or 0 when the entity has no component, its type no parameters, or it cannot be opened.
CV_EXPORT int UpdateLayer(const AcDbObjectId& id);

}  // namespace ComAct
