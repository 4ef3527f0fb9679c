#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "SameBits.h"
#include "SolverWrite.h"
#include "analysis/CGeWall.h"
#include "dbaccess/CQdAcDbOpenAction.h"
#include "entities/CQdAcTrimableEnt.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallComnLine.h"

namespace {

// Limits of a side write-back: a centre line this short carries no sides worth writing, and a
// side this many times the centre line's length comes from a far intersection.
constexpr double kMinCentreLength = 1.0;
constexpr double kMaxSideFactor = 10.0;

// A bound over the border's length from its chord's legs: no border is longer than the sum of
// the legs, times pi/2 for an arc of at most a half circle (bulge up to 1), and the margin covers
// the rounding of either.
double LegsBound(double legs, double bulge) {
    return legs * (bulge == 0.0 ? 1.0 : std::numbers::pi / 2) * (1.0 + 1e-9);
}

// LegsBound of the border; infinite for a larger bulge, which has none.
double LengthBound(const CGeBorder& b) {
    const double bulge = std::abs(b.GetBulge());
    if (!(bulge <= 1.0)) return std::numeric_limits<double>::infinity();
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    return LegsBound(std::abs(q.x - p.x) + std::abs(q.y - p.y), bulge);
}

// A floor under the border's length from its ends and bulge alone, or 0; one of 1 or less says
// nothing. With legs and coordinates within 1e100 and a bulge of 0 or from 1e-100 to 1, a border
// more than 1 across is never null, and its length is at least its longer leg: a line's is its
// chord's, an arc's of at most a half circle exceeds its chord. The margin covers the rounding of
// the length.
double LengthFloor(const CGeBorder& b) {
    const double bulge = std::abs(b.GetBulge());
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    const double dx = std::abs(q.x - p.x), dy = std::abs(q.y - p.y);
    const bool plain = dx + dy + (std::abs(p.x) + std::abs(p.y)) <= 1e100 &&
                       (bulge == 0.0 || (bulge >= 1e-100 && bulge <= 1.0));
    return plain ? std::max(dx, dy) * (1.0 - 1e-9) : 0.0;
}

// The length of the record's centre line, which limits the sides written, worked out only for a
// side whose limits its floor does not settle.
class CentreLength {
public:
    explicit CentreLength(const CGeBorder& line) : line_(line), floor_(LengthFloor(line)) {}

    // Whether a side is to be written: a centre line longer than kMinCentreLength and a side
    // shorter than kMaxSideFactor times it, as the side's length tells, or its bound (see
    // LengthBound) where that settles it. Where the floor passes both, so does the length, as a
    // larger limit rounds no smaller.
    bool Takes(const CGeBorder& side, double bound) {
        if (floor_ > kMinCentreLength && bound < kMaxSideFactor * floor_) return true;
        if (!known_) {
            length_ = line_.GetLength();
            known_ = true;
        }
        if (!(length_ > kMinCentreLength)) return false;
        const double limit = kMaxSideFactor * length_;
        return bound < limit || side.GetLength() < limit;
    }
    bool Takes(const CGeBorder& side) { return Takes(side, LengthBound(side)); }

private:
    const CGeBorder& line_;
    double floor_;
    double length_ = 0.0;
    bool known_ = false;
};

// Whether Extend(atBegin, p) leaves the straight border from begin to end, not null, as it is:
// when the end to move lies at p already in every bit. Extend puts the end at p's foot b + d t on
// the line, d = e - b and t = (p - b).d / d.d: with d.d finite, t is a zero at the begin, and the
// sum keeps each coordinate but a zero, whose sign it may flip; at the end t is exactly 1, and the
// end stays where b + d rounds to it.
[[gnu::always_inline]] inline bool StaysAt(const AcGePoint3d& begin, const AcGePoint3d& end, int atBegin,
                                           const AcGePoint3d& p) {
    const AcGePoint3d at(p.x, p.y, 0.0);
    const AcGeVector3d d = end - begin;
    if (!std::isfinite(d.x * d.x + d.y * d.y)) return false;
    return atBegin ? SameBits(begin, at) && begin.x != 0.0 && begin.y != 0.0
                   : SameBits(end, at) && SameBits(begin + d, end);
}

// Extend(atBegin, p) of the border, answered without its work where StaysAt tells it leaves a
// straight border as it is; Extend makes the bulge a plain 0. Inline, as each side write asks it
// for the end it keeps.
[[gnu::always_inline]] inline int ExtendTo(CGeBorder& b, int atBegin, const AcGePoint3d& p) {
    if (b.GetBulge() == 0.0 && !b.IsNull() && StaysAt(b.GetPointBegin(), b.GetPointEnd(), atBegin, p)) {
        b.SetBulge(0.0);
        return 1;
    }
    return b.Extend(atBegin, p);
}

// Whether ExtendTo would leave the straight border, whose bulge is a plain zero, as it is at the
// end a side write keeps (endFlags 1: the border's end, 2: its begin), where the entity's side
// has the point p; legs takes the border's legs. Legs and coordinates well within range show the
// border plain, and so not null, as ExtendTo asks first.
[[gnu::always_inline]] inline bool KeepsStraight(const CGeBorder& b, int endFlags, const AcGePoint3d& p,
                                                 double& legs) {
    if (std::bit_cast<std::uint64_t>(b.GetBulge()) != std::bit_cast<std::uint64_t>(0.0)) return false;
    const AcGePoint3d begin = b.GetPointBegin(), end = b.GetPointEnd();
    legs = std::abs(end.x - begin.x) + std::abs(end.y - begin.y);
    if (!(legs >= 1e-5 && legs + (std::abs(begin.x) + std::abs(begin.y)) <= 1e300)) return false;
    return StaysAt(begin, end, endFlags == 2 ? 1 : 0, p);
}

}  // namespace

