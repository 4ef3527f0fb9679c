#include "dbaccess/CQdAcDbOpenAction.h"

AcDb::ErrorStatus CQdAcDbOpenAction::OpenEntity(AcDbEntity*& ent, const AcDbObjectId& id, AcDb::OpenMode mode,
                                                bool openErased, const wchar_t* file, int line) {
    AcDbObject* obj = nullptr;
    const AcDb::ErrorStatus es = OpenObject(obj, id, mode, openErased, file, line);
    if (es != AcDb::eOk) return es;
    AcDbEntity* typed = AcDbEntity::cast(obj);
    if (typed == nullptr) {
        CloseAction();
        return AcDb::eNotThatKindOfClass;
    }
    ent = typed;
    return AcDb::eOk;
}
