// Reads the editor's input lines from a script or a terminal.
#include "host/ScriptInputReader.h"

#include <cwctype>
#include <fstream>
#include <iostream>

#include "host/ScriptInput.h"
#include "mfc/Utf8.h"

namespace cvhost {
namespace {

std::wstring Trim(const std::wstring& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::iswspace(text[begin])) ++begin;
    while (end > begin && std::iswspace(text[end - 1])) --end;
    // Text of nothing but blanks gives an empty string, as both ends then meet.
    return text.substr(begin, end - begin);
}

// Splits "word rest" at the first blank; rest is trimmed.
void SplitFirstWord(const std::wstring& line, std::wstring& word, std::wstring& rest) {
    size_t blank = 0;
    while (blank < line.size() && !std::iswspace(line[blank])) ++blank;
    // "dialog 12 ok" gives "dialog" and "12 ok". A line without a blank is all word and leaves
    // rest empty.
    word = line.substr(0, blank);
    rest = Trim(line.substr(blank));
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    // Both texts must end together, so "msg" does not equal "msgbox".
    return i == a.size() && !b[i];
}

}  // namespace

ScriptInputReader& ScriptInputReader::Instance() {
    static ScriptInputReader reader;
    return reader;
}

void ScriptInputReader::UseLines(const std::vector<std::wstring>& lines, const std::wstring& sourceName) {
    m_lines = lines;
    m_next = 0;
    m_terminal = nullptr;
    m_lineNumber = 0;
    m_sourceName = sourceName;
    m_endReached = false;
}

bool ScriptInputReader::UseScriptFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::vector<std::wstring> lines;
    std::string bytes;
    while (std::getline(file, bytes)) {
        // The file is read as binary and split at line feeds, so the carriage return of a CR LF
        // ending is dropped here.
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        lines.push_back(cvFromUtf8(bytes));
    }
    // A byte order mark left in place would become part of the first answer.
    if (!lines.empty() && lines.front().starts_with(L"\xFEFF")) lines.front().erase(0, 1);
    UseLines(lines, cvFromUtf8(path));
    return true;
}

void ScriptInputReader::UseTerminal(std::istream& in) {
    // UseLines clears m_terminal, so it has to run before the stream is set. The stream is held by
    // pointer and must outlive the reading.
    UseLines({}, L"terminal");
    m_terminal = &in;
}

bool ScriptInputReader::NextRawLine(std::wstring& line) {
    if (m_terminal) {
        std::string bytes;
        if (!std::getline(*m_terminal, bytes)) return false;
        line = cvFromUtf8(bytes);
        return true;
    }
    if (m_next >= m_lines.size()) return false;
    line = m_lines[m_next++];
    // After the increment m_next equals the line's number counted from 1.
    m_lineNumber = static_cast<int>(m_next);
    return true;
}

// True means the line is used up and must not serve as an answer, even when its dialog id is bad.
bool ScriptInputReader::TakeKeptLine(const std::wstring& line) {
    std::wstring word, rest;
    SplitFirstWord(line, word, rest);
    if (EqualsNoCase(word, L"msgbox")) {
        KeepMessageBoxAnswer(rest);
        return true;
    }
    if (!EqualsNoCase(word, L"dialog")) return false;
    std::wstring idText, controls;
    SplitFirstWord(rest, idText, controls);
    size_t used = 0;
    int id = 0;
    try {
        id = std::stoi(idText, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole word must be a number: for "12x" stoi gives 12 but uses 2 of 3 characters, so the
    // line is dropped.
    if (used == 0 || used != idText.size()) {
        WriteToLog(L"\nIgnored dialog line without a dialog id: " + line);
        return true;
    }
    // A modeless dialog's handler gets the line first; it is kept when there is no handler or the
    // handler declines it.
    if (!DispatchToModeless(id, controls)) KeepDialogLine(id, controls);
    return true;
}

bool ScriptInputReader::ReadAnswer(const std::wstring& prompt, std::wstring& answer) {
    WriteToLog(prompt);
    std::wstring line;
    while (NextRawLine(line)) {
        line = Trim(line);
        // Comment, dialog and message-box lines are passed over, but a blank line goes on as an
        // empty answer, which is how a script presses Enter.
        if (line.starts_with(L";") || TakeKeptLine(line)) continue;
        if (!m_terminal) WriteToLog(line);
        answer = line;
        return true;
    }
    m_endReached = true;
    return false;
}

}  // namespace cvhost
