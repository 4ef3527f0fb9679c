// Prompts, echoes and the editor's messages go to the command line.
#include "host/CommandLine.h"
#include "host/ScriptInputReader.h"

namespace cvhost {

void WriteToLog(const std::wstring& text) { PrintToCommandLine(text); }

}  // namespace cvhost
