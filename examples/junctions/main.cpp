// Draws every kind of junction the analysis solves into one picture: each layout is built in a
// cell of its own, analysed as one group of changed walls and labelled. "nearly meeting": an L
// whose second wall starts 5 off the first, and runs overlapping by 5 and by 15.
//
//   junctions [OUT.png [N]]   (default junctions.png; N draws only the N-th layout, from 0)

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "analysis/CMapWall.h"
#include "analysis/CWallAnalyse.h"
#include "framework/WallOpRegist.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbText.h"
#include "picture/Picture.h"
#include "projectdb/ProjectDb.h"
#include "records/WallComnLine.h"
#include "support/Scenario.h"

namespace {

using cvt::OwnElevations;
using cvt::WallRow;

struct Layout {
    const char* name;
    // Left empty, it marks the layout whose spokes Layouts computes after the table is built.
    std::vector<WallRow> rows;
    bool inclineFirst = false;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A row at height 0 whose third value is half the width, 100 for the default 200. Bulge 0 makes it
// straight.
WallRow W(double x1, double y1, double x2, double y2, double bulge = 0.0, int type = 305, double width = 200) {
    return {type, width, width / 2, {x1, y1, 0}, {x2, y2, 0}, bulge};
}

// Both ends get the same bottom and the same top, so the wall is level.
WallRow Storey(double x1, double y1, double x2, double y2, double bottom, double top) {
    WallRow row = W(x1, y1, x2, y2);
    row.own = OwnElevations{bottom, bottom, top, top};
    return row;
}

std::vector<Layout> Layouts() {
    // The angle is 120 degrees, so c is -0.5 and s about 0.866. The second arm of "three at a
    // node" then ends near (750, 2299) and the third near (750, -299), which spaces the arms
    // evenly.
    const double c = std::cos(2.0943951023931953), s = std::sin(2.0943951023931953);
    // A layout's position here is the N of the command line and also picks its cell, so inserting
    // one moves all those after it. "bad input" mixes a wall of no length, one of width 0, two
    // identical walls and one with a NaN begin with a sound wall.
    std::vector<Layout> all = {
        {"L", {W(0, 0, 2000, 0), W(2000, 0, 2000, 2000)}},
        {"T", {W(0, 0, 3000, 0), W(1500, 0, 1500, 2000)}},
        {"X", {W(0, 1000, 3000, 1000), W(1500, -500, 1500, 2500)}},
        {"cross of four", {W(1500, 1000, 0, 1000), W(1500, 1000, 1500, 2500), W(1500, 1000, 3000, 1000),
                           W(1500, 1000, 1500, -500)}},
        {"run and branch", {W(0, 0, 1500, 0, 0, 305, 240), W(1500, 0, 3000, 0), W(1500, 0, 1500, 2000)}},
        {"equal run and branch", {W(0, 0, 1500, 0), W(1500, 0, 3000, 0), W(1500, 0, 1500, 2000)}},
        {"jog", {W(0, 0, 1500, 0), W(1500, 0, 1500, 150), W(1500, 150, 3000, 150)}},
        {"offset arms", {W(0, 0, 3000, 0), W(1200, 2000, 1200, 0), W(1800, 0, 1800, -2000)}},
        {"nearly meeting", {W(0, 0, 1200, 0), W(1200, 5, 1200, 1500), W(0, 1900, 1505, 1900),
                                                W(1500, 1900, 3000, 1900), W(0, 2600, 1515, 2600),
                                                W(1500, 2600, 3000, 2600)}},
        {"arc butt", {W(0, 0, 3000, 0), W(1500, 0, 2500, 1800, 0.4)}},
        {"arc mitre", {W(0, 0, 2000, 0), W(2000, 0, 3000, 1800, 0.3)}},
        {"two arcs", {W(0, 0, 2000, 0, 0.3), W(2000, 0, 2000, 2000, 0.3)}},
        {"three at a node", {W(1500, 1000, 3000, 1000), W(1500, 1000, 1500 + 1500 * c, 1000 + 1500 * s),
                             W(1500, 1000, 1500 + 1500 * c, 1000 - 1500 * s)}},
        {"five at a node", {}},
        {"concrete and masonry", {W(0, 0, 2000, 0, 0, 302, 200), W(2000, 0, 2000, 2000, 0, 305, 200)}},
        {"concrete arc and masonry", {W(0, 0, 2000, 0, 0.3, 302, 200), W(2000, 0, 2000, 2000, 0, 305, 200)}},
        {"two storeys", {Storey(0, 0, 2000, 0, 0, 3000), Storey(2000, 0, 2000, 2000, 3000, 6000)}},
        {"inclined", {W(0, 0, 2000, 0), W(2000, 0, 2000, 2000)}, true},
        {"bad input", {W(0, 0, 0, 0), W(0, 500, 2000, 500, 0, 305, 0), W(0, 1200, 2000, 1200), W(0, 1200, 2000, 1200),
                       W(kNaN, 2000, 2000, 2000), W(0, 2000, 2000, 2000)}},
    };
    for (Layout& layout : all)
        if (layout.rows.empty())
            for (int k = 0; k < 5; ++k) {
                // Spokes stand 72 degrees apart, turned by 0.3 radians. For k = 1 the angle is
                // about 1.557, so that spoke points almost straight up.
                const double a = 0.3 + k * 2 * 3.141592653589793 / 5;
                layout.rows.push_back(W(1500, 1000, 1500 + 1400 * std::cos(a), 1000 + 1400 * std::sin(a)));
            }
    return all;
}

// Both ends move by the same vector, so length, direction and bulge stay as they were.
void Shift(std::vector<WallRow>& rows, double dx, double dy) {
    for (WallRow& row : rows) {
        row.begin += AcGeVector3d(dx, dy, 0);
        row.end += AcGeVector3d(dx, dy, 0);
    }
}

// The walls analysed as one group of changed walls, as the re-analysis after an edit does.
void Analyse(const AcDbObjectIdArray& ids) {
    CMapWall map;
    map.AddWalls(ids, AcDbObjectIdArray());
    // The map has its walls by now and answers the touch query next, whose result DoAnalyse takes
    // in.
    map.BuildMap(5.0);
    CWallTouchMap touch;
    map.GetTouchWalls(ids, ids, touch);
    CWallAnalyse analyse;
    analyse.DoAnalyse(ids, AcDbObjectIdArray(), touch);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "junctions.png";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-junctions";
    std::filesystem::create_directories(folder);
    CString error;
    if (CProjectDb::OpenOrCreateSample(CString((folder / "sample.cvproj").string().c_str()), error) != 1) {
        std::fprintf(stderr, "no project: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    AcDbDatabase db;
    // The database lives on this stack frame, so the pointer set here is cleared again before main
    // ends normally.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    WallOp::RegistWallOp();
    WallOp::RegistTJOp();

    const std::vector<Layout> layouts = Layouts();
    // Without N the value is -1 and all layouts are drawn. Text that is not a number reads as 0
    // and draws the first layout.
    const long only = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (only >= 0 && static_cast<size_t>(only) != i) continue;
        // Five cells to a row, 5000 apart, with rows running downwards: layout 7 is in column 2 of
        // row 1, at (10000, -5000). Skipped layouts keep their index, so a layout drawn alone has
        // the same coordinates as in the full picture.
        const double dx = static_cast<double>(i % 5) * 5000.0, dy = -static_cast<double>(i / 5) * 5000.0;
        // Shift changes the rows in place, so it works on a copy of the constant layout.
        std::vector<WallRow> rows = layouts[i].rows;
        Shift(rows, dx, dy);
        AcDbObjectIdArray ids = cvt::BuildWalls(&db, rows);
        // The incline is set before the analysis, which therefore runs on the wall already
        // inclined.
        if (layouts[i].inclineFirst && ids.length() > 0) WallComn::SetXQiang(ids[0], 0.2, 0.0, 200.0, 1);
        Analyse(ids);
        // Once appended, the label belongs to the database and is only closed here; if appending
        // fails it is still ours to delete.
        auto* label = new AcDbText(AcGePoint3d(dx, dy - 1400, 0), CString(layouts[i].name), 220.0);
        AcDbObjectId labelId;
        if (db.appendToModelSpace(label, labelId) == AcDb::eOk)
            label->close();
        else
            delete label;
    }

    std::wstring failure;
    const bool written = cvpicture::WritePng(db, out, {3000, 2600, 0.03, true}, &failure);
    WallOp::UnRegistTJOp();
    WallOp::UnRegistWallOp();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CProjectDb::CloseProject();
    std::filesystem::remove_all(folder);
    // The failure is reported only now, so a picture that could not be written still gets the
    // operations unregistered, the project closed and the folder removed.
    if (!written) {
        std::fprintf(stderr, "%s\n", CString(failure.c_str()).ToUtf8().c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
