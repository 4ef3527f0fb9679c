// Loading and unloading modules.
#include "host/ModuleLoader.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>

#include "host/AcEdCommandStack.h"
#include "host/AcRxObject.h"
#include "host/AcrxWindowClassRegistry.h"
#include "host/ModuleEntry.h"
#include "mfc/CException.h"
#include "mfc/Utf8.h"

namespace cvhost {
namespace {

// Keys count upwards and are not reused, so the map's order is the order in which the hooks were
// added.
struct UnloadHooks {
    std::map<int, ModuleUnloadHook> hooks;
    int nextKey = 1;
};

UnloadHooks& Hooks() {
    // Created on first use, so a hook can be added even while other static objects are still being
    // set up.
    static UnloadHooks hooks;
    return hooks;
}

// The application packet handed to acrxEntryPoint: opaque to the module.
struct AppPacket {
    // Allocated by Load() and freed on refusal or in UnloadAll(). Its address also identifies the
    // module to the dynamic linker object.
    std::string path;
};

template <typename Function>
const void* CodeAddress(Function function) {
    return reinterpret_cast<const void*>(function);
}

std::vector<std::wstring> NamesAddedSince(const std::vector<std::wstring>& before) {
    std::vector<std::wstring> added;
    for (const std::wstring& name : acrxClassDictionary()->names())
        if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
    return added;
}

// Withdraws a class the module added. A class the module made on the heap and registered itself
// is freed when the module goes (freeing), since nothing can reach it once the module is closed.
void DropClass(AcRxClassDictionary* classes, const std::wstring& name, const LoadedModule& module, bool freeing) {
    // The class and its ownership have to be looked up before remove(), which takes the name out
    // of the dictionary.
    AcRxClass* cls = classes->at(name.c_str());
    const bool owned = classes->owns(name.c_str());
    classes->remove(name.c_str());
    // Deletes only what is on the heap and in nobody's hands: not a class the dictionary owns, and
    // not a static object inside the module's image.
    if (freeing && cls && !owned && !AddressInModule(cls, module)) delete cls;
}

// Every registry of the host drops what the module put there; then the registries of others.
// freeing: the module will be closed (not so for a refused one, which stays mapped).
void DropRegistrations(const LoadedModule& module, const std::vector<std::wstring>& classNames, bool freeing) {
    acedCommandStack()->removeCommandsIf(
        [&](const AcEdCommand& cmd) { return AddressInModule(CodeAddress(cmd.functionAddr()), module); });
    AcRxClassDictionary* classes = acrxClassDictionary();
    for (const std::wstring& name : classNames) DropClass(classes, name, module, freeing);
    // Catches classes that are not in classNames, for instance one registered after loading had
    // finished, by checking whether their factory lies in the module's code.
    for (const std::wstring& name : classes->names()) {
        const AcRxClass* cls = classes->at(name.c_str());
        if (cls && cls->factory() && AddressInModule(CodeAddress(cls->factory()), module))
            DropClass(classes, name, module, freeing);
    }
    UnregisterWindowClassesOf(module.instance());
    if (AcRxDynamicLinker* linker = acrxDynamicLinker) linker->forget(module.packet);
    const auto hooks = Hooks().hooks;  // a hook may remove itself
    // The hooks run last but before dlclose(), so they can still ask AddressInModule() about the
    // module.
    for (const auto& [key, hook] : hooks) hook(module);
}

// Runs one call into the module; false with the reason when it throws.
template <typename Call>
bool RunGuarded(Call call, std::wstring& why) {
    // Keeps exceptions of the module from reaching the loader's callers. why is written only on
    // failure.
    try {
        call();
        return true;
    } catch (const AcRxAbort& abort) {
        why = cvFromUtf8(abort.what());
    } catch (const std::exception& error) {
        why = L"the module failed: " + cvFromUtf8(error.what());
    } catch (CException* error) {
        // Class-library exceptions are thrown as pointers, and the catcher must release them with
        // Delete().
        error->Delete();
        why = L"the module failed with a class-library exception";
    } catch (...) {
        why = L"the module failed with an unknown exception";
    }
    return false;
}

}  // namespace

int AddModuleUnloadHook(ModuleUnloadHook hook) {
    const int key = Hooks().nextKey++;
    Hooks().hooks[key] = std::move(hook);
    return key;
}

void RemoveModuleUnloadHook(int key) { Hooks().hooks.erase(key); }

bool AddressInModule(const void* address, const LoadedModule& module) {
    Dl_info info{};
    // Compares load addresses, so it works only while the module is mapped. Without a base the
    // answer is false.
    return address && module.base && dladdr(address, &info) && info.dli_fbase == module.base;
}

bool ObjectFromModule(const void* polymorphicObject, const LoadedModule& module) {
    // The first word of a polymorphic object points to its virtual table, which lies in the image
    // that defines the class. An object without virtual functions must not be passed.
    return polymorphicObject && AddressInModule(*static_cast<const void* const*>(polymorphicObject), module);
}

ModuleLoader& ModuleLoader::Instance() {
    static ModuleLoader loader;
    return loader;
}

LoadStatus ModuleLoader::Load(const std::string& path, std::wstring& message) {
    AcRxClassDictionary* classes = acrxClassDictionary();
    // Taken before dlopen(), because the module's static objects may register classes while it is
    // being opened.
    const std::vector<std::wstring> classesBefore = classes->names();
    classes->clearRefusedNames();
    // RTLD_NOW makes an unresolved symbol fail here and not in a later call. RTLD_LOCAL keeps the
    // module's symbols from being used to resolve those of others.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        message = L"cannot load " + cvFromUtf8(path) + L": " + cvFromUtf8(error ? error : "unknown error");
        return LoadStatus::kCannotOpen;
    }
    for (const LoadedModule& loaded : m_modules) {
        // dlopen() returns the same handle for a library that is already open, even under another
        // path, and counts it once more. The dlclose() takes back that extra count.
        if (loaded.handle == handle) {
            dlclose(handle);
            message = cvFromUtf8(path) + L" is already loaded";
            return LoadStatus::kRefused;
        }
    }
    const auto dllMain = reinterpret_cast<CvDllMainFunction>(dlsym(handle, "DllMain"));
    const auto entry = reinterpret_cast<CvEntryPointFunction>(dlsym(handle, "acrxEntryPoint"));
    const auto apiVersion = reinterpret_cast<CvApiVersionFunction>(dlsym(handle, "acrxGetApiVersion"));

