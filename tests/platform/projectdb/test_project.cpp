/*
 * Checks the sample project without changing it, first as raw rows through the command-line tool
 * and then through the component, floor and display services that answer from it. The later tests
 * lean on the rows the SQL test pins down: floor 2 with base 3000 is current, component 1 is a 200
 * wall, and 12 and 13 are footings of types 501 and 502. Lookups are judged by their return value
 * and by their out parameters, many of them preset so that a failed call can be seen to leave them
 * alone.
 */
#include "ProjectFixture.h"

#include "dbaccess/QdFunProject.h"
#include "projectdb/CAccessProject_ComponentsTable.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CComsService.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/CProjectFloorOpr.h"
#include "projectdb/CProjectGdtz.h"
#include "projectdb/ParmNames.h"

namespace {

CNQComponentManager* Manager() { return CNQComponentManager::Instance(); }

TEST_F(ProjectTest, SampleFileReadsBackWithTheCommandLineTool) {
    EXPECT_EQ(Sql(path, "SELECT value FROM meta WHERE key IN ('schema','version') ORDER BY key"),
              "corvane-project\n1\n");
    // The floors stack without gaps: 0 + 3000 gives the second base, and -1500 + 1500 ends at 0,
    // where 首层 begins. 基础层 lies lowest but has the last id, so id order is not height order.
    EXPECT_EQ(Sql(path, "SELECT name, base, height FROM floors ORDER BY id"),
              "首层|0.0|3000.0\n第2层|3000.0|3000.0\n基础层|-1500.0|1500.0\n");
    // Every type the wall module draws or meets has a component.
    EXPECT_EQ(Sql(path, "SELECT group_concat(type) FROM (SELECT DISTINCT type FROM components ORDER BY type)"),
              "201,202,203,301,302,303,304,305,306,307,308,309,312,315,316,317,318,319,401,501,502,507\n");
    EXPECT_EQ(Sql(path, "SELECT a.value FROM components c JOIN attributes a ON a.component = c.id "
                        "WHERE c.type = 302 AND a.name = 'Width' ORDER BY c.id"),
              "200\n120\n");
    // An outline is a list of x,y points parted by semicolons. The one for 501 is 1000 wide up to
    // y 300 and 600 wide from there to y 600, which agrees with the Height of 600 that component
    // 12 answers with in the next test.
    EXPECT_EQ(Sql(path, "SELECT c.type, v.value FROM components c JOIN vector_parms v ON v.component = c.id "
                        "WHERE v.name = 'JM' ORDER BY c.type"),
              "501|-500,0;500,0;500,300;300,300;300,600;-300,600;-300,300;-500,300\n"
              "502|-200,0;600,0;600,500;-200,500\n");
    // The second column decides which elevations count: 3 for both, 1 for the bottom alone, 2 for
    // the top alone. The 0.0 in the unused column of 501 and 502 is therefore never answered as a
    // default.
    EXPECT_EQ(Sql(path, "SELECT floor_mode, bg_kind, bottom, top FROM component_types WHERE type IN (302, 501, 502) "
                        "ORDER BY type"),
              "1|3|0.0|3000.0\n1|1|-1500.0|0.0\n1|2|0.0|-1000.0\n");
}

TEST_F(ProjectTest, ComponentsAndFloorsAreRead) {
    EXPECT_EQ(Manager()->GetCurComID(), 1);
    EXPECT_EQ(Manager()->GetCurFloorID(), 2);
    EXPECT_EQ(Manager()->GetComType(1), 302);
    EXPECT_EQ(Manager()->GetComType(999), -1);
    CString name = L"untouched";
    EXPECT_EQ(Manager()->GetComName(2, name), 1);
    EXPECT_EQ(name, CString(L"砼墙120"));
    // The failing call must leave the name from the call before it, not an empty string.
    EXPECT_EQ(Manager()->GetComName(-1, name), 0);
    EXPECT_EQ(name, CString(L"砼墙120"));
    int floor = 0;
    EXPECT_EQ(Manager()->GetFloorId(12, floor), 1);
    EXPECT_EQ(floor, 2);

    CString text;
    EXPECT_EQ(CComponentsContainer::GetComAttribute(1, CComParmsSet_ParmName::Width, text), 1);
    EXPECT_EQ(text, CString(L"200"));
    EXPECT_EQ(CComponentsContainer::GetComAttribute(12, CComParmsSet_ParmName::NQ_ParmType,
                                                    CComParmsSet_ParmName::Height, text), 1);
    EXPECT_EQ(text, CString(L"600"));
    // The group has to match as well as the name: component 12 has a Height, but not under this
    // group.
    EXPECT_EQ(CComponentsContainer::GetComAttribute(12, L"其他组", CComParmsSet_ParmName::Height, text), 0);
    EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(17), 31902);
    EXPECT_EQ(CComponentsContainer::GetComParms_VectorID(1), 0);
    EXPECT_EQ(CAccessProject_ComponentsTable().GetVectorParmValue(16, L"B2", text), 1);
    EXPECT_EQ(text, CString(L"100"));

