#pragma once

// Table access to the components of the open project (the same store as the manager's).

#include "corvane_export.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class CV_EXPORT CAccessProject_ComponentsTable {
public:
    int GetVectorParmValue(int comId, const CString& name, CString& text) const;  // 1, or 0
    // The components of a floor and type in id order; answers their number.
    int GetComsListData(int floorId, int comType, CArray<int>& ids, CStringArray& names) const;
    int SetComponentBz(int comId, const CString& remark);  // 1, or 0
    int GetComponentBz(int comId, CString& remark) const;   // 1, or 0
    // Adds a component of that type and name to the floor; its new id, or -1.
    int InsertComponent(int comType, int floorId, const CString& name);
};
