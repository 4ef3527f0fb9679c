#pragma once

// The line jig: the user clicks a run of points; each point after the first adds one straight
// segment from the previous point as a new entity copied from the template, given the width of
// its component and the left width of the update service, and appended to the working
// database. A point on the previous one is passed over, typed text is refused.
//
// doIt answers kNormal when the run ended with at least one segment (by Enter or by Esc),
// kNull for Enter and kCancel for Esc before any segment.

#include "corvane_export.h"
#include "kernel/CQdEntJig.h"

class CQdAcLineEnt;

class CV_EXPORT CQdLineEntArrJig : public CQdEntJig {
public:
    CQdLineEntArrJig() = default;
    ~CQdLineEntArrJig() override;
    CQdLineEntArrJig(const CQdLineEntArrJig&) = delete;
    CQdLineEntArrJig& operator=(const CQdLineEntArrJig&) = delete;

    DragStatus doIt() override;
    // Appends the ids of the segments this jig appended, in drawing order.
    void GetIds(AcDbObjectIdArray& ids) const { ids.append(m_ids); }

    DragStatus sampler() override;
    AcTypes::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    // A copy of the template running from begin to end with its component's width and the
    // current left width; null when the template is no line component.
    CQdAcLineEnt* MakeSegment(const AcGePoint3d& begin, const AcGePoint3d& end) const;

    AcDbObjectIdArray m_ids;
    CQdAcLineEnt* m_preview = nullptr;  // the rubber band from the last point to the cursor
    AcGePoint3d m_last;                 // the last point of the run
    AcGePoint3d m_cursor;
    bool m_started = false;
};
