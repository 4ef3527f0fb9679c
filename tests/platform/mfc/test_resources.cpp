/*
 * Follows a resource script from text to use: it is parsed into templates and registered under a
 * module handle, then found again through the MFC and Windows lookup calls. Lookups depend on
 * global state, namely the current resource handle and the chain of extension modules, so the
 * fixture resets the handle and unregisters the set after each test. A final table checks that
 * malformed scripts are refused with the line and reason.
 */
#include <gtest/gtest.h>

#include "mfc/CString.h"
#include "mfc/Module.h"
#include "mfc/Resources.h"

namespace {

// Being a raw string, it hands the parser \t as a backslash and a t, and the parser must turn them
// into a tab. The two ITEMS lines add to one list and are not controls themselves.
const char* const kScript = R"(; a small module's resources
STRING 100 "Corvane"
STRING 101 "墙体\t宽度"

DIALOG 202 0 0 167 26
  STYLE POPUP TITLEBAR MODALFRAME
  FONT 10 "宋体"
  STATIC -1 "左边宽度:" 7 7 39 8
  COMBOBOX 200 "" 46 7 92 65 DROPDOWN VSCROLL
  ITEMS 200 "0" "120" "居中"
  ITEMS 200 "靠右" "靠左"
  CUSTOM 219 "自定义1" 168 7 114 97 CLASS "CVectorView" TABSTOP
END

MENU 224
  POPUP ""
    ITEM 1 "新建"
    SEPARATOR
    ITEM 2 "删除"
  END
END

DATA VIEW 209
line 0,0 10,0
END
DATA VIEW 210 HEX
00 ff 41
END
CURSOR 300 CROSS
)";

// Turns the address of the caller's variable into a handle, so two live variables give two
// different modules.
HINSTANCE Handle(int& anchor) { return reinterpret_cast<HINSTANCE>(&anchor); }

class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        std::wstring error;
        ASSERT_TRUE(cvmfc::RegisterResources(module, kScript, &error)) << CString(error).ToUtf8();
    }
    void TearDown() override {
        AfxSetResourceHandle(nullptr);
        cvmfc::UnregisterResources(module);
    }
    int anchor = 0;
    HINSTANCE module = Handle(anchor);
};

TEST_F(Resources, TemplateReadsBack) {
    const cvmfc::ResourceSet* set = cvmfc::ResourcesOf(module);
    ASSERT_NE(set, nullptr);
    const cvmfc::DialogTemplate& dlg = set->dialogs.at(202);
    EXPECT_EQ(dlg.cx, 167);
    EXPECT_EQ(dlg.cy, 26);
    EXPECT_EQ(dlg.fontFace, L"宋体");
    EXPECT_EQ(dlg.fontSize, 10);
    EXPECT_EQ(dlg.styles, (std::set<std::wstring>{L"POPUP", L"TITLEBAR", L"MODALFRAME"}));
    // STATIC, COMBOBOX and CUSTOM; the ITEMS lines do not count.
    ASSERT_EQ(dlg.controls.size(), 3u);
    EXPECT_EQ(dlg.controls[0].text, L"左边宽度:");
    const cvmfc::ControlTemplate* combo = dlg.Control(200);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->kind, L"COMBOBOX");
    EXPECT_EQ(combo->items, (std::vector<std::wstring>{L"0", L"120", L"居中", L"靠右", L"靠左"}));
    EXPECT_TRUE(combo->Has(L"DROPDOWN"));
    EXPECT_EQ(combo->x, 46);
    EXPECT_EQ(combo->cy, 65);
    EXPECT_EQ(dlg.Control(219)->windowClass, L"CVectorView");
    EXPECT_EQ(set->strings.at(101), L"墙体\t宽度");
    const cvmfc::MenuTemplate& menu = set->menus.at(224);
    ASSERT_EQ(menu.items.size(), 1u);
    ASSERT_EQ(menu.items[0].items.size(), 3u);
    // A separator takes up an index like any item, so the second command is item 2.
    EXPECT_TRUE(menu.items[0].items[1].separator);
    EXPECT_EQ(menu.items[0].items[2].text, L"删除");
}

