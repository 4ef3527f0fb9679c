// The line operator: relations and the id forms of cutting.
#include "kernel/CGeLineOpr.h"

#include "LineCut.h"
#include "base/qdcommon.h"

namespace {
constexpr double kCutTol = 1.0;
}

CGeLineOpr* CGeLineOpr::Instance() {
    static CGeLineOpr instance;
    return &instance;
}

int CGeLineOpr::IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol) const {
    return a.IsParallelTo(b, angTol, distTol) ? 1 : 0;  // false for a null border
}

int CGeLineOpr::IsRangeInsect(double lowA, double highA, double lowB, double highB, int mode, double tol) const {
    return qdcommon::IsRangeInsect(lowA, highA, lowB, highB, mode, tol) ? 1 : 0;
}

void CGeLineOpr::Break(const CArray<CGeBorder>& lines, const CArray<CGeBorder>& cutters, int mode, double tol,
                       CArray<CGeBorder>& pieces, AcArray<int>& cut) const {
    pieces.RemoveAll();
    cut.removeAll();
    const auto result = kernel::CutLines(lines, cutters, mode, tol);
    for (int i = 0; i < lines.GetSize(); ++i) {
        const auto& own = result[static_cast<size_t>(i)];
        if (own.size() < 2) continue;
        cut.append(i);
        for (const CGeBorder& piece : own) pieces.Add(piece);
    }
}

int CGeLineOpr::GetBorderInsect(const CArray<CGeBorder>& borders, CArray<CGeBorder>& pieces, double tol) const {
    pieces.RemoveAll();
    for (const auto& own : kernel::CutLines(borders, borders, 1, tol))
        for (const CGeBorder& piece : own) pieces.Add(piece);
    return pieces.GetSize();
}

void CGeLineOpr::Break(const AcDbObjectIdArray& lines, const AcDbObjectIdArray& cutters, AcDbObjectIdArray& broken,
                       CArray<CGeBorder>& pieces) const {
    broken.removeAll();
    CArray<CGeBorder> lineBorders, cutterBorders;
    CreateBorder(lines, lineBorders);
    CreateBorder(cutters, cutterBorders);
    AcArray<int> cut;
    Break(lineBorders, cutterBorders, 1, kCutTol, pieces, cut);
    for (int i : cut) broken.append(lines[i]);
}

int CGeLineOpr::Break(const AcDbObjectId& id, const AcDbObjectIdArray& others, int mode, CArray<CGeBorder>& pieces) const {
    pieces.RemoveAll();
    CArray<CGeBorder> line, cutters;
    line.Add(CreateBorder(id));
    CreateBorder(others, cutters);
    const auto cut = kernel::CutLines(line, cutters, mode == 0 ? 0 : 1, kCutTol);
    for (const CGeBorder& piece : cut.front()) pieces.Add(piece);
    return pieces.GetSize();
}

int CGeLineOpr::Break(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& all, CArray<CGeBorder>& pieces) const {
    AcDbObjectIdArray broken;
    Break(ids, all, broken, pieces);
    return pieces.GetSize();
}
