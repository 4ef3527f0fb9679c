// Picking and selection sets over the entities of the working database.
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "test_input_support.h"

namespace {

// Four entities share one working database, and the tests compare selection results as ordered
// lists, so the order in which SetUp adds them is part of what is expected.
class Selection : public ScriptedInput {
protected:
    void SetUp() override {
        ScriptedInput::SetUp();
        // The base SetUp has to run first, because Add puts entities into the database it has just
        // made the working one. The circle goes in last, which is why the "L" answer finds it.
        inside = Add(new AcDbLine({10, 10, 0}, {20, 10, 0}));
        crossing = Add(new AcDbLine({-10, 15, 0}, {50, 15, 0}));
        // Extents overlap the window's corner, the line itself passes outside it.
        diagonal = Add(new AcDbLine({25, 45, 0}, {45, 25, 0}));
        circle = Add(new AcDbCircle({100, 100, 0}, AcGeVector3d::kZAxis, 10));
    }

    // Ids of a selection set, which is freed.
    static std::vector<AcDbObjectId> TakeIds(ads_name set) {
        // Every name is turned into an id while the set is still alive. Freeing comes after that,
        // and the second length query must then fail, so a caller cannot use the same set again
        // afterwards.
        std::vector<AcDbObjectId> ids;
        std::int32_t length = 0;
        EXPECT_EQ(acedSSLength(set, &length), RTNORM);
        for (std::int32_t i = 0; i < length; ++i) {
            ads_name ent;
            AcDbObjectId id;
            EXPECT_EQ(acedSSName(set, i, ent), RTNORM);
            EXPECT_EQ(acdbGetObjectId(id, ent), AcDb::eOk);
            ids.push_back(id);
        }
        EXPECT_EQ(acedSSFree(set), RTNORM);
        EXPECT_EQ(acedSSLength(set, &length), RTERROR) << "a freed set is gone";
        return ids;
    }

    // With no mode and no points, acedSSGet takes its answers from the scripted lines. When the
    // status is not RTNORM the set is never read, and the caller gets an empty list.
    std::vector<AcDbObjectId> Select(const std::vector<std::wstring>& lines, const resbuf* filter = nullptr) {
        Script(lines);
        ads_name set;
        const int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
        EXPECT_EQ(status, RTNORM);
        return status == RTNORM ? TakeIds(set) : std::vector<AcDbObjectId>{};
    }

    AcDbObjectId inside, crossing, diagonal, circle;
};

using Ids = std::vector<AcDbObjectId>;

TEST_F(Selection, WindowTakesWholeEntitiesCrossingAlsoThoseOverItsEdge) {
    // The inside line runs from x 10 to 20 and fits the window. The crossing line runs from x -10
    // to 50 and only passes through, so "W" leaves it out.
    EXPECT_EQ(Select({L"W", L"0,0", L"30,30", L""}), (Ids{inside}));
    EXPECT_EQ(Select({L"c", L"30,30", L"0,0", L""}), (Ids{inside, crossing}))
        << "corners in any order; the diagonal's extents meet the window but the line does not";
    // The diagonal lies on x + y = 70. The corner 30,30 sums to 60 and stays short of it, while
    // 36,36 sums to 72 and reaches past it, so now the line itself is crossed.
    EXPECT_EQ(Select({L"C", L"0,0", L"36,36", L""}), (Ids{inside, crossing, diagonal}));
}

TEST_F(Selection, NonInteractiveWindowAndCrossing) {
    // The same corners as in the scripted window, so both ways of asking must give the same ids.
    // The mode is accepted with and without the leading underscore.
    const ads_point a = {0, 0, 0}, b = {30, 30, 0};
    ads_name set;
    ASSERT_EQ(acedSSGet(L"_W", a, b, nullptr, set), RTNORM);
    EXPECT_EQ(TakeIds(set), (Ids{inside}));
    ASSERT_EQ(acedSSGet(L"C", a, b, nullptr, set), RTNORM);
    EXPECT_EQ(TakeIds(set), (Ids{inside, crossing}));
    const ads_point far1 = {500, 500, 0}, far2 = {600, 600, 0};
    // RTNONE comes without a set to read, so TakeIds is not called here.
    EXPECT_EQ(acedSSGet(L"W", far1, far2, nullptr, set), RTNONE) << "nothing selected";
}

TEST_F(Selection, PointPicksNearestCurveWithinAperture) {
    cvhost::SetPickAperture(3.0);
    // (15,12) lies 2 from the inside line and 3 from the crossing one; (100,92) is 2 off the circle.
    EXPECT_EQ(Select({L"15,12", L"100,92", L"500,500", L""}), (Ids{inside, circle}));
    EXPECT_NE(Log().find(L"0 found"), std::wstring::npos) << "a miss is reported";
    // The aperture is a host setting and not a member of the fixture, so the test sets it again
    // before it ends.
    cvhost::SetPickAperture(10.0);
}

TEST_F(Selection, AllPreviousLastAndRepeatsCountOnce) {
    // The pick at 15,10 hits the inside line, which "ALL" has already taken. It must neither be
    // listed twice nor be dropped.
    EXPECT_EQ(Select({L"ALL", L"15,10", L""}), (Ids{inside, crossing, diagonal, circle}));
    EXPECT_EQ(Select({L"L", L""}), (Ids{circle}));
    // "P" repeats the set finished by the call just before, so this line depends on running right
    // after the "L" selection.
    EXPECT_EQ(Select({L"P", L""}), (Ids{circle}));
    ads_name set;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(TakeIds(set).size(), 4u);
}

TEST_F(Selection, ErasedEntitiesAreNotSelectable) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, circle, AcDb::kForWrite), AcDb::eOk);
    ent->erase();
    ent->close();
    EXPECT_EQ(Select({L"ALL", L""}), (Ids{inside, crossing, diagonal}));
    // With the circle erased, "last" falls back to the newest entity that is still there, the
    // diagonal.
    EXPECT_EQ(Select({L"L", L""}), (Ids{diagonal}));
}

