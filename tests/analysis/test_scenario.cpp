// The scenario fixture itself: components by type and width, walls from a table, the checks
// and the saved drawing and picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "WallTestUtil.h"
#include "dbaccess/QdFun.h"
#include "host/AcDbDatabase.h"
#include "host/DxfFile.h"
#include "projectdb/CNQComponentManager.h"

namespace {

using cvt::ScenarioTest;

// Type and width together identify a component: the second request for type 302 at 175 must return
// the first one's number, while type 304 at the same width must get another.
TEST_F(ScenarioTest, ComponentsAreFoundOrAddedOnce) {
    EXPECT_EQ(cvt::ComponentFor(302, 200), 1);  // the sample's concrete wall of 200
    const int added = cvt::ComponentFor(302, 175);
    ASSERT_GE(added, 0);
    EXPECT_EQ(cvt::ComponentFor(302, 175), added);
    EXPECT_NE(cvt::ComponentFor(304, 175), added);
    EXPECT_EQ(CNQComponentManager::Instance()->GetComType(added), 302);
}

TEST_F(ScenarioTest, TableBuildsWallsAndChecksReportMismatches) {
    // Type 302 yields a wall entity and type 502 a CQdAcTiaoJi, so the component type of a row
    // decides the class that is built.
    const auto ids = Build({{302, 200, 50, {0, 0, 0}, {1000, 0, 0}},
                            {502, 800, 200, {0, 2000, 0}, {1000, 2000, 0}, 0.0, cvt::OwnElevations{-900, -900, -100, -100}}});
    ASSERT_EQ(ids.length(), 2);
    EXPECT_TRUE(ids[0].database() == db());
    EXPECT_TRUE(QdFun::ent::IsKindOf(ids[0], CQdAcWall::desc()));
    EXPECT_TRUE(QdFun::ent::IsKindOf(ids[1], CQdAcTiaoJi::desc()));
    // The wall runs along +x, so its left is +y: a left width of 50 puts that side at y = 50, and
    // the remaining 200 - 50 = 150 puts the right side at y = -150.
    const cvt::WallExpect wall{{{0, 50, 0}, {1000, 50, 0}}, {{0, -150, 0}, {1000, -150, 0}}, {0, 0, 0}, {1000, 0, 0}, 1, 1};
    EXPECT_TRUE(cvt::WallIs(ids[0], wall));
    cvt::WallExpect moved = wall;
    // Moving one coordinate by 2e-6 must already fail, so the tolerance of the check lies below
    // that.
    moved.right.end.x += 2e-6;
    EXPECT_FALSE(cvt::WallIs(ids[0], moved));
    moved = wall;
    moved.endClose = 0;
    EXPECT_FALSE(cvt::WallIs(ids[0], moved));
    EXPECT_FALSE(cvt::WallIs(AcDbObjectId(), wall));
    const int mode = anatest::Read<int>(ids[1], [](const CQdAcTrimableEnt& e) { return e.GetBGMode(); });
    EXPECT_EQ(mode, 3);
    EXPECT_DOUBLE_EQ(anatest::Read<double>(ids[1], [](const CQdAcTrimableEnt& e) { return e.GetStartDibg(); }), -900);
}

TEST_F(ScenarioTest, SavesDrawingAndPicture) {
    Build({{302, 200, 100, {0, 0, 0}, {1000, 0, 0}}, {302, 200, 100, {1000, 0, 0}, {1000, 1000, 0}, 0.5}});
    std::wstring error;
    const std::filesystem::path stem = m_dir / "corner";
    ASSERT_TRUE(cvt::SaveScenario(*db(), stem, error));
    EXPECT_GT(std::filesystem::file_size(stem.string() + ".png"), 0u);
    std::unique_ptr<AcDbDatabase> reread;
    ASSERT_TRUE(cvhost::OpenDxf(stem.string() + ".dxf", reread, error));
    EXPECT_EQ(reread->modelSpace().size(), 2u);
    // The folder "missing" does not exist, and saving has to fail rather than create it.
    EXPECT_FALSE(cvt::SaveScenario(*db(), m_dir / "missing" / "corner", error));
    Save("corner");  // kept when CORVANE_SCENARIO_DIR names a folder
}

}  // namespace
