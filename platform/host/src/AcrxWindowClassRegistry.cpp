// Window classes by instance and name.
#include "host/AcrxWindowClassRegistry.h"

#include <algorithm>
#include <list>

namespace {

struct ClassRecord {
    WNDCLASS info;
    std::wstring name;  // info.lpszClassName points here
};

struct WindowClasses {
    std::list<ClassRecord> records;  // a list, so the name pointers stay put
    bool refuse = false;
};

WindowClasses& Classes() {
    static WindowClasses classes;
    return classes;
}

std::list<ClassRecord>::iterator Find(HINSTANCE instance, LPCWSTR name) {
    auto& records = Classes().records;
    return std::find_if(records.begin(), records.end(), [&](const ClassRecord& r) {
        return r.info.hInstance == instance && name && r.name == name;
    });
}

}  // namespace

BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASS* info) {
    const auto found = Find(instance, className);
    if (found == Classes().records.end()) return FALSE;
    if (info) *info = found->info;
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASS* info) {
    if (!info || !info->lpszClassName || !*info->lpszClassName || Classes().refuse) return FALSE;
    if (Find(info->hInstance, info->lpszClassName) != Classes().records.end()) return FALSE;
    ClassRecord& record = Classes().records.emplace_back(ClassRecord{*info, info->lpszClassName});
    record.info.lpszClassName = record.name.c_str();
    record.info.lpszMenuName = nullptr;
    return TRUE;
}

BOOL UnregisterClass(LPCWSTR className, HINSTANCE instance) {
    const auto found = Find(instance, className);
    if (found == Classes().records.end()) return FALSE;
    Classes().records.erase(found);
    return TRUE;
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

namespace cvhost {

void RefuseWindowClasses(bool refuse) { Classes().refuse = refuse; }

std::vector<WNDCLASS> RegisteredWindowClasses() {
    std::vector<WNDCLASS> all;
    for (const ClassRecord& record : Classes().records) all.push_back(record.info);
    return all;
}

void UnregisterWindowClassesOf(HINSTANCE instance) {
    Classes().records.remove_if([&](const ClassRecord& r) { return r.info.hInstance == instance; });
}

}  // namespace cvhost
