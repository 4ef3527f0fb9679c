#pragma once

// The editor's input: lines from a script or from a person at the terminal. Every prompt goes to
// the command-line log. One input per line, blanks at both ends dropped; lines starting with ';'
// are comments; "dialog <id> ..." and "msgbox <answer>" lines are kept for dialogs and message
// boxes (or handed at once to a shown modeless dialog) and never answer a prompt.

#include <cstdio>
#include <istream>
#include <string>
#include <vector>

#include "corvane_export.h"

namespace cvhost {

class CV_EXPORT ScriptInputReader {
public:
    static ScriptInputReader& Instance();

    // Input from the given lines (a test's or a script file's); line numbers count from 1.
    void UseLines(const std::vector<std::wstring>& lines, const std::wstring& sourceName = L"script");
    // Input from a UTF-8 script file; false when it cannot be read.
    bool UseScriptFile(const std::string& path);
    // Input typed at a terminal, read from the stream.
    void UseTerminal(std::istream& in);
    bool FromTerminal() const { return m_terminal != nullptr; }

    // Writes the prompt to the log and reads the next answer line; false at the end of the input
    // (which is then remembered, see EndReached). In a script the answer is echoed to the log.
    bool ReadAnswer(const std::wstring& prompt, std::wstring& answer);
    // Line number of the last line read (0 before any, or at a terminal).
    int LastLineNumber() const { return m_lineNumber; }
    const std::wstring& SourceName() const { return m_sourceName; }

    // True once a read found no more input; cleared by the Use... calls and ClearEndReached.
    bool EndReached() const { return m_endReached; }
    void ClearEndReached() { m_endReached = false; }

private:
    bool NextRawLine(std::wstring& line);
    bool TakeKeptLine(const std::wstring& line);  // true for dialog and message-box lines

    std::vector<std::wstring> m_lines;
    size_t m_next = 0;
    std::istream* m_terminal = nullptr;
    int m_lineNumber = 0;
    std::wstring m_sourceName = L"script";
    bool m_endReached = false;
};

// The command-line log every prompt, echo and message goes to.
CV_EXPORT void WriteToLog(const std::wstring& text);

}  // namespace cvhost
