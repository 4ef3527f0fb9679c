/*
 * Checks that dialog settings are stored in the project by dialog and name, and are read back as
 * text or as flags with a default. The fixture's sample project is already open when a test
 * begins, and recorders write to whichever project is open. The last test runs with none.
 */
#include "ProjectFixture.h"

#include "projectdb/CFaceRecorder.h"

namespace {

TEST_F(ProjectTest, DialogValuesAreKeptPerDialogInTheProject) {
    CFaceRecorder haunch(CFaceRecorder::KN_DialogAutoWall_JiaYe);
    EXPECT_EQ(haunch.GetValue(L"VN_dYeChang1_QQ", L"100", 1000), CString(L"100"));
    EXPECT_EQ(haunch.GetValueAsBOOL(L"VN_bLType_QQ", 0), 0);
    EXPECT_EQ(haunch.WriteValue(L"VN_dYeChang1_QQ", L"150"), 1);
    EXPECT_EQ(haunch.WriteValue(L"VN_bLType_QQ", L"1"), 1);
    // A second write replaces the first. The check after reopening passes 1 as default, so that a
    // 0 can come only from the stored value.
    EXPECT_EQ(haunch.WriteValue(L"VN_bLType_QQ", L"0"), 1);
    CFaceRecorder("DialogAutoQtjjZj").WriteValue(L"VN_dYeChang1_QQ", L"other dialog");

    CString error;
    ASSERT_EQ(CProjectDb::OpenProject(CString(path.c_str()), error), 1);
    CFaceRecorder again(CFaceRecorder::KN_DialogAutoWall_JiaYe);
    EXPECT_EQ(again.GetValue(L"VN_dYeChang1_QQ", L"100", 1000), CString(L"150"));
    EXPECT_EQ(again.GetValueAsBOOL(L"VN_bLType_QQ", 1), 0);
    // Reads the file with a separate program while the project is open, which shows that the
    // writes have reached it.
    EXPECT_EQ(Sql(path, "SELECT dialog, value FROM dialog_values WHERE name = 'VN_dYeChang1_QQ' ORDER BY dialog"),
              "DialogAutoQtjjZj|other dialog\nDialogAutoWall_JiaYe|150\n");
}

TEST_F(ProjectTest, FlagsReadTheirDefaultUnlessANumberIsStored) {
    CFaceRecorder recorder(CFaceRecorder::KN_DialogAutoQtjjZj);
    const struct {
        const wchar_t* stored;
        BOOL def;
        BOOL expected;
    } cases[] = {{L"1", 0, 1}, {L"0", 1, 0}, {L"7", 0, 1}, {L"", 1, 1}, {L"yes", 1, 1}, {L"yes", 0, 0}};
    // A nonzero number such as 7 reads as 1. Empty text and yes are not numbers, so the default
    // decides; yes is tried with both defaults to prove it.
    for (const auto& c : cases) {
        recorder.WriteValue(L"joinRepeat", c.stored);
        EXPECT_EQ(recorder.GetValueAsBOOL(L"joinRepeat", c.def), c.expected) << CString(c.stored).ToUtf8();
    }
    EXPECT_EQ(recorder.GetValueAsBOOL(L"genAtNoZZ", 1), 1);
}

TEST(FaceRecorderClosed, WithoutAProjectReadsDefaultsAndRefusesWrites) {
    // The open project is global state, so it is closed explicitly rather than assumed absent.
    CProjectDb::CloseProject();
    CFaceRecorder recorder(CFaceRecorder::KN_DialogAutoQtjjZj);
    EXPECT_EQ(recorder.WriteValue(L"genAtNoZZ", L"1"), 0);
    EXPECT_EQ(recorder.GetValueAsBOOL(L"genAtNoZZ", 0), 0);
    EXPECT_EQ(recorder.GetValue(L"gridInfo", L"x", 1000), CString(L"x"));
}

}  // namespace