int CGeWall::UpdateToEnt(int endNumber) {
    if (endNumber == 1) return UpdateEndToEnt(0);
    if (endNumber == 2) return UpdateEndToEnt(1);
    return 0;
}

int CGeWall::UpdateSidesByCode(int edgeCode) {
    if (edgeCode == 1) return UpdateSidesToEnt(1);
    if (edgeCode == 3) return UpdateSidesToEnt(0);
    return 0;
}

namespace {

// The centre line's end moved along the entity's present line or circle to the record's end; the
// entity takes the moved line's bulge.
void WriteLCent(CQdAcTrimableEnt& ent, CGeBorder present, const CGeBorder& lCent, int endIndex) {
    if (endIndex == 0)
        ExtendTo(present, 1, lCent.GetPointBegin());
    else
        ExtendTo(present, 0, lCent.GetPointEnd());
    ent.SetPointAndBulge(endIndex, endIndex == 0 ? present.GetPointBegin() : present.GetPointEnd(), present.GetBulge());
}

// Whether WriteLCent would store only what the entity holds: a straight line, not null, whose
// end to write lies at the record's end in every bit where ExtendTo keeps it, with plain zeros
// for that end's z and for the bulge, which the write stores as such.
[[gnu::always_inline]] inline bool KeepsLCent(const CQdAcTrimableEnt& ent, const CGeBorder& lCent, int endIndex) {
    const CQdAcTrimableEnt::LineInPlace line = ent.GetLineInPlace();
    const AcGePoint3d &begin = line.begin, &end = line.end;
    if (endIndex == 0 ? !SameBits(begin, lCent.GetPointBegin()) || begin.x == 0.0 || begin.y == 0.0
                      : !SameBits(end, lCent.GetPointEnd()))
        return false;
    if (std::bit_cast<std::uint64_t>(line.bulge) != std::bit_cast<std::uint64_t>(0.0)) return false;
    const AcGeVector3d d = end - begin;
    if (!std::isfinite(d.x * d.x + d.y * d.y)) return false;
    if (endIndex != 0 && !SameBits(begin + d, end)) return false;
    return !CGeBorder(begin, end).IsNull();
}

// The record's centre-line end written to the entity, where that changes anything. Inline, as
// each end write asks it first.
[[gnu::always_inline]] inline void WriteLCentEnd(CQdAcTrimableEnt& ent, const CGeBorder& lCent, int endIndex) {
    if (!KeepsLCent(ent, lCent, endIndex)) WriteLCent(ent, ent.GetLCent(), lCent, endIndex);
}

// How a side write leaves the closed flags of the ends it writes: opened, or as they are where
// the caller sets them next.
enum class Ends { kOpen, kLeave };

[[gnu::always_inline]] inline void SetSide(CQdAcTrimableEnt& ent, int side, const CGeBorder& b) {
    if (side == 0)
        ent.SetLeftBorder(b);
    else
        ent.SetRightBorder(b);
}

// The flagged ends opened, as a side write leaves them unless the caller sets them next (kLeave).
void OpenEnds(CQdAcTrimableEnt& ent, int endFlags, Ends ends) {
    if (ends == Ends::kLeave) return;
    if (endFlags & 1) ent.SetBeginClose(0);
    if (endFlags & 2) ent.SetEndClose(0);
}

// WriteSide's general way: the record's side with the end it does not write moved to the
// entity's point there. Out of line, so that the straight sides already ending there run less code.
[[gnu::noinline]] int WriteMovedSide(const CGeBorder& record, const CGeBorder& present, CentreLength& centre,
                                     CQdAcTrimableEnt& ent, int side, int endFlags, Ends ends) {
    // The end that is not written keeps the entity's present point. Extend never leaves a moved
    // border null, so only an unmoved one needs the test.
    CGeBorder b = record;
    int moved = 0;
    if (endFlags & 1) moved |= ExtendTo(b, 0, present.GetPointEnd());
    if (endFlags & 2) moved |= ExtendTo(b, 1, present.GetPointBegin());
    if (!moved && b.IsNull()) return 1;
    OpenEnds(ent, endFlags, ends);
    if (centre.Takes(b)) SetSide(ent, side, b);
    return 1;
}

// One side (0 or 2) of the record written at the flagged ends of an entity open for write;
// centre is the record's centre line's length. Inline, so that WriteSides runs one copy of it for
// both sides in one call.
[[gnu::always_inline]] inline int WriteSide(const CGeWall& wall, CentreLength& centre, CQdAcTrimableEnt& ent, int side,
                                            int endFlags, Ends ends = Ends::kOpen) {
    if (side >= wall.edges.GetSize()) return 0;
    const CGeBorder& record = wall.edges.GetAt(side);
    // Read in place: the side is set only after its last read.
    const CGeBorder& present = side == 0 ? ent.LeftBorder() : ent.RightBorder();
    if (present.IsNull()) return 0;
    // A straight side kept at the end the entity keeps is written as the record has it, and its
    // legs give the bound of its length.
    double legs = 0.0;
    if ((endFlags != 1 && endFlags != 2) ||
        !KeepsStraight(record, endFlags, endFlags == 1 ? present.GetPointEnd() : present.GetPointBegin(), legs))
        return WriteMovedSide(record, present, centre, ent, side, endFlags, ends);
    OpenEnds(ent, endFlags, ends);
    if (centre.Takes(record, LegsBound(legs, 0.0))) SetSide(ent, side, record);
    return 1;
}

int EndFlags(int endIndex) { return endIndex == 0 ? 1 : 2; }

// Whether the write-back of the end writes any side: both of a changed wall, else those whose
// mask has the end's bit.
bool WritesSides(const CGeWall& wall, int endIndex) {
    return wall.changed || ((wall.sideFlag0 | wall.sideFlag2) & EndFlags(endIndex));
}

// The sides WritesSides names (bit 1 the left, 2 the right), in one call whose loop, kept rolled,
// holds one copy of the side write; centre is the record's centre line's length.
[[gnu::noinline]] int WriteSides(const CGeWall& wall, CentreLength& centre, CQdAcTrimableEnt& ent, int endIndex,
                                 Ends ends = Ends::kOpen) {
    const int flags = EndFlags(endIndex);
    const int sides = wall.changed ? 3 : ((wall.sideFlag0 & flags) ? 1 : 0) | ((wall.sideFlag2 & flags) ? 2 : 0);
    int result = 0;
#pragma GCC unroll 1
    for (int k = 0; k < 2; ++k)
        if (sides & (1 << k)) result = WriteSide(wall, centre, ent, 2 * k, flags, ends);
    return result;
}

int WriteSides(const CGeWall& wall, CQdAcTrimableEnt& ent, int endIndex, Ends ends = Ends::kOpen) {
    if (!WritesSides(wall, endIndex)) return 0;
    CentreLength centre(wall.lCent);
    return WriteSides(wall, centre, ent, endIndex, ends);
}

// What a side write reads from the entity: each side's point at the end it does not write. A
// side's nullness, the only other thing it reads, never changes under the writes (a null side is
// not written and a written one is not null).
struct KeptEnds {
    AcGePoint3d left, right;
};

// Inline, as a repeated side write reads them before and after each of its writes.
[[gnu::always_inline]] inline KeptEnds KeptEndsOf(const CQdAcTrimableEnt& ent, int endIndex) {
    const CGeBorder &left = ent.LeftBorder(), &right = ent.RightBorder();
    if (endIndex == 0) return {left.GetPointEnd(), right.GetPointEnd()};
    return {left.GetPointBegin(), right.GetPointBegin()};
}

bool SameKeptEnds(const KeptEnds& a, const KeptEnds& b) { return SameBits(a.left, b.left) && SameBits(a.right, b.right); }

void SetClose(CQdAcTrimableEnt& ent, int endIndex, int closed) {
    if (endIndex == 0)
        ent.SetBeginClose(closed);
    else
        ent.SetEndClose(closed);
}

// The entity open for write as a trimmable entity through the plain open action, as the side
// write-back opens it; null when either fails.
CQdAcTrimableEnt* OpenForSides(CQdAcDbOpenAction& action, const AcDbObjectId& id) {
    AcDbEntity* raw = nullptr;
    if (action.OpenEntity(raw, id, AcDb::kForWrite, false, L".\\GeWall.cpp", 1110) != AcDb::eOk) return nullptr;
    return CQdAcTrimableEnt::cast(raw);
}

}  // namespace

