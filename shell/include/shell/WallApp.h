#pragma once

// The wall module's boundary with the host: what its library entry does on attach and detach,
// what its application entry does with the host's messages, and the start-up and shut-down
// sequences that register and withdraw everything the module offers.

#include "host/AcEdCommandStack.h"
#include "host/AcrxSysRegistry.h"
#include "mfc/WinTypes.h"

// The command group of every command of the module.
inline constexpr const wchar_t* kWallCommandGroup = L"XRBCORVANE";

// The instance handle the library entry was attached with; null before.
HINSTANCE WallModuleHandle();

// Library entry, attach: keeps the handle, registers the module's resources under it, attaches
// the extension module (at most once) and readies the host's dialog library.
void AttachWallModule(HINSTANCE instance);
// Library entry, detach: inside a resource scope of the module, takes the extension module off
// the resource chain and drops the module's resources.
void DetachWallModule(HINSTANCE instance);

// Application entry: the initialisation message unlocks the application, registers it as aware
// of several documents and starts the module up; the unload message shuts it down; other
// messages are ignored. Answers kRetOK for every message.
AcRx::AppRetCode WallEntryPoint(AcRx::AppMsgCode message, void* appPacket);

// Registers, in this order: the commands of the command table, the operation objects, the
// generic commands, the transport objects, the arrow preview class and the window classes.
// A window class the system refuses throws the class library's resource exception, and the
// remaining steps do not run.
void InitApplication();
// Inside a resource scope of the module: removes the command group, withdraws the operation
// objects and the window classes start-up registered, and deletes the holder of the modeless
// dialogs.
void UnloadApplication();

// Adds one command to the host's command stack. With resourceId -1 the local name is the one
// given; otherwise it is the string of that id in the module's string table (at most 63
// characters). The command stack's answer is not examined.
void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                AcRxFunctionPtr function, int resourceId);
