#pragma once

// The in-memory geometric copy of one wall or strip footing that the junction analysis works
// on: identity, widths, elevations at both ends, the centre line, the four outline edges, the
// closed flag and corner of each end and a trim mask per long side. Solvers change the copy;
// the write-back operations are the only place where the analysis changes the drawing.
//
// Edge codes: 0 the left long side, 1 the end cap, 2 the right long side, 3 the begin cap; both
// long sides run from the wall's begin to its end, both caps from the left side to the right.
// End index: 0 the begin of the centre line, any other value its end. End number: 1 the begin,
// 2 the end. End flags and trim masks: bit 1 the begin, bit 2 the end. Side index: 0 left,
// 1 right.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "analysis/IdTable.h"
#include "base/qdcommon.h"
#include "geometry/CGeArea.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbEntity.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "mfc/CArray.h"

class AcDbObject;
class CQdAcTrimableEnt;
class CQdAcWall;

class CGeWall {
protected:
    // Whether a record made from an entity reads its elevations, or keeps those of a wall it reads
    // in its own open and leaves those of other entities at 0.
    enum class Elevations { kRead, kKeepWalls };

public:
    CGeWall() = default;
    // Filled from the entity; a record at its defaults (null) when the id is not a trimmable
    // line entity.
    explicit CGeWall(const AcDbObjectId& wallId) : CGeWall(wallId, Elevations::kRead) {}
    // A new record owned by the caller, or null when the record would be null.
    static CGeWall* Create(const AcDbObjectId& wallId);
    // The elevations at both ends read from the entity, as a record made with them holds them; a
    // copy of a map's record (its entity unchanged since) that reads them is the record Create
    // gives.
    void ReadElevations();
    // For such a copy: 0 when the record's object is gone or erased (the record would be null by
    // its object), else 1 with the elevations read as ReadElevations reads them, in one open. A
    // record that keeps its wall's elevations (elevationsKept) takes them as they are when the
    // caller knows that no object has changed since they were read (unchanged), and only asks
    // whether its object is valid.
    int ReadElevationsIfValid(bool unchanged = false);

    // Back to the defaults except the geometry (centre line, edges, corners, outline).
    void Reset();

    CGeBorder GetLCent() const { return lCent; }
    // Throws the array bounds exception for an index outside the edges.
    CGeBorder GetEdge(int i) const { return edges.GetAt(i); }
    CGeArea GetArea() const { return area; }
    // Null unless the id names a valid object and the record has four edges.
    int IsNull() const;
    // The box of the outline as the extents of the plan polyline of the entity's bound rectangle
    // give it (the boundary box of a wall's operation object), in every bit, from the long sides:
    // their ends and the points at the quarter turns within each arc. False with the box untouched
    // for a record without four edges or without width, which has another box or none. Inline:
    // the map asks it of every record, and most have no arc.
    bool GetOutlineBox(AcDbExtents& box) const {
        if (edges.GetSize() != 4 || qdcommon::CompareDbl(width, 0.0) == 0) return false;
        const CGeBorder& l = edges[0];
        const CGeBorder& r = edges[2];
        box = AcDbExtents();
        for (const AcGePoint3d& p : {l.GetPointBegin(), l.GetPointEnd(), r.GetPointEnd(), r.GetPointBegin()})
            box.addPoint(AcGePoint3d(p.x, p.y, 0.0));
        if (l.GetBulge() != 0.0 || r.GetBulge() != 0.0) AddArcExtremes(box);
        return true;
    }
    // The centre line's bulge differs from 0 as CompareDbl tells (NaN too). Inline: the solvers
    // ask it at every step.
    int IsArc() const { return std::abs(lCent.GetBulge()) <= qdcommon::kDblTol ? 0 : 1; }

