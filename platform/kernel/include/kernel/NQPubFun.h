#pragma once

// Queries over components: by class and kind, their operation objects and outlines, and the
// contact search.
//
// Contact search. An object's outline is what its operation object's GetBoundary gives, else
// GetBound. With a tolerance t of 0 or more two objects touch when the distance between their
// filled outlines is at most t (0 when they overlap or one holds the other); with t below 0
// the key's outline is shrunk inward by |t| and must still share a point with the candidate's
// filled outline. Every form answers one entry per key in key order; a key that is not a valid
// object gets an empty list. Lists hold candidates in candidate order, without repeats and
// never the key itself. Maps are filled through Map::Add(key, value) (CMapA2BArray and the
// like). The search runs over the region index.

#include <unordered_set>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcDbPolyline.h"
#include "host/AcGe.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;
class AcRxClass;
class CGjOp;

namespace NQPubFun {

// ---- objects and their operation objects
// The registered operation object that owns the entity: the first by registration order whose
// IsMyComType accepts the entity's component type and whose IsMyEntity accepts the entity;
// failing that, the first whose IsMyEntity accepts it; null when none.
CV_EXPORT CGjOp* GetGJOpSuitable(const AcDbObjectId& id);
// Model-space entities in model-space order, erased ones left out: of the class or a derived
// one; or those the kind's registered IsMyEntity accepts and, when they carry a component,
// whose type IsMyComType accepts (none when the kind is not registered). Replaces ids;
// answers their number.
CV_EXPORT int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids);
CV_EXPORT int GetObjsOfKey(AcDbDatabase* db, int kind, AcDbObjectIdArray& ids);
// The ids the kind's operation object serves (as for GetObjsOfKey), in order.
CV_EXPORT int GetObjsSuitGjOp(const AcDbObjectIdArray& ids, int kind, AcDbObjectIdArray& suited);

// ---- components of entities
// The component the entity stands for: 1 with comId set, or 0 with comId untouched when the
// entity cannot be opened or carries none.
CV_EXPORT int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// The type of that component: 1 with comType set, or 0 with comType untouched.
CV_EXPORT int GetComTypeFromObjId(const AcDbObjectId& id, int& comType);
// The ids (of the list, or of model space in model-space order, erased ones left out) whose
// component type is one of the types, appended to found; answers how many were appended.
CV_EXPORT int GetObjsOfComtype(const AcDbObjectIdArray& ids, const std::vector<int>& types, AcDbObjectIdArray& found);
CV_EXPORT int GetObjsOfComtype(AcDbDatabase* db, const std::vector<int>& types, AcDbObjectIdArray& found);
// The working database's entities of the class with this DXF name ("QDACWALL") or a class
// derived from it, in model-space order; empty for an unknown name.
CV_EXPORT AcDbObjectIdArray GetCurDWGEntsBy(const CString& dxfName);

// ---- elevation frames
// The frame of a component type on a floor: mode 1 (entity elevations relative to the floor's
// base, base = that base) or 0 (absolute, base 0). 1, or 0 with the outputs untouched for an
// unknown type or floor.
CV_EXPORT int GetBGMode(int comType, int floorId, int& mode, double& base);
// The same for a component, on its own floor.
CV_EXPORT int GetBGModeFromComId(int comId, int& mode, double& base);
// Both faces of the entity follow the project's defaults again (its own-face bits cleared); 1,
// or 0 when the entity cannot be opened for write or keeps no elevations.
CV_EXPORT int SetBGToDefault(const AcDbObjectId& id);

// ---- appending
// Appends a new entity to the model space of db (the working database when null) and closes
// it: nonzero with id set. The call owns the entity in every case: when the append fails the
// entity is deleted (0, id untouched), and the caller never touches it again. With a layer
// name the entity goes on that layer, made first when the drawing lacks it (colour 7,
// "CONTINUOUS"); a name no layer can have fails the append.
CV_EXPORT int AppendToDb(AcDbEntity* ent, AcDbObjectId& id, AcDbDatabase* db = nullptr);
CV_EXPORT int AppendToDb(AcDbEntity* ent, const CString& layer, AcDbObjectId& id, AcDbDatabase* db = nullptr);

