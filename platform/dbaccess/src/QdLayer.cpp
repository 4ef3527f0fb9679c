#include "dbaccess/QdLayer.h"

namespace {
AcDbDatabase* Db(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }
}  // namespace

namespace QdLayer {

bool HasLayer(const CString& name, AcDbDatabase* db) { return Db(db)->hasLayer(name); }

int CreateNewLayer(const CString& name, const QdCls::cad::LayerParam_T& style, AcDbDatabase* db) {
    AcDbLayerInfo info;
    info.name = name.GetString();
    info.color = style.color;
    info.linetype = style.lineType.GetString();
    return Db(db)->addLayer(info) == AcDb::eOk ? 1 : 0;
}

int SetLayer(AcDbEntity* ent, const CString& name) {
    if (ent == nullptr) return 0;
    AcDbDatabase* db = Db(ent->database());
    if (!db->hasLayer(name)) CreateNewLayer(name, QdCls::cad::LayerParam_T{}, db);
    return ent->setLayer(name, true, true) == AcDb::eOk ? 1 : 0;
}

int SetLayer(const AcDbObjectId& id, const CString& name) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    const int done = SetLayer(ent, name);
    ent->close();
    return done;
}

int GetEntLayer(const AcDbObjectId& id, CString& name) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != AcDb::eOk) return 0;
    name = ent->layer();
    ent->close();
    return 1;
}

}  // namespace QdLayer

namespace NQPubCls {

CSetMyLayer::CSetMyLayer(const GjLayerParam_T& param)
    : m_db(acdbHostApplicationServices()->workingDatabase()), m_previous(m_db->clayer()) {
    const CString name = param.layerName.IsEmpty() ? CString(L"0") : param.layerName;
    if (!m_db->hasLayer(name)) QdLayer::CreateNewLayer(name, param.style, m_db);
    m_db->setClayer(name);
}

CSetMyLayer::~CSetMyLayer() {
    if (m_db->hasLayer(m_previous)) m_db->setClayer(m_previous);
}

}  // namespace NQPubCls
