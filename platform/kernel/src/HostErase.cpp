// The host's ERASE runs the generic delete command while the kernel is loaded, so erasing a
// component erases what hangs on it through its operation object.
#include "cvh/HostServices.h"
#include "kernel/CRegistOpSingle.h"

namespace {

struct HostEraseHook {
    HostEraseHook() {
        cvh::SetEraseHandler([](const AcDbObjectIdArray& ids) { CRegisterForCmd::DeleteObjs(ids); });
    }
    ~HostEraseHook() { cvh::SetEraseHandler(nullptr); }
};

const HostEraseHook hook;

}  // namespace
