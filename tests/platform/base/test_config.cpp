/*
 * Checks that settings come from the ini file in the configuration folder, that the caller's
 * default stands in when the file cannot answer, and that written values reach a fresh reader. The
 * fixture points CORVANE_CONFIG_DIR at a folder of its own before a test asks QdConfig for the
 * path and builds a CIniFile on it, so the variable has to be set first. The folder test at the
 * end has no fixture and sets the environment itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "base/CIniFile.h"
#include "base/QdConfig.h"

namespace {

namespace fs = std::filesystem;

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the tests apart, and the process id keeps parallel runs of the same
        // test from sharing a folder.
        dir = fs::path(::testing::TempDir()) /
              ("cfg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        // Clears leftovers but does not create the folder, so a test that skips WriteConfig starts
        // with no folder at all.
        fs::remove_all(dir);
        setenv("CORVANE_CONFIG_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("CORVANE_CONFIG_DIR");
        fs::remove_all(dir);
    }
    void WriteConfig(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "corvane.ini") << text;
    }
    fs::path dir;
};

TEST_F(ConfigTest, MissingFileOrValueGivesTheCallersDefault) {
    QdFile::CIniFile ini(QdConfig::GetConfigFile());
    EXPECT_EQ(ini.GetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, 10), 10);
    EXPECT_TRUE(ini.GetError().IsEmpty());

    // The wanted key stands under another section with the value 4, so a lookup that ignored
    // sections would give 4 instead of 10.
    WriteConfig("[Liang]\nother=3\n[Elsewhere]\nnDivisionNumForEllipseForLiang=4\n");
    QdFile::CIniFile partial(QdConfig::GetConfigFile());
    EXPECT_EQ(partial.GetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, 10), 10);
    EXPECT_EQ(partial.GetValueI(L"Liang", L"other", 10), 3);
}

TEST_F(ConfigTest, ValueIsReadFromTheUsersFile) {
    WriteConfig("; settings\n[Liang]\nnDivisionNumForEllipseForLiang = 24\nname=墙 \"A\"\n"
                "bad=12abc\nratio=0.5\n");
    QdFile::CIniFile ini(QdConfig::GetConfigFile());
    EXPECT_EQ(ini.GetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, 10), 24);
    EXPECT_EQ(ini.GetValue(L"Liang", L"name", L""), CString(L"墙 \"A\""));
    // The number must fill the whole value: 12abc gives the default 7, not the leading 12.
    EXPECT_EQ(ini.GetValueI(L"Liang", L"bad", 7), 7);
    EXPECT_DOUBLE_EQ(ini.GetValueF(L"Liang", L"ratio", 1.0), 0.5);
}

TEST_F(ConfigTest, UnreadableFileGivesDefaultsAndSaysWhy) {
    // A key given twice in one section spoils the file: neither 5 nor 6 is answered.
    WriteConfig("[Liang]\nnDivisionNumForEllipseForLiang=5\nnDivisionNumForEllipseForLiang=6\n");
    QdFile::CIniFile ini(QdConfig::GetConfigFile());
    EXPECT_EQ(ini.GetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, 10), 10);
    EXPECT_FALSE(ini.GetError().IsEmpty());
}

TEST_F(ConfigTest, WrittenValuesReadBackAndCreateTheFolder) {
    QdFile::CIniFile ini(QdConfig::GetConfigFile());
    ini.SetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, 16);
    ini.SetValue(L"界面", L"名称", L"条基");
    // SetUp removed the folder, so the write has to create it before the file.
    ASSERT_TRUE(ini.WriteFile());
    QdFile::CIniFile back(QdConfig::GetConfigFile());
    EXPECT_EQ(back.GetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, 10), 16);
    EXPECT_EQ(back.GetValue(L"界面", L"名称", L""), CString(L"条基"));
}

TEST(QdConfigFolder, FollowsTheEnvironmentInOrder) {
    unsetenv("CORVANE_CONFIG_DIR");
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(QdConfig::GetConfigFolder(), CString(L"/tmp/xdg/corvane"));
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(QdConfig::GetConfigFolder(), CString(L"/home/someone/.config/corvane"));
    EXPECT_EQ(QdConfig::GetConfigFile(), CString(L"/home/someone/.config/corvane/corvane.ini"));
    // The override is used as it stands, while the other two variables get a corvane subfolder
    // added.
    setenv("CORVANE_CONFIG_DIR", "/tmp/override", 1);
    EXPECT_EQ(QdConfig::GetConfigFolder(), CString(L"/tmp/override"));
    unsetenv("CORVANE_CONFIG_DIR");
}

}  // namespace
