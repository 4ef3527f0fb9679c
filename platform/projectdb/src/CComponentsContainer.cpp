/*
 * Reads and writes the named texts attached to a component, and condenses its vector parameters
 * into one line. Lookups search the in-memory attribute list, and changes go through ProjectStore,
 * so the pointers found here are used at once and not kept.
 */
#include "projectdb/CComponentsContainer.h"

#include "ProjectQuery.h"
#include "projectdb/ParmNames.h"

using namespace cvproj;

namespace {

// A null group matches every group. The same name may stand in several groups, and then the
// attribute inserted first wins.
const Attribute* FindAttribute(int comId, const std::wstring* group, const std::wstring& name) {
    const Component* c = FindComponent(comId);
    if (!c) return nullptr;
    for (const Attribute& a : c->attributes)
        if (a.name == name && (!group || a.group == *group)) return &a;
    return nullptr;
}

}  // namespace

int CComponentsContainer::GetComAttribute(int comId, const CString& name, CString& text) {
    const Attribute* a = FindAttribute(comId, nullptr, name.str());
    if (!a) return 0;
    text = a->value;
    return 1;
}

int CComponentsContainer::GetComAttribute(int comId, const CString& group, const CString& name, CString& text) {
    const Attribute* a = FindAttribute(comId, &group.str(), name.str());
    if (!a) return 0;
    text = a->value;
    return 1;
}

// Updates the attribute where the group-less lookup finds it, so a later read by name alone
// returns the new text. A name the component does not have yet goes into the NQ_ParmType group.
int CComponentsContainer::SetComAttribute(int comId, const CString& name, const CString& text) {
    const Attribute* a = FindAttribute(comId, nullptr, name.str());
    return SetComAttribute(comId, a ? CString(a->group) : CString(CComParmsSet_ParmName::NQ_ParmType), name, text);
}

int CComponentsContainer::SetComAttribute(int comId, const CString& group, const CString& name, const CString& text) {
    ProjectStore* store = ProjectStore::Current();
    return store && store->SetAttribute(comId, group.str(), name.str(), text.str()) ? 1 : 0;
}

// 0 stands for an unknown component, a missing attribute and text that does not start with a
// number.
int CComponentsContainer::GetComParms_VectorID(int comId) {
    CString text;
    if (!GetComAttribute(comId, CComParmsSet_ParmName::NQ_ParmType, CComParmsSet_ParmName::VectorID, text)) return 0;
    return _wtoi(text);
}

// Joins the pairs in insertion order, so a=1 and b=2 give "a=1;b=2". A component without vector
// parameters yields an empty text and still returns 1. The result is handed back and not stored as
// the component's remark.
int CComponentsContainer::ReSumGJBz_VectorInfo(int comId, CString& remark) {
    const Component* c = FindComponent(comId);
    if (!c) return 0;
    CString text;
    for (const auto& [name, value] : c->vectorParms) {
        if (!text.IsEmpty()) text += L";";
        text += CString(name) + L"=" + CString(value);
    }
    remark = text;
    return 1;
}
