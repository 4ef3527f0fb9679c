/*
 * Gives each test its own folder with a sample project and an empty working database, and takes
 * them down in reverse order.
 */
#include "support/Fixture.h"

#include <unistd.h>

#include <string>

#include "projectdb/ProjectDb.h"

namespace cvt {

void ProjectDrawingTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "cvt_" + std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests
    // The process id keeps runs of the same test in other build trees apart.
    m_dir = std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left, so the project is
    // created anew and not opened.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    CString error;
    const std::string path = (m_dir / "sample.cvproj").string();
    ASSERT_EQ(CProjectDb::OpenOrCreateSample(CString(path.c_str()), error), 1) << error.ToUtf8();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
}

void ProjectDrawingTest::TearDown() {
    // The host lets go of the database before it is destroyed, so it never holds a dangling
    // pointer.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    CProjectDb::CloseProject();
    std::filesystem::remove_all(m_dir);
}

}  // namespace cvt
