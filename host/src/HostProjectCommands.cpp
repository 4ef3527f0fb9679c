// PROJECT, COMPONENT and FLOOR: the project's floors and components, the current ones.
#include <cwctype>
#include <optional>
#include <vector>

#include "base/qdcommonStr.h"
#include "cvh/HostCommands.h"
#include "cvh/HostProject.h"
#include "host/AcEdCommandStack.h"
#include "host/CommandLine.h"
#include "host/aced.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/CProjectListing.h"
#include "projectdb/ProjectDb.h"

namespace cvh {
namespace {

CNQComponentManager& Manager() { return *CNQComponentManager::Instance(); }

// Each command calls this first, before it touches the manager or the listing.
bool ProjectOrSay() {
    if (CProjectDb::IsOpen()) return true;
    acutPrintf(L"\nNo project is open.");
    return false;
}

// Nine digits at most keep the value within 999999999, which fits an int, so stoi cannot go out of
// range. "-5", "12a" and a ten-digit number give no id and can only match as names.
std::optional<int> AsId(const std::wstring& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (wchar_t c : text)
        if (!std::iswdigit(c)) return std::nullopt;
    return std::stoi(text);
}

// The answer to a name-or-id prompt, trimmed; false for Enter or a cancel.
bool AskNameOrId(const std::wstring& prompt, std::wstring& answer) {
    ACHAR text[512];
    // The first argument 1 lets the answer contain spaces, so only Enter ends it and names of
    // several words can be typed.
    if (acedGetString(1, prompt.c_str(), text) != RTNORM) return false;
    answer = text;
    const size_t first = answer.find_first_not_of(L" \t");
    // An answer of blanks alone counts as Enter and keeps the current choice.
    if (first == std::wstring::npos) return false;
    // For "  B 1 " the first non-blank is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are
    // kept: "B 1".
    answer = answer.substr(first, answer.find_last_not_of(L" \t") - first + 1);
    return true;
}

// The separator goes in front of every id but the first: 3 and 7 give "3, 7", and an empty list
// gives an empty text.
std::wstring Ids(const std::vector<int>& ids) {
    std::wstring text;
    for (int id : ids) text += (text.empty() ? L"" : L", ") + std::to_wstring(id);
    return text;
}

// A component by id, else by name; a name several components share is taken when exactly one
// of them lies on the current floor. -1 with the reason said otherwise.
int FindComponent(const std::wstring& text) {
    const std::vector<ProjectComponentEntry> all = CProjectListing::Components();
    // A number matching no id falls through to the names, so a component named "200" is still
    // found as long as no component has the id 200.
    if (const auto id = AsId(text))
        for (const ProjectComponentEntry& c : all)
            if (c.id == *id) return c.id;
    std::vector<int> named, onFloor;
    for (const ProjectComponentEntry& c : all) {
        if (c.name.str() != text) continue;
        named.push_back(c.id);
        if (c.floor == Manager().GetCurFloorID()) onFloor.push_back(c.id);
    }
    // A name used once is taken whatever floor it lies on; the floor matters only for shared
    // names. With ids 4, 8 and 9 sharing a name and only 8 on the current floor, 8 is taken; with
    // 8 and 9 both there, all three ids are listed.
    if (named.size() == 1) return named.front();
    if (onFloor.size() == 1) return onFloor.front();
    if (named.empty())
        acutPrintf(L"\nNo component \"%s\" in the project.", text);
    else
        acutPrintf(L"\nSeveral components are named \"%s\" (ids %s); give the id.", text, Ids(named));
    return -1;
}

// Works in the same order as FindComponent, id first and then exact name, but has no tie-break: a
// name shared by two floors always needs the id.
int FindFloor(const std::wstring& text) {
    const std::vector<ProjectFloorEntry> floors = CProjectListing::Floors();
    if (const auto id = AsId(text))
        for (const ProjectFloorEntry& f : floors)
            if (f.id == *id) return f.id;
    std::vector<int> named;
    for (const ProjectFloorEntry& f : floors)
        if (f.name.str() == text) named.push_back(f.id);
    if (named.size() == 1) return named.front();
    if (named.empty())
        acutPrintf(L"\nNo floor \"%s\" in the project.", text);
    else
        acutPrintf(L"\nSeveral floors are named \"%s\" (ids %s); give the id.", text, Ids(named));
    return -1;
}

// An id the manager has no name for gives "none", which is also what the prompt shows when no
// component is current. The type is asked for only once the name was found.
std::wstring ComponentText(int id) {
    CString name;
    if (!Manager().GetComName(id, name)) return L"none";
    return name.str() + L" (id " + std::to_wstring(id) + L", type " + std::to_wstring(Manager().GetComType(id)) + L")";
}

// Searches the listing afresh on each call, so the text shows the floor as the project holds it
// now, or "none" when the id is not listed.
std::wstring FloorText(int id) {
    for (const ProjectFloorEntry& f : CProjectListing::Floors())
        if (f.id == id) return f.name.str() + L" (id " + std::to_wstring(id) + L", base " + qdcommon::SimpleStr(f.base).str() + L")";
    return L"none";
}

void CmdProject() {
    if (!ProjectOrSay()) return;
    acutPrintf(L"\nProject %s", CProjectDb::GetProjectPath());
    acutPrintf(L"\nFloors (id, name, base, height; * current):");
    // The current id is compared line by line; when it matches no entry, no line carries the star.
    for (const ProjectFloorEntry& f : CProjectListing::Floors())
        acutPrintf(L"\n %c %d  %s  %s  %s", f.id == Manager().GetCurFloorID() ? L'*' : L' ', f.id, f.name,
                   qdcommon::SimpleStr(f.base), qdcommon::SimpleStr(f.height));
    acutPrintf(L"\nComponents (id, type, name, floor; * current):");
    for (const ProjectComponentEntry& c : CProjectListing::Components())
        acutPrintf(L"\n %c %d  %d  %s  %d", c.id == Manager().GetCurComID() ? L'*' : L' ', c.id, c.type, c.name, c.floor);
}

void CmdComponent() {
    if (!ProjectOrSay()) return;
    // Read before the change is tried, so it serves both as the prompt's default and as the
    // component named when the change is refused.
    const int current = Manager().GetCurComID();
    std::wstring answer;
    if (!AskNameOrId(L"\nComponent name or id <" + ComponentText(current) + L">: ", answer)) return;
    const int id = FindComponent(answer);
    // FindComponent has already printed the reason, so the command ends without a second message.
    if (id < 0) return;
    if (!Manager().SetCurComID(id)) {
        acutPrintf(L"\nThe project file refused the change; the current component stays %s.", ComponentText(current));
        return;
    }
    acutPrintf(L"\nCurrent component: %s.", ComponentText(id));
}

// Follows the same steps as CmdComponent. Changing the floor also changes which of several
// components sharing a name FindComponent picks afterwards.
void CmdFloor() {
    if (!ProjectOrSay()) return;
    const int current = Manager().GetCurFloorID();
    std::wstring answer;
    if (!AskNameOrId(L"\nFloor name or id <" + FloorText(current) + L">: ", answer)) return;
    const int id = FindFloor(answer);
    if (id < 0) return;
    if (!Manager().SetCurFloorID(id)) {
        acutPrintf(L"\nThe project file refused the change; the current floor stays %s.", FloorText(current));
        return;
    }
    acutPrintf(L"\nCurrent floor: %s.", FloorText(id));
}

}  // namespace

// Each command has the same global and local name, and all go into the host's own command group,
// which TIMING also uses.
void detail::RegisterProjectCommands() {
    acedRegCmds->addCommand(kHostCommandGroup, L"PROJECT", L"PROJECT", ACRX_CMD_MODAL, CmdProject);
    acedRegCmds->addCommand(kHostCommandGroup, L"COMPONENT", L"COMPONENT", ACRX_CMD_MODAL, CmdComponent);
    acedRegCmds->addCommand(kHostCommandGroup, L"FLOOR", L"FLOOR", ACRX_CMD_MODAL, CmdFloor);
}

}  // namespace cvh