    CArray<int> ids;
    CStringArray names;
    // The return value is the number of components found, here the two walls of type 302 on floor
    // 2.
    EXPECT_EQ(CAccessProject_ComponentsTable().GetComsListData(2, 302, ids, names), 2);
    EXPECT_EQ(names.GetAt(1), CString(L"砼墙120"));

    double base = 0;
    EXPECT_EQ(CProjectFloorOpr::GetFloorLDMBG(2, base), 1);
    EXPECT_EQ(base, 3000.0);
    int floorId = -1000, ibase = 0, mode = 0;
    // The floor goes in as -1000 and comes back as 2, the current floor, together with that
    // floor's base as an integer.
    EXPECT_EQ(CComsService::Instance()->GetCurFloorBGInfo_ComType(302, floorId, ibase, mode), 1);
    EXPECT_EQ(floorId, 2);
    EXPECT_EQ(ibase, 3000);
    EXPECT_EQ(mode, 1);
}

// Walls answer in their floor-relative frame, foundations absolutely; the database-access
// default puts everything back into the frame the entities keep.
TEST_F(ProjectTest, DefaultElevationsAnswerInTheirFrames) {
    // The texts are what GetBg answers, the numbers what GetBGDefault answers. An empty text and a
    // -7 mark the side that the kind leaves open.
    const struct {
        int comId;
        int kind;
        const wchar_t *bottom, *top;
        double entityBottom, entityTop;
    } cases[] = {
        {1, 3, L"0", L"3000", 0, 3000},       // wall
        {12, 1, L"1500", L"", -1500, -7},     // 501 keeps its bottom
        {13, 2, L"", L"2000", -7, -1000},     // 502 keeps its top
    };
    for (const auto& c : cases) {
        int kind = 0;
        CParm bottom, top;
        ASSERT_NE(CProjectGdtz::GetBg(c.comId, kind, bottom, top), 0) << c.comId;
        EXPECT_EQ(kind, c.kind) << c.comId;
        EXPECT_EQ(bottom.GetParmValue(), CString(c.bottom)) << c.comId;
        EXPECT_EQ(top.GetParmValue(), CString(c.top)) << c.comId;
        // Both parameters carry their names even when the value is empty, as for the top of
        // component 12.
        EXPECT_EQ(bottom.GetName(), CString(GjParam::WallParam::strDibg));
        EXPECT_EQ(top.GetName(), CString(GjParam::WallParam::strDbg));

        // The preset -7 shows which side was written. For component 12 the text 1500 less the base
        // 3000 of floor 2 gives -1500, and the top stays -7; for 13 it is 2000 - 3000 = -1000. The
        // wall's 0 and 3000 pass through unchanged.
        double b = -7, t = -7;
        kind = 0;
        EXPECT_EQ(QdFun::GetBGDefault(c.comId, kind, b, t), 1);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(b, c.entityBottom) << c.comId;
        EXPECT_EQ(t, c.entityTop) << c.comId;
    }
    for (int comId : {14, 999}) {  // an outline has no defaults; an unknown id
        int kind = 9;
        double b = -7, t = -7;
        // A 0 answer must leave the presets standing, so a caller can put its own fallback in the
        // variables before the call.
        EXPECT_EQ(QdFun::GetBGDefault(comId, kind, b, t), 0);
        EXPECT_EQ(kind, 9);
        EXPECT_EQ(b, -7);
    }
}

TEST_F(ProjectTest, LayerAndDisplayParameters) {
    NQPubCls::GjLayerParam_T layer;
    EXPECT_EQ(CComsService::Instance()->GetGjLayerParamByComType(315, layer, -1000), 1);
    EXPECT_EQ(layer.layerName, CString(L"QD_外墙外边线"));
    EXPECT_EQ(layer.style.color.colorIndex(), 2);
    EXPECT_EQ(layer.style.lineType, CString(L"CONTINUOUS"));
    NQPubCls::GjLayerParam_T untouched;
    untouched.layerName = L"keep";
    // An unknown type returns 0 and must not blank the layer name the caller already had.
    EXPECT_EQ(CComsService::Instance()->GetGjLayerParamByComType(999, untouched), 0);
    EXPECT_EQ(untouched.layerName, CString(L"keep"));

    CParms parms;
    ASSERT_EQ(CComsService::Instance()->GetGJDisAttParm(1, parms), 1);
    // The elevations shown here are absolute: the wall's defaults 0 and 3000 plus the floor base
    // 3000 give 3000 and 6000.
    EXPECT_EQ(parms.GetParmsInfo(0),
              CString(L"名称:砼墙200\n厚度(mm):200\n材质:现浇混凝土\n强度等级:C30\n底标高(mm):3000\n顶标高(mm):6000"));
    CParms none;
    EXPECT_EQ(CComsService::Instance()->GetGJDisAttParm(-1, none), 0);
    EXPECT_EQ(none.GetSize(), 0);
}

}  // namespace