TEST_F(Selection, FiltersByTypeAndLayer) {
    // The list holds pairs of group code and value, ended by 0. It stays the caller's, so each
    // list is released here after use. A comma separates alternatives, and one match is enough.
    resbuf* circles = acutBuildList(RTDXF0, L"CIRCLE,ARC", 0);
    EXPECT_EQ(Select({L"ALL", L""}, circles), (Ids{circle}));
    acutRelRb(circles);
    // The pattern is in lower case and ends in a wildcard, yet must match lines. The window also
    // holds the whole circle, which the type filter alone keeps out.
    resbuf* lines = acutBuildList(RTDXF0, L"l*", 8, L"0", 0);
    EXPECT_EQ(Select({L"W", L"-100,-100", L"200,200", L""}, lines), (Ids{inside, crossing, diagonal}));
    acutRelRb(lines);
    resbuf* colour = acutBuildList(62, 1, 0);
    ads_name set;
    EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, colour, set), RTERROR) << "a filter this host cannot apply";
    acutRelRb(colour);
}

TEST_F(Selection, SingleSelectionEndsAtFirstPickEmptyAndCancel) {
    // The miss at 500,500 does not end a ":S" selection, but the hit at 15,10 does. The third line
    // would add the crossing line if picking went on.
    Script({L"500,500", L"15,10", L"50,15"});
    ads_name set;
    ASSERT_EQ(acedSSGet(L":S", nullptr, nullptr, nullptr, set), RTNORM);
    EXPECT_EQ(TakeIds(set), (Ids{inside}));
    Script({L""});
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTNONE);
    // Cancel wins over the pick already made: the status is RTCAN and not a set of one.
    Script({L"15,10", L"^C"});
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTCAN);
    Script({L"W", L"0,0"});
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTCAN) << "the script ended at a corner";
    EXPECT_TRUE(Ended());
}

TEST_F(Selection, EntSelPicksOneOrReportsMiss) {
    // The point 15,11 is 1 away from the inside line and 4 from the crossing one. The point handed
    // back is the one typed, with y 11, and not the nearest point on the line, with y 10.
    Script({L"15,11", L"500,500", L""});
    ads_name ent;
    ads_point picked;
    ASSERT_EQ(acedEntSel(L"\nPick: ", ent, picked), RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, ent), AcDb::eOk);
    EXPECT_EQ(id, inside);
    EXPECT_EQ(picked[1], 11.0);
    // Unlike a selection set, a single pick does not ask again after a miss. RTERROR for a miss
    // and RTNONE for Enter let the caller tell the two apart.
    EXPECT_EQ(acedEntSel(L"\nPick: ", ent, picked), RTERROR);
    EXPECT_EQ(acedEntSel(L"\nPick: ", ent, picked), RTNONE);
    const ads_name forged = {12345, 0};
    EXPECT_EQ(acdbGetObjectId(id, forged), AcDb::eInvalidInput) << "names the editor never handed out";
}

}  // namespace
