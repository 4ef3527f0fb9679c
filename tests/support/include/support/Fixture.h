#pragma once

// Test fixture: the sample project opened from a folder of its own and a fresh working
// database; both are closed again when the fixture ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "host/AcDbDatabase.h"
#include "mfc/CString.h"

// Failure messages show texts, not bytes.
inline void PrintTo(const CString& text, std::ostream* os) { *os << text.ToUtf8(); }

namespace cvt {

class ProjectDrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    AcDbDatabase* db() const { return m_db.get(); }

    std::filesystem::path m_dir;

private:
    std::unique_ptr<AcDbDatabase> m_db;
};

}  // namespace cvt
