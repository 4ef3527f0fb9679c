#pragma once

// Instances, resource handles and extension modules. Every handle is opaque. The program's own
// instance is never a module's handle; resources are looked up first under the current resource
// handle, then under every module attached to the resource chain, in attach order.

#include <vector>

#include "corvane_export.h"
#include "mfc/CObject.h"
#include "mfc/WinTypes.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Fills the record for the module; answers TRUE. A record already initialised is left as it is.
CV_EXPORT BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Takes the module off the resource chain (deleting its CDynLinkLibrary objects) and clears the
// record.
CV_EXPORT void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Joins a module's resources to the resource chain. Made with new; AfxTermExtensionModule
// deletes it. A module joins the chain at most once: a second object for a module already on the
// chain stays off it.
class CV_EXPORT CDynLinkLibrary : public CCmdTarget {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;
    bool IsOnChain() const { return m_onChain; }

    HMODULE m_hModule;
    HMODULE m_hResource;

private:
    bool m_onChain = false;
};

// The program's own instance.
CV_EXPORT HINSTANCE AfxGetInstanceHandle();
// The current resource handle: the program's instance until set.
CV_EXPORT HINSTANCE AfxGetResourceHandle();
CV_EXPORT void AfxSetResourceHandle(HINSTANCE handle);

namespace cvmfc {
// The handles searched for a resource: the current resource handle, then the chain.
CV_EXPORT std::vector<HINSTANCE> ResourceSearchOrder();
}  // namespace cvmfc
