// Axis grids: spacings as typed, the axes and cells of a grid, moving it and filing it.
#include <cmath>
#include <numbers>
#include <string>

#include "AxisFixture.h"
#include "host/DxfFile.h"
#include "mfc/Utf8.h"

namespace {

// A spacing text as the user types it and the list it must give.
struct SpacingCase {
    const wchar_t* text;
    std::vector<double> expected;  // empty: refused
};

class Spacings : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(Spacings, ReadAsTyped) {
    // The old entry makes both outcomes visible: refused text leaves 42 in place, accepted text
    // replaces it instead of adding to it.
    std::vector<double> read{42.0};
    CString error;
    const int ok = ParseAxisSpacings(GetParam().text, read, error);
    if (GetParam().expected.empty()) {
        EXPECT_EQ(ok, 0);
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_EQ(read, std::vector<double>{42.0}) << "refused input leaves the list alone";
    } else {
        EXPECT_EQ(ok, 1) << error.ToUtf8();
        EXPECT_EQ(read, GetParam().expected);
    }
}

// Commas and blanks both separate, and n*s repeats s n times, so 3*3600, 4200 gives four spacings.
// One bad part refuses the whole text. The number of spacings is limited over the whole text, not
// per part: 300*100 201*100 makes 501 and is refused just like 501*100.
INSTANTIATE_TEST_SUITE_P(
    Texts, Spacings,
    ::testing::Values(SpacingCase{L"3600", {3600}}, SpacingCase{L"3600,4200 3000", {3600, 4200, 3000}},
                      SpacingCase{L" 3*3600, 4200 ", {3600, 3600, 3600, 4200}}, SpacingCase{L"2*1e3", {1000, 1000}},
                      SpacingCase{L"", {}}, SpacingCase{L"abc", {}}, SpacingCase{L"0", {}},
                      SpacingCase{L"-3600", {}}, SpacingCase{L"3600x", {}}, SpacingCase{L"0*3600", {}},
                      SpacingCase{L"x*3600", {}}, SpacingCase{L"nan", {}}, SpacingCase{L"1e7", {}},
                      SpacingCase{L"501*100", {}}, SpacingCase{L"300*100 201*100", {}}));

using AxisGrid = AxisDrawing;

// The direction counts: a line with its ends exchanged fails. The tolerance absorbs rounding, for
// instance from a rotation.
void ExpectLine(const CGeBorder& line, const AcGePoint3d& begin, const AcGePoint3d& end) {
    EXPECT_LT(line.GetPointBegin().distanceTo(begin), 1e-6) << begin.x << "," << begin.y;
    EXPECT_LT(line.GetPointEnd().distanceTo(end), 1e-6) << end.x << "," << end.y;
}

TEST_F(AxisGrid, LaysOutAxesAcrossAndUpOnTheAxisLayer) {
    AcDbObjectId id;
    ASSERT_EQ(LayOutAxisGrid(db(), {100, 200, 0}, {3600, 4200}, {6000}, id), 1);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), AcDb::eOk);
    const CAxisGrid* grid = CAxisGrid::cast(ent);
    ASSERT_NE(grid, nullptr);
    EXPECT_STREQ(grid->layer(), kAxisLayerName);
    const std::vector<CGeBorder> lines = grid->GetAxisLines();
    // n spacings give n + 1 axes, here 3 upright and 2 across. The upright ones stand at 100, 100
    // + 3600 = 3700 and 3700 + 4200 = 7900.
    ASSERT_EQ(lines.size(), 5u);
    ExpectLine(lines[0], {100, 200, 0}, {100, 6200, 0});
    ExpectLine(lines[1], {3700, 200, 0}, {3700, 6200, 0});
    ExpectLine(lines[2], {7900, 200, 0}, {7900, 6200, 0});
    ExpectLine(lines[3], {100, 200, 0}, {7900, 200, 0});
    ExpectLine(lines[4], {100, 6200, 0}, {7900, 6200, 0});
    // One index runs through both directions: 0 to 2 are the upright axes with numbers, and the
    // letters start with the first axis across, at 3.
    EXPECT_EQ(grid->GetAxisLabel(0), L"1");
    EXPECT_EQ(grid->GetAxisLabel(2), L"3");
    EXPECT_EQ(grid->GetAxisLabel(3), L"A");
    EXPECT_EQ(grid->GetAxisLabel(4), L"B");
    ent->close();
}

