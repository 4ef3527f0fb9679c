#pragma once

// Operations on the centre lines of line components (walls, strip footings, infill walls, axis
// and other plain lines and arcs).
//
// Conventions shared by every operation:
// - A cut is made where another centre line crosses the line or ends on it within the
//   tolerance (a T counts); a touch at the cut line's own end makes no piece. Pieces come in
//   running order from the begin, each with its parent's attached object and tags.
// - Two lines continue each other when both ends of one lie within the tolerance of the
//   other's full line (arcs: the same circle, turning the same way) and their stretches meet
//   or overlap within the tolerance. A joined line runs the way its first member runs and
//   carries that member's attached object and tags.
// - Searches go through the region index, so a whole plan is handled in n log n.

#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/make_shared.hpp>

#include "corvane_export.h"
#include "geometry/CGeBorder.h"
#include "host/AcDbObjectId.h"
#include "mfc/CArray.h"

class AcDbPolyline;

class CV_EXPORT CGeLineOpr {
public:
    static CGeLineOpr* Instance();

    // ---- centre lines of components
    // The centre line with the component as attached object (tags 0); a null border when the
    // object has none.
    CGeBorder CreateBorder(const AcDbObjectId& id) const;
    // One border per id, null ones included, in id order (replacing the contents).
    int CreateBorder(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders) const;

    // ---- relations
    int IsParallel(const CGeBorder& a, const CGeBorder& b, double angTol, double distTol) const;
    // Mode 0: the ranges overlap by more than tol; mode 1: ranges that touch within tol count.
    int IsRangeInsect(double lowA, double highA, double lowB, double highB, int mode, double tol) const;

    // ---- cutting
    // Every line cut at the cutters, tolerance 1.0. broken lists the ids cut (in line order),
    // pieces holds the pieces of the cut lines only. A component is never cut by itself.
    void Break(const AcDbObjectIdArray& lines, const AcDbObjectIdArray& cutters, AcDbObjectIdArray& broken,
               CArray<CGeBorder>& pieces) const;
    // The pieces of one line between its cuts by the others: mode 1 at crossings and at the ends
    // of others lying on it (T), mode 0 at crossings only. An uncut line gives itself.
    int Break(const AcDbObjectId& id, const AcDbObjectIdArray& others, int mode, CArray<CGeBorder>& pieces) const;
    // Every id cut at the others of `all` (itself skipped); pieces of the cut ones only.
    int Break(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& all, CArray<CGeBorder>& pieces) const;
    // The same on borders: the pieces of every cut line, and the indices of the lines cut.
    // A cutter with the line's own non-null attached object does not cut it.
    void Break(const CArray<CGeBorder>& lines, const CArray<CGeBorder>& cutters, int mode, double tol,
               CArray<CGeBorder>& pieces, AcArray<int>& cut) const;
    // Every border split at its crossings with the others, borders in order and each whole when
    // nothing cuts it; null borders dropped.
    int GetBorderInsect(const CArray<CGeBorder>& borders, CArray<CGeBorder>& pieces, double tol = 1.0) const;

    // a loses the part that b covers (b on a's line within tol; an arc on a's circle): a becomes
    // null when b covers it wholly; when b lies strictly inside a, a keeps the part from its
    // begin and `second` receives the part beyond b (otherwise `second` is null). Nonzero when a
    // changed.
    int Subtract(CGeBorder& a, const CGeBorder& b, double tol, CGeBorder& second) const;
    // As above, but a b strictly inside a leaves a whole and answers 0, so nothing is lost.
    int Subtract(CGeBorder& a, const CGeBorder& b, double tol) const;

