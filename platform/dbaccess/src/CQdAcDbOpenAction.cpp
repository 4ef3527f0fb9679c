#include "dbaccess/CQdAcDbOpenAction.h"

AcDb::ErrorStatus CQdAcDbOpenAction::OpenObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode,
                                                bool openErased, const wchar_t* file, int line) {
    CloseAction();
    m_file = file != nullptr ? file : L"";
    m_line = line;
    AcDbObject* opened = nullptr;
    const AcDb::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
    if (es != AcDb::eOk) return es;
    m_obj = opened;
    obj = opened;
    return AcDb::eOk;
}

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

void CQdAcDbOpenAction::CloseHeld() {
    AcDbObject* obj = m_obj;
    m_obj = nullptr;
    obj->close();  // does nothing for an object that handed its place over
}
