#pragma once

// The interaction object of the wall module: each operation prompts, selects, drags and draws
// on the command line and returns a host status (or 1/0) with what it collected; the calling
// command hands that to the construction logic. Temporary curves it leaves (on the temporary
// layer) are listed in its output and erased by the caller; the free drawing steps leave new
// components with the current component's id, layer and colour.

#include "host/AcDbObjectId.h"
#include "mfc/CString.h"

class CWallHIM {
public:
    static CWallHIM* Instance();
    // Deletes the object (module unload); the next Instance makes a new one.
    static void Release();
    virtual ~CWallHIM() = default;

    // Free drawing with the line jig: 1 with the new walls (strip footings) appended to ids, 0
    // when no segment was drawn or there is no current component.
    int UI_DrawFreeWall(AcDbObjectIdArray& ids);
    int UI_DrawFreeTJ(AcDbObjectIdArray& ids);
    // The four temporary axis lines around a picked grid cell; the axis module's status.
    int UI_DrawMouthWall(AcDbObjectIdArray& ids);
    // A temporary rectangle: nonzero when it was drawn.
    int UI_DrawRectWall(AcDbObjectId& id);
    // A temporary circle: RTNORM or RTCAN.
    int UI_DrawCircleWall(AcDbObjectId& id);
    // Temporary pieces of picked axes split at their crossings, less those the user then picks
    // away: RTNORM after Enter, RTCAN after a cancel, or the axis module's status when the
    // axes were not picked.
    int UI_GenByAxis(AcDbObjectIdArray& ids);
    int UI_GenTJByAxis(AcDbObjectIdArray& ids) { return UI_GenByAxis(ids); }
    // Temporary lines of whole picked axes; the axis module's status.
    int UI_GenWallByAxisLine(AcDbObjectIdArray& ids);
    int UI_GenTJByAxisLine(AcDbObjectIdArray& ids) { return UI_GenWallByAxisLine(ids); }
    // Temporary line and arc pieces of the picked curves of every pick: 1 when ended by Enter,
    // 0 otherwise (the pieces made are listed either way).
    int UI_GenWallByLine(AcDbObjectIdArray& ids);
    int UI_GenTJByLine(AcDbObjectIdArray& ids) { return UI_GenWallByLine(ids); }
    // The walls for strip footings: UI_SelWalls' status.
    int UI_GenTJByWall(AcDbObjectIdArray& ids);
    // A drawn outline polyline, not crossing itself: nonzero when one was drawn.
    int UI_DrawWBX(AcDbObjectId& id) { return UI_DrawOutline(id, 0); }
    int UI_DrawManPu(AcDbObjectId& id) { return UI_DrawOutline(id, 0); }
    int UI_DrawOutline(AcDbObjectId& id, int canCrossSelf);

    // A selection of walls with the prompt: RTNORM with the walls appended, RTNONE when the
    // selection held no wall, RTCAN.
    int UI_SelWalls(AcDbObjectIdArray& ids, const CString& prompt);

private:
    int DrawFree(AcDbObjectIdArray& ids, bool footings);
};
