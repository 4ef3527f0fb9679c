#include "kernel/CQdLayerManager.h"

CQdLayerManager::CQdLayerManager(AcDbDatabase* db)
    : m_db(db ? db : acdbHostApplicationServices()->workingDatabase()) {}

CQdLayerManager::~CQdLayerManager() { Restore(); }

int CQdLayerManager::HideLayerOnly(const CString& name) {
    AcDbLayerInfo info;
    if (!m_db || !m_db->getLayer(name.GetString(), info)) return 0;
    m_before.push_back(info);
    info.isOff = true;
    return m_db->setLayer(info) == AcDb::eOk ? 1 : 0;
}

void CQdLayerManager::Restore() {
    // Latest first, so a layer hidden twice gets its first state back.
    for (auto it = m_before.rbegin(); it != m_before.rend(); ++it) m_db->setLayer(*it);
    m_before.clear();
}
