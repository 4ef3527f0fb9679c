#pragma once

#include <vector>

#include "host/AcDbObject.h"
#include "kernel/CGjOp.h"

// An operation owning entities of one class; records what it was asked to erase and erases
// one extra object with them (as a wall takes its openings along).
class ClassOp : public CGjOp {
public:
    explicit ClassOp(AcRxClass* cls, int acceptedType = -1) : m_cls(cls), m_type(acceptedType) {}
    int IsMyEntity(const AcDbObjectId& id) override {
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, id, AcDb::kForRead) != AcDb::eOk) return 0;
        const bool mine = obj->isKindOf(m_cls);
        obj->close();
        return mine ? 1 : 0;
    }
    int IsMyComType(int comType) override { return comType == m_type; }
    int GetFilter(resbuf*&) override { return 0; }
    int EraseImp(const AcDbObjectIdArray& ids) override {
        erased.push_back(ids);
        AcDbObjectIdArray all = ids;
        if (!cascade.isNull()) all.append(cascade);
        return CGjOp::EraseImp(all);
    }
    std::vector<AcDbObjectIdArray> erased;
    AcDbObjectId cascade;

private:
    AcRxClass* m_cls;
    int m_type;
};
