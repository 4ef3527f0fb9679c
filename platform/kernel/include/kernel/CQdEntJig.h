#pragma once

// Base of the entity jigs: a jig that places new components made from a template entity. The
// update service carries the left width a dialog hands it to the jig placing line components.

#include "corvane_export.h"
#include "host/AcEdJig.h"
#include "mfc/CString.h"

class CQdAcEntity;

class CV_EXPORT CQdEntJig : public AcEdJig {
public:
    // The left width for the jigs, as typed or chosen: a number is the left width in drawing
    // units (millimetres) as typed; "靠左" is 0; "靠右" the whole width; "居中" and any other
    // text half the width. It starts as "居中".
    class CV_EXPORT CUpdate {
    public:
        static CUpdate* Instance();
        void SetLeftDist(const CString& text) { m_leftDist = text; }
        const CString& GetLeftDist() const { return m_leftDist; }
        // The left width that the held text gives a component of this width.
        double LeftWidthFor(double width) const;

    private:
        CString m_leftDist = L"居中";
    };

    // The template the jig copies; the caller keeps it and deletes it after the jig.
    void SetEnt(const CQdAcEntity* templ) { m_template = templ; }
    const CQdAcEntity* GetEnt() const { return m_template; }
    // Runs the jig; answers its drag status.
    virtual DragStatus doIt() = 0;

private:
    const CQdAcEntity* m_template = nullptr;
};
