// The stand-in operations are registered, also with the delete command, while the kernel is
// loaded, in the order of their kinds: 1, 2, 27, 4, 20, 40, -6, -7.
#include <memory>
#include <utility>
#include <vector>

#include "StandInOps.h"
#include "entities/CQdAcAreaEnt.h"
#include "entities/CQdAcDotEnt.h"
#include "entities/CQdAcLineKinds.h"
#include "kernel/CRegistOpSingle.h"

namespace {

bool Columns(int type) { return type >= 201 && type <= 203; }
bool IsolatedFootings(int type) { return type / 100 == 5 && type != 501 && type != 502 && type != 507; }
bool FoundationBeams(int type) { return type == 104 || type == 107 || type == 108 || type == 113; }
bool Rafts(int type) { return type == 507; }
bool Slabs(int type) { return type / 100 == 4; }
bool AnyType(int) { return true; }

struct StandIns {
    StandIns() {
        using namespace kernel;
        Add(CRegistOpSingle::kColumn, std::make_unique<StandInOp>(CQdAcPole::desc(), false, Columns));
        Add(2, std::make_unique<StandInOp>(CQdAcDotPolyEnt::desc(), true, IsolatedFootings));
        Add(27, std::make_unique<StandInOp>(CQdAcLiang::desc(), false, FoundationBeams));
        Add(CRegistOpSingle::kRaft, std::make_unique<AreaOp>(CQdAcMtjc::desc(), false, Rafts));
        Add(CRegistOpSingle::kSlab, std::make_unique<AreaOp>(CQdAcBan::desc(), false, Slabs));
        Add(CRegistOpSingle::kOpening, std::make_unique<OpeningOp>(CQdAcDwhEnt::desc(), false, AnyType));
        Add(CRegistOpSingle::kOldStripFooting, std::make_unique<OldCurveOp>(true));
        Add(CRegistOpSingle::kOldWall, std::make_unique<OldCurveOp>(false));
    }
    ~StandIns() {
        for (auto& [kind, op] : ops) {
            CRegisterForCmd::UnRegistForDeleteCmd(op.get());
            CRegistOpSingle::UnRegistMe(kind, op.get());
        }
    }
    void Add(int kind, std::unique_ptr<CGjOp> op) {
        CRegistOpSingle::RegistMe(kind, op.get());
        CRegisterForCmd::RegistForDeletCmd(op.get());
        ops.emplace_back(kind, std::move(op));
    }
    std::vector<std::pair<int, std::unique_ptr<CGjOp>>> ops;
};

const StandIns standIns;

}  // namespace
