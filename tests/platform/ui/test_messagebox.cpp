/*
 * Checks that message boxes can run without a user: each takes a kept answer if there is one,
 * otherwise its default button, and is recorded in a log. UIFunction, Globel_Function and
 * AfxMessageBox all end up in that same log. Kept answers, log and command-line echo outlive a
 * single test, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include "host/CommandLine.h"
#include "host/ScriptInput.h"
#include "ui/MessageBox.h"

namespace {

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvhost::ClearKeptAnswers();
        cvmfc::ClearMessageBoxLog();
    }
    void TearDown() override {
        // An answer left over here would be taken by the first box of the next test.
        cvhost::ClearKeptAnswers();
        cvhost::SetCommandLineEcho(true);
    }
};

TEST_F(MessageBoxes, AnsweredFromTheScriptAndRecorded) {
    // Answers match a button's word in either case or its number: 7 is the value of IDNO.
    const struct { const wchar_t* answer; UINT flags; int want; } cases[] = {
        {L"yes", MB_YESNO | MB_ICONQUESTION, IDYES}, {L"NO", MB_YESNO, IDNO},
        {L"cancel", MB_YESNOCANCEL, IDCANCEL},        {L"7", MB_YESNO, IDNO},
        {L"ok", MB_OK, IDOK},                         {L"retry", MB_ABORTRETRYIGNORE, IDRETRY},
    };
    for (const auto& c : cases) {
        cvhost::KeepMessageBoxAnswer(c.answer);
        EXPECT_EQ(UIFunction::QDMessageBox(L"将删除现有外墙外边线，是否继续!", L"", c.flags), c.want) << c.answer;
    }
    const cvmfc::MessageBoxRecord& last = cvmfc::MessageBoxLog().back();
    // One record for each box, so the last one belongs to the retry row.
    EXPECT_EQ(cvmfc::MessageBoxLog().size(), std::size(cases));
    EXPECT_EQ(last.text, L"将删除现有外墙外边线，是否继续!");
    EXPECT_EQ(last.flags, static_cast<UINT>(MB_ABORTRETRYIGNORE));
    EXPECT_TRUE(last.scripted);
    EXPECT_NE(cvhost::CommandLog().find(L"\n将删除现有外墙外边线，是否继续!"), std::wstring::npos);
}

TEST_F(MessageBoxes, UnansweredTakesTheDefaultButton) {
    // MB_OK is zero, so an icon flag alone still means a box with an OK button.
    const struct { UINT flags; int want; } cases[] = {
        {MB_OK, IDOK},           {MB_ICONEXCLAMATION, IDOK},         {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO}, {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON4, IDOK},  // no fourth button: the first
    };
    for (const auto& c : cases) EXPECT_EQ(Globel_Function::QDMessageBox(L"请先添加构件", L"", c.flags), c.want);
    EXPECT_FALSE(cvmfc::MessageBoxLog().front().scripted);

    // An answer the box does not offer is reported and the default taken.
    cvhost::KeepMessageBoxAnswer(L"no");
    // The box has only OK, so the kept "no" cannot be used.
    EXPECT_EQ(AfxMessageBox(L"请重新选择端部类型!"), IDOK);
    EXPECT_FALSE(cvmfc::MessageBoxLog().back().scripted);
    EXPECT_NE(cvhost::CommandLog().find(L"msgbox no: not a button of this box"), std::wstring::npos);
    std::wstring left;
    // The unusable answer was still taken off the list; left there, it would answer some later
    // box.
    EXPECT_FALSE(cvhost::TakeMessageBoxAnswer(left));
}

}  // namespace
