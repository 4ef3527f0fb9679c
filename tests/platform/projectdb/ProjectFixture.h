#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "projectdb/ProjectDb.h"

// Failure messages show texts, not bytes.
inline void PrintTo(const CString& text, std::ostream* os) { *os << text.ToUtf8(); }

// A fresh sample project in a folder of its own, closed afterwards.
class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("proj_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "sample.cvproj").string();
        CString error;
        ASSERT_EQ(CProjectDb::CreateSampleProject(CString(path.c_str()), error), 1) << error.ToUtf8();
    }
    void TearDown() override {
        CProjectDb::CloseProject();
        std::filesystem::remove_all(dir);
    }

    // Runs the sqlite3 command-line tool on a file and answers what it printed.
    static std::string Sql(const std::string& file, const std::string& sql) {
        const std::string command = "/usr/bin/sqlite3 -batch '" + file + "' \"" + sql + "\" 2>&1";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        return out;
    }

    std::filesystem::path dir;
    std::string path;
};
