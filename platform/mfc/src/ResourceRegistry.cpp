/*
 * Keeps one ResourceSet for each module handle and finds resources in them. Dialog templates,
 * menus and strings looked up by id alone go through the module search order, and the first hit
 * wins; calls that name a module look just there. Most results point into the stored sets, so
 * replacing or unregistering a module's set makes the pointers and handles taken from it invalid.
 */
#include <algorithm>
#include <cwchar>

#include "mfc/CString.h"
#include "mfc/Module.h"
#include "mfc/Resources.h"
#include "mfc/Utf8.h"

namespace cvmfc {

namespace {

std::map<HINSTANCE, ResourceSet>& Registry() {
    static std::map<HINSTANCE, ResourceSet> registry;
    return registry;
}

// The callback returns a pointer, null for "not in this set", and the search then goes on to the
// next module. Handles without registered resources are skipped.
template <typename Found>
auto Search(Found found) -> decltype(found(std::declval<const ResourceSet&>())) {
    for (HINSTANCE handle : ResourceSearchOrder()) {
        if (const ResourceSet* set = ResourcesOf(handle))
            if (auto* hit = found(*set)) return hit;
    }
    return nullptr;
}

template <typename Map, typename Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

bool RegisterResources(HINSTANCE module, std::string_view utf8Script, std::wstring* error) {
    try {
        // Parsing finishes before the registry is touched, so a faulty script leaves the module's
        // earlier set in place.
        RegisterResources(module, ParseResourceScript(cvFromUtf8(utf8Script)));
        return true;
    } catch (const ResourceScriptError& e) {
        if (error) *error = cvFromUtf8(e.what());
        return false;
    }
}

// Replaces the module's whole set; two scripts registered for one module are not merged.
void RegisterResources(HINSTANCE module, ResourceSet resources) { Registry()[module] = std::move(resources); }

void UnregisterResources(HINSTANCE module) { Registry().erase(module); }

const ResourceSet* ResourcesOf(HINSTANCE module) { return Lookup(Registry(), module); }

const DialogTemplate* FindDialogTemplate(int id) {
    return Search([&](const ResourceSet& set) { return Lookup(set.dialogs, id); });
}

const MenuTemplate* FindMenuTemplate(int id) {
    return Search([&](const ResourceSet& set) { return Lookup(set.menus, id); });
}

const std::wstring* FindString(UINT id) {
    return Search([&](const ResourceSet& set) { return Lookup(set.strings, id); });
}

}  // namespace cvmfc

namespace {

// A resource type as the registry keys it: the given text, or "#n" for a numeric type.
std::wstring TypeKey(LPCWSTR type) {
    // Type 10 becomes "#10", so a script line DATA #10 5 is found by the numeric type 10 and the
    // id 5.
    if (IS_INTRESOURCE(type)) return L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(type));
    return type;
}

const std::string* FindData(HMODULE module, LPCWSTR name, LPCWSTR type) {
    // Names must be numeric ids, though types may be text. A text name is reported as not found.
    if (!name || !type || !IS_INTRESOURCE(name)) return nullptr;
    // A null module stands for the current resource handle alone, without a walk along the chain.
    const cvmfc::ResourceSet* set = cvmfc::ResourcesOf(module ? module : AfxGetResourceHandle());
    if (!set) return nullptr;
    const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    auto it = set->data.find({TypeKey(type), id});
    return it == set->data.end() ? nullptr : &it->second;
}

}  // namespace

HRSRC FindResource(HMODULE module, LPCWSTR name, LPCWSTR type) {
    // The handle is the address of the stored std::string. SizeofResource and LoadResource cast it
    // back, so they must be given nothing but handles made here.
    return reinterpret_cast<HRSRC>(const_cast<std::string*>(FindData(module, name, type)));
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    return resource ? static_cast<DWORD>(reinterpret_cast<const std::string*>(resource)->size()) : 0;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    return resource ? const_cast<char*>(reinterpret_cast<const std::string*>(resource)->data()) : nullptr;
}

void* LockResource(HGLOBAL data) { return data; }

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) {
    for (HINSTANCE handle : cvmfc::ResourceSearchOrder())
        if (FindData(handle, name, type)) return handle;
    return nullptr;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name) {
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const auto id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    static const int systemCursors[] = {32512, 32513, 32514, 32515};
    static char systemHandles[std::size(systemCursors)];
    // These ids are matched before the instance is looked at, so they work with any instance and
    // hide a script cursor of the same id. Each gives the address of its own static byte, the same
    // one at every call.
    for (size_t i = 0; i < std::size(systemCursors); ++i)
        if (systemCursors[i] == id) return reinterpret_cast<HCURSOR>(&systemHandles[i]);
    const cvmfc::ResourceSet* set = cvmfc::ResourcesOf(instance);
    if (!set) return nullptr;
    auto it = set->cursors.find(id);
    return it == set->cursors.end() ? nullptr
                                    : reinterpret_cast<HCURSOR>(const_cast<cvmfc::CursorTemplate*>(&it->second));
}

int LoadString(HINSTANCE instance, UINT id, wchar_t* buffer, int size) {
    const cvmfc::ResourceSet* set = cvmfc::ResourcesOf(instance);
    const std::wstring* text = nullptr;
    if (set) {
        auto it = set->strings.find(id);
        if (it != set->strings.end()) text = &it->second;
    }
    if (!buffer || size <= 0) return 0;
    if (!text) {
        buffer[0] = 0;
        return 0;
    }
    // Leaves room for the closing zero: with size 4, "Hello" is cut to "Hel" and 3 is returned.
    // Size 1 gives an empty text and 0.
    const size_t n = std::min(text->size(), static_cast<size_t>(size - 1));
    std::wmemcpy(buffer, text->data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

BOOL CString::LoadString(UINT id) {
    const std::wstring* text = cvmfc::FindString(id);
    // On failure the string keeps what it held before.
    if (!text) return FALSE;
    *this = *text;
    return TRUE;
}
