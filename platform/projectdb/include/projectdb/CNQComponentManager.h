#pragma once

// The component manager: the current component and floor, and each component's type, name,
// floor and vector parameters. Ids are ints; -1 means none.

#include "corvane_export.h"
#include "mfc/CString.h"

class CV_EXPORT CNQComponentManager {
public:
    static CNQComponentManager* Instance();

    int GetCurComID() const;              // -1 when none
    int SetCurComID(int comId);           // 1, or 0 for an id the project does not know
    int GetCurFloorID() const;            // -1 when no project is open
    int SetCurFloorID(int floorId);       // 1, or 0 for an unknown floor

    int IsComponent(int comId) const;     // 1 when the project knows the id
    int GetComType(int comId) const;      // the type code, -1 for an unknown id
    int GetComName(int comId, CString& name) const;    // 1, or 0 with name untouched
    int GetFloorId(int comId, int& floorId) const;     // 1, or 0 with floorId untouched
    // The vector parameter as text: 1, or 0 with text untouched when the component has none.
    int GetVectorParmValue(int comId, const CString& name, CString& text) const;
    int SetVectorParm(int comId, const CString& name, const CString& value);
};
