#pragma once

// The command stack: commands by group, global and local name. Names are looked up without
// regard to case; a global name already on the stack is refused. The transparent flag is kept
// but not honoured inside a pending prompt: commands start only at the command prompt.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane_export.h"
#include "host/AcRxObject.h"
#include "mfc/WinTypes.h"

using AcRxFunctionPtr = void (*)();
class AcEdUIContext;

enum {
    ACRX_CMD_MODAL = 0x0,
    ACRX_CMD_TRANSPARENT = 0x1,
    ACRX_CMD_USEPICKSET = 0x2,
    ACRX_CMD_REDRAW = 0x4
};

class CV_EXPORT AcEdCommand {
public:
    AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName, AcTypes::Int32 flags,
                AcRxFunctionPtr function, AcEdUIContext* context, int functionCode, HINSTANCE resourceHandle);
    const ACHAR* groupName() const { return m_group.c_str(); }
    const ACHAR* globalName() const { return m_globalName.c_str(); }
    const ACHAR* localName() const { return m_localName.c_str(); }
    AcTypes::Int32 commandFlags() const { return m_flags; }
    AcRxFunctionPtr functionAddr() const { return m_function; }
    AcEdUIContext* UIContext() const { return m_context; }
    int functionCode() const { return m_functionCode; }
    HINSTANCE resourceHandle() const { return m_resourceHandle; }

private:
    std::wstring m_group, m_globalName, m_localName;
    AcTypes::Int32 m_flags;
    AcRxFunctionPtr m_function;
    AcEdUIContext* m_context;
    int m_functionCode;
    HINSTANCE m_resourceHandle;
};

class CV_EXPORT AcEdCommandStack : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdCommandStack);

    // eDuplicateKey when the global or the local name is taken, eInvalidInput for an empty name or group or
    // a null function.
    AcDb::ErrorStatus addCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* localName,
                                 AcTypes::Int32 flags, AcRxFunctionPtr function, AcEdUIContext* context = nullptr,
                                 int functionCode = -1, HINSTANCE resourceHandle = nullptr,
                                 AcEdCommand** commandOut = nullptr);
    AcDb::ErrorStatus removeCmd(const ACHAR* groupName, const ACHAR* globalName);  // eKeyNotFound
    AcDb::ErrorStatus removeGroup(const ACHAR* groupName);                         // eKeyNotFound

    AcEdCommand* lookupGlobalCmd(const ACHAR* name) const;
    AcEdCommand* lookupLocalCmd(const ACHAR* name) const;
    // By global name, else by local name.
    AcEdCommand* lookupCmd(const ACHAR* name) const;

    // Every command in the order of registration.
    std::vector<const AcEdCommand*> commands() const;
    // Drops the commands the test picks (those of a module going away); answers how many.
    int removeCommandsIf(const std::function<bool(const AcEdCommand&)>& test);

private:
    std::vector<std::unique_ptr<AcEdCommand>> m_commands;
};

// The host's command stack, also the system registry entry "ACAD_REGISTERED_COMMANDS".
CV_EXPORT AcEdCommandStack* acedCommandStack();
#define acedRegCmds (acedCommandStack())
