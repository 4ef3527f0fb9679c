#include "dbaccess/CHighLightManager.h"

#include <map>

namespace {

std::map<AcDbObjectId, int>& Holders() {
    static std::map<AcDbObjectId, int> holders;
    return holders;
}

}  // namespace

void CHighLightManager::Append(const AcDbObjectId& id) {
    if (id.isNull() || m_ids.contains(id)) return;
    m_ids.append(id);
    ++Holders()[id];
}

void CHighLightManager::Append(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId& id : ids) Append(id);
}

void CHighLightManager::RemoveAll() {
    for (const AcDbObjectId& id : m_ids) {
        auto it = Holders().find(id);
        if (it != Holders().end() && --it->second == 0) Holders().erase(it);
    }
    m_ids.removeAll();
}

bool CHighLightManager::IsHighLighted(const AcDbObjectId& id) { return Holders().count(id) != 0; }
