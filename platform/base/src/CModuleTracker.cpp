/*
 * Switches the resource module for a scope and restores the previous one; trackers link into a
 * stack, so they must end in reverse order of construction.
 */
#include "base/CModuleTracker.h"

#include "mfc/Module.h"

namespace qdcommon {
namespace {
const CModuleTracker* g_innermost = nullptr;
}

CModuleTracker::CModuleTracker(HINSTANCE module, int code)
    : m_previous(AfxGetResourceHandle()), m_code(code), m_outer(g_innermost) {
    AfxSetResourceHandle(module);
    g_innermost = this;
}

CModuleTracker::~CModuleTracker() {
    AfxSetResourceHandle(m_previous);
    g_innermost = m_outer;
}

const CModuleTracker* CModuleTracker::Current() { return g_innermost; }

}  // namespace qdcommon
