/*
 * Turns the text of a resource script into a ResourceSet. The script is cut into lines first;
 * NextStatement then tokenizes one line at a time into m_tokens, and the statement methods read
 * those tokens by position. DIALOG, MENU and POPUP pull further lines until their END, while DATA
 * reads the raw lines itself. A fault throws with the current line number, so the caller gets a
 * complete set or none.
 */
#include <algorithm>
#include <cwctype>

#include "mfc/Resources.h"
#include "mfc/Utf8.h"

namespace cvmfc {

ResourceScriptError::ResourceScriptError(int line, const std::string& what)
    : std::runtime_error("resource script line " + std::to_string(line) + ": " + what), m_line(line) {}

namespace {

// The quoted flag keeps texts and words apart: "END" in quotes is a text and does not close a
// block.
struct Token {
    std::wstring text;
    bool quoted = false;
};

// Compared exactly, so kinds must be written in capitals.
const std::set<std::wstring> kControlKinds = {L"PUSHBUTTON", L"DEFPUSHBUTTON", L"CHECKBOX",
                                              L"RADIOBUTTON", L"EDIT", L"STATIC", L"GROUPBOX",
                                              L"COMBOBOX", L"LISTBOX", L"SPIN", L"CUSTOM"};

std::string Quote(const std::wstring& text) {
    std::string quoted(1, '"');
    quoted += cvToUtf8(text);
    quoted += '"';
    return quoted;
}

// Good for one Run, which moves the finished set out and leaves the lines consumed.
class Parser {
public:
    explicit Parser(std::wstring_view script) {
        size_t start = 0;
        // The test includes start == size, so a script ending in a newline gets an empty last line
        // and an empty script one empty line. At the end of the script, end + 1 passes the size
        // and stops the loop.
        while (start <= script.size()) {
            size_t end = script.find(L'\n', start);
            if (end == std::wstring_view::npos) end = script.size();
            std::wstring line(script.substr(start, end - start));
            // Accepts scripts with CR LF line ends; without this the CR would end up in text DATA.
            if (!line.empty() && line.back() == L'\r') line.pop_back();
            m_lines.push_back(std::move(line));
            start = end + 1;
        }
    }

    ResourceSet Run() {
        while (NextStatement()) {
            const std::wstring& word = Word(0);
            if (word == L"STRING") String();
            else if (word == L"DIALOG") Dialog();
            else if (word == L"MENU") Menu();
            else if (word == L"DATA") Data();
            else if (word == L"CURSOR") Cursor();
            else Fail("unknown statement " + Quote(word));
        }
        return std::move(m_set);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw ResourceScriptError(m_lineNo, what); }

    // Moves to the next line that holds tokens; false at the end of the script.
    bool NextStatement() {
        while (m_next < m_lines.size()) {
            m_lineNo = static_cast<int>(++m_next);
            Tokenize(m_lines[m_next - 1]);
            if (!m_tokens.empty()) return true;
        }
        return false;
    }

    // Returns false on END, which ends the caller's loop. Running out of lines is a fault here,
    // whereas in Run it is the normal end. A line that starts with a quoted text faults in Word.
    bool NextInBlock(const char* block) {
        if (!NextStatement()) Fail(std::string(block) + " has no END");
        return Word(0) != L"END";
    }

    // Words end at white space alone, so a quote or a comment sign in the middle of a word belongs
    // to it: a//b is one token, but a //b is the word a and a comment.
    void Tokenize(const std::wstring& line) {
        m_tokens.clear();
        size_t i = 0;
        while (i < line.size()) {
            if (std::iswspace(static_cast<wint_t>(line[i]))) { ++i; continue; }
            if (line[i] == L';' || (line[i] == L'/' && i + 1 < line.size() && line[i + 1] == L'/'))
                return;
            Token token;
            if (line[i] == L'"') {
                token.quoted = true;
                for (++i;; ++i) {
                    if (i >= line.size()) Fail("text without its closing quote");
                    if (line[i] == L'"') { ++i; break; }
                    if (line[i] == L'\\' && i + 1 < line.size()) {
                        const wchar_t e = line[++i];
                        // \n and \t become newline and tab; any other escaped character stands for
                        // itself, which covers \" and \\.
                        token.text += e == L'n' ? L'\n' : e == L't' ? L'\t' : e;
                    } else {
                        token.text += line[i];
                    }
                }
            } else {
                while (i < line.size() && !std::iswspace(static_cast<wint_t>(line[i]))) token.text += line[i++];
            }
            m_tokens.push_back(std::move(token));
        }
    }

    size_t Count() const { return m_tokens.size(); }

    // Need and NoMore bracket a statement's token count: the first gives a message with the
    // expected form, the second rejects leftovers that would otherwise be ignored silently.
    void Need(size_t count, const char* form) const {
        if (Count() < count) Fail(std::string("too few values; expected ") + form);
    }

