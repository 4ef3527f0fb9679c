/*
 * Computes wall plans as plain geometry and turns them into wall entities in a drawing that is
 * backed by a temporary project. A Floor opens the project, makes its drawing the working database
 * and registers the wall operations before it creates its first wall, and its destructor takes
 * these down again. Walls refer to project components, which are looked up by type and width and
 * made on demand. One process-wide slot holds the latest floor, so repeated requests for the same
 * size skip the costly build.
 */
#include "floorplan/FloorPlan.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "entities/CQdAcWall.h"
#include "framework/WallOpRegist.h"
#include "host/AcDbDatabase.h"
#include "projectdb/CAccessProject_ComponentsTable.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "projectdb/ProjectDb.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnCreate.h"

namespace cvb {

namespace {

constexpr double kOuterWidth = 200.0, kInnerWidth = 120.0;
constexpr double kArcBulge = 0.05;  // a bow of 100 on a 4000 side

// The left width is measured from the centre line: an eccentric 120 wall has 36 on its left and 84
// on its right. A centred one gets exactly width / 2, the value Floor::Add compares with.
WallLine Line(const AcGePoint3d& begin, const AcGePoint3d& end, bool strong, double bulge, bool eccentric) {
    const double width = strong ? kOuterWidth : kInnerWidth;
    return {CGeBorder(begin, end, bulge), strong ? kConcreteType : kMasonryType, width,
            eccentric ? width * 0.3 : width / 2};
}

// A project component of that type and width on the current floor, made when missing.
int ComponentFor(int type, double width) {
    const int floorId = CNQComponentManager::Instance()->GetCurFloorID();
    if (floorId < 0) throw std::runtime_error("no current floor in the sample project");
    CString widthText;
    widthText.Format(L"%g", width);
    CAccessProject_ComponentsTable table;
    CArray<int> ids;
    CStringArray names;
    table.GetComsListData(floorId, type, ids, names);
    // Widths are compared as numbers, so a stored text such as 200.0 still matches 200.
    for (int comId : ids) {
        CString text;
        if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, text) &&
            std::fabs(_wtof(text) - width) < 1e-9)
            return comId;
    }
    CString name;
    name.Format(L"B%d-%s", type, static_cast<const wchar_t*>(widthText));
    const int comId = table.InsertComponent(type, floorId, name);
    if (comId < 0) throw std::runtime_error("the sample project refused a component");
    // The width has to be stored with the new component, because later calls find it by this
    // attribute and not by its name (B302-200 for a 200 concrete wall).
    CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::Width, widthText);
    return comId;
}

}  // namespace

