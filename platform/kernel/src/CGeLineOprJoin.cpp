// Joining centre lines that continue each other.
#include <algorithm>
#include <cmath>

#include "kernel/CGeLineOpr.h"

namespace {

constexpr double kJoinTol = 1.0;

bool SameCircle(const CGeBorder& a, const CGeBorder& b, double tol) {
    return a.GetPointCent().distanceTo(b.GetPointCent()) <= tol && std::abs(a.GetRadius() - b.GetRadius()) <= tol &&
           (a.GetBulge() > 0) == (b.GetBulge() > 0);
}

// a grown to cover b, which continues it.
CGeBorder Joined(const CGeBorder& a, const CGeBorder& b, double tol) {
    CGeBorder out = a;
    if (!a.IsArc()) {
        const double length = a.GetLength();
        const double sb = a.GetSortParamAtPoint(b.GetPointBegin()), se = a.GetSortParamAtPoint(b.GetPointEnd());
        const double from = std::min({0.0, sb, se}), to = std::max({length, sb, se});
        const AcGeVector3d dir = a.GetDirectVct();
        out.ResignInTrack(a.GetPointBegin() + dir * from, a.GetPointBegin() + dir * to);
        return out;
    }
    if (a.GetPointEnd().distanceTo(b.GetPointBegin()) <= tol)
        out.ResignInTrack(a.GetPointBegin(), b.GetPointEnd());
    else if (b.GetPointEnd().distanceTo(a.GetPointBegin()) <= tol)
        out.ResignInTrack(b.GetPointBegin(), a.GetPointEnd());
    return out;
}

// Grows chain by every border of `from` listed in pool that continues it, the pool scanned
// again after each join; answers the indices joined, in the order they joined, and leaves the
// others in pool.
std::vector<int> GrowChain(const CGeLineOpr& opr, CGeBorder& chain, const CArray<CGeBorder>& from,
                           std::vector<int>& pool) {
    std::vector<int> taken;
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < pool.size(); ++i)
            if (opr.IsContinue(chain, from[pool[i]], kJoinTol)) {
                chain = Joined(chain, from[pool[i]], kJoinTol);
                taken.push_back(pool[i]);
                pool.erase(pool.begin() + static_cast<long>(i));
                grew = true;
                break;
            }
    }
    return taken;
}

std::vector<int> NonNull(const CArray<CGeBorder>& borders, int skip = -1) {
    std::vector<int> indices;
    for (int i = 0; i < borders.GetSize(); ++i)
        if (i != skip && !borders[i].IsNull()) indices.push_back(i);
    return indices;
}

}  // namespace

bool CGeLineOpr::IsContinue(const CGeBorder& a, const CGeBorder& b, double tol) const {
    if (a.IsNull() || b.IsNull() || a.IsArc() != b.IsArc()) return false;
    if (a.IsArc()) {
        if (!SameCircle(a, b, tol)) return false;
        return a.GetPointEnd().distanceTo(b.GetPointBegin()) <= tol || b.GetPointEnd().distanceTo(a.GetPointBegin()) <= tol;
    }
    if (a.GetClosestDist(b.GetPointBegin(), 1) > tol || a.GetClosestDist(b.GetPointEnd(), 1) > tol) return false;
    const double sb = a.GetSortParamAtPoint(b.GetPointBegin()), se = a.GetSortParamAtPoint(b.GetPointEnd());
    return std::max(sb, se) >= -tol && std::min(sb, se) <= a.GetLength() + tol;
}

int CGeLineOpr::JoinEntOfSametype(const CArray<CGeBorder>& lines, CArray<CGeBorder>& joined) const {
    joined.RemoveAll();
    std::vector<int> pool = NonNull(lines);
    while (!pool.empty()) {
        CGeBorder chain = lines[pool.front()];
        pool.erase(pool.begin());
        GrowChain(*this, chain, lines, pool);
        joined.Add(chain);
    }
    return joined.GetSize();
}

int CGeLineOpr::JoinEntOfSametype(CArray<CGeBorder>& pieces, int start, CGeBorder& joined, AcDbObjectIdArray& ids) const {
    ids.removeAll();
    joined = CGeBorder();
    if (start < 0 || start >= pieces.GetSize()) return 0;
    CGeBorder chain = pieces[start];
    std::vector<int> pool = NonNull(pieces, start);
    std::vector<int> taken = GrowChain(*this, chain, pieces, pool);
    joined = chain;
    ids.append(pieces[start].GetAttachObj());
    for (int i : taken) ids.append(pieces[i].GetAttachObj());
    if (taken.empty()) return 0;
    taken.push_back(start);
    std::sort(taken.rbegin(), taken.rend());
    for (int i : taken) pieces.RemoveAt(i);
    return static_cast<int>(taken.size()) - 1;
}

int CGeLineOpr::JoinEntOfSametype(const CGeBorder& own, const CArray<CGeBorder>& partners, CGeBorder& joined,
                                  AcDbObjectIdArray& ids) const {
    ids.removeAll();
    joined = CGeBorder();
    if (own.IsNull()) return 0;
    CGeBorder chain = own;
    std::vector<int> pool = NonNull(partners);
    const std::vector<int> taken = GrowChain(*this, chain, partners, pool);
    if (taken.empty()) return 0;
    joined = chain;
    for (int i : taken) ids.append(partners[i].GetAttachObj());
    return static_cast<int>(taken.size());
}

int CGeLineOpr::JoinQiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders) const {
    CArray<AcDbObjectIdArray> members;
    return JoinQiang(ids, borders, members);
}

int CGeLineOpr::JoinQiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& borders,
                          CArray<AcDbObjectIdArray>& members) const {
    borders.RemoveAll();
    members.RemoveAll();
    CArray<CGeBorder> lines;
    CreateBorder(ids, lines);
    std::vector<int> pool = NonNull(lines);
    while (!pool.empty()) {
        const int first = pool.front();
        pool.erase(pool.begin());
        CGeBorder chain = lines[first];
        AcDbObjectIdArray ids;
        ids.append(lines[first].GetAttachObj());
        for (int i : GrowChain(*this, chain, lines, pool)) ids.append(lines[i].GetAttachObj());
        borders.Add(chain);
        members.Add(ids);
    }
    return borders.GetSize();
}

int CGeLineOpr::JoinEntOfSametype(const AcDbObjectIdArray& ids, CArray<CGeBorder>& joined) const {
    CArray<CGeBorder> lines;
    CreateBorder(ids, lines);
    return JoinEntOfSametype(lines, joined);
}