// One open for write serves the centre line, the sides and the end: an entity that takes one of
// them takes all, and each step reads only what the steps before it leave unchanged.
int CGeWall::UpdateEndToEnt(int endIndex) {
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    UpdateEndToEnt(*ent, endIndex);
    return 1;
}

void CGeWall::UpdateEndToEnt(CQdAcTrimableEnt& ent, int endIndex) const {
    WriteLCentEnd(ent, lCent, endIndex);
    WriteSides(*this, ent, endIndex, Ends::kLeave);
    if (endIndex == 0) {
        ent.SetCornerBegin(cornerBegin);
        ent.SetBeginClose(beginClose);
    } else {
        ent.SetCornerEnd(cornerEnd);
        ent.SetEndClose(endClose);
    }
}

void SolverWrite::EndWithSides(const CGeWall& wall, CQdAcTrimableEnt& ent, int endIndex) {
    if (!WritesSides(wall, endIndex)) {  // neither write has a side to write
        wall.UpdateEndToEnt(ent, endIndex);
        return;
    }
    WriteLCentEnd(ent, wall.lCent, endIndex);
    CentreLength centre(wall.lCent);
    const KeptEnds read = KeptEndsOf(ent, endIndex);
    const int written = WriteSides(wall, centre, ent, endIndex, Ends::kLeave);
    if (endIndex == 0)
        ent.SetCornerBegin(wall.cornerBegin);
    else
        ent.SetCornerEnd(wall.cornerEnd);
    const int closed = endIndex == 0 ? wall.beginClose : wall.endClose;
    SetClose(ent, endIndex, closed);
    // The sides' write again would read what this one read and write what it wrote; a side it
    // opens the end at is closed again after, unless the last side it writes gives 0.
    if ((closed == 0 || written != 0) && SameKeptEnds(KeptEndsOf(ent, endIndex), read)) return;
    if (WriteSides(wall, centre, ent, endIndex) != 0 && closed != 0) SetClose(ent, endIndex, 1);
}

