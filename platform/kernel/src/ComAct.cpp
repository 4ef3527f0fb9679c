/*
 * Builds the layer name for a component from a base name and the component's own name, and creates
 * that layer in the drawing when it is missing. Colour and linetype come from the parameters of
 * the component's type; a layer that already exists keeps its style.
 */
#include "kernel/ComAct.h"

#include "host/AcDbDatabase.h"
#include "projectdb/CComsService.h"
#include "projectdb/CNQComponentManager.h"

namespace ComAct {

namespace {

std::wstring LayerSafe(std::wstring name) {
    for (wchar_t& c : name)
        if (c < 0x20 || std::wstring_view(L"<>/\\\":;?*|=`").find(c) != std::wstring_view::npos) c = L'_';
    return name;
}

}  // namespace

CString GetComLayer(int comId, const CString& baseName, AcDbDatabase* db) {
    CNQComponentManager* manager = CNQComponentManager::Instance();
    CString name;
    std::wstring layer = baseName.GetString();
    if (manager->GetComName(comId, name)) layer += L"_" + std::wstring(name.GetString());
    // Cleaned after joining, so both parts are covered: base "W" and name "A/B" give "W_A_B".
    layer = LayerSafe(layer);
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!layer.empty() && !db->hasLayer(layer.c_str())) {
        AcDbLayerInfo info;
        info.name = layer;
        NQPubCls::GjLayerParam_T param;
        if (CComsService::Instance()->GetGjLayerParamByComType(manager->GetComType(comId), param)) {
            info.color = param.style.color;
            info.linetype = param.style.lineType.GetString();
        }
        db->addLayer(info);
    }
    return CString(layer);
}

}  // namespace ComAct
