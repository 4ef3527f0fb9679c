// The left-width and close-limit dialogs: made once, shown one at a time, driven by dialog
// lines, and destroyed with their holder.
#include "InteractionFixture.h"
#include "interaction/CDlgLeftWidth.h"
#include "interaction/CDlgWallClose.h"
#include "mfc/Cursor.h"

namespace {

using ModelessDialogs = InteractionTest;

// The instance is asked for on every call, so the tests go on working after Release, when a
// reference kept from before would dangle.
CManageDlgWall& Holder() { return *CManageDlgWall::Instance(); }
const CString& JigText() { return CQdEntJig::CUpdate::Instance()->GetLeftDist(); }

TEST_F(ModelessDialogs, LeftWidthDialogIsMadeOnceAndKeepsWhatTheUserLeft) {
    EXPECT_EQ(Holder().GetDlgLeftWidth(), nullptr) << "asking does not make it";
    CDlgLeftWidth* dialog = Holder().ShowDlgLeftWidth();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(dialog->GetLeftWidth(), L"居中");
    ASSERT_TRUE(cvhost::DispatchToModeless(CDlgLeftWidth::IDD, L"set 200 80")) << "a shown dialog takes its lines";
    // Hiding keeps the window and its text: the next showing returns the same pointer, still with
    // 80 and not the initial 居中.
    Holder().HideAll();
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_EQ(Holder().ShowDlgLeftWidth(), dialog);
    EXPECT_EQ(dialog->GetLeftWidth(), L"80");
}

TEST_F(ModelessDialogs, OnlyOneDialogShowsAtATime) {
    CDlgLeftWidth* width = Holder().ShowDlgLeftWidth();
    CDlgWallClose* limit = Holder().ShowDlgWallClose();
    ASSERT_NE(width, nullptr);
    ASSERT_NE(limit, nullptr);
    // Showing either dialog hides the other, and this is checked in both directions. The hidden
    // one is not destroyed, as its pointer is used again below.
    EXPECT_FALSE(width->IsWindowVisible());
    EXPECT_TRUE(limit->IsWindowVisible());
    Holder().ShowDlgLeftWidth();
    EXPECT_TRUE(width->IsWindowVisible());
    EXPECT_FALSE(limit->IsWindowVisible());
}

TEST_F(ModelessDialogs, EveryChangeOfTheLeftWidthGoesToTheJigAtOnce) {
    CDlgLeftWidth* dialog = Holder().ShowDlgLeftWidth();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->ApplyScriptLine(L"select 200 120"));
    EXPECT_EQ(JigText(), L"120");
    ASSERT_TRUE(dialog->ApplyScriptLine(L"set 200 75"));
    EXPECT_EQ(JigText(), L"75");
    // The jig's text is changed behind the dialog's back, so the 75 read at the end can only have
    // come from the notification.
    CQdEntJig::CUpdate::Instance()->SetLeftDist(L"居中");
    NMHDR theme{dialog->GetDlgItem(CDlgLeftWidth::IDC_LEFT_WIDTH)->m_hWnd, CDlgLeftWidth::IDC_LEFT_WIDTH,
                NM_THEMECHANGED};
    // A theme change makes the dialog send its current text to the jig again. SendMessage returns
    // after the message is handled, so the local NMHDR lives long enough.
    EXPECT_EQ(dialog->SendMessage(WM_NOTIFY, CDlgLeftWidth::IDC_LEFT_WIDTH, reinterpret_cast<LPARAM>(&theme)), 0);
    EXPECT_EQ(JigText(), L"75");
}

TEST_F(ModelessDialogs, CloseLimitIsKeptAsTyped) {
    CDlgWallClose* dialog = Holder().ShowDlgWallClose();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetExtendLimit(), L"300");
    CString shown;
    dialog->GetDlgItemText(CDlgWallClose::IDC_EXTEND_LIMIT, shown);
    EXPECT_EQ(shown, L"300");
    // Text that is not a number is stored unchanged, so whoever reads the limit has to expect more
    // than digits. Hiding and showing does not bring 300 back either.
    ASSERT_TRUE(dialog->ApplyScriptLine(L"set 212 abc"));
    EXPECT_EQ(dialog->GetExtendLimit(), L"abc");
    Holder().HideAll();
    Holder().ShowDlgWallClose();
    EXPECT_EQ(dialog->GetExtendLimit(), L"abc");
}

TEST_F(ModelessDialogs, CloseLimitKeepsTheFocusWhileTheCursorIsOverIt) {
    CDlgWallClose* dialog = Holder().ShowDlgWallClose();
    ASSERT_NE(dialog, nullptr);
    CRect window;
    dialog->GetWindowRect(&window);
    // The window rectangle is in screen coordinates, as the cursor is. One unit in from the top
    // left corner is inside, and 5 past the right edge is outside.
    SetCursorPos(window.left + 1, window.top + 1);
    EXPECT_EQ(dialog->SendMessage(WM_ACAD_KEEPFOCUS), TRUE);
    SetCursorPos(window.right + 5, window.top + 1);
    EXPECT_EQ(dialog->SendMessage(WM_ACAD_KEEPFOCUS), FALSE);
    SetCursorPos(0, 0);
}

TEST_F(ModelessDialogs, ReleasingTheHolderDestroysTheWindows) {
    // Handles are kept instead of dialog pointers because Release destroys the dialogs, and
    // IsWindow can still be asked about a handle afterwards.
    const HWND width = Holder().ShowDlgLeftWidth()->m_hWnd;
    const HWND limit = Holder().ShowDlgWallClose()->m_hWnd;
    ASSERT_TRUE(IsWindow(width));
    CManageDlgWall::Release();
    EXPECT_FALSE(IsWindow(width));
    EXPECT_FALSE(IsWindow(limit));
    EXPECT_EQ(Holder().GetDlgLeftWidth(), nullptr) << "a new, empty holder";
    // The Holder() call just above made a new instance, which has to be released in its turn.
    CManageDlgWall::Release();
}

TEST_F(ModelessDialogs, WithoutTheTemplateNoDialogIsKept) {
    // With the module detached the dialog cannot be made. The null from the getter shows that no
    // half-made dialog is remembered.
    DetachWallModule(Instance());
    EXPECT_EQ(Holder().ShowDlgLeftWidth(), nullptr);
    EXPECT_EQ(Holder().GetDlgLeftWidth(), nullptr);
    Script({L"0,0", L"1000,0", L""});
    AcDbObjectIdArray ids;
    EXPECT_EQ(Him().UI_DrawFreeWall(ids), 1) << "drawing goes on without the dialog";
    // The checks above are all EXPECT, so a failed one still gets here and the module is attached
    // again.
    AttachWallModule(Instance());
}

}  // namespace