// Runs the same lookups in three states: the program's own resources current, the module's handle
// current, and the module reachable only through the chain. The order matters, since each state is
// built on the one before.
TEST_F(Resources, LookupsFollowTheCurrentHandleAndTheChain) {
    EXPECT_NE(AfxGetInstanceHandle(), module);
    EXPECT_EQ(cvmfc::FindDialogTemplate(202), nullptr);  // program's own resources are current
    CString s;
    EXPECT_FALSE(s.LoadString(100));

    AfxSetResourceHandle(module);
    EXPECT_NE(cvmfc::FindDialogTemplate(202), nullptr);
    EXPECT_TRUE(s.LoadString(100));
    EXPECT_EQ(s, L"Corvane");
    // Room for four characters means three of text and the terminator, so Corvane is cut to Cor
    // and 3 is returned.
    wchar_t buffer[4];
    EXPECT_EQ(LoadString(module, 100, buffer, 4), 3);
    EXPECT_STREQ(buffer, L"Cor");

    // A null module stands for the current resource handle, which is the module's here. The text
    // comes back with its line end, and the size counts no terminator.
    HRSRC view = FindResource(nullptr, MAKEINTRESOURCE(209), L"VIEW");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(nullptr, view))),
                          SizeofResource(nullptr, view)),
              "line 0,0 10,0\n");
    // The first byte is zero, so both strings are built with an explicit length; otherwise they
    // would end before it.
    HRSRC hex = FindResource(module, MAKEINTRESOURCE(210), L"VIEW");
    EXPECT_EQ(std::string(static_cast<const char*>(LoadResource(module, hex)), SizeofResource(module, hex)),
              std::string("\x00\xff\x41", 3));
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(211), L"VIEW"), nullptr);
    EXPECT_NE(LoadCursor(module, MAKEINTRESOURCE(300)), nullptr);
    EXPECT_EQ(LoadCursor(module, MAKEINTRESOURCE(301)), nullptr);
    // IDC_ARROW is a system cursor and needs no entry in a script.
    EXPECT_NE(LoadCursor(AfxGetInstanceHandle(), IDC_ARROW), nullptr);

    // Back to the program's resources: only the chain can still find the module's.
    AfxSetResourceHandle(nullptr);
    AFX_EXTENSION_MODULE ext;
    ASSERT_TRUE(AfxInitExtensionModule(ext, module));
    EXPECT_TRUE(ext.bInitialized);
    // Two libraries for one module put it on the chain once. The search order therefore has two
    // entries, the program and the module, and not three.
    auto* first = new CDynLinkLibrary(ext);
    auto* second = new CDynLinkLibrary(ext);
    EXPECT_TRUE(first->IsOnChain());
    EXPECT_FALSE(second->IsOnChain());
    EXPECT_EQ(cvmfc::ResourceSearchOrder().size(), 2u);
    EXPECT_NE(cvmfc::FindDialogTemplate(202), nullptr);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(209), L"VIEW"), module);
    // Neither first nor second may be used after this call.
    AfxTermExtensionModule(ext);  // deletes both
    EXPECT_FALSE(ext.bInitialized);
    EXPECT_EQ(cvmfc::FindDialogTemplate(202), nullptr);
}

// An error names the line it was met on. For a block without END this differs by kind: DIALOG
// reports the last line of the script, 4, although it opens on 3, while DATA reports its opening
// line, 1.
TEST(ResourceScript, MalformedScriptsNameTheLine) {
    struct Case { const char* script; int line; const char* words; };
    const Case cases[] = {
        {"STRING 1 \"a\"\nSTRNG 2 \"b\"", 2, "unknown statement \"STRNG\""},
        {"DIALOG 5 0 0 10 10\n  BUTON 1 \"OK\" 0 0 1 1\nEND", 2, "unknown control kind \"BUTON\""},
        {"DIALOG 5 0 0 10 10\n  EDIT 7 \"\" 0 0 1 1\n  EDIT 7 \"\" 0 0 1 1\nEND", 3, "control 7 appears twice"},
        {"\n\nDIALOG 5 0 0 10 10\n  EDIT 7 \"\" 0 0 1 1", 4, "DIALOG has no END"},
        {"DIALOG 5 0 0 10 ten\nEND", 1, "expected a number, found \"ten\""},
        {"STRING 1 \"open", 1, "closing quote"},
        {"STRING 1 \"a\"\nSTRING 1 \"b\"", 2, "string 1 is defined twice"},
        {"DIALOG 5 0 0 10 10\n  EDIT 7 \"\" 0 0 1 1\n  ITEMS 7 \"a\"\nEND", 3, "not a combo or list box"},
        {"DIALOG 5 0 0 10 10\n  CUSTOM 9 \"\" 0 0 1 1\nEND", 2, "needs CLASS"},
        {"DATA VIEW 1 HEX\n0g\nEND", 2, "not a hexadecimal digit"},
        {"DATA VIEW 1\nabc", 1, "DATA has no END"},
        {"MENU 3\n  ITEM \"x\" 1\nEND", 2, "expected a word, found the text \"x\""},
    };
    for (const Case& c : cases) {
        try {
            cvmfc::ParseResourceScript(CString(c.script).str());
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const cvmfc::ResourceScriptError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
            // Searching backwards from position 0 can match only at the start, so this is a test
            // of the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("resource script line " + std::to_string(c.line) + ":", 0), 0u);
        }
    }
    int anchor = 0;
    std::wstring error;
    // Registration reports a bad script through its result and the error text instead of throwing,
    // and leaves nothing registered under the handle.
    EXPECT_FALSE(cvmfc::RegisterResources(Handle(anchor), "STRING x", &error));
    EXPECT_EQ(cvmfc::ResourcesOf(Handle(anchor)), nullptr);
    EXPECT_NE(error.find(L"line 1"), std::wstring::npos);
}

}  // namespace
