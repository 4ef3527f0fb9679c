#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <vector>

#include "dbaccess/QdFun.h"
#include "host/aced.h"

namespace QdFun::ent {

bool IsKindOf(const AcDbObjectId& id, const AcRxClass* cls) {
    if (cls == nullptr) return false;
    AcDbObject* obj = nullptr;  // the open refuses an id that is not valid
    if (acdbOpenObject(obj, id, AcDb::kForRead, true) != AcDb::eOk) return false;
    const bool kind = obj->isKindOf(cls);
    obj->close();
    return kind;
}

bool IsObjectValid(const AcDbObjectId& id) { return id.isValidUnerased(); }

int GetObjectValid(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out) {
    int n = 0;
    for (const AcDbObjectId& id : ids)
        if (IsObjectValid(id)) {
            out.append(id);
            ++n;
        }
    return n;
}

AcDbDatabase* GetDbFromId(const AcDbObjectId& id) { return id.isValid() ? id.database() : nullptr; }

int Erase(const AcDbObjectId& id, bool erasing) {
    if (!id.isValid() || id.isErased() == erasing) return 0;
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForWrite, true) != AcDb::eOk) return 0;
    const AcDb::ErrorStatus es = obj->erase(erasing);
    obj->close();
    return es == AcDb::eOk ? 1 : 0;
}

int Erase(const AcDbObjectIdArray& ids, bool erasing) {
    int n = 0;
    for (const AcDbObjectId& id : ids) n += Erase(id, erasing);
    return n;
}

// Hashed membership keeps these linear on the floor-sized lists the merge hands them.
void RemoveSameObjs(AcDbObjectIdArray& ids) {
    std::unordered_set<AcDbObjectId> seen;
    AcDbObjectIdArray kept;
    for (const AcDbObjectId& id : ids)
        if (seen.insert(id).second) kept.append(id);
    ids = kept;
}

void RemoveObjIdArray(AcDbObjectIdArray& a, const AcDbObjectIdArray& b) {
    if (b.isEmpty()) return;
    const std::unordered_set<AcDbObjectId> drop(b.begin(), b.end());
    AcDbObjectIdArray kept;
    for (const AcDbObjectId& id : a)
        if (drop.count(id) == 0) kept.append(id);
    a = kept;
}

void GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& same) {
    const std::unordered_set<AcDbObjectId> held(b.begin(), b.end());
    for (const AcDbObjectId& id : a)
        if (held.count(id) != 0) same.append(id);
}

int Move(const AcDbObjectId& id, const AcGeVector3d& offset) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    const AcDb::ErrorStatus es = ent->transformBy(AcGeMatrix3d::translation(offset));
    ent->close();
    return es == AcDb::eOk ? 1 : 0;
}

int Move(const AcDbObjectIdArray& ids, const AcGeVector3d& offset) {
    int n = 0;
    for (const AcDbObjectId& id : ids) n += Move(id, offset);
    return n;
}

AcDb::ErrorStatus DeepCloneObject(const AcDbObjectId& source, AcDbObjectId& copy) {
    AcDbDatabase* db = GetDbFromId(source);
    if (db == nullptr) return AcDb::eNullObjectId;
    return db->deepCloneObject(source, copy);
}

int CloneObject(const AcDbObjectId& source, AcDbObjectId& copy) {
    return DeepCloneObject(source, copy) == AcDb::eOk ? RTNORM : RTERROR;
}

namespace {
// Sorts points by a key, stably.
template <typename Key>
void SortByKey(AcGePoint3dArray& points, Key key) {
    std::vector<AcGePoint3d> v(points.begin(), points.end());
    std::stable_sort(v.begin(), v.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) { return key(a) < key(b); });
    points.removeAll();
    for (const AcGePoint3d& p : v) points.append(p);
}
}  // namespace

void SortByDist(AcGePoint3dArray& points, const AcGePoint3d& ref) {
    SortByKey(points, [&](const AcGePoint3d& p) { return p.distanceTo(ref); });
}

void SortPoints(AcGePoint3dArray& points, const AcGeVector3d& dir) {
    SortByKey(points, [&](const AcGePoint3d& p) { return AcGeVector3d(p.x, p.y, p.z).dotProduct(dir); });
}

void MoveSamePoints(AcGePoint3dArray& points, double tol) {
    AcGePoint3dArray kept;
    for (const AcGePoint3d& p : points)
        if (std::none_of(kept.begin(), kept.end(), [&](const AcGePoint3d& q) { return q.distanceTo(p) <= tol; }))
            kept.append(p);
    points = kept;
}

}  // namespace QdFun::ent