int CGeWall::UpdateLCentToEnt(int endIndex) {
    CGeBorder present;
    if (!WallComn::GetLCent(id, present)) return 0;
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    WriteLCent(*ent, present, lCent, endIndex);
    return 1;
}

int CGeWall::UpdateSidesToEnt(int endIndex) {
    if (!WritesSides(*this, endIndex)) return 0;
    CQdAcDbOpenAction action;
    CQdAcTrimableEnt* ent = OpenForSides(action, id);
    return ent == nullptr ? 0 : WriteSides(*this, *ent, endIndex);
}

int CGeWall::UpdateSidesByCodeClosing(int edgeCode, int times) {
    if (edgeCode != 1 && edgeCode != 3) return 0;
    if (!WritesSides(*this, edgeCode == 1 ? 1 : 0)) return 0;
    CQdAcDbOpenAction action;
    CQdAcTrimableEnt* ent = OpenForSides(action, id);
    return ent == nullptr ? 0 : UpdateSidesByCodeClosing(*ent, edgeCode, times);
}

int CGeWall::UpdateSidesByCodeClosing(CQdAcTrimableEnt& ent, int edgeCode, int times) const {
    if (edgeCode != 1 && edgeCode != 3) return 0;
    const int endIndex = edgeCode == 1 ? 1 : 0;
    if (!WritesSides(*this, endIndex)) return 0;
    CentreLength centre(lCent);
    const int closed = endIndex == 0 ? beginClose : endClose;
    int written = 0;
    KeptEnds read = times > 1 ? KeptEndsOf(ent, endIndex) : KeptEnds{};
    for (int k = 0; k < times; ++k) {
        written = WriteSides(*this, centre, ent, endIndex);
        if (written != 0 && closed != 0) {
            if (endIndex == 0)
                ent.SetBeginClose(1);
            else
                ent.SetEndClose(1);
        }
        if (k + 1 == times) break;
        // A write that left the points it read as they were is repeated on the same input, and
        // so writes what it wrote.
        const KeptEnds next = KeptEndsOf(ent, endIndex);
        if (SameBits(next.left, read.left) && SameBits(next.right, read.right)) break;
        read = next;
    }
    return written;
}

int CGeWall::UpdateSideToEnt(int side, int endFlags) {
    if (side != 0 && side != 2) return 0;
    CQdAcDbOpenAction action;
    CQdAcTrimableEnt* ent = OpenForSides(action, id);
    if (ent == nullptr) return 0;
    CentreLength centre(lCent);
    return WriteSide(*this, centre, *ent, side, endFlags);
}
