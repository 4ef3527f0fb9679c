#include "axis/CAxisGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/AcDbDatabase.h"

CQD_DEFINE_ENTITY(CAxisGrid, AcDbEntity, L"CVAXISGRID")

namespace {

constexpr double kLabelHeight = 300.0;
constexpr double kLabelGap = 600.0;

}  // namespace

CAxisGrid::CAxisGrid(const AcGePoint3d& origin, std::vector<double> xSpacings, std::vector<double> ySpacings)
    : m_origin(origin), m_xSpacings(std::move(xSpacings)), m_ySpacings(std::move(ySpacings)) {}

void CAxisGrid::FileFields(CQdFieldFiler& io) {
    io.Point(m_origin);
    io.Vector(m_xDir);
    io.Doubles(m_xSpacings);
    io.Doubles(m_ySpacings);
    if (io.IsReading() && m_xDir.length() < 1e-9) m_xDir = AcGeVector3d::kXAxis;  // a damaged record
}

AcGePoint3d CAxisGrid::ToWorld(double u, double v) const {
    AcGeVector3d x = m_xDir;
    x.normalize();
    const AcGeVector3d y = AcGeVector3d::kZAxis.crossProduct(x);
    return m_origin + x * u + y * v;
}

std::vector<double> CAxisGrid::Positions(const std::vector<double>& spacings) const {
    std::vector<double> at{0.0};
    for (double s : spacings) at.push_back(at.back() + s);
    return at;
}

std::vector<CGeBorder> CAxisGrid::GetAxisLines() const {
    assertReadEnabled();
    const std::vector<double> xs = Positions(m_xSpacings), ys = Positions(m_ySpacings);
    std::vector<CGeBorder> lines;
    for (double x : xs) lines.emplace_back(ToWorld(x, 0.0), ToWorld(x, ys.back()));
    for (double y : ys) lines.emplace_back(ToWorld(0.0, y), ToWorld(xs.back(), y));
    return lines;
}

int CAxisGrid::GetCellAround(const AcGePoint3d& point, std::vector<CGeBorder>& sides, double& area) const {
    assertReadEnabled();
    if (m_xSpacings.empty() || m_ySpacings.empty()) return 0;
    AcGeVector3d x = m_xDir;
    x.normalize();
    const AcGeVector3d y = AcGeVector3d::kZAxis.crossProduct(x);
    const AcGeVector3d d = point - m_origin;
    const double u = d.dotProduct(x), v = d.dotProduct(y), tol = 1e-6;
    const std::vector<double> xs = Positions(m_xSpacings), ys = Positions(m_ySpacings);
    if (u < -tol || v < -tol || u > xs.back() + tol || v > ys.back() + tol) return 0;
    // The first cell whose far axis is not below the point.
    const size_t i = std::min<size_t>(std::lower_bound(xs.begin() + 1, xs.end(), u - tol) - xs.begin(), xs.size() - 1);
    const size_t j = std::min<size_t>(std::lower_bound(ys.begin() + 1, ys.end(), v - tol) - ys.begin(), ys.size() - 1);
    const AcGePoint3d a = ToWorld(xs[i - 1], ys[j - 1]), b = ToWorld(xs[i], ys[j - 1]);
    const AcGePoint3d c = ToWorld(xs[i], ys[j]), e = ToWorld(xs[i - 1], ys[j]);
    sides = {CGeBorder(a, b), CGeBorder(b, c), CGeBorder(c, e), CGeBorder(e, a)};
    area = (xs[i] - xs[i - 1]) * (ys[j] - ys[j - 1]);
    return 1;
}

CString CAxisGrid::GetAxisLabel(int index) const {
    const int across = static_cast<int>(GetXSpacings().size()) + 1;
    CString label;
    if (index < across) {
        label.Format(L"%d", index + 1);
        return label;
    }
    static const wchar_t kLetters[] = L"ABCDEFGHJKLMNPQRSTUVWXYZ";
    const int k = index - across, n = static_cast<int>(std::size(kLetters)) - 1;
    label = CString(kLetters[k % n]);
    if (k >= n) {
        CString round;
        round.Format(L"%d", k / n);
        label += round;
    }
    return label;
}

AcDb::ErrorStatus CAxisGrid::transformBy(const AcGeMatrix3d& xform) {
    if (std::abs(xform.scale() - 1.0) > 1e-9) return AcDb::eNotApplicable;
    assertWriteEnabled();
    m_origin.transformBy(xform);
    m_xDir.transformBy(xform);
    m_xDir.z = 0.0;
    m_xDir.normalize();
    return AcDb::eOk;
}