    LoadedModule module{path, handle, nullptr, new AppPacket{path}};
    Dl_info info{};
    if (entry && dladdr(CodeAddress(entry), &info)) module.base = info.dli_fbase;

    bool attached = false;
    // Shared way out for failures from here on. It detaches only if the attach call succeeded,
    // drops the registrations while the module is still mapped, and frees the packet.
    auto refuse = [&](LoadStatus status, const std::wstring& why) {
        message = why;
        if (attached) RunGuarded([&] { dllMain(module.instance(), DLL_PROCESS_DETACH, nullptr); }, message);
        // A refused module stays mapped: objects its start-up made may still point into it, and the
        // host stops after a refusal anyway. A library that is no module is closed again.
        const bool closing = status == LoadStatus::kNotAModule;
        DropRegistrations(module, NamesAddedSince(classesBefore), closing);
        if (closing) dlclose(handle);
        delete static_cast<AppPacket*>(module.packet);
        return status;
    };
    if (!dllMain || !entry) return refuse(LoadStatus::kNotAModule, cvFromUtf8(path) + L" exports no DllMain or acrxEntryPoint");
    // Class names refused while the library was being opened are caught here, before DllMain runs.
    // The same check further down covers those refused during start-up.
    if (!classes->refusedNames().empty()) return refuse(LoadStatus::kRefused, L"Class mismatch");

    std::wstring why;
    attached = RunGuarded([&] { dllMain(module.instance(), DLL_PROCESS_ATTACH, nullptr); }, why);
    if (!attached) return refuse(LoadStatus::kRefused, why);
    if (apiVersion && !RunGuarded([&] { (void)apiVersion(); }, why)) return refuse(LoadStatus::kRefused, why);
    if (!RunGuarded([&] { entry(AcRx::kInitAppMsg, module.packet); }, why)) return refuse(LoadStatus::kRefused, why);
    if (!classes->refusedNames().empty()) return refuse(LoadStatus::kRefused, L"Class mismatch");

    // Kept for UnloadAll(), which can no longer tell by comparison which names this module
    // brought.
    m_classNames[handle] = NamesAddedSince(classesBefore);
    m_modules.push_back(module);
    return LoadStatus::kLoaded;
}

void ModuleLoader::UnloadAll() {
    while (!m_modules.empty()) {
        // Modules go in reverse order of loading. The copy is needed because the entry leaves the
        // list before the module's code is called.
        const LoadedModule module = m_modules.back();
        m_modules.pop_back();
        const auto dllMain = reinterpret_cast<CvDllMainFunction>(dlsym(module.handle, "DllMain"));
        const auto entry = reinterpret_cast<CvEntryPointFunction>(dlsym(module.handle, "acrxEntryPoint"));
        std::wstring why;
        // Failures are caught and their reasons dropped, so one failing module does not keep the
        // others from being unloaded.
        RunGuarded([&] { entry(AcRx::kUnloadAppMsg, module.packet); }, why);
        RunGuarded([&] { dllMain(module.instance(), DLL_PROCESS_DETACH, nullptr); }, why);
        // Must come before dlclose(), since finding the module's commands and classes needs its
        // addresses. The packet is freed after that, as forget() still uses it.
        DropRegistrations(module, m_classNames[module.handle], true);
        m_classNames.erase(module.handle);
        dlclose(module.handle);
        delete static_cast<AppPacket*>(module.packet);
    }
}

}  // namespace cvhost
