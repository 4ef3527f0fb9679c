#pragma once

// Loads modules and unloads them at exit. Loading: dlopen, DllMain(handle, DLL_PROCESS_ATTACH,
// nullptr), acrxGetApiVersion (its answer is ignored), acrxEntryPoint(kInitAppMsg, packet).
// Unloading, in reverse load order: acrxEntryPoint(kUnloadAppMsg, packet),
// DllMain(handle, DLL_PROCESS_DETACH, nullptr), then every registry drops what the module
// registered, then dlclose. A module whose class clashes with a class already known ("Class
// mismatch"), whose start-up aborts or throws, or that lacks an entry is refused: what it
// registered is dropped. A refused module stays mapped, inert (its start-up may have left objects
// that point into it); a library without the entries is closed again.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "corvane_export.h"
#include "mfc/WinTypes.h"

namespace cvhost {

enum class LoadStatus { kLoaded, kCannotOpen, kNotAModule, kRefused };

struct LoadedModule {
    std::string path;
    void* handle = nullptr;       // the dlopen handle, also the module's instance handle
    const void* base = nullptr;   // where its code is mapped
    void* packet = nullptr;       // the application packet passed to acrxEntryPoint
    HINSTANCE instance() const { return reinterpret_cast<HINSTANCE>(handle); }
};

// Called before a module is closed, so that a registry drops the module's functions and objects.
using ModuleUnloadHook = std::function<void(const LoadedModule& module)>;
CV_EXPORT int AddModuleUnloadHook(ModuleUnloadHook hook);  // answers a key for removal
CV_EXPORT void RemoveModuleUnloadHook(int key);

// True when the code or data address lies in the module.
CV_EXPORT bool AddressInModule(const void* address, const LoadedModule& module);
// True when the object of a class with virtual functions was made by the module's code.
CV_EXPORT bool ObjectFromModule(const void* polymorphicObject, const LoadedModule& module);

class CV_EXPORT ModuleLoader {
public:
    static ModuleLoader& Instance();

    // message tells why a module was refused ("Class mismatch", a missing entry, dlopen's text).
    LoadStatus Load(const std::string& path, std::wstring& message);
    // Unloads every module, last loaded first.
    void UnloadAll();
    const std::vector<LoadedModule>& Modules() const { return m_modules; }

private:
    std::vector<LoadedModule> m_modules;
    std::map<void*, std::vector<std::wstring>> m_classNames;  // the classes each module added
};

}  // namespace cvhost
