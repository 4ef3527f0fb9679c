#pragma once

// The operation objects of the component kinds other modules own (columns, foundations, rafts,
// slabs, openings, the walls and strip footings of old drawings). The kernel registers them
// when it loads, so that the kinds' entities have an owner for outlines, attached objects and
// the delete command.

#include <functional>

#include "kernel/CGjOp.h"

class AcRxClass;

namespace kernel {

// An operation over the entities of one class (exactly that class when exact) whose component
// types pass the test.
class StandInOp : public CDotTypeOpBase {
public:
    StandInOp(AcRxClass* cls, bool exact, std::function<bool(int)> types)
        : m_cls(cls), m_exact(exact), m_types(std::move(types)) {}
    int GetComId(const AcDbObjectId& id, int& comId) override;
    int SetComId(const AcDbObjectId& id, int comId) override;
    int IsMyEntity(const AcDbObjectId& id) override;
    int IsMyComType(int comType) override { return m_types(comType) ? 1 : 0; }
    int GetFilter(resbuf*& filter) override;
    int GetBoundary(const AcDbObjectId& id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) override;

private:
    AcRxClass* m_cls;
    bool m_exact;
    std::function<bool(int)> m_types;
};

// Slabs and rafts: the wall-slab haunches that name them hang on them and go with them.
class AreaOp : public StandInOp {
public:
    using StandInOp::StandInOp;
    int GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached) override;
    int EraseImp(const AcDbObjectIdArray& ids) override;
};

// Openings: attached to the wall they sit in, which lets go of them when they are erased.
class OpeningOp : public StandInOp {
public:
    using StandInOp::StandInOp;
    int GetAttachObjsImp(const AcDbObjectId& id, AcDbObjectIdArray& attached) override;
    int EraseImp(const AcDbObjectIdArray& ids) override;
};

// Lines and arcs of old drawings that carry the old wall record "ZxOfWallOfGjModel": strip
// footings when the record's component is a strip footing (type 5xx), walls otherwise.
class OldCurveOp : public CGjOp {
public:
    explicit OldCurveOp(bool footings) : m_footings(footings) {}
    int IsMyEntity(const AcDbObjectId& id) override;
    int IsMyComType(int comType) override;
    int GetFilter(resbuf*& filter) override;

private:
    bool m_footings;
};

}  // namespace kernel
