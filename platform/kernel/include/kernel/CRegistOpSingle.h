#pragma once

// The operation registry: one operation object per component kind, and the list of objects the
// generic delete command erases through.
//
// A kind may be registered by several objects; the latest registration answers GetMe until it is
// withdrawn, then the one before it answers again. Registering an object that already holds a
// kind does nothing. Null objects are accepted and ignored. Lookups over every object go by
// registration order.

#include <cstdint>
#include <vector>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"

class CGjOp;

class CV_EXPORT CRegistOpSingle {
public:
    // Kinds of the system; 2 and 27 are further foundation kinds, and any other int is a kind
    // too.
    enum EOpSingle_T {
        kWall = 0,
        kColumn = 1,
        kStripFooting = 3,
        kRaft = 4,
        kSlab = 20,
        kOpening = 40,
        kMasonryReinforcement = 73,
        kInfillWall = 79,
        kCivilDefenceWall = 80,
        kWallWallHaunch = 88,
        kWallSlabHaunch = 89,
        kOldStripFooting = -6,
        kOldWall = -7,
        kOuterWallOutline = -8,
        kFullCoverOutline = -9
    };

    // 1 when registered (also when it already was), 0 for a null object.
    static int RegistMe(int kind, CGjOp* op);
    // 1 when the object held the kind, else 0. Deletes nothing.
    static int UnRegistMe(int kind, CGjOp* op);
    // The object answering the kind; 0 with op null when none.
    static int GetMe(int kind, CGjOp*& op);
    // One object per kind, in the order of the kinds (null for a kind without one); 1 when
    // every kind has one.
    static int GetMe(const std::vector<int>& kinds, std::vector<CGjOp*>& ops);
    // The kind the object is registered for (its latest registration); 0 when it holds none.
    static int GetOpType(const CGjOp* op, int& kind);
    // Every registered object once, in registration order.
    static std::vector<CGjOp*> AllOps();
    // Changes with every registration made or withdrawn (what answers for an entity may differ).
    static std::uint64_t Generation();
};

// The generic delete command: the objects it erases through.
class CV_EXPORT CRegisterForCmd {
public:
    static int RegistForDeletCmd(CGjOp* op);     // 1, or 0 for null; idempotent
    static int UnRegistForDeleteCmd(CGjOp* op);  // 1 when it was known, else 0
    static bool IsRegisteredForDelete(const CGjOp* op);
    // The delete command: the ids (erased and invalid ones skipped) go, grouped by the first
    // delete-registered object that owns them (NQPubFun::GetGJOpSuitable's rule), to that
    // object's Erase; ids no such object owns are erased plainly. 1 when every part succeeded.
    static int DeleteObjs(const AcDbObjectIdArray& ids);
};
