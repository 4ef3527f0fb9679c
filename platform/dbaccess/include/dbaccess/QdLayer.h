#pragma once

// Layer helpers. A database argument left null means the working database.

#include "corvane_export.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEntity.h"
#include "projectdb/GjLayerParam.h"

namespace QdLayer {
CV_EXPORT bool HasLayer(const CString& name, AcDbDatabase* db = nullptr);
// Creates the layer with the style's colour and line type: 1, or 0 when the name is taken or
// cannot be a layer name.
CV_EXPORT int CreateNewLayer(const CString& name, const QdCls::cad::LayerParam_T& style, AcDbDatabase* db = nullptr);
// Puts the entity on the layer, creating a missing layer first (colour 7, "CONTINUOUS"); the
// entity's database, else the working one. 1, or 0 when the entity refuses the layer.
CV_EXPORT int SetLayer(AcDbEntity* ent, const CString& name);
CV_EXPORT int SetLayer(const AcDbObjectId& id, const CString& name);
// The entity's layer name: 1, or 0 with name untouched when it cannot be read.
CV_EXPORT int GetEntLayer(const AcDbObjectId& id, CString& name);
}  // namespace QdLayer

namespace NQPubCls {
// While it lives, the layer of the parameters is the working database's current layer (made
// first when missing, with the parameters' style); the layer current before comes back at its
// end.
class CV_EXPORT CSetMyLayer {
public:
    explicit CSetMyLayer(const GjLayerParam_T& param);
    ~CSetMyLayer();
    CSetMyLayer(const CSetMyLayer&) = delete;
    CSetMyLayer& operator=(const CSetMyLayer&) = delete;

private:
    AcDbDatabase* m_db;
    CString m_previous;
};
}  // namespace NQPubCls
