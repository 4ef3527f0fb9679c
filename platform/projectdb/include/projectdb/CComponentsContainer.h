#pragma once

// Component attributes, kept as text in groups (CComParmsSet_ParmName::NQ_ParmType holds a
// component's own parameters).

#include "corvane_export.h"
#include "mfc/CString.h"

class CV_EXPORT CComponentsContainer {
public:
    // By name alone: the first attribute of that name in any group. 1, or 0 with text untouched.
    static int GetComAttribute(int comId, const CString& name, CString& text);
    static int GetComAttribute(int comId, const CString& group, const CString& name, CString& text);
    // By name alone: updates the attribute of that name, or adds it to NQ_ParmType. 1, or 0.
    static int SetComAttribute(int comId, const CString& name, const CString& text);
    static int SetComAttribute(int comId, const CString& group, const CString& name, const CString& text);

    // The section-shape code (attribute VectorID in NQ_ParmType, as a number); 0 when none.
    static int GetComParms_VectorID(int comId);
    // The remark made from the vector parameters, "name=value" joined by ";" in their order.
    static int ReSumGJBz_VectorInfo(int comId, CString& remark);
};
