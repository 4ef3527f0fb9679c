/*
 * Reads and writes the bottom and top elevations of a line entity, each as a value at its start
 * and one at its end. Setters go through SetFace and getters through GetFace, which turns to the
 * component's default elevations when the entity has none of its own.
 */
#include "records/TcqOp.h"

#include "dbaccess/QdFunProject.h"
#include "entities/CQdAcLineEnt.h"
#include "records/TQdAcDbOpenAcTion.h"

namespace TcqOp {

namespace {

enum class Face { kBottom, kTop };

int SetFace(const AcDbObjectId& id, Face face, double start, double end) {
    TQdAcDbOpenAcTion<CQdAcOneLineEnt> guard;
    CQdAcOneLineEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForWrite) != AcDb::eOk) return 0;
    if (face == Face::kBottom)
        ent->SetDibg(start, end);
    else
        ent->SetDingbg(start, end);
    return 1;
}

int GetFace(const AcDbObjectId& id, Face face, double& start, double& end, int& isDefault) {
    // Starts as default, so an entity that does not open or has no line elevation data also goes
    // on to the default lookup, in the first case with component id -1.
    isDefault = 1;
    int comId = -1;
    int result = 0;
    {
        // The block ends the guard's life before the default lookup below starts.
        TQdAcDbOpenAcTion<CQdAcOneLineEnt> guard;
        CQdAcOneLineEnt* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForRead) == AcDb::eOk) {
            comId = ent->GetComId();
            if (const OdBGLine* bg = OdBGLine::cast(ent->GetBGData())) {
                isDefault = bg->IsDefault() ? 1 : 0;
                start = face == Face::kBottom ? bg->GetStartDiBG() : bg->GetStartDingBG();
                end = face == Face::kBottom ? bg->GetEndDiBG() : bg->GetEndDingBG();
                result = 1;
            }
        }
    }
    // If the lookup finds nothing, start and end keep what the record gave and the result stays 1;
    // with no record it stays 0.
    if (isDefault) {
        int kind = 0;
        double bottom = 0.0, top = 0.0;
        if (QdFun::GetBGDefault(comId, kind, bottom, top)) {
            // A default is level, so one number serves both ends.
            start = end = face == Face::kBottom ? bottom : top;
            result = 1;
        }
    }
    return result;
}

}  // namespace

int SetDibg(const AcDbObjectId& id, double start, double end) { return SetFace(id, Face::kBottom, start, end); }
int SetDibgLevel(const AcDbObjectId& id, double value) { return SetDibg(id, value, value); }
int SetDingbg(const AcDbObjectId& id, double start, double end) { return SetFace(id, Face::kTop, start, end); }
int SetDingbgLevel(const AcDbObjectId& id, double value) { return SetDingbg(id, value, value); }

int GetDibg(const AcDbObjectId& id, double& start, double& end, int& isDefault) {
    return GetFace(id, Face::kBottom, start, end, isDefault);
}

int GetDingbg(const AcDbObjectId& id, double& start, double& end, int& isDefault) {
    return GetFace(id, Face::kTop, start, end, isDefault);
}

}  // namespace TcqOp