    // Returns a reference into m_tokens, valid until the next line is tokenized.
    const std::wstring& Word(size_t i) const {
        if (i >= Count()) Fail("a value is missing");
        if (m_tokens[i].quoted) Fail("expected a word, found the text " + Quote(m_tokens[i].text));
        return m_tokens[i].text;
    }

    const std::wstring& Text(size_t i) const {
        if (i >= Count()) Fail("a text is missing");
        if (!m_tokens[i].quoted) Fail("expected a quoted text, found " + Quote(m_tokens[i].text));
        return m_tokens[i].text;
    }

    int Number(size_t i) const {
        const std::wstring& t = Word(i);
        size_t used = 0;
        long long v = 0;
        try {
            // Base 0 lets the prefix choose the base: 0x10 is 16, 010 is 8 and 10 is 10. Parsing
            // as long long lets the range test below see values that do not fit an int, so
            // 0xFFFFFFFF is refused rather than wrapped to -1.
            v = std::stoll(t, &used, 0);
        } catch (const std::exception&) {
            used = 0;
        }
        // A word has at least one character, so the 0 set after an exception fails this test as
        // well.
        if (used != t.size() || v < INT32_MIN || v > INT32_MAX) Fail("expected a number, found " + Quote(t));
        return static_cast<int>(v);
    }

    void NoMore(size_t count) const {
        if (Count() > count) Fail("unexpected " + Quote(m_tokens[count].text));
    }

    void String() {
        Need(3, "STRING <id> \"text\"");
        NoMore(3);
        const int id = Number(1);
        if (id < 0) Fail("a string id cannot be negative");
        // emplace keeps an existing entry and reports false, so one call both stores and detects
        // the duplicate.
        if (!m_set.strings.emplace(static_cast<UINT>(id), Text(2)).second)
            Fail("string " + std::to_string(id) + " is defined twice");
    }

    void Dialog() {
        Need(6, "DIALOG <id> <x> <y> <width> <height>");
        NoMore(6);
        DialogTemplate dlg;
        dlg.id = Number(1);
        dlg.x = Number(2), dlg.y = Number(3), dlg.cx = Number(4), dlg.cy = Number(5);
        // Checked before the block is read, so the fault names the line of the DIALOG statement
        // itself.
        if (m_set.dialogs.count(dlg.id)) Fail("dialog " + std::to_string(dlg.id) + " is defined twice");
        while (NextInBlock("DIALOG")) {
            const std::wstring& word = Word(0);
            if (word == L"CAPTION") {
                Need(2, "CAPTION \"text\"");
                NoMore(2);
                dlg.caption = Text(1);
            } else if (word == L"FONT") {
                Need(3, "FONT <size> \"face\"");
                NoMore(3);
                dlg.fontSize = Number(1);
                dlg.fontFace = Text(2);
            } else if (word == L"STYLE") {
                // Styles from several STYLE lines add up, and a repeated one counts once.
                for (size_t i = 1; i < Count(); ++i) dlg.styles.insert(Word(i));
            } else if (word == L"ITEMS") {
                Items(dlg);
            } else if (kControlKinds.count(word)) {
                // Gets the dialog as built so far, against which it checks the new id.
                dlg.controls.push_back(Control(dlg));
            } else {
                Fail("unknown control kind " + Quote(word));
            }
        }
        m_set.dialogs.emplace(dlg.id, std::move(dlg));
    }

    ControlTemplate Control(const DialogTemplate& dlg) {
        Need(7, "<kind> <id> \"text\" <x> <y> <width> <height> [styles]");
        ControlTemplate c;
        c.kind = Word(0);
        c.id = Number(1);
        c.text = Text(2);
        c.x = Number(3), c.y = Number(4), c.cx = Number(5), c.cy = Number(6);
        for (size_t i = 7; i < Count(); ++i) {
            // CLASS takes the token after it, which must be quoted, and ++i steps past it. In
            // CUSTOM 5 "" 0 0 10 10 CLASS "Grid" BORDER the class is Grid and BORDER is the one
            // style.
            if (Word(i) == L"CLASS") c.windowClass = Text(++i);
            else c.styles.insert(Word(i));
        }
        if (c.kind == L"CUSTOM" && c.windowClass.empty()) Fail("a CUSTOM control needs CLASS \"name\"");
        // The id -1 may repeat, for controls that nobody needs to look up.
        if (c.id != -1 && dlg.Control(c.id)) Fail("control " + std::to_string(c.id) + " appears twice");
        return c;
    }

    void Items(DialogTemplate& dlg) {
        Need(2, "ITEMS <control id> \"text\" ...");
        const int id = Number(1);
        // Searches the controls read so far, so ITEMS has to follow its control's line.
        auto it = std::find_if(dlg.controls.begin(), dlg.controls.end(),
                               [&](const ControlTemplate& c) { return c.id == id; });
        if (it == dlg.controls.end()) Fail("ITEMS for control " + std::to_string(id) + ", which is not defined above");
        if (it->kind != L"COMBOBOX" && it->kind != L"LISTBOX")
            Fail("ITEMS for control " + std::to_string(id) + ", which is not a combo or list box");
        // Appends, so a long list can be spread over several ITEMS lines.
        for (size_t i = 2; i < Count(); ++i) it->items.push_back(Text(i));
    }