bool Smoke() {
    const char* value = std::getenv("CORVANE_BENCH_SMOKE");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::vector<int> FloorSizes() {
    if (Smoke()) return {40};
    return {1000, 10000, 100000};
}

int RoomsFor(int walls) {
    // 2 n (n + 1) = walls, rounded to the nearest n.
    const double n = (-1.0 + std::sqrt(1.0 + 2.0 * walls)) / 2.0;
    // For 1000 walls n is 21.87, rounded to 22, which gives 1012 walls; 40 gives exactly 4. The
    // lower bound of one room keeps the grid from being empty for tiny counts.
    return std::max(1, static_cast<int>(std::lround(n)));
}

// Walls along the rows come first, then those along the columns, each running towards larger
// coordinates. Neighbours share their end points exactly, at the room corners.
std::vector<WallLine> GridWalls(int rooms, bool curved) {
    std::vector<WallLine> lines;
    lines.reserve(2 * rooms * (rooms + 1));
    const auto strong = [rooms](int line) { return line == 0 || line == rooms || line % 3 == 0; };
    // Bows and offsets only on inner lines, so the outline of the floor stays a rectangle.
    const auto shape = [&](int line, double& bulge, bool& eccentric) {
        const size_t i = lines.size();
        const bool inner = line != 0 && line != rooms;
        bulge = curved && inner && i % 7 == 3 ? kArcBulge : 0.0;
        eccentric = curved && inner && i % 5 == 1;
    };
    for (int row = 0; row <= rooms; ++row)
        for (int col = 0; col < rooms; ++col) {
            double bulge;
            bool eccentric;
            shape(row, bulge, eccentric);
            lines.push_back(Line(AcGePoint3d(col * kRoomWidth, row * kRoomDepth, 0),
                                 AcGePoint3d((col + 1) * kRoomWidth, row * kRoomDepth, 0), strong(row), bulge, eccentric));
        }
    for (int col = 0; col <= rooms; ++col)
        for (int row = 0; row < rooms; ++row) {
            double bulge;
            bool eccentric;
            shape(col, bulge, eccentric);
            lines.push_back(Line(AcGePoint3d(col * kRoomWidth, row * kRoomDepth, 0),
                                 AcGePoint3d(col * kRoomWidth, (row + 1) * kRoomDepth, 0), strong(col), bulge, eccentric));
        }
    return lines;
}

std::vector<WallLine> SplitWalls(int rooms, int count) {
    const int roomCount = rooms * rooms;
    // Rounded up, so that the fullest room sets the spacing: 1000 walls over 484 rooms make 3 per
    // room, at 1000, 2000 and 3000 from the room's left side. rooms must be at least 1.
    const int perRoom = (count + roomCount - 1) / roomCount;
    // A stride coprime to the room count spreads the walls over the whole floor.
    int stride = std::max(1, roomCount / std::max(1, count));
    while (std::gcd(stride, roomCount) != 1) ++stride;
    std::vector<WallLine> lines;
    for (int k = 0; k < count; ++k) {
        // As the stride shares no factor with the room count, every room is visited once before
        // any gets a second wall. With 100 walls over 484 rooms the stride starts at 4 and moves
        // on to 5.
        const int room = static_cast<int>((static_cast<long long>(k % roomCount) * stride) % roomCount);
        const int slot = k / roomCount;
        const double x = (room % rooms) * kRoomWidth + kRoomWidth * (slot + 1) / (perRoom + 1);
        const double y = (room / rooms) * kRoomDepth;
        lines.push_back(Line(AcGePoint3d(x, y, 0), AcGePoint3d(x, y + kRoomDepth, 0), false, 0.0, false));
    }
    return lines;
}

Floor::Floor(int rooms, bool curved) : m_rooms(rooms) {
    // The process id keeps benchmarks that run side by side out of each other's folder; whatever
    // an earlier process left under the same name is removed first.
    m_dir = std::filesystem::temp_directory_path() / ("cvb_floor_" + std::to_string(getpid()));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    CString error;
    const std::string path = (m_dir / "sample.cvproj").string();
    if (CProjectDb::OpenOrCreateSample(CString(path.c_str()), error) != 1)
        throw std::runtime_error("sample project: " + error.ToUtf8());
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    WallOp::RegistWallOp();
    WallOp::RegistTJOp();
    m_lines = GridWalls(rooms, curved);
    m_ids = Add(m_lines);
}

Floor::~Floor() {
    WallOp::UnRegistTJOp();
    WallOp::UnRegistWallOp();
    // The host must let go of the drawing before it is freed, or it would keep a dangling pointer.
    // The project is closed before its folder is deleted.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    CProjectDb::CloseProject();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

AcDbObjectIdArray Floor::Add(const std::vector<WallLine>& lines) {
    // Caches the component per type and width for this call, so a straight grid with inner masonry
    // lines looks up only two, however many walls it has.
    std::map<std::pair<int, double>, int> components;
    AcDbObjectIdArray ids;
    for (const WallLine& line : lines) {
        auto [at, fresh] = components.try_emplace({line.type, line.width}, 0);
        if (fresh) at->second = ComponentFor(line.type, line.width);
        AcDbObjectId id;
        if (WallComn::CreateWall(at->second, line.centre, id) != 1) throw std::runtime_error("a wall was not made");
        if (line.leftWidth != line.width / 2) {
            TQdAcDbOpenAcTion<CQdAcWall> guard;
            CQdAcWall* wall = nullptr;
            if (guard.Open(wall, id, AcDb::kForWrite) != AcDb::eOk) throw std::runtime_error("a wall did not open");
            wall->SetLeftWidth(line.leftWidth);
        }
        ids.append(id);
    }
    return ids;
}

namespace {

struct Kept {
    int walls = 0;
    bool curved = false;
    std::unique_ptr<Floor> floor;
};

Kept& kept() {
    static Kept k;
    return k;
}

}  // namespace

// The match is on the requested count, not on the number of walls built. The floor comes back as
// its last user left it, added walls included, and the reference is valid only until another size
// or variant is requested or the floor is dropped.
Floor& SharedFloor(int walls, bool curved) {
    Kept& k = kept();
    if (!k.floor || k.walls != walls || k.curved != curved) {
        // The old floor has to go first: both would use the same folder and the one working
        // database, and a late destructor would delete the new floor's project.
        k.floor.reset();
        k.floor = std::make_unique<Floor>(RoomsFor(walls), curved);
        k.walls = walls;
        k.curved = curved;
    }
    return *k.floor;
}

void DropSharedFloor() { kept().floor.reset(); }

}  // namespace cvb
