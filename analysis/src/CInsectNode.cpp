#include "analysis/CInsectNode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include <sanitizer/asan_interface.h>

#include "base/qdcommon.h"
#include "records/WallComnLine.h"

namespace {

bool IsEndCode(int code) { return code == 1 || code == 3; }

// The direction in which the wall leaves the node along a centre line.
AcGeVector3d LeavingDirection(int code, const CGeBorder& centre) {
    switch (code) {
        case 3: return centre.GetVectorBegin();
        case 1: return -centre.GetVectorEnd();
        default: return centre.GetVectorLCent();
    }
}

// The angles qdcommon::GetAngleOnXY gives a finite vector on an axis, which it takes from its
// components' signs alone, worked out as it works them out: y zero by x's and y's sign bits, then
// x zero by y's sign.
const double kAxisAngles[6] = {
    AcGeVector2d(1.0, 0.0).angle(),  AcGeVector2d(1.0, -0.0).angle(),  AcGeVector2d(-1.0, 0.0).angle(),
    AcGeVector2d(-1.0, -0.0).angle(), AcGeVector2d(0.0, 1.0).angle(), AcGeVector2d(0.0, -1.0).angle(),
};

// qdcommon::GetAngleOnXY of a finite vector with x or y zero, inline.
double AxisAngle(double x, double y) {
    const std::size_t flat = 2 * static_cast<std::size_t>(std::signbit(x)) + static_cast<std::size_t>(std::signbit(y));
    return kAxisAngles[y == 0.0 ? flat : 4 + static_cast<std::size_t>(y < 0.0)];
}

// The angles GetAngleOnXY gives the axes about each quadrant, counterclockwise from (+x, +y), the
// last a whole turn, which no angle reaches; and the quadrants' middles.
const double kQuadrantBounds[5] = {kAxisAngles[0], kAxisAngles[4], kAxisAngles[2], kAxisAngles[5],
                                   2.0 * kAxisAngles[2]};
const double kQuadrantMiddles[4] = {0.25 * kAxisAngles[2], 0.75 * kAxisAngles[2], 1.25 * kAxisAngles[2],
                                    1.75 * kAxisAngles[2]};

// The items of a node whose leaving directions are told only by their quadrants, which order them
// against the axes and the other quadrants: a node sorts by their quadrants' middles when no two
// share a quadrant and no other item's angle lies inside one of theirs, so only the order, which
// is all the sort keeps, is told without their arc tangents. At most four can be so told.
struct Quadrants {
    static constexpr int kMost = 4;
    int count = 0;
    unsigned taken = 0;   // bit per quadrant told
    bool shared = false;  // some quadrant was told twice
    unsigned bowed = 0;   // bit per told item whose direction is its line's, not worked out
    std::size_t item[kMost];
    // The other told items' directions; their plan angles are all GetAngleOnXY reads of them.
    double x[kMost], y[kMost];