    // ---- joining (tolerance 1.0)
    // The borders the components become: lines that continue each other joined into one, every
    // other component its own line; members[i] the ids that went into borders[i].
    int JoinQiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders) const;
    int JoinQiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders, CArray<AcDbObjectIdArray>& members) const;
    // The centre lines of the ids, joined where they continue each other.
    int JoinEntOfSametype(const AcDbObjectIdArray& ids, CArray<CGeBorder>& joined) const;
    int JoinEntOfSametype(const CArray<CGeBorder>& lines, CArray<CGeBorder>& joined) const;
    // A chain from pieces[start]: the pieces that continue it are joined to it; when any were,
    // the chain's pieces (start included) leave the array. ids lists the attached objects of
    // the chain's pieces, the start's first (also when nothing joined). Answers the number of
    // pieces joined to the start.
    int JoinEntOfSametype(CArray<CGeBorder>& pieces, int start, CGeBorder& joined, AcDbObjectIdArray& ids) const;
    // own joined with the partners that continue it; joined is null and ids empty when none
    // does. Answers the number joined.
    int JoinEntOfSametype(const CGeBorder& own, const CArray<CGeBorder>& partners, CGeBorder& joined,
                          AcDbObjectIdArray& ids) const;
    // Whether b continues a within tol.
    bool IsContinue(const CGeBorder& a, const CGeBorder& b, double tol) const;

    // ---- vertices and polylines
    // The vertices of a line component's centre line (begin and end for one segment), or of a
    // plain line, arc or polyline, replacing vertices; answers their number (0 for others).
    int GetVertexs(const AcDbObjectId& id, AcGePoint3dArray& vertices) const;
    // A chain of pieces meeting end to end (within tol) joined into one open polyline, replacing
    // its vertices; it runs the way of the first piece, later pieces turned to continue it.
    // 1, or 0 (polyline untouched) when the chain is empty or a piece does not meet the end so
    // far.
    int JoinToPolyline(const CArray<CGeBorder>& chain, AcDbPolyline& polyline, double tol = 1.0) const;

    // ---- near search by boxes: an entry per line index, in index order, added with
    // Map::Add(index, list) (CMapA2BArray and the like)
    // For each line, the candidates whose outline box comes within tol of the line's box, as a
    // boost::shared_ptr<AcDbObjectIdArray>.
    template <typename Map>
    void GetBorderInPerhaps(const CArray<CGeBorder>& lines, const AcDbObjectIdArray& candidates, Map& near,
                            double tol = 1.0) const;
    // For each part, the indices of the other parts whose boxes come within tol of its box, as
    // an AcArray<int>.
    template <typename Map>
    void GetBorderInPerhaps(const CArray<CGeBorder>& parts, Map& near, double tol = 1.0) const;

    // The core of the near searches: per line, indices into the candidate boxes.
    struct Box {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool valid = false;
    };
    static Box BoxOf(const CGeBorder& border);
    static std::vector<std::vector<int>> NearByBoxes(const std::vector<Box>& lines, const std::vector<Box>& candidates,
                                                     double tol, bool skipSameIndex);
    std::vector<Box> OutlineBoxes(const AcDbObjectIdArray& ids) const;
};

template <typename Map>
void CGeLineOpr::GetBorderInPerhaps(const CArray<CGeBorder>& lines, const AcDbObjectIdArray& candidates, Map& near,
                                    double tol) const {
    std::vector<Box> boxes;
    for (int i = 0; i < lines.GetSize(); ++i) boxes.push_back(BoxOf(lines.GetAt(i)));
    const auto found = NearByBoxes(boxes, OutlineBoxes(candidates), tol, false);
    for (int i = 0; i < static_cast<int>(found.size()); ++i) {
        const auto list = boost::make_shared<AcDbObjectIdArray>();
        for (int c : found[static_cast<size_t>(i)]) list->append(candidates[c]);
        near.Add(i, list);
    }
}

template <typename Map>
void CGeLineOpr::GetBorderInPerhaps(const CArray<CGeBorder>& parts, Map& near, double tol) const {
    std::vector<Box> boxes;
    for (int i = 0; i < parts.GetSize(); ++i) boxes.push_back(BoxOf(parts.GetAt(i)));
    const auto found = NearByBoxes(boxes, boxes, tol, true);
    for (int i = 0; i < static_cast<int>(found.size()); ++i) {
        AcArray<int> list;
        for (int c : found[static_cast<size_t>(i)]) list.append(c);
        near.Add(i, list);
    }
}
