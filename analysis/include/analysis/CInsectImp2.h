#pragma once

// Junction of two walls of which at least one is an arc, by the walls' edge codes at the node:
// one wall ending against the other's long side is butted; two walls ending at the node are
// mitred (verdict 1) or one runs through and the other butts against it (verdicts 2 and 3).
// Near side: the long side of a wall that faces the other wall at the node.

#include "analysis/CInsectImp.h"

class CInsectImp2 : public CInsectImp {
public:
    // Keeps the walls and codes and judges the priority; 0 when neither wall is a changed wall
    // or their elevation ranges do not overlap.
    virtual int Init(CGeWall* first, int firstCode, CGeWall* second, int secondCode);
    // Solves what Init stored (the arguments are not read): 1 solved or nothing to do.
    int DoInsect(CGeWall* first, int firstCode, CGeWall* second, int secondCode);
    // From the first wall's direction away from the node to the second's, counterclockwise, 0 to
    // 2 pi: a straight continuation gives pi.
    double GetAngle() const;

    CGeWall* firstWall = nullptr;
    int firstCode = 0;
    int firstEnd = 0;
    int firstSide = 0;
    CGeWall* secondWall = nullptr;
    int secondCode = 0;
    int secondEnd = 0;
    int secondSide = 0;
    int firstSides[2] = {2, 0};
    int secondSides[2] = {2, 0};
    // Set before DoInsect by a caller of two distinct walls that writes each wall's sides at its
    // edge code after the solve (SolverWrite::SidesByCode): each end write then writes them
    // through its own open, and sidesWritten takes bit 1 for the first wall, 2 for the second,
    // so the caller writes only the others'.
    bool sidesWithEnds = false;
    int sidesWritten = 0;

private:
    int ButtEnd(CGeWall* host, int hostEdge, CGeWall* wall, int endNumber);
    int Resolve();
    int JoinBoth();
    // The winner runs through to the loser's far side, the loser stops at the winner's near side.
    int WinnerThrough(CGeWall* winner, int winnerEnd, int winnerNear, CGeWall* loser, int loserEnd, int loserFar);
    // The near side's edge of each wall at the node.
    int FirstNear() const;
    int SecondNear() const;
    // The end marked as the solve leaves it and written back, its centre line too when moved.
    void FinishEnd(CGeWall& wall, int endNumber, int closed, bool centreMoved);
    void WriteBack(CGeWall& wall, int endNumber, bool centreMoved);
};