    // Notes item k in the quadrant; its quadrant's middle.
    double Note(std::size_t k, int quadrant) {
        item[count++] = k;
        shared |= (taken >> quadrant & 1u) != 0;
        taken |= 1u << quadrant;
        return kQuadrantMiddles[quadrant];
    }
};

// The angle the sort takes for a direction: a finite one with neither coordinate a zero whose
// smaller coordinate is at least 2^-20 of its larger lies at least 9e-7 off either axis, far above
// the rounding of atan2 and of the turn added to a negative one, so GetAngleOnXY gives it an angle
// strictly between the angles of the axes about its quadrant (and below a whole turn): such a
// direction is noted with its quadrant's middle while there is room. Sizes within 2^-500 and 2^500
// keep the bound's product exact.
double AngleOrQuadrant(const AcGeVector3d& v, std::size_t k, Quadrants& told) {
    const double ax = std::abs(v.x), ay = std::abs(v.y);
    const double larger = std::max(ax, ay);
    if (told.count == Quadrants::kMost || v.x == 0.0 || v.y == 0.0 || !(larger >= 0x1p-500 && larger <= 0x1p500) ||
        !(std::min(ax, ay) >= 0x1p-20 * larger))
        return qdcommon::GetAngleOnXY(v);
    told.x[told.count] = v.x;
    told.y[told.count] = v.y;
    return told.Note(k, v.y > 0.0 ? (v.x > 0.0 ? 0 : 1) : (v.x < 0.0 ? 2 : 3));
}

// The quadrant in which a bowed line leaves a node at an end (code 3 its begin, 1 its end) without
// its tangent, for a line whose chord runs along an axis, at least 1 long, with coordinates within
// 1e7 and a bulge of a size within 1e-3 and 0.99; -1 for any other. Its tangent there turns off the
// chord by half its sweep, 2 atan |bulge|, within 2e-3 and pi/2 - 1e-2, away from the side of its
// centre; the kernel works the tangent out from the circle's centre, whose roundings with such
// sizes (a radius of at least half the chord) turn it by under 1e-6: it lies inside the quadrant,
// over 1e-3 off either axis, as AngleOrQuadrant asks of a direction.
int BowedQuadrant(const CGeBorder& line, int code) {
    const double bulge = line.GetBulge();
    if (!(std::abs(bulge) >= 1e-3 && std::abs(bulge) <= 0.99)) return -1;
    const AcGePoint3d b = line.GetPointBegin(), e = line.GetPointEnd();
    if (!(std::max({std::abs(b.x), std::abs(b.y), std::abs(e.x), std::abs(e.y)}) <= 1e7)) return -1;
    const double dx = e.x - b.x, dy = e.y - b.y;
    int axis = 0;  // the chord's, counterclockwise from +x
    if (dy == 0.0 && std::abs(dx) >= 1.0)
        axis = dx > 0.0 ? 0 : 2;
    else if (dx == 0.0 && std::abs(dy) >= 1.0)
        axis = dy > 0.0 ? 1 : 3;
    else
        return -1;
    // Leaving along the chord at the begin, against it at the end; a line bowing clockwise
    // (bulge below 0) turns counterclockwise off it at the begin, and the other way at the end.
    if (code == 1) axis = (axis + 2) & 3;
    return (bulge < 0.0) == (code == 3) ? axis : (axis + 3) & 3;
}

// Whether the quadrants told settle the order (see Quadrants): the items' angles, the told ones'
// middles among them, tell each quadrant once.
bool QuadrantsSettle(std::span<const double> angles, const Quadrants& told) {
    if (told.shared) return false;
    for (std::size_t k = 0, t = 0; k < angles.size(); ++k) {
        if (t < static_cast<std::size_t>(told.count) && told.item[t] == k) {
            ++t;
            continue;
        }
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            if ((told.taken >> quadrant & 1u) != 0 && kQuadrantBounds[quadrant] < angles[k] &&
                angles[k] < kQuadrantBounds[quadrant + 1])
                return false;
    }
    return true;
}

// The plan angle of the direction in which the wall leaves the node, along the centre line the
// caller holds or, without one, the entity's, or its quadrant's middle as BowedQuadrant or
// AngleOrQuadrant tells it. A straight centre line along an axis whose leg is finite and at least
// the border's null length (1e-6) is not null, and its unit direction keeps its chord's zero and
// signs, which are all the angle of an axis reads: a wall end on it is told from the chord, with
// no division, as the negated chord for an end.
double LeavingAngle(const CInsectItem& item, const CGeBorder* held, std::size_t k, Quadrants& told) {
    CGeBorder read;
    if (held == nullptr) {
        WallComn::GetLCent(item.id, read);
        held = &read;
    }
    if (IsEndCode(item.code) && held->GetBulge() == 0.0) {
        const AcGePoint3d b = held->GetPointBegin(), e = held->GetPointEnd();
        const AcGeVector3d chord(e.x - b.x, e.y - b.y, 0.0);
        const double leg = std::abs(chord.x) + std::abs(chord.y);
        if ((chord.x == 0.0 || chord.y == 0.0) && leg >= 1e-6 && std::isfinite(leg))
            return item.code == 3 ? AxisAngle(chord.x, chord.y) : AxisAngle(-chord.x, -chord.y);
    } else if (IsEndCode(item.code) && told.count < Quadrants::kMost) {
        if (const int quadrant = BowedQuadrant(*held, item.code); quadrant >= 0) {
            told.bowed |= 1u << told.count;
            return told.Note(k, quadrant);
        }
    }
    return AngleOrQuadrant(LeavingDirection(item.code, *held), k, told);
}

// The angle of a told item (t among them), as LeavingAngle gives it without telling quadrants.
double ToldAngle(const Quadrants& told, int t, const CInsectItem& item, const CGeBorder* held) {
    if ((told.bowed >> t & 1u) == 0) return qdcommon::GetAngleOnXY(AcGeVector3d(told.x[t], told.y[t], 0.0));
    CGeBorder read;
    if (held == nullptr) {
        WallComn::GetLCent(item.id, read);
        held = &read;
    }
    return qdcommon::GetAngleOnXY(LeavingDirection(item.code, *held));
}

// Node blocks: a free list through chunks of them, the newest chunk's untaken blocks handed out
// in turn behind the free ones, so a chunk is written only as its blocks are taken. Free blocks
// are poisoned for the address sanitizer, so a node used after its delete is still caught.
class NodeBlocks {
public:
    static constexpr std::size_t kBlocksPerChunk = 256;

    NodeBlocks() = default;
    NodeBlocks(const NodeBlocks&) = delete;
    NodeBlocks& operator=(const NodeBlocks&) = delete;

    void* Take() {
        Block* block = m_free;
        if (block != nullptr) {
            ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Block));
            m_free = block->next;
        } else {
            if (m_untaken == m_chunkEnd) Grow();
            block = m_untaken++;
            ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Block));
        }
        ++m_live;
        return block;
    }

    void Give(void* taken) {
        auto* block = static_cast<Block*>(taken);
        block->next = m_free;
        ASAN_POISON_MEMORY_REGION(block, sizeof(Block));
        m_free = block;
        if (--m_live == 0) Release();
    }