    void Menu() {
        Need(2, "MENU <id>");
        NoMore(2);
        MenuTemplate menu;
        menu.id = Number(1);
        if (m_set.menus.count(menu.id)) Fail("menu " + std::to_string(menu.id) + " is defined twice");
        // The block name is just for the message about a missing END.
        MenuItems(menu.items, "MENU");
        m_set.menus.emplace(menu.id, std::move(menu));
    }

    // Each POPUP calls this again for its own entries, so an END closes the innermost open block
    // and the outer loop goes on with the next line.
    void MenuItems(std::vector<MenuItem>& items, const char* block) {
        while (NextInBlock(block)) {
            MenuItem item;
            // Refers into m_tokens, which the nested call for a POPUP overwrites; it must not be
            // read after that call.
            const std::wstring& word = Word(0);
            if (word == L"ITEM") {
                Need(3, "ITEM <id> \"text\"");
                NoMore(3);
                item.id = Number(1);
                item.text = Text(2);
            } else if (word == L"SEPARATOR") {
                NoMore(1);
                item.separator = true;
            } else if (word == L"POPUP") {
                Need(2, "POPUP \"text\"");
                NoMore(2);
                item.popup = true;
                item.text = Text(1);
                MenuItems(item.items, "POPUP");
            } else {
                Fail("unknown menu entry " + Quote(word));
            }
            items.push_back(std::move(item));
        }
    }

    // Reads its lines straight from m_lines, past the tokenizer, so blank lines, quotes and
    // comment signs in the block are data. As text, each line gets a newline, the last one too:
    // the lines ab and c give "ab\nc\n".
    void Data() {
        Need(3, "DATA <type> <id> [HEX]");
        const std::wstring type = Word(1);
        const int id = Number(2);
        const bool hex = Count() > 3 && Word(3) == L"HEX";
        // A third value other than HEX is refused here as unexpected.
        NoMore(hex ? 4 : 3);
        if (m_set.data.count({type, id})) Fail("data " + cvToUtf8(type) + " " + std::to_string(id) + " is defined twice");
        const int first = m_lineNo;
        std::string bytes;
        for (;;) {
            if (m_next >= m_lines.size()) {
                // Goes back to the DATA line, since the end of the script would say little about
                // which block is open.
                m_lineNo = first;
                Fail("DATA has no END");
            }
            m_lineNo = static_cast<int>(++m_next);
            const std::wstring& line = m_lines[m_next - 1];
            std::wstring trimmed = line;
            // Lets END be indented and hex digits be spaced, so "4A 6F" is read as 4A6F. Text data
            // is taken from the untouched line instead.
            std::erase_if(trimmed, [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)); });
            if (trimmed == L"END") break;
            if (hex) AppendHex(trimmed, bytes);
            else bytes += cvToUtf8(line) + "\n";
        }
        m_set.data.emplace(std::make_pair(type, id), std::move(bytes));
    }

    // Works on one line at a time, so a pair of digits cannot be split across two lines. Upper and
    // lower case both count: "4a" is 4 * 16 + 10 = 74, the byte of the letter J.
    void AppendHex(const std::wstring& digits, std::string& bytes) const {
        if (digits.size() % 2) Fail("hexadecimal data needs pairs of digits");
        for (size_t i = 0; i < digits.size(); i += 2) {
            const auto value = [&](wchar_t c) {
                if (c >= L'0' && c <= L'9') return c - L'0';
                if (c >= L'a' && c <= L'f') return c - L'a' + 10;
                if (c >= L'A' && c <= L'F') return c - L'A' + 10;
                Fail("not a hexadecimal digit: " + Quote(std::wstring(1, c)));
            };
            bytes += static_cast<char>(value(digits[i]) * 16 + value(digits[i + 1]));
        }
    }

    // The shape is stored as written and not checked here.
    void Cursor() {
        Need(3, "CURSOR <id> <shape>");
        NoMore(3);
        const int id = Number(1);
        if (!m_set.cursors.emplace(id, CursorTemplate{id, Word(2)}).second)
            Fail("cursor " + std::to_string(id) + " is defined twice");
    }

    std::vector<std::wstring> m_lines;
    // Index of the next unread line, shared by NextStatement and Data, so a block ends with the
    // reader just after its END.
    size_t m_next = 0;
    int m_lineNo = 0;
    // Tokens of the current line alone; each call of Tokenize replaces them.
    std::vector<Token> m_tokens;
    ResourceSet m_set;
};

}  // namespace

ResourceSet ParseResourceScript(std::wstring_view script) { return Parser(script).Run(); }

// Gives the first control with the id, or null. The pointer lasts until the controls vector is
// changed.
const ControlTemplate* DialogTemplate::Control(int controlId) const {
    for (const ControlTemplate& c : controls)
        if (c.id == controlId) return &c;
    return nullptr;
}

}  // namespace cvmfc
