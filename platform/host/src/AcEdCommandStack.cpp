// The command stack.
#include "host/AcEdCommandStack.h"

#include <algorithm>
#include <cwctype>

ACRX_DEFINE_ABSTRACT_MEMBERS(AcEdCommandStack, AcRxObject);

namespace {

bool SameName(const std::wstring& a, const ACHAR* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return i == a.size() && !b[i];
}

bool Empty(const ACHAR* text) { return !text || !*text; }

}  // namespace

AcEdCommand::AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName, AcTypes::Int32 flags,
                         AcRxFunctionPtr function, AcEdUIContext* context, int functionCode,
                         HINSTANCE resourceHandle)
    : m_group(std::move(group)), m_globalName(std::move(globalName)), m_localName(std::move(localName)),
      m_flags(flags), m_function(function), m_context(context), m_functionCode(functionCode),
      m_resourceHandle(resourceHandle) {}

AcDb::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* groupName, const ACHAR* globalName,
                                               const ACHAR* localName, AcTypes::Int32 flags,
                                               AcRxFunctionPtr function, AcEdUIContext* context,
                                               int functionCode, HINSTANCE resourceHandle,
                                               AcEdCommand** commandOut) {
    if (Empty(groupName) || Empty(globalName) || !function) return AcDb::eInvalidInput;
    const ACHAR* local = Empty(localName) ? globalName : localName;
    if (lookupGlobalCmd(globalName) || lookupLocalCmd(local)) return AcDb::eDuplicateKey;
    m_commands.push_back(std::make_unique<AcEdCommand>(groupName, globalName, local, flags, function, context,
                                                       functionCode, resourceHandle));
    if (commandOut) *commandOut = m_commands.back().get();
    return AcDb::eOk;
}

AcDb::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* groupName, const ACHAR* globalName) {
    if (Empty(groupName) || Empty(globalName)) return AcDb::eInvalidInput;
    const auto found = std::find_if(m_commands.begin(), m_commands.end(), [&](const auto& cmd) {
        return SameName(cmd->groupName(), groupName) && SameName(cmd->globalName(), globalName);
    });
    if (found == m_commands.end()) return AcDb::eKeyNotFound;
    m_commands.erase(found);
    return AcDb::eOk;
}

AcDb::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
    if (Empty(groupName)) return AcDb::eInvalidInput;
    const size_t removed = std::erase_if(m_commands, [&](const auto& cmd) { return SameName(cmd->groupName(), groupName); });
    return removed ? AcDb::eOk : AcDb::eKeyNotFound;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* name) const {
    if (Empty(name)) return nullptr;
    for (const auto& cmd : m_commands)
        if (SameName(cmd->globalName(), name)) return cmd.get();
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* name) const {
    if (Empty(name)) return nullptr;
    for (const auto& cmd : m_commands)
        if (SameName(cmd->localName(), name)) return cmd.get();
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* name) const {
    AcEdCommand* cmd = lookupGlobalCmd(name);
    return cmd ? cmd : lookupLocalCmd(name);
}

std::vector<const AcEdCommand*> AcEdCommandStack::commands() const {
    std::vector<const AcEdCommand*> all;
    for (const auto& cmd : m_commands) all.push_back(cmd.get());
    return all;
}

int AcEdCommandStack::removeCommandsIf(const std::function<bool(const AcEdCommand&)>& test) {
    return static_cast<int>(std::erase_if(m_commands, [&](const auto& cmd) { return test(*cmd); }));
}

AcEdCommandStack* acedCommandStack() {
    static AcEdCommandStack stack;
    return &stack;
}
