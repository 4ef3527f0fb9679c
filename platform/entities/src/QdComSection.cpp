#include "entities/QdComSection.h"

#include <algorithm>
#include <cwchar>

#include "projectdb/CNQComponentManager.h"

namespace QdComSection {

namespace {
// One "x,y" pair; the whole pair must be numbers.
bool ParsePair(const std::wstring& text, AcGePoint2d& p) {
    const size_t comma = text.find(L',');
    if (comma == std::wstring::npos) return false;
    const std::wstring xs = text.substr(0, comma), ys = text.substr(comma + 1);
    wchar_t* end = nullptr;
    const double x = std::wcstod(xs.c_str(), &end);
    if (end == xs.c_str() || *end != L'\0') return false;
    const double y = std::wcstod(ys.c_str(), &end);
    if (end == ys.c_str() || *end != L'\0') return false;
    p = AcGePoint2d(x, y);
    return true;
}
}  // namespace

int Read(int comId, std::vector<AcGePoint2d>& pts) {
    CString text;
    if (!CNQComponentManager::Instance()->GetVectorParmValue(comId, L"JM", text)) return 0;
    std::wstring all(text.GetString());
    all.erase(std::remove_if(all.begin(), all.end(), [](wchar_t c) { return c == L' ' || c == L'\t'; }), all.end());
    std::vector<AcGePoint2d> out;
    size_t start = 0;
    while (start <= all.size()) {
        const size_t semi = std::min(all.find(L';', start), all.size());
        const std::wstring item = all.substr(start, semi - start);
        if (!item.empty()) {
            AcGePoint2d p;
            if (!ParsePair(item, p)) return 0;
            out.push_back(p);
        }
        start = semi + 1;
    }
    if (out.size() < 3) return 0;
    pts = std::move(out);
    return 1;
}

int LeftWidth(int comId, double& leftWidth) {
    std::vector<AcGePoint2d> pts;
    if (!Read(comId, pts)) return 0;
    double minX = pts.front().x;
    for (const AcGePoint2d& p : pts) minX = std::min(minX, p.x);
    leftWidth = -minX;
    return 1;
}

}  // namespace QdComSection
