#pragma once

// The guarded command entry. A guarded command is one undo step of the working drawing and runs
// under the crash guard: a C++ exception that leaves it is reported, the whole command is taken
// back, and then a recovery copy of the drawing is saved (CGUtilDb::SaveCurDb); no exception
// reaches the host.

#include <functional>

// Runs body as one guarded command.
void RunGuardedCommand(const std::function<void()>& body);

// 1 when the component manager has a current component; otherwise tells the user "请先添加构件"
// in a message box and answers 0.
int CheckCurComponent();

// The one line a command answers when its work is not in this build.
inline constexpr const wchar_t* kNotAvailableLine = L"\n该命令在此版本中尚不可用。";
void SayNotAvailable();