    // What the classification of a wall pair reads of the record's shape, worked out once per
    // record. A box of an edge that is an arc is its chord's grown by |bulge| times the chord's
    // legs.
    struct Box {
        double loX, hiX, loY, hiY;
    };
    struct PairShape {
        // The boxes of the caps (edge codes 1 and 3), each with the centre line's end there, and
        // of the outline; edgesBoxed is false unless the record has four edges, the outline box
        // is not NaN and the centre line's ends are not NaN.
        bool edgesBoxed = false;
        // edgesBoxed with an outlineScale of at most kNearScale, the largest coordinate size the
        // pair classification's sure crossings take.
        bool edgesNear = false;
        // The outline's box is the box of the outline as an area, only for a closed outline with
        // finite coordinates: its borders' begins, and each arc's chord box grown beyond the arc's
        // stray and a rounding margin.
        bool areaBoxed = false;
        // The centre line's chord, only for a centre line of bulge 0 that is not null.
        bool straight = false;
        // edgesNear with four straight edges that run through the corners, in every bit: the
        // left side from corner 0 to 1, the end cap from 1 to 2, the right side from 3 to 2 and
        // the begin cap from 0 to 3.
        bool edgesHeld = false;
        static constexpr double kNearScale = 1e7;
        // The outline's box holds the box of all four edges, when the record has them, and the
        // area's box when areaBoxed.
        Box endCap{}, beginCap{}, outline{};
        double outlineScale = 0.0;  // the largest magnitude of the outline box's sides
        double chordX = 0.0, chordY = 0.0;
        AcGePoint2d corners[4];  // left begin, left end, right end, right begin; see edgesHeld
        // The squared length of the chord.
        double ChordLength2() const { return chordX * chordX + chordY * chordY; }
    };
    // Filled as a record of four straight sides is read from its entity, else at the first call
    // after the record was made or its geometry last changed by the edits below. Whoever writes
    // lCent, edges or area directly drops it; the pair classification that reads it runs before
    // any solver writes a record.
    // Inline: every pair asks both records.
    const PairShape& GetPairShape() const {
        if (!m_shapeFilled) FillPairShape();
        return m_shape;
    }
    void DropPairShape() const { m_shapeFilled = false; }
    // Whether the pair shape is at hand without a fill: a record just read with four straight
    // sides has it from the read.
    bool PairShapeFilled() const { return m_shapeFilled; }

    // ---- conversions
    // Edge code 3 gives end number 1, 1 gives 2 (answer 1); other codes answer 0.
    static int EdgeToEnd(int edgeCode, int& endNumber);
    static int OtherSide(int side);                   // 0 <-> 1, any other 2
    static int SideToEdge(int side, int& edgeCode);   // 0 -> 0, 1 -> 2; else 0
    static int CapOfEnd(int endNumber);               // 1 -> 3, other -> 1

    // ---- flags and corners, in memory only
    // The solvers set these at every joint, so the setters are inline.
    void SetClose(int endFlags, int value) {
        if (endFlags & 1) beginClose = value;
        if (endFlags & 2) endClose = value;
    }
    void SetCorner(int endIndex, const AcGePoint3d& pt) { (endIndex == 0 ? cornerBegin : cornerEnd) = pt; }
    void SetCorners(int endFlags, const AcGePoint3d& pt);
    void SetCornerByLCent(int endIndex);
    void SetCornersByLCent(int endFlags);
    // side 0 or 2; ORs the flags in
    void SetSideFlag(int side, int flags) {
        if (side == 0) sideFlag0 |= flags;
        if (side == 2) sideFlag2 |= flags;
    }
    void SetSideFlags(int flags) {
        sideFlag0 |= flags;
        sideFlag2 |= flags;
    }
    void GetSideFlag(int side, int& mask) const;

