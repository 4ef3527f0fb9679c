#pragma once

// Junction of two straight walls. The sixteen crossings of their edge lines classify the
// meeting: an L corner by the priority verdict (mitre, first wins, second wins), a T butt of one
// wall's end at the other's side, or nothing to do (parallel walls, a cross, walls apart).

#include "analysis/CInsectImp.h"

class CInsectImpLine2 : public CInsectImp {
public:
    // Where two edge lines meet: bit 0 of flags when the point is not on the first wall's edge,
    // bit 1 when not on the second's (tolerance 1.0). Flags 0: a real intersection.
    struct PTInfo {
        AcGePoint3d pt;
        int flags = 0;
    };

    // As the base: each pair of edge lines is met when first asked for.
    int CalcInsect() override;
    // Real intersections only.
    int GetAllPtNum() const override;
    int GetPtNum(int i, int j) const override;
    int GetPt(int i, int j, AcGePoint3d& pt) const override;

    // Takes the walls and judges the priority; their edges and ends are classified when
    // DoInsect needs them. 0 for a missing wall or elevation ranges apart.
    virtual int Init(CGeWall* a, int codeA, CGeWall* b, int codeB);
    // 1 when solved or nothing is to be done, 0 when not solved (no junction, no pattern).
    int DoInsect(CGeWall* a, int codeA, CGeWall* b, int codeB);
    // Whether Init and DoInsect surely leave the two walls as they are and answer 1, told without
    // a solver: either changed and the two parallel. A pair Init refuses is left so as well, as
    // its edges meet nowhere for DoInsect.
    static bool LeavesParallelPair(const CGeWall* a, const CGeWall* b) {
        return (a->changed != 0 || b->changed != 0) && a->IsParallel(b);
    }

    // ---- derived values
    int NearEndA() const { return nearA == 1 ? 2 : 1; }  // end number at the node
    int NearEndB() const { return nearB == 1 ? 2 : 1; }
    int FarPosA() const { return nearA == 1 ? posABegin : posAEnd; }
    int FarPosB() const { return nearB == 1 ? posBBegin : posBEnd; }
    int IsSameNearEnd() const { return nearA == nearB ? 1 : 0; }
    // 0 for a wall passing right through the other (0, 1 or 1, 0) or lying within its band
    // (2, 2).
    static int IsButtShape(int posBegin, int posEnd);
    // An L whose end squares already cover each other: one outer corner shared, each wall's
    // other near corner on the other's side.
    int IsCornerOverlap() const;

    // ---- the cases
    int JoinBoth();
    int FirstWins();
    int SecondWins();
    // which 1: the second wall butts against the first; 0: the first against the second.
    int SolveButt(int which);

    int nearA = 0;
    int posABegin = 0, posAEnd = 0;
    int nearB = 0;
    int posBBegin = 0, posBEnd = 0;

private:
    // Where one pair of edge lines meets, if it does, found on first use.
    struct Crossing {
        bool known = false;
        bool meets = false;
        PTInfo info;
    };
    const Crossing& CrossingOf(int i, int j) const;
    // The side positions of both walls' centre-line ends against the other wall and which end
    // of each is at the node.
    void LocateEnds();
    int CornerByVerdict();
    // The loser butts against the winner's facing side; the winner runs to the loser's side
    // away from it. Sets flags, closed flags and the loser's corner; writes nothing.
    void WinnerAndLoser(CGeWall* winner, int winnerNear, int winnerFarPos, CGeWall* loser, int loserNear,
                        int loserFarPos);
    // Where the butting wall's centre line, extended at its node end, meets the host's facing
    // side (side position 0 or 1); else the centre line's end at the node.
    static AcGePoint3d ButtCorner(const CGeWall* butting, int buttingNear, const CGeWall* host, int facingPos);

    mutable Crossing crossings[kEdgePairs];
    bool armed = false;  // CalcInsect ran with both walls
};
