// Picking entities and selection sets.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "acedEditorState.h"
#include "acedSelectGeometry.h"
#include "host/ScriptInputReader.h"

namespace cvhost {
namespace {

// The tags keep the two kinds of name apart: a set name passed as an entity, or the reverse, is
// refused.
constexpr std::int64_t kEntityTag = 0x454E54;  // second word of an entity name
constexpr std::int64_t kSetTag = 0x53534554;   // second word of a selection-set name

struct Selections {
    std::map<std::int64_t, std::vector<AcDbObjectId>> sets;
    // Counts on even through ResetSelections, so the name of a dropped set does not come to mean a
    // newer one.
    std::int64_t nextSet = 1;
    std::vector<AcDbObjectId> previous;
    std::unordered_map<std::int64_t, AcDbObjectId> entityNames;  // every entity name handed out
    double aperture = 10.0;
};

Selections& State() {
    static Selections selections;
    return selections;
}

void NameOf(const AcDbObjectId& id, ads_name name) {
    name[0] = id.asOldId();
    name[1] = kEntityTag;
    // Each name is recorded as it is handed out, because acdbGetObjectId finds the id by this map
    // alone.
    State().entityNames[name[0]] = id;
}

// Null for a null name, a name of another kind, or a set already freed. The pointer is good until
// that set is erased.
std::vector<AcDbObjectId>* SetOf(const ads_name set) {
    if (!set || set[1] != kSetTag) return nullptr;
    const auto found = State().sets.find(set[0]);
    return found == State().sets.end() ? nullptr : &found->second;
}

int MakeSet(const std::vector<AcDbObjectId>& ids, ads_name set) {
    // An empty selection makes no set and leaves the previous selection as it was.
    if (ids.empty()) return RTNONE;
    set[0] = State().nextSet++;
    set[1] = kSetTag;
    State().sets[set[0]] = ids;
    State().previous = ids;
    return RTNORM;
}

std::vector<AcDbObjectId> Filtered(const std::vector<AcDbObjectId>& ids, const resbuf* filter) {
    std::vector<AcDbObjectId> kept;
    for (const AcDbObjectId& id : ids)
        if (PassesFilter(id, filter)) kept.push_back(id);
    return kept;
}

std::vector<AcDbObjectId> Previous() {
    std::vector<AcDbObjectId> alive;
    for (const AcDbObjectId& id : State().previous)
        if (id.isValid() && !id.isErased()) alive.push_back(id);
    return alive;
}

std::vector<AcDbObjectId> Last() {
    const std::vector<AcDbObjectId> all = SelectableEntities();
    return all.empty() ? all : std::vector<AcDbObjectId>{all.back()};
}

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// Reads a point line; RTNORM, or RTCAN when cancelled.
int ReadCorner(const wchar_t* prompt, AcGePoint3d& point) {
    for (;;) {
        std::wstring line;
        if (ReadInputLine(prompt, line) != RTNORM) return RTCAN;
        // An empty line is no point either, so Enter brings the prompt again; cancel is the one
        // way out without a point.
        if (ParsePoint(line, LastPoint(), point)) return RTNORM;
        Complain(L"\nPoint required.");
    }
}

// The user's selection: lines until Enter (or the first line that selects, when single).
int AskSelection(bool single, const resbuf* filter, std::vector<AcDbObjectId>& selected) {
    const wchar_t* prompt = single ? L"\nSelect object: " : L"\nSelect objects: ";
    for (;;) {
        std::wstring line;
        if (ReadInputLine(prompt, line) != RTNORM) return RTCAN;
        // Enter ends the selection even when nothing was picked; acedSSGet then gets an empty
        // list, which MakeSet reports as RTNONE.
        if (line.empty()) return RTNORM;
        const std::wstring word = Upper(line);
        std::vector<AcDbObjectId> found;
        AcGePoint3d point;
        if (word == L"W" || word == L"C") {
            AcGePoint3d first, other;
            if (ReadCorner(L"\nFirst corner: ", first) != RTNORM || ReadCorner(L"\nOther corner: ", other) != RTNORM)
                return RTCAN;
            found = SelectByWindow(first, other, word == L"C", SelectableEntities());
        } else if (word == L"ALL") {
            found = SelectableEntities();
        } else if (word == L"P") {
            found = Previous();
        } else if (word == L"L") {
            found = Last();
        } else if (ParsePoint(line, LastPoint(), point)) {
            // The filter comes before the pick, so a nearer entity that fails it does not hide a
            // farther one that passes.
            const AcDbObjectId picked = PickNearest(point, PickAperture(), Filtered(SelectableEntities(), filter));
            if (!picked.isNull()) found.push_back(picked);
        } else {
            Complain(L"\nInvalid selection: expects a point, W, C, ALL, P or L.");
            continue;
        }
        size_t added = 0;
        for (const AcDbObjectId& id : Filtered(found, filter)) {
            // An entity selected twice is stored once and not counted again, so repeating a line
            // reports 0 found.
            if (std::find(selected.begin(), selected.end(), id) != selected.end()) continue;
            selected.push_back(id);
            ++added;
        }
        WriteToLog(L"\n" + std::to_wstring(added) + L" found");
        // A single selection goes on after a miss and ends with the first line that selects
        // something; a window or ALL may still bring in several entities.
        if (single && !selected.empty()) return RTNORM;
    }
}

}  // namespace

double PickAperture() { return State().aperture; }
void SetPickAperture(double halfSide) { State().aperture = halfSide; }

void ResetSelections() {
    // The pick aperture is left alone, but entity names handed out earlier stop working and must
    // be fetched anew.
    State().sets.clear();
    State().previous.clear();
    State().entityNames.clear();
}

}  // namespace cvhost