// One bad spacing in either direction refuses the grid, and then neither an id nor an entity may
// be left. NAN has a case of its own because it compares false with any number, so a plain test
// for values of zero or less would let it through.
TEST_F(AxisGrid, RefusesEmptyOrUnusableSpacings) {
    AcDbObjectId id;
    EXPECT_EQ(LayOutAxisGrid(db(), {}, {}, {3000}, id), 0);
    EXPECT_EQ(LayOutAxisGrid(db(), {}, {3000, -1}, {3000}, id), 0);
    EXPECT_EQ(LayOutAxisGrid(db(), {}, {3000}, {NAN}, id), 0);
    EXPECT_TRUE(id.isNull());
    EXPECT_TRUE(db()->modelSpace().empty());
}

TEST_F(AxisGrid, FindsTheCellAroundAPointAlsoAfterARotation) {
    CAxisGrid grid({0, 0, 0}, {3000, 4000}, {2000});
    std::vector<CGeBorder> sides;
    double area = 0.0;
    // x = 5000 lies between the axes at 3000 and 7000, y = 1000 between 0 and 2000. The area is
    // 4000 * 2000 = 8e6.
    ASSERT_EQ(grid.GetCellAround({5000, 1000, 0}, sides, area), 1);
    ASSERT_EQ(sides.size(), 4u);
    ExpectLine(sides[0], {3000, 0, 0}, {7000, 0, 0});
    ExpectLine(sides[1], {7000, 0, 0}, {7000, 2000, 0});
    ExpectLine(sides[2], {7000, 2000, 0}, {3000, 2000, 0});
    ExpectLine(sides[3], {3000, 2000, 0}, {3000, 0, 0});
    EXPECT_DOUBLE_EQ(area, 8e6);
    EXPECT_EQ(grid.GetCellAround({3000, 0, 0}, sides, area), 1) << "a point on an axis counts";
    // 7001 is just 1 beyond the last axis: outside the grid there is no cell, not the nearest one.
    EXPECT_EQ(grid.GetCellAround({7001, 1000, 0}, sides, area), 0);
    EXPECT_EQ(grid.GetCellAround({-1, 1000, 0}, sides, area), 0);

    // A quarter turn takes (x, y) to (-y, x). The point (5000, 1000) from above becomes (-1000,
    // 5000), and the side from (3000, 0) to (7000, 0) becomes the one from (0, 3000) to (0, 7000).
    // The order of the sides turns with the grid.
    ASSERT_EQ(grid.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis)), AcDb::eOk);
    ASSERT_EQ(grid.GetCellAround({-1000, 5000, 0}, sides, area), 1);
    ExpectLine(sides[0], {0, 3000, 0}, {0, 7000, 0});
    // A scaling is refused with a status, unlike the rotation above.
    EXPECT_EQ(grid.transformBy(AcGeMatrix3d::scaling(2.0)), AcDb::eNotApplicable);
}

// The grid goes through a real file into a second database, so nothing can be answered from the
// object first made.
TEST_F(AxisGrid, KeepsItsFieldsAcrossADrawingFile) {
    AcDbObjectId id;
    ASSERT_EQ(LayOutAxisGrid(db(), {150, -20, 0}, {3600, 3600, 4200}, {6000, 2400}, id), 1);
    const std::filesystem::path file = m_dir / "grid.dxf";
    std::wstring error;
    ASSERT_TRUE(cvhost::SaveDxf(*db(), file.string(), error)) << cvToUtf8(error);
    auto read = std::make_unique<AcDbDatabase>();
    ASSERT_TRUE(cvhost::ReadDxf(file.string(), *read, error)) << cvToUtf8(error);
    // Must hold before the first entity is taken below.
    ASSERT_EQ(read->modelSpace().size(), 1u);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, read->modelSpace()[0], AcDb::kForRead), AcDb::eOk);
    // The cast gives null for an entity of another class, so it also tells whether the reader made
    // the right type.
    const CAxisGrid* grid = CAxisGrid::cast(ent);
    ASSERT_NE(grid, nullptr) << "read back as an axis grid, not a proxy";
    EXPECT_TRUE(grid->GetOrigin().isEqualTo({150, -20, 0}));
    // Compared exactly: the spacings must come back from the text of the file without rounding.
    EXPECT_EQ(grid->GetXSpacings(), (std::vector<double>{3600, 3600, 4200}));
    EXPECT_EQ(grid->GetYSpacings(), (std::vector<double>{6000, 2400}));
    EXPECT_STREQ(grid->layer(), kAxisLayerName);
    ent->close();
    // The entity carries only the name of its layer, so the layer itself is checked separately.
    EXPECT_TRUE(read->hasLayer(kAxisLayerName));
}

}  // namespace