    // ---- geometric queries
    // Centre lines within 0.087 of parallel, told from their chords where both are straight and
    // surely not null and their angle is clearly below or above that, else by the borders' test.
    int IsParallel(const CGeWall* other) const;
    // IsParallel of two straight centre lines that are not null, from their chords (x, y and squared
    // length each) where their angle is clearly below or above its tolerance: by a margin far above
    // the rounding of the angle the test takes from the directions, so that test gives the same
    // answer. 1 parallel running the same way, 2 parallel running opposite ways, 0 not parallel;
    // -1 leaves it to the test, as for chords of a squared length that is 0 or not finite. Chords
    // clearly parallel are far from a right angle, so the sign of their dot product is that of the
    // unit directions'. Inline: every pair asks it.
    static int ChordsLie(double ax, double ay, double a2, double bx, double by, double b2) {
        constexpr double kAngTol = 0.087;
        constexpr double kMargin = 1e-6;
        static const double kAlong = std::pow(std::sin(kAngTol - kMargin), 2);
        static const double kAcross = std::pow(std::cos(kAngTol + kMargin), 2);
        const double lengths = a2 * b2;
        if (!std::isfinite(lengths) || !(lengths > 0.0)) return -1;
        const double dot = ax * bx + ay * by;
        const double cross = ax * by - ay * bx;
        if (cross * cross < kAlong * lengths) return dot > 0.0 ? 1 : 2;
        if (dot * dot < kAcross * lengths) return 0;
        return -1;
    }
    // The elevation ranges (lowest bottom to highest top) of the two walls overlap.
    int IsBGInsect(const CGeWall* other) const;
    // The low and high ends of the range IsBGInsect compares for this wall, in the order its
    // range test takes them.
    std::pair<double, double> ElevationSpan() const {
        const double bottom = std::min(bottomBegin, bottomEnd), top = std::max(topBegin, topEnd);
        return {std::min(bottom, top), std::max(bottom, top)};
    }
    int IsPtIn(const AcGePoint3d& pt) const;
    int IsPtNear(const AcGePoint3d& pt, double distance) const;
    // 0 beyond the left side, 1 beyond the right side, 2 on a side or between them. Needs three
    // edges (fewer throws the array bounds exception).
    int GetPtSide(const AcGePoint3d& pt) const;
    // The side of this wall the other wall's centre line lies on; 2 when on or across it.
    int GetWallSide(const CGeWall* other) const;
    int IsEndNearer(const CGeWall* other) const;
    // Where the two centre lines meet, each taken beyond the end its edge code (1 or 3) names.
    int GetMeetPoints(const CGeWall* other, int edgeCode, int otherEdgeCode, AcGePoint3dArray& points) const;
    int IntersectEdges(const CGeWall* other, int i, int j, int ext1, int ext2, AcGePoint3dArray& points) const;
    // The plan borders of a wall as its lean borders keep them, widened for an inclined wall;
    // 0 with the outputs untouched for an entity that is not a wall.
    int GetSideBorders(CGeBorder& left, CGeBorder& right) const;
    // The same from the wall's entity, open; always 1.
    static int GetSideBorders(const CQdAcWall& wall, CGeBorder& left, CGeBorder& right);
    // The lean angle from the plan (pi/2 for an upright wall) and the lean's plan direction;
    // 1 only for an inclined wall. A record that is knownUpright answers without an open.
    int GetSlopeAngle(double& angle, AcGeVector3d& horizontal) const;
    // The same from the wall's entity, open.
    static int GetSlopeAngle(const CQdAcWall& wall, double& angle, AcGeVector3d& horizontal);
    int IsSameSlope(const CGeWall* other) const;

    // ---- edits of the in-memory geometry
    int ExtendBothLCent(CGeWall* other, int endIndex, int otherEndIndex);
    int ExtendBothEdges(CGeWall* other, int i, int j, int endIndex, int otherEndIndex);
    // Both long sides (and the centre line) of this wall run to a long side of the other.
    int ExtendToWallSide(const CGeWall* other, int side, int endIndex, int otherEndIndex, int byCentre);
    // A neighbour's sides take the entity's present side ends at an open end (code 1 or 3).
    int ExtendSidesToEnt(int edgeCode);

    // ---- edits of the walls' lean borders in the drawing
    int JoinL(CGeWall* other, int endIndex, int otherEndIndex);
    int JoinT(CGeWall* other, int side, int endIndex, int otherEndIndex);

    // ---- write-back to the entity
    int UpdateToEnt(int endNumber);
    int UpdateEndToEnt(int endIndex);
    // The same through the wall's entity, which the caller holds open for write.
    void UpdateEndToEnt(CQdAcTrimableEnt& ent, int endIndex) const;
    int UpdateLCentToEnt(int endIndex);
    int UpdateSidesToEnt(int endIndex);
    int UpdateSidesByCode(int edgeCode);
    // UpdateSidesByCode done times over through one open for write; after each write that
    // writes, an end the record holds closed is closed again. The last write's answer.
    int UpdateSidesByCodeClosing(int edgeCode, int times);
    int UpdateSidesByCodeClosing(CQdAcTrimableEnt& ent, int edgeCode, int times) const;
    // A side is not written when the centre line is 1.0 or shorter or the new side would be 10
    // times as long or longer; the closed flag at the written end is cleared all the same.
    int UpdateSideToEnt(int side, int endFlags);

    int changed = 0;

private:
    // Beside changed, in the line that every pair reads first.
    mutable bool m_shapeFilled = false;
    // Whether the rules of a node holding the wall have run in the analysis that made the record.
    bool m_ruled = false;

public:
    // A map's record of a wall (and so its copies) holds the elevations read in its own open,
    // which serve while the wall is unchanged since; false for any other record (a map's record
    // of another entity holds 0). Beside changed too, as taking a map's record asks it.
    bool elevationsKept = false;
    // A map's record (and so its copies) notes that its entity was no inclined wall (an upright
    // wall or another entity), so that GetSlopeAngle answers without opening it while the entity
    // is unchanged since; false for any other record. Beside changed too, as the lean tests ask
    // it first.
    bool knownUpright = false;
    AcDbObjectId id;
    int comId = -1;
    int comType = -1;
    double topBegin = 0.0, topEnd = 0.0;
    double bottomBegin = 0.0, bottomEnd = 0.0;

private:
    // Next to what the touch lists, the elevation tests and the rules read of the wall, so that
    // a pair reads the few lines at the record's start.
    mutable PairShape m_shape;

public:
    CArray<CGeBorder> edges;
    CGeBorder lCent;
    double width = 0.0;
    double leftWidth = 0.0;
    int beginClose = 1, endClose = 1;
    AcGePoint3d cornerBegin, cornerEnd;
    int sideFlag0 = 0, sideFlag2 = 0;
    CGeArea area;

private:
    friend class CWallAnalyse;

