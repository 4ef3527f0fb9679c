#include "axis/CAxisExport.h"

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "axis/CAxisGrid.h"
#include "dbaccess/CDrawTempLayer.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "host/CommandLine.h"
#include "host/aced.h"

namespace {

// Runs f on every axis grid of the working drawing's model space, open for read.
template <typename F>
void ForEachGrid(F&& f) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(db->newModelSpaceIterator());
    for (; !it->done(); it->step()) {
        AcDbEntity* ent = nullptr;
        if (it->getEntity(ent, AcDb::kForRead) != AcDb::eOk) continue;
        if (const CAxisGrid* grid = CAxisGrid::cast(ent)) {
            AcDbObjectId id;
            it->getEntityId(id);
            f(*grid, id);
        }
        ent->close();
    }
}

void AppendLine(const CGeBorder& line, AcDbObjectIdArray& ids) {
    AcDbObjectId id;
    if (AppendOnTempLayer(new AcDbLine(line.GetPointBegin(), line.GetPointEnd()), id)) ids.append(id);
}

}  // namespace

int CAxisExport::GetLine_Around(AcDbObjectIdArray& ids, const CString& prompt) {
    for (;;) {
        ads_point p;
        const int status = acedGetPoint(nullptr, prompt, p);
        if (status != RTNORM) return status;
        const AcGePoint3d point(p[0], p[1], 0.0);
        std::vector<CGeBorder> best;
        double bestArea = std::numeric_limits<double>::infinity();
        ForEachGrid([&](const CAxisGrid& grid, const AcDbObjectId&) {
            std::vector<CGeBorder> sides;
            double area = 0.0;
            if (grid.GetCellAround(point, sides, area) && area < bestArea) {
                best = std::move(sides);
                bestArea = area;
            }
        });
        if (best.empty()) {
            acutPrintf(L"\n该点不在轴网内。");
            continue;
        }
        for (const CGeBorder& side : best) AppendLine(side, ids);
        return RTNORM;
    }
}

int CAxisExport::GetLine_Axis(AcDbObjectIdArray& ids, const CString& prompt, int) {
    acutPrintf(L"%s", prompt.GetString());
    resbuf* filter = acutBuildList(RTDXF0, CAxisGrid::desc()->dxfName(), 0);
    ads_name set;
    const int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
    acutRelRb(filter);
    if (status != RTNORM) return status;
    std::set<AcDbObjectId> picked;
    std::int32_t length = 0;
    acedSSLength(set, &length);
    for (std::int32_t i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(set, i, name) == RTNORM && acdbGetObjectId(id, name) == AcDb::eOk) picked.insert(id);
    }
    acedSSFree(set);
    ForEachGrid([&](const CAxisGrid& grid, const AcDbObjectId& id) {
        if (!picked.count(id)) return;
        for (const CGeBorder& line : grid.GetAxisLines()) AppendLine(line, ids);
    });
    return RTNORM;
}

int CAxisExport::GetLine_Select(AcDbObjectIdArray& ids, const CString& prompt, int) {
    std::set<std::pair<AcDbObjectId, size_t>> taken;
    for (;;) {
        ads_point p;
        const int status = acedGetPoint(nullptr, prompt, p);
        if (status == RTNONE) return taken.empty() ? RTNONE : RTNORM;
        if (status != RTNORM) return status;
        const AcGePoint3d point(p[0], p[1], 0.0);
        double nearest = cvhost::PickAperture();
        std::pair<AcDbObjectId, size_t> axis{AcDbObjectId::kNull, 0};
        CGeBorder line;
        ForEachGrid([&](const CAxisGrid& grid, const AcDbObjectId& id) {
            const std::vector<CGeBorder> lines = grid.GetAxisLines();
            for (size_t i = 0; i < lines.size(); ++i) {
                const double d = lines[i].GetClosestDist(point, 0);
                if (d <= nearest) {
                    nearest = d;
                    axis = {id, i};
                    line = lines[i];
                }
            }
        });
        if (axis.first.isNull()) {
            acutPrintf(L"\n未选中轴线。");
            continue;
        }
        if (taken.insert(axis).second) AppendLine(line, ids);
    }
}
