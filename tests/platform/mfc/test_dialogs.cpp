/*
 * Drives dialogs with lines of text instead of mouse and keyboard. A line is either kept under a
 * dialog's number until that dialog takes it, or dispatched to a modeless dialog that is showing;
 * its steps then act on the controls and fire the usual notifications. The tests check the
 * resulting members, the order of handler calls and the logs. Kept lines and logs outlive a
 * dialog, so the fixture clears them before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/AcUiDialog.h"
#include "host/CommandLine.h"
#include "host/ScriptInput.h"
#include "mfc/CMenu.h"
#include "mfc/MessageBox.h"
#include "mfc/Resources.h"

const char* TestDialogResources();

namespace {

class Dialogs : public ::testing::Test {
protected:
    // Dialogs name their template by number alone, so the resources must be registered and their
    // handle made current before a test opens one.
    void SetUp() override {
        std::wstring error;
        ASSERT_TRUE(cvmfc::RegisterResources(module, TestDialogResources(), &error)) << CString(error).ToUtf8();
        AfxSetResourceHandle(module);
        cvhost::SetCommandLineEcho(false);
        cvhost::ClearCommandLog();
        cvhost::ClearKeptAnswers();
        cvmfc::ClearMessageBoxLog();
    }
    // The current handle is reset before the set is unregistered, so that it does not go on naming
    // a removed set.
    void TearDown() override {
        AfxSetResourceHandle(nullptr);
        cvmfc::UnregisterResources(module);
        cvhost::ClearKeptAnswers();
        cvhost::SetCommandLineEcho(true);
    }
    static void Keep(int id, const wchar_t* line) { cvhost::KeepDialogLine(id, line); }
    static bool Logged(const wchar_t* text) { return cvhost::CommandLog().find(text) != std::wstring::npos; }

    int anchor = 0;
    // The address of anchor serves as a unique, non-null key for the registered set.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&anchor);
};

// The preview control: a right click opens menu 224 and keeps the answer.
class CPreview : public CWnd {
public:
    CPreview() {
        OnMessage(WM_RBUTTONDOWN, [this](WPARAM, LPARAM) -> LRESULT {
            CMenu menu;
            menu.LoadMenu(224);
            // TPM_RETURNCMD makes the call return the chosen id, or 0 for no choice, instead of
            // sending a command. The popup is submenu 0 of the loaded menu.
            choice = static_cast<int>(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, this));
            // Without TPM_RETURNCMD a choice goes as a command to the window passed, here the
            // parent dialog. This second menu gets an answer only if two were queued before the
            // click.
            menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, GetParent());  // nothing queued
            return 0;
        });
    }
    // -1 means that no menu has been opened yet, as opposed to 0 for a menu closed without a
    // choice.
    int choice = -1;
};

// Its handlers record what they see at the moment they run, so the events list shows both the
// order of notifications and the state of the dialog during each.
class CInclineDlg : public CAcUiDialog {
public:
    CInclineDlg() : CAcUiDialog(208) {
        OnCommandFrom(212, EN_KILLFOCUS, [this] { events.push_back(L"leave 212"); });
        OnCommandFrom(216, BN_CLICKED, [this] {
            // The click has changed only the control. Without this exchange topOn would still hold
            // the value from before it, and control 217 would be enabled the wrong way round.
            UpdateData(TRUE);
            GetDlgItem(217)->EnableWindow(topOn);
            events.push_back(L"click 216");
        });
        OnCommandFrom(200, CBN_SELCHANGE, [this] {
            CString item, text;
            combo.GetLBText(combo.GetCurSel(), item);
            // During CBN_SELCHANGE the combo's own text is still the old one, so the new choice
            // has to be read from the list by its index.
            combo.GetWindowText(text);
            events.push_back(L"choose " + item.str() + L" over " + text.str());
        });
        OnCommandFrom(230, BN_CLICKED, [this] {
            // The dialog is hidden between these two calls, as during a pick in the drawing.
            BeginEditorCommand();
            events.push_back(IsWindowVisible() ? L"pick while shown" : L"pick while hidden");
            CompleteEditorCommand();
        });
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 200, combo);
        DDX_Control(dx, 219, preview);
        // 213 is the first button of its group, and mode is the index of the checked one: 0 for
        // 213, 1 for 214.
        DDX_Radio(dx, 213, mode);
        DDX_Text(dx, 212, angle);
        DDX_Text(dx, 215, length);
        DDX_Check(dx, 216, topOn);
        DDX_Text(dx, 217, top);
        DDX_CBString(dx, 200, side);
    }
    int mode = 0;
    CString angle = L"65";
    double length = 500;
    int topOn = 0;
    int top = 240;
    CString side = L"居中";
    CComboBox combo;
    CPreview preview;
    std::vector<std::wstring> events;
};

TEST_F(Dialogs, ModalTakesItsKeptLinesAndExchangesValuesBack) {
    Keep(208, L"set 212 30 check 216 1 select 200 靠右");
    Keep(209, L"press 2");  // another dialog's line stays kept
    // The quotes keep 1 250 together as one text. The next line replaces it before press 1
    // exchanges the values.
    Keep(208, L"press 230 check 214 1 set 215 \"1 250\"");
    Keep(208, L"set 215 1250.5 set 217 180 press 1");
    CInclineDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.angle, L"30");
    EXPECT_EQ(dlg.mode, 1);
    EXPECT_DOUBLE_EQ(dlg.length, 1250.5);
    EXPECT_EQ(dlg.topOn, 1);
    EXPECT_EQ(dlg.top, 180);
    EXPECT_EQ(dlg.side, L"靠右");
    EXPECT_EQ(dlg.events, (std::vector<std::wstring>{L"leave 212", L"click 216", L"choose 靠右 over 居中",
                                                      L"pick while hidden"}));
    // Once the modal dialog has ended, neither it nor its bound member holds a window handle.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.combo.m_hWnd, nullptr);
    std::wstring rest;
    EXPECT_TRUE(cvhost::TakeDialogLine(209, rest));
    EXPECT_FALSE(cvhost::TakeDialogLine(208, rest));
}

TEST_F(Dialogs, UnansweredModalTakesItsDefaultButton) {
    CInclineDlg incline;  // default push button is OK: the values pass through the exchange
    EXPECT_EQ(incline.DoModal(), IDOK);
    EXPECT_EQ(incline.angle, L"65");
    EXPECT_EQ(incline.side, L"居中");
    EXPECT_EQ(incline.mode, 0);
    EXPECT_DOUBLE_EQ(incline.length, 500);

    CAcUiDialog cancelFirst(209);  // its default push button is Cancel
    EXPECT_EQ(cancelFirst.DoModal(), IDCANCEL);
    // A number without a template fails at once: -1 from DoModal, FALSE from Create.
    EXPECT_EQ(CDialog(999).DoModal(), -1);
    EXPECT_FALSE(CDialog().Create(999));
}

// The exchange refuses abc, shows one message box and leaves value at 7, so OK does not close the
// dialog. With no lines left its default button, Cancel, is tried, and OnCancel refuses too; the
// run is then ended with IDCANCEL and a log entry instead of waiting forever.
TEST_F(Dialogs, RefusedValueKeepsTheDialogOpenAndNoDialogHangs) {
    struct CNumberDlg : CAcUiDialog {
        CNumberDlg() : CAcUiDialog(209) {}
        void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 212, value); }
        void OnCancel() override {}  // refuses to close
        int value = 7;
    } dlg;
    Keep(209, L"set 212 abc press 1");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(cvmfc::MessageBoxLog().size(), 1u);
    EXPECT_EQ(cvmfc::MessageBoxLog()[0].text, L"请输入一个整数。");
    EXPECT_EQ(dlg.value, 7);
    EXPECT_TRUE(Logged(L"dialog 209 did not close; it is cancelled"));
}

TEST_F(Dialogs, FaultyLinesAreReportedAndSkipped) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"set 999 x", L"dialog 208: no control 999"},
        {L"set 217 5", L"dialog 208: control 217 is disabled"},
        {L"check 212 1", L"dialog 208: control 212 is not a check box or radio button"},
        {L"check 213 0", L"dialog 208: radio button 213 is cleared by checking another"},
        {L"select 200 九", L"dialog 208: control 200 has no item \"九\""},
        {L"select 200 7", L"dialog 208: control 200 has no item \"7\""},
        {L"jump 1", L"dialog 208: unknown action \"jump\""},
        {L"set 212", L"dialog 208: a text is missing"},
        {L"set 212 \"open", L"dialog 208: a text without its closing quote"},
        {L"press 1 set 212 9", L"dialog 208: the dialog is closed; \"set\" and what follows are ignored"},
    };
    for (const auto& [line, message] : cases) {
        // Clearing the log per case keeps an earlier message from satisfying a later check.
        cvhost::ClearCommandLog();
        CInclineDlg dlg;
        Keep(208, line);
        // A faulty step does not end the dialog. With its lines used up it closes through its
        // default button, which is why the result is IDOK and angle keeps 65.
        EXPECT_EQ(dlg.DoModal(), IDOK) << line;
        EXPECT_TRUE(Logged(message)) << CString(line).ToUtf8() << " logged: " << CString(cvhost::CommandLog()).ToUtf8();
        EXPECT_EQ(dlg.angle, L"65") << line;
    }
}

class CLeftWidthDlg : public CAcUiDialog {
public:
    CLeftWidthDlg() : CAcUiDialog(202) {
        OnCommandFrom(200, CBN_SELCHANGE, [this] {
            CString item;
            combo.GetLBText(combo.GetCurSel(), item);
            handed.push_back(item.str());
        });
        OnCommandFrom(200, CBN_EDITCHANGE, [this] {
            // For CBN_EDITCHANGE the control already holds the new text, so an exchange reads it
            // correctly; the selection handler above has to go through the list instead.
            UpdateData(TRUE);
            handed.push_back(width.str());
        });
        OnCommandFrom(207, BN_CLICKED, [this] {
            BeginEditorCommand();
            // The reader meets a line for this dialog while it is hidden: it is kept.
            if (!cvhost::DispatchToModeless(202, L"select 200 0")) cvhost::KeepDialogLine(202, L"select 200 0");
            // Showing the dialog again makes the kept line due, but the line in progress finishes
            // first: the choice written after press 207 is handed over before the kept 0.
            CompleteEditorCommand(TRUE);
        });
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 200, combo);
        DDX_CBString(dx, 200, width);
    }
    CComboBox combo;
    CString width = L"居中";
    std::vector<std::wstring> handed;
};

TEST_F(Dialogs, ModelessStaysOpenAcrossLines) {
    Keep(202, L"select 200 120");
    CLeftWidthDlg dlg;
    // Create runs the exchange, so the text is there, but a hidden dialog takes no kept lines;
    // handed stays empty until ShowWindow.
    ASSERT_TRUE(dlg.Create(202));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.handed.empty());
    CString text;
    dlg.GetDlgItemText(200, text);
    EXPECT_EQ(text, L"居中");

    dlg.ShowWindow(SW_SHOW);  // takes what was kept for it
    EXPECT_EQ(dlg.handed, (std::vector<std::wstring>{L"120"}));
    EXPECT_TRUE(cvhost::DispatchToModeless(202, L"set 200 abc"));
    EXPECT_TRUE(cvhost::DispatchToModeless(202, L"press 207 select 200 靠左"));
    EXPECT_EQ(dlg.handed, (std::vector<std::wstring>{L"120", L"abc", L"靠左", L"0"}));
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.GetDlgItemText(200, text);
    EXPECT_EQ(text, L"0");

    dlg.ShowWindow(SW_HIDE);
    // Dispatching to a hidden dialog answers FALSE and does not keep the line; keeping it is up to
    // the caller, as the handler for 207 does.
    EXPECT_FALSE(cvhost::DispatchToModeless(202, L"select 200 1"));
    dlg.ShowWindow(SW_SHOW);  // the members survive hiding
    // Still abc, although other items were chosen later: of the handlers, only the one for edits
    // exchanges values.
    EXPECT_EQ(dlg.width, L"abc");
    HWND handle = dlg.m_hWnd;
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(cvhost::DispatchToModeless(202, L"select 200 1"));
}

TEST_F(Dialogs, RightClickMenusAnswerFromTheLine) {
    CInclineDlg dlg;
    int commanded = 0;
    // Menu commands carry the notification code 0.
    dlg.OnCommandFrom(32771, 0, [&] { ++commanded; });
    ASSERT_TRUE(dlg.Create(208));
    dlg.ShowWindow(SW_SHOW);
    const std::pair<const wchar_t*, int> cases[] = {
        {L"rclick 219 32772", 32772}, {L"rclick 219", 0}, {L"rclick 219 32773", 0}};
    for (const auto& [line, choice] : cases) {
        EXPECT_TRUE(dlg.ApplyScriptLine(line));
        EXPECT_EQ(dlg.preview.choice, choice) << line;
    }
    EXPECT_TRUE(Logged(L"menu item 32773 is not an enabled item of this menu"));
    EXPECT_EQ(commanded, 0);
    // One click opens both menus. The first takes 32772 and returns it, the second takes 32771 and
    // sends it to the dialog, so commanded rises to 1.
    cvmfc::QueueMenuAnswer(32772);
    cvmfc::QueueMenuAnswer(32771);
    dlg.preview.SendMessage(WM_RBUTTONDOWN);
    EXPECT_EQ(dlg.preview.choice, 32772);
    EXPECT_EQ(commanded, 1);
}

TEST_F(Dialogs, ControlsKeepTheirOwnState) {
    CInclineDlg dlg;
    ASSERT_TRUE(dlg.Create(208));
    auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(200));
    EXPECT_EQ(combo, &dlg.combo);  // the bound member stands for the control
    EXPECT_EQ(combo->GetCount(), 5);
    EXPECT_EQ(combo->GetCurSel(), 2);  // selected by the exchange at start
    // An index out of range fails and also clears the selection.
    EXPECT_EQ(combo->SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo->GetCurSel(), -1);
    // The search begins after the given index, so -1 starts at the top and 3 goes on to the next
    // item with that beginning.
    EXPECT_EQ(combo->FindString(-1, L"靠"), 3);
    EXPECT_EQ(combo->FindString(3, L"靠"), 4);
    // DeleteString returns the count left, 4 of 5. InsertString returns the new item's index, and
    // -1 appends, which is again 4.
    EXPECT_EQ(combo->DeleteString(0), 4);
    EXPECT_EQ(combo->InsertString(-1, L"末"), 4);

    auto* angle = static_cast<CButton*>(dlg.GetDlgItem(213));
    auto* length = static_cast<CButton*>(dlg.GetDlgItem(214));
    auto* top = static_cast<CButton*>(dlg.GetDlgItem(216));
    length->SetCheck(BST_CHECKED);
    dlg.ShowWindow(SW_SHOW);
    angle->Click();  // same group: the other radio clears; the check box is in its own group
    top->SetCheck(BST_CHECKED);
    EXPECT_EQ(angle->GetCheck(), BST_CHECKED);
    EXPECT_EQ(length->GetCheck(), BST_UNCHECKED);
    length->Click();
    EXPECT_EQ(angle->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(top->GetCheck(), BST_CHECKED);
    // 2 is IDCANCEL, so this message acts as a click on Cancel.
    EXPECT_EQ(dlg.SendMessage(WM_COMMAND, MAKEWPARAM(2, BN_CLICKED)), 0);
    EXPECT_FALSE(dlg.IsWindowVisible());  // a modeless dialog's end hides it
    EXPECT_EQ(dlg.GetResult(), IDCANCEL);
}

}  // namespace
