#pragma once

// Resources of a module: dialog templates, strings, popup menus, binary data such as the
// preview drawings of type "VIEW", and cursors. They are written in a text resource script
// (docs/resources.md), parsed once and registered under the module's handle.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane_export.h"
#include "mfc/WinTypes.h"

namespace cvmfc {

struct ControlTemplate {
    int id = -1;
    std::wstring kind;         // PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX, RADIOBUTTON, EDIT, ...
    std::wstring text;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::set<std::wstring> styles;  // upper-case words: TABSTOP, DISABLED, GROUP, SORT, ...
    std::wstring windowClass;  // CUSTOM controls only
    std::vector<std::wstring> items;  // the initial list of a combo or list box
    bool Has(const wchar_t* style) const { return styles.count(style) != 0; }
};

struct CV_EXPORT DialogTemplate {
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring caption;
    std::wstring fontFace;
    int fontSize = 0;
    std::set<std::wstring> styles;
    std::vector<ControlTemplate> controls;  // in template order
    const ControlTemplate* Control(int id) const;
};

struct MenuItem {
    int id = 0;
    std::wstring text;
    bool separator = false;
    bool popup = false;
    std::vector<MenuItem> items;  // a popup's own items
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> items;
};

struct CursorTemplate {
    int id = 0;
    std::wstring shape;  // a system cursor name such as "ARROW" or "CROSS"
};

struct ResourceSet {
    std::map<int, DialogTemplate> dialogs;
    std::map<UINT, std::wstring> strings;
    std::map<int, MenuTemplate> menus;
    std::map<std::pair<std::wstring, int>, std::string> data;  // (type, id) -> bytes
    std::map<int, CursorTemplate> cursors;
};

// A script that cannot be read; what() names the line and the fault.
class CV_EXPORT ResourceScriptError : public std::runtime_error {
public:
    ResourceScriptError(int line, const std::string& what);
    int Line() const { return m_line; }

private:
    int m_line;
};

// Parses a resource script; throws ResourceScriptError.
CV_EXPORT ResourceSet ParseResourceScript(std::wstring_view script);

// Parses a UTF-8 script and registers it under module (replacing what was there). On a fault
// nothing is registered and the answer is false with the message in *error.
CV_EXPORT bool RegisterResources(HINSTANCE module, std::string_view utf8Script,
                                 std::wstring* error = nullptr);
CV_EXPORT void RegisterResources(HINSTANCE module, ResourceSet resources);
CV_EXPORT void UnregisterResources(HINSTANCE module);
CV_EXPORT const ResourceSet* ResourcesOf(HINSTANCE module);

// Lookups along the search order (current resource handle, then the resource chain).
CV_EXPORT const DialogTemplate* FindDialogTemplate(int id);
CV_EXPORT const MenuTemplate* FindMenuTemplate(int id);
CV_EXPORT const std::wstring* FindString(UINT id);

}  // namespace cvmfc

// The Windows resource calls over the registry. Names and types are MAKEINTRESOURCE ids or
// strings; a null module means the current resource handle.
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)

CV_EXPORT HRSRC FindResource(HMODULE module, LPCWSTR name, LPCWSTR type);
CV_EXPORT DWORD SizeofResource(HMODULE module, HRSRC resource);
CV_EXPORT HGLOBAL LoadResource(HMODULE module, HRSRC resource);
CV_EXPORT void* LockResource(HGLOBAL data);
// The module searched for a resource of this name and type along the search order; null when
// none has it.
CV_EXPORT HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);
// System cursors (IDC_ARROW and the like) load from any instance; others come from the
// instance's CURSOR resources. Null when there is none.
CV_EXPORT HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name);
// The string of this id copied into buffer (at most size - 1 characters and a 0); the length,
// 0 when there is none.
CV_EXPORT int LoadString(HINSTANCE instance, UINT id, wchar_t* buffer, int size);
