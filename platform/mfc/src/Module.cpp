/*
 * Decides which modules are searched for resources and in what order. Libraries put themselves on
 * a process-wide chain when constructed and leave it when destroyed. The search starts with the
 * current resource handle and goes on along the chain in order of construction, skipping handles
 * already listed.
 */
#include "mfc/Module.h"

#include <algorithm>

namespace {

struct ModuleState {
    HINSTANCE resource = nullptr;  // null: the program's instance
    std::vector<CDynLinkLibrary*> chain;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

}  // namespace

HINSTANCE AfxGetInstanceHandle() {
    // Only its address matters: a unique, non-null handle that stays the same for the whole run.
    static char programInstance;
    return reinterpret_cast<HINSTANCE>(&programInstance);
}

HINSTANCE AfxGetResourceHandle() {
    return State().resource ? State().resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE handle) { State().resource = handle; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    if (state.bInitialized) return TRUE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
    auto& chain = State().chain;
    // Collected first, because each delete runs a destructor that erases from the chain and would
    // upset a loop over it.
    std::vector<CDynLinkLibrary*> doomed;
    for (CDynLinkLibrary* lib : chain)
        if (all || lib->m_hModule == state.hModule) doomed.push_back(lib);
    for (CDynLinkLibrary* lib : doomed) delete lib;
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
    auto& chain = State().chain;
    // Several libraries may share a module; the one built while no other of that module is on the
    // chain gets m_onChain. The choice is made once, here.
    const bool known = std::any_of(chain.begin(), chain.end(),
                                   [&](CDynLinkLibrary* lib) { return lib->m_hModule == m_hModule; });
    m_onChain = !known;
    chain.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() { std::erase(State().chain, this); }

namespace cvmfc {

std::vector<HINSTANCE> ResourceSearchOrder() {
    std::vector<HINSTANCE> order{AfxGetResourceHandle()};
    for (CDynLinkLibrary* lib : State().chain) {
        if (lib->IsOnChain() && std::find(order.begin(), order.end(), lib->m_hResource) == order.end())
            order.push_back(lib->m_hResource);
    }
    return order;
}

}  // namespace cvmfc
