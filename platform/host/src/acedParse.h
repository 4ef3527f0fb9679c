#pragma once

// Reading numbers, points and keywords from one input line.

#include <string>
#include <vector>

#include "host/AcGe.h"

namespace cvhost {

// A whole-line decimal number ("12", "-0.5", "1e3").
bool ParseNumber(const std::wstring& text, double& value);
// A whole-line integer within the range of int.
bool ParseInteger(const std::wstring& text, int& value);
// "x,y", "x,y,z", or "@dx,dy[,dz]" relative to last.
bool ParsePoint(const std::wstring& text, const AcGePoint3d& last, AcGePoint3d& point);

class KeywordList {
public:
    KeywordList() = default;
    explicit KeywordList(const std::wstring& list);
    bool empty() const { return m_local.empty(); }
    // The global name of the keyword the text stands for; false when it matches none.
    bool Match(const std::wstring& text, std::wstring& global) const;
    const std::vector<std::wstring>& Local() const { return m_local; }

private:
    std::vector<std::wstring> m_local, m_global;
};

}  // namespace cvhost