private:
    union Block {
        Block* next;
        alignas(CInsectImpGroup) unsigned char node[sizeof(CInsectImpGroup)];
    };

    void Grow() {
        m_chunks.emplace_back(new Block[kBlocksPerChunk]);
        m_untaken = m_chunks.back().get();
        m_chunkEnd = m_untaken + kBlocksPerChunk;
        ASAN_POISON_MEMORY_REGION(m_untaken, kBlocksPerChunk * sizeof(Block));
    }

    void Release() {
        for (const std::unique_ptr<Block[]>& chunk : m_chunks)
            ASAN_UNPOISON_MEMORY_REGION(chunk.get(), kBlocksPerChunk * sizeof(Block));
        m_chunks.clear();
        m_free = m_untaken = m_chunkEnd = nullptr;
    }

    std::vector<std::unique_ptr<Block[]>> m_chunks;
    Block* m_free = nullptr;
    Block* m_untaken = nullptr;   // the newest chunk's first block never taken
    Block* m_chunkEnd = nullptr;  // the end of the newest chunk
    std::size_t m_live = 0;
};

// Never destroyed, so a node deleted while statics are destroyed still finds its blocks; the
// chunks themselves are gone once no node is left.
NodeBlocks& Blocks() {
    static NodeBlocks& blocks = *new NodeBlocks;
    return blocks;
}

}  // namespace

void* CInsectImpGroup::operator new(std::size_t size) {
    if (size != sizeof(CInsectImpGroup)) return ::operator new(size);
    return Blocks().Take();
}

void CInsectImpGroup::operator delete(void* block, std::size_t size) {
    if (block == nullptr) return;
    if (size != sizeof(CInsectImpGroup)) {
        ::operator delete(block, size);
        return;
    }
    Blocks().Give(block);
}

int CInsectImpGroup::AddItem(const CInsectItem& item) {
    if (CInsectItem* present = Find(item.id)) return Refuse(*present, item);
    CGeBorder centre;
    return WallComn::GetLCent(item.id, centre) ? AddItem(item, centre) : 0;
}

int CInsectImpGroup::AddItem(const CInsectItem& item, const CGeBorder& centre) {
    if (CInsectItem* present = Find(item.id)) return Refuse(*present, item);
    if (centre.IsNull()) return 0;
    m_items.push_back(item);
    return 1;
}

CInsectItem* CInsectImpGroup::Find(const AcDbObjectId& id) {
    for (CInsectItem& present : m_items)
        if (present.id == id) return &present;
    return nullptr;
}

int CInsectImpGroup::Refuse(CInsectItem& present, const CInsectItem& item) {
    if (IsEndCode(item.code) && !IsEndCode(present.code)) present.code = item.code;
    return 0;
}

void CInsectImpGroup::GetItems(CArray<const CInsectItem*>& out) const {
    out.RemoveAll();
    for (const CInsectItem& item : m_items) out.Add(&item);
}

void CInsectImpGroup::GetEnds(std::vector<CInsectWallEnd>& out) const {
    out.clear();
    for (const CInsectItem& item : m_items)
        if (IsEndCode(item.code)) out.emplace_back(item.id, item.code);
}

void CInsectImpGroup::Merge(const CInsectImpGroup* other) {
    if (other != nullptr && other != this) Merge(other->Items());
}

void CInsectImpGroup::Merge(std::span<const CInsectItem> items) {
    for (const CInsectItem& item : items)
        if (CInsectItem* present = Find(item.id))
            Refuse(*present, item);
        else
            m_items.push_back(item);
}

void CInsectImpGroup::SortByAngle() {
    const boost::container::small_vector<const CGeBorder*, 8> none(m_items.size(), nullptr);
    SortByAngle({none.data(), none.size()}, {});
}

void CInsectImpGroup::SortByAngle(std::span<const CGeBorder* const> held, std::span<CGeWall*> along) {
    const std::size_t count = m_items.size();
    // The memory of every held centre line is requested before any is read: the walls' records
    // lie apart, so their reads overlap.
    for (const CGeBorder* centre : held) __builtin_prefetch(centre);
    boost::container::small_vector<double, 8> angles(count, boost::container::default_init);
    Quadrants told;
    for (std::size_t k = 0; k < count; ++k) angles[k] = LeavingAngle(m_items[k], held[k], k, told);
    if (told.count != 0 && !QuadrantsSettle({angles.data(), count}, told))
        for (int t = 0; t < told.count; ++t) {
            const std::size_t k = told.item[t];
            angles[k] = ToldAngle(told, t, m_items[k], held[k]);
        }
    // Insertion: an item moves before those of a greater angle only, so equal angles keep their
    // order, and items in order already are compared once each.
    for (std::size_t i = 1; i < count; ++i) {
        const double angle = angles[i];
        if (!(angles[i - 1] > angle)) continue;
        const CInsectItem item = m_items[i];
        CGeWall* const wall = along.empty() ? nullptr : along[i];
        std::size_t j = i;
        for (; j > 0 && angles[j - 1] > angle; --j) {
            angles[j] = angles[j - 1];
            m_items[j] = m_items[j - 1];
            if (!along.empty()) along[j] = along[j - 1];
        }
        angles[j] = angle;
        m_items[j] = item;
        if (!along.empty()) along[j] = wall;
    }
}
