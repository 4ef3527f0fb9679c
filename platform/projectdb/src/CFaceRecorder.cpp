/*
 * Keeps the last values of dialog fields in the project, under the pair of dialog key and field
 * name, so equal field names in two dialogs do not collide.
 */
#include "projectdb/CFaceRecorder.h"

#include "ProjectQuery.h"

using namespace cvproj;

CString CFaceRecorder::GetValue(const CString& name, const CString& def, int /*maxLength*/) const {
    const ProjectModel* model = Model();
    if (!model) return def;
    const auto v = model->dialogValues.find({m_key.str(), name.str()});
    return v == model->dialogValues.end() ? def : CString(v->second);
}

// Blank text or text with characters other than signs and digits gives def: "2" is TRUE, "0" is
// FALSE, "yes" is def.
BOOL CFaceRecorder::GetValueAsBOOL(const CString& name, BOOL def) const {
    CString text = GetValue(name, L"", 0);
    text.Trim();
    if (text.IsEmpty() || text.SpanIncluding(L"+-0123456789").GetLength() != text.GetLength()) return def;
    return _wtoi(text) != 0 ? TRUE : FALSE;
}

int CFaceRecorder::WriteValue(const CString& name, const CString& value) {
    ProjectStore* store = ProjectStore::Current();
    return store && store->SetDialogValue(m_key.str(), name.str(), value.str()) ? 1 : 0;
}
