/*
 * Formats numbers as parameter text and looks parameters up by a linear scan, on which setting by
 * name also relies.
 */
#include "base/CParm.h"

#include <cmath>
#include <unordered_map>

namespace {

CString NumberText(double value) {
    CString text;
    // Three decimals are always written, so trimming zeros stops at the point: 3000 goes
    // "3000.000", "3000.", "3000". A value such as -0.0004 ends as "-0" and becomes "0".
    text.Format(L"%.3f", value);
    text.TrimRight(L'0');
    text.TrimRight(L'.');
    if (text == L"-0" || text.IsEmpty()) text = L"0";
    return text;
}

}  // namespace

void CParm::SetParmValue(double value) {
    // Every wall read formats its project defaults, a handful of values: their texts are kept.
    constexpr std::size_t kKept = 4096;
    thread_local std::unordered_map<double, CString> texts;
    // NaN never equals itself, so as a key it would miss on each lookup and add another entry.
    if (!std::isfinite(value)) {
        m_value = NumberText(value);
        return;
    }
    auto it = texts.find(value);
    if (it == texts.end()) {
        if (texts.size() >= kKept) texts.clear();
        it = texts.emplace(value, NumberText(value)).first;
    }
    m_value = it->second;
}

CParm* CParms::GetParm(const CString& name) {
    for (CParm& parm : m_parms)
        if (parm.GetName() == name) return &parm;
    return nullptr;
}

const CParm* CParms::GetParm(const CString& name) const {
    return const_cast<CParms*>(this)->GetParm(name);
}

int CParms::SetParmValue(const CString& name, const CString& value) {
    CParm* parm = GetParm(name);
    if (!parm) return 0;
    parm->SetParmValue(value);
    return 1;
}

CString CParms::GetParmsInfo(int /*layout*/) const {
    CString info;
    for (const CParm& parm : m_parms) {
        // Each entry adds at least its colon, so the text is empty only before the first one.
        if (!info.IsEmpty()) info += L"\n";
        info += parm.GetDes().IsEmpty() ? parm.GetName() : parm.GetDes();
        info += L":";
        info += parm.GetParmValue();
    }
    return info;
}