using namespace cvhost;

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickedPoint) {
    const InputRequest request = TakeInitGet();
    for (;;) {
        std::wstring line;
        if (ReadInputLine(prompt ? prompt : L"\nSelect object: ", line) != RTNORM) return RTCAN;
        if (line.empty()) {
            // The same handling of Enter and keywords as in Ask, written out here because a pick
            // has a further outcome: a point with no entity.
            if (request.bits & RSG_NONULL) continue;
            return RTNONE;
        }
        std::wstring keyword;
        if (request.keywords.Match(line, keyword)) {
            SetLastInput(keyword);
            return RTKWORD;
        }
        AcGePoint3d point;
        if (!ParsePoint(line, LastPoint(), point)) {
            Complain(L"\nPoint or option keyword required.");
            continue;
        }
        // Set before the pick, so even a point that hits nothing becomes the base for the next "@"
        // entry.
        SetLastPoint(point);
        const AcDbObjectId picked = PickNearest(point, PickAperture(), SelectableEntities());
        if (picked.isNull()) {
            WriteToLog(L"\nNothing found at that point.");
            // A miss ends the call instead of prompting again, and entity is not written.
            return RTERROR;
        }
        NameOf(picked, entity);
        if (pickedPoint) {
            pickedPoint[0] = point.x;
            pickedPoint[1] = point.y;
            pickedPoint[2] = point.z;
        }
        return RTNORM;
    }
}

int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filter, ads_name set) {
    // Runs ahead of the checks, so a pending request is used up even when the call fails.
    TakeInitGet();
    if (!set) return RTERROR;
    if (!FilterSupported(filter)) {
        WriteToLog(L"\nSelection filter with group codes other than 0 and 8 is not supported.");
        return RTERROR;
    }
    std::wstring word = mode ? Upper(mode) : std::wstring();
    // The mode may carry the "_" prefix: "_x", "_X" and "X" all select the same way.
    if (word.starts_with(L"_")) word.erase(0, 1);
    std::vector<AcDbObjectId> ids;
    // Without a mode the user is asked for any number of entities; ":S" stops after the first line
    // that selects.
    if (word.empty() || word == L":S") {
        const int status = AskSelection(word == L":S", filter, ids);
        if (status != RTNORM) return status;
    } else if (word == L"W" || word == L"C") {
        if (!point1 || !point2) return RTERROR;
        // The untyped points are read as three ads_real values each, so callers must pass full 3D
        // points.
        const auto* a = static_cast<const ads_real*>(point1);
        const auto* b = static_cast<const ads_real*>(point2);
        ids = Filtered(SelectByWindow({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, word == L"C", SelectableEntities()), filter);
    } else if (word == L"X") {
        ids = Filtered(SelectableEntities(), filter);
    } else if (word == L"P") {
        ids = Filtered(Previous(), filter);
    } else if (word == L"L") {
        // Takes the last entity first and filters afterwards: if it fails the filter the result is
        // empty, and no earlier entity stands in for it.
        ids = Filtered(Last(), filter);
    } else {
        return RTERROR;
    }
    return MakeSet(ids, set);
}

int acedSSFree(const ads_name set) {
    if (!SetOf(set)) return RTERROR;
    // Just the set goes: the previous selection is a copy of its own, so mode P still finds these
    // entities.
    cvhost::State().sets.erase(set[0]);
    return RTNORM;
}

int acedSSLength(const ads_name set, std::int32_t* length) {
    const std::vector<AcDbObjectId>* ids = SetOf(set);
    if (!ids || !length) return RTERROR;
    *length = static_cast<std::int32_t>(ids->size());
    return RTNORM;
}

int acedSSName(const ads_name set, std::int32_t index, ads_name entity) {
    const std::vector<AcDbObjectId>* ids = SetOf(set);
    // Indexes count from 0; one at or past the end gives RTERROR, which lets a caller loop until
    // the call fails.
    if (!ids || !entity || index < 0 || static_cast<size_t>(index) >= ids->size()) return RTERROR;
    // Naming the entity also records it, so the result can go straight to acdbGetObjectId.
    NameOf((*ids)[static_cast<size_t>(index)], entity);
    return RTNORM;
}

AcDb::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity) {
    if (!entity || entity[1] != kEntityTag) return AcDb::eInvalidInput;
    // The number is looked up, not turned back into an id, so a name that was not handed out here,
    // or came before ResetSelections, gives eInvalidInput and leaves id unchanged.
    const auto found = cvhost::State().entityNames.find(entity[0]);
    if (found == cvhost::State().entityNames.end()) return AcDb::eInvalidInput;
    id = found->second;
    return AcDb::eOk;
}

AcDb::ErrorStatus acdbGetAdsName(ads_name entity, AcDbObjectId id) {
    if (id.isNull()) return AcDb::eNullObjectId;
    // Asking again for the same id gives the same name and just renews its record.
    NameOf(id, entity);
    return AcDb::eOk;
}
