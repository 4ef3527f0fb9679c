#pragma once

// The relation store of wall finishes: the host of each finish object ("BwcOfRelation") and of
// each wall decoration ("WallDeOfRelation"), kept in a relation record on the object itself.
// Exported from the wall module for its sibling modules. Every function catches what it meets,
// prints its fixed line on the command line and answers 0.

#include "corvane_export.h"
#include "host/AcArray.h"
#include "host/AcDbObjectId.h"

class CV_EXPORT CWallReDe {
public:
    CWallReDe() {}
    CWallReDe& operator=(const CWallReDe&) { return *this; }

    // 1 with the host when the record names an object that still exists; otherwise 0, and the
    // host is the null id (it is untouched when the finish id itself is not valid).
    static int GetZxIdFromBwc(const AcDbObjectId& bwcId, AcDbObjectId& hostId);
    // Writes a fresh record naming the host; 0 when either id is not valid.
    static int SetZxIdFromBwc(const AcDbObjectId& bwcId, const AcDbObjectId& hostId);
    static int GetZxIdFromWallDe(const AcDbObjectId& decorationId, AcDbObjectId& hostId);
    // Changes only the host slot of the decoration's record; its other slots stay.
    static int SetZxIdFromWallDe(const AcDbObjectId& decorationId, const AcDbObjectId& hostId);
    // Empties ids, then lists the objects of the working drawing carrying a record of the sort.
    static int GetAllWallDeHasRelate(AcDbObjectIdArray& ids);
    static int GetAllBwcHasRelate(AcDbObjectIdArray& ids);
};