    // All the record takes from the entity, open, which is the wall given or, for null, no wall;
    // whether it read the elevations, as it does for a wall.
    bool Read(const CQdAcTrimableEnt& ent, const CQdAcWall* wall, Elevations elevations);
    // The edges and the area from the entity's sides, as a plan polyline of its bound rectangle
    // gives them.
    void ReadOutline(const CQdAcTrimableEnt& ent);
    void FillPairShape() const;
    // What the outline polyline's extents add to the box of its vertices for its arcs.
    void AddArcExtremes(AcDbExtents& box) const;
    // FillPairShape of a record just read whose edges are the four straight sides of the outline
    // through these corners (left begin, left end, right end, right begin), from the corners at
    // hand; left to that first call when a coordinate is not finite.
    void FillRectPairShape(const AcGePoint2d& lb, const AcGePoint2d& le, const AcGePoint2d& re,
                           const AcGePoint2d& rb) const;

protected:
    CGeWall(const AcDbObjectId& wallId, Elevations elevations);
    // The record CGeWall(its id, kKeepWalls) makes, from the object its caller holds open for
    // read (erased or not).
    explicit CGeWall(const AcDbObject& open);
    // The same of a wall not erased, whose class its caller has told, without asking it again.
    explicit CGeWall(const CQdAcWall& wall);
};

// A record with a second set of outline edges that can be lengthened, for touch tests. Touch
// tests need no elevations: a record made from an entity keeps those of a wall, which its open
// reads at little cost, for an analysis that takes it, and leaves those of other entities at 0.
class CGeWallExtend : public CGeWall {
public:
    CGeWallExtend() = default;
    explicit CGeWallExtend(const AcDbObjectId& wallId);
    // The same record from the wall's object, which the caller holds open for read (erased or
    // not), without another open.
    explicit CGeWallExtend(const AcDbObject& open) : CGeWall(open) {}
    // The same of a wall open for read and not erased.
    explicit CGeWallExtend(const CQdAcWall& wall) : CGeWall(wall) {}
    // A copy holds its own lengthened edges.
    CGeWallExtend(const CGeWallExtend& other) : CGeWall(other), m_extEdges(CopyOf(other.m_extEdges)) {}
    CGeWallExtend& operator=(const CGeWallExtend& other) {
        CGeWall::operator=(other);
        m_extEdges = CopyOf(other.m_extEdges);
        return *this;
    }
    CGeWallExtend(CGeWallExtend&&) noexcept = default;
    CGeWallExtend& operator=(CGeWallExtend&&) noexcept = default;
    ~CGeWallExtend() = default;

    // Both long sides lengthened by distance at each end and the caps moved to their new ends;
    // only a record of four edges.
    void ExtendOutline(double distance);
    // Any edge of this record meets any edge of the other (the lengthened ones with useExtended).
    int IsInsectWith(const CGeWallExtend& other, int useExtended) const;
    // The lengthened edges, in edge-code order; the edges themselves until ExtendOutline
    // lengthened them.
    const CArray<CGeBorder>& ExtEdges() const { return m_extEdges == nullptr ? edges : *m_extEdges; }

private:
    using Borders = CArray<CGeBorder>;
    // The lengthened edges live where small arrays keep their items, which the general heap
    // would serve markedly slower.
    struct DropBorders {
        void operator()(Borders* borders) const noexcept;
    };
    using BordersHeld = std::unique_ptr<Borders, DropBorders>;
    // A new array of the borders, or none for none.
    static BordersHeld CopyOf(const BordersHeld& borders);

    // Null until lengthened, so most records hold one copy of their edges, and the pointer
    // alone: a record stays within fewer lines than with an empty array.
    BordersHeld m_extEdges;
};

// The records of one analysis run by wall id; the run owns them.
using CGeWallMap = IdTable<CGeWall*>;

namespace GeWall {
// The record of the wall, null when the map (or the map itself) has none. Inline: the solvers
// look their walls up at every step.
inline CGeWall* FindWall(CGeWallMap* map, const AcDbObjectId& wallId) {
    if (map == nullptr) return nullptr;
    CGeWall* const* found = map->Find(wallId);
    return found == nullptr ? nullptr : *found;
}
}  // namespace GeWall