// ---- outlines
// The object's own plan outline (its curve for plain lines, arcs and polylines, the closed
// outline for components), replacing the polyline's vertices; 1, or 0 when it has none.
CV_EXPORT int GetBound(const AcDbObjectId& id, AcDbPolyline& outline);
// The actual outline (the one drawn, with trimmed ends); the same as GetBound.
CV_EXPORT int GetActualBound(const AcDbObjectId& id, AcDbPolyline& outline);
// The outline contact searches use: the operation object's, else GetBound.
CV_EXPORT int GetContactOutline(const AcDbObjectId& id, AcDbPolyline& outline);

// ---- neighbourhood from the drawing's region index
// Appends the entities of the class (model-space order, erased ones left out) whose region box
// comes within margin of an id's, the ids themselves included when of the class. An entity's
// region box holds its contact outline and its centre line. An id that is valid but has no
// box makes every entity of the class near. Answers how many were appended.
CV_EXPORT int GetObjsNear(AcDbDatabase* db, AcRxClass* cls, const AcDbObjectIdArray& ids, double margin,
                          AcDbObjectIdArray& near);

// ---- contact search
// The core: for each key the indices of the candidates touching it.
CV_EXPORT std::vector<std::vector<int>> TouchLists(const AcDbObjectIdArray& keys, const AcDbObjectIdArray& candidates,
                                                   double tol);
// For each key the candidates that touch it (a boost::shared_ptr<AcDbObjectIdArray>). Given a
// map of object id to AcDbPolyline*, the map receives instead every candidate that touches
// some key, once and in candidate order, with a new polyline of its outline the caller owns.
template <typename Map>
void GetObjIn(const AcDbObjectIdArray& keys, const AcDbObjectIdArray& candidates, Map& map, double tol);
// The ids are their own candidates.
template <typename Map>
void GetObjIn(const AcDbObjectIdArray& ids, Map& map, double tol) {
    GetObjIn(ids, ids, map, tol);
}
// The candidates touching one object (t = 0), replacing found; answers their number.
CV_EXPORT int GetObjIn(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found);
// The candidates whose filled outline shares inside with the box's (grown by t, or shrunk for
// t < 0): one crossing or inside the box counts, one meeting its edge from outside does not.
CV_EXPORT int GetObjIn(const AcDbPolyline& box, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& found,
                       double tol);
// For each point index the indices of the candidates whose filled outline comes within r + t of
// the point, as a new AcArray<int>* the caller frees (RemoveAllDelete); every index gets one.
CV_EXPORT std::vector<std::vector<int>> PointTouchLists(const AcGePoint3dArray& points, double r,
                                                        const AcDbObjectIdArray& candidates, double tol);
template <typename Map>
void GetObjInByPoint(const AcGePoint3dArray& points, double r, const AcDbObjectIdArray& candidates, Map& map,
                     double tol) {
    const auto lists = PointTouchLists(points, r, candidates, tol);
    for (int i = 0; i < static_cast<int>(lists.size()); ++i) {
        auto* list = new AcArray<int>();
        for (int c : lists[static_cast<size_t>(i)]) list->append(c);
        map.Add(i, list);
    }
}
CV_EXPORT int GetObjInByPoint(const AcGePoint3d& point, double r, const AcDbObjectIdArray& candidates,
                              AcDbObjectIdArray& found);

template <typename Map>
void GetObjIn(const AcDbObjectIdArray& keys, const AcDbObjectIdArray& candidates, Map& map, double tol) {
    const auto lists = TouchLists(keys, candidates, tol);
    if constexpr (requires(Map& m, AcDbPolyline* p) { m.Add(AcDbObjectId(), p); }) {
        std::vector<bool> touched(static_cast<size_t>(candidates.length()), false);
        for (const auto& list : lists)
            for (int c : list) touched[static_cast<size_t>(c)] = true;
        std::unordered_set<AcDbObjectId> listed;
        for (int c = 0; c < candidates.length(); ++c) {
            if (!touched[static_cast<size_t>(c)] || !listed.insert(candidates[c]).second) continue;
            auto* outline = new AcDbPolyline();
            GetContactOutline(candidates[c], *outline);
            map.Add(candidates[c], outline);
        }
    } else {
        for (int k = 0; k < keys.length(); ++k) {
            const auto list = boost::make_shared<AcDbObjectIdArray>();
            for (int c : lists[static_cast<size_t>(k)]) list->append(candidates[c]);
            map.Add(keys[k], list);
        }
    }
}

}  // namespace NQPubFun
