#pragma once

// A scope in which a module's resources are current: the constructor makes the module's handle
// the current resource handle, the destructor restores the handle that was current before. The
// code tells why the scope was opened; the tracker only keeps it.

#include "corvane_export.h"
#include "mfc/WinTypes.h"

namespace qdcommon {

class CV_EXPORT CModuleTracker {
public:
    CModuleTracker(HINSTANCE module, int code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;

    int Code() const { return m_code; }
    // The innermost open scope, null when none is open.
    static const CModuleTracker* Current();

private:
    HINSTANCE m_previous;
    int m_code;
    const CModuleTracker* m_outer;
};

}  // namespace qdcommon