AcDb::ErrorStatus CAxisGrid::getGeomExtents(AcDbExtents& extents) const {
    for (const CGeBorder& line : GetAxisLines()) {
        extents.addPoint(line.GetPointBegin());
        extents.addPoint(line.GetPointEnd());
    }
    return AcDb::eOk;
}

bool CAxisGrid::subWorldDraw(AcGiWorldDraw* mode) const {
    const std::vector<CGeBorder> lines = GetAxisLines();
    AcGeVector3d x = m_xDir;
    x.normalize();
    const AcGeVector3d y = AcGeVector3d::kZAxis.crossProduct(x);
    const size_t across = m_xSpacings.size() + 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const AcGePoint3d ends[2] = {lines[i].GetPointBegin(), lines[i].GetPointEnd()};
        mode->geometry().polyline(2, ends);
        // Labels beyond the bottom of vertical axes and the left of horizontal ones.
        const AcGeVector3d away = i < across ? -y : -x;
        const AcGePoint3d at = ends[0] + away * kLabelGap - x * (kLabelHeight / 2) - y * (kLabelHeight / 2);
        mode->geometry().text(at, AcGeVector3d::kZAxis, x, kLabelHeight, 1.0, 0.0,
                              GetAxisLabel(static_cast<int>(i)).GetString());
    }
    return true;
}

int ParseAxisSpacings(const CString& text, std::vector<double>& spacings, CString& error) {
    constexpr size_t kMostSpacings = 500;
    constexpr double kLongest = 1e6;
    std::vector<double> read;
    std::wstring all(text.GetString());
    std::replace(all.begin(), all.end(), L',', L' ');
    size_t pos = 0;
    while ((pos = all.find_first_not_of(L" \t", pos)) != std::wstring::npos) {
        const size_t end = std::min(all.find_first_of(L" \t", pos), all.size());
        const std::wstring token = all.substr(pos, end - pos);
        pos = end;
        long count = 1;
        std::wstring value = token;
        if (const size_t star = token.find(L'*'); star != std::wstring::npos) {
            wchar_t* stop = nullptr;
            count = std::wcstol(token.c_str(), &stop, 10);
            if (stop != token.c_str() + star || count < 1 || count > static_cast<long>(kMostSpacings)) {
                error.Format(L"\"%s\" does not repeat a spacing a whole number of times.", token.c_str());
                return 0;
            }
            value = token.substr(star + 1);
        }
        wchar_t* stop = nullptr;
        const double spacing = std::wcstod(value.c_str(), &stop);
        if (value.empty() || *stop != L'\0' || !std::isfinite(spacing) || spacing <= 0.0 || spacing > kLongest) {
            error.Format(L"\"%s\" is no spacing: give positive numbers up to 1000000.", token.c_str());
            return 0;
        }
        if (read.size() + static_cast<size_t>(count) > kMostSpacings) {
            error = L"An axis grid holds at most 500 spacings each way.";
            return 0;
        }
        read.insert(read.end(), static_cast<size_t>(count), spacing);
    }
    if (read.empty()) {
        error = L"No spacing given.";
        return 0;
    }
    spacings = std::move(read);
    return 1;
}

int LayOutAxisGrid(AcDbDatabase* db, const AcGePoint3d& origin, const std::vector<double>& xSpacings,
                   const std::vector<double>& ySpacings, AcDbObjectId& id) {
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    const auto usable = [](const std::vector<double>& list) {
        return !list.empty() && std::all_of(list.begin(), list.end(), [](double s) { return std::isfinite(s) && s > 0.0; });
    };
    if (!db || !usable(xSpacings) || !usable(ySpacings)) return 0;
    if (!db->hasLayer(kAxisLayerName)) {
        AcDbLayerInfo layer;
        layer.name = kAxisLayerName;
        layer.color = AcCmColor::fromIndex(1);
        db->addLayer(layer);
    }
    auto* grid = new CAxisGrid(origin, xSpacings, ySpacings);
    AcDbObjectId added;
    if (db->appendToModelSpace(grid, added) != AcDb::eOk) {
        delete grid;
        return 0;
    }
    grid->setLayer(kAxisLayerName);  // the layer of db, now that the grid is in it
    grid->close();
    id = added;
    return 1;
}
