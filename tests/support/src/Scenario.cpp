/*
 * Turns rows of a scenario into walls and strip footings in a drawing and compares the result with
 * expected geometry. BuildWalls handles the rows in order: ComponentFor finds or creates a project
 * component, then the entity is made, appended and closed, and elevations of its own are written
 * through its id. WallIs opens an entity for reading and reports the first difference it meets.
 * Building needs an open project with a current floor, and components created for one row are
 * found again by later ones.
 */
#include "support/Scenario.h"

#include <cmath>
#include <cstdlib>

#include "entities/CQdAcWall.h"
#include "host/AcDbDatabase.h"
#include "host/DxfFile.h"
#include "picture/Picture.h"
#include "projectdb/CAccessProject_ComponentsTable.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/ParmNames.h"
#include "records/TQdAcDbOpenAcTion.h"
#include "records/WallData.h"

namespace cvt {

namespace {

// Chooses the entity class in BuildOne; types other than these two are built as walls.
bool IsFooting(int type) { return type == 501 || type == 502; }

CString NumberText(double value) {
    CString text;
    text.Format(L"%g", value);
    return text;
}

std::string PointText(const AcGePoint3d& p) {
    std::string text(1, '(');
    text += std::to_string(p.x);
    text += ", ";
    text += std::to_string(p.y);
    text += ')';
    return text;
}

// Compares x and y separately, each within tol, and ignores z. With a tolerance of 1e-6, points
// 1e-6 apart on both axes would still match although their distance is larger.
bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// Returns a null id when the row could not be built. Until appendToModelSpace succeeds the entity
// belongs to this function, which deletes it on failure; afterwards the database owns it and it is
// just closed.
AcDbObjectId BuildOne(AcDbDatabase* db, const WallRow& row) {
    const int comId = ComponentFor(row.type, row.width);
    CQdAcTrimableEnt* ent = nullptr;
    if (IsFooting(row.type))
        ent = new CQdAcTiaoJi(row.begin, row.end, row.bulge, row.width);
    else
        ent = new CQdAcWall(row.begin, row.end, row.bulge, row.width);
    if (!ent->SetComId(comId)) {
        delete ent;
        return AcDbObjectId();
    }
    ent->SetLeftWidth(row.leftWidth);
    AcDbObjectId id;
    if (db->appendToModelSpace(ent, id) != AcDb::eOk) {
        delete ent;
        return AcDbObjectId();
    }
    ent->close();
    // Written after close, because WriteToEnt reaches the entity through its id. Both flags are
    // set so that top and bottom alike use the row's values and not the project's defaults.
    if (row.own) {
        CWallData data;
        data.SetBGMode(CWallData::kOwnTop | CWallData::kOwnBottom);
        data.SetStartDibg(row.own->bottomBegin);
        data.SetEndDibg(row.own->bottomEnd);
        data.SetStartDingbg(row.own->topBegin);
        data.SetEndDingbg(row.own->topEnd);
        if (!data.WriteToEnt(id)) return AcDbObjectId();
    }
    return id;
}

}  // namespace

// Searches the current floor for a component of the type whose stored width text reads as the same
// number, and creates one when none does. For type 301 and width 200 the new name is "T301-200".
int ComponentFor(int type, double width) {
    const int floorId = CNQComponentManager::Instance()->GetCurFloorID();
    // No current floor means there is nothing to search or to add to.
    if (floorId < 0) return -1;
    CAccessProject_ComponentsTable table;
    CArray<int> ids;
    CStringArray names;
    table.GetComsListData(floorId, type, ids, names);
    for (int comId : ids) {
        CString text;
        if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, text) &&
            std::fabs(_wtof(text) - width) < 1e-9)
            return comId;
    }
    CString name;
    name.Format(L"T%d-%s", type, NumberText(width));
    const int comId = table.InsertComponent(type, floorId, name);
    // The width has to be stored here: the search above compares this attribute, not the name, so
    // without it the next row of the same width would add another component.
    if (comId >= 0) CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::Width, NumberText(width));
    return comId;
}

AcDbObjectIdArray BuildWalls(AcDbDatabase* db, const std::vector<WallRow>& rows) {
    AcDbObjectIdArray ids;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AcDbObjectId id = BuildOne(db, rows[i]);
        // Does not stop the build: a null id is still appended, so that ids[i] keeps belonging to
        // rows[i].
        EXPECT_FALSE(id.isNull()) << "scenario row " << i << " was not built";
        ids.append(id);
    }
    return ids;
}

::testing::AssertionResult SideIs(const CGeBorder& actual, const SideValue& expected, double tol) {
    // The side has a direction: the same line with begin and end swapped does not match, nor does
    // one with the sign of its bulge reversed.
    if (SamePoint(actual.GetPointBegin(), expected.begin, tol) && SamePoint(actual.GetPointEnd(), expected.end, tol) &&
        std::fabs(actual.GetBulge() - expected.bulge) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "border " << PointText(actual.GetPointBegin()) << " -> " << PointText(actual.GetPointEnd())
           << " bulge " << actual.GetBulge() << ", expected " << PointText(expected.begin) << " -> "
           << PointText(expected.end) << " bulge " << expected.bulge;
}

::testing::AssertionResult WallIs(const AcDbObjectId& id, const WallExpect& expected, double tol) {
    // Keeps the entity open until the function returns, on every path; ent must not be used beyond
    // that.
    TQdAcDbOpenAcTion<CQdAcTrimableEnt> guard;
    CQdAcTrimableEnt* ent = nullptr;
    if (guard.Open(ent, id, AcDb::kForRead) != AcDb::eOk)
        return ::testing::AssertionFailure() << "not a wall or strip footing";
    // Passes on the message of SideIs and adds which side it was. Later checks are skipped after a
    // difference, so one failure may hide others.
    if (auto r = SideIs(ent->GetLeftBorder(), expected.left, tol); !r) return r << " (left side)";
    if (auto r = SideIs(ent->GetRightBorder(), expected.right, tol); !r) return r << " (right side)";
    if (!SamePoint(ent->GetCornerBegin(), expected.cornerBegin, tol))
        return ::testing::AssertionFailure() << "begin corner " << PointText(ent->GetCornerBegin()) << ", expected "
                                             << PointText(expected.cornerBegin);
    if (!SamePoint(ent->GetCornerEnd(), expected.cornerEnd, tol))
        return ::testing::AssertionFailure() << "end corner " << PointText(ent->GetCornerEnd()) << ", expected "
                                             << PointText(expected.cornerEnd);
    if (ent->IsBeginClose() != expected.beginClose || ent->IsEndClose() != expected.endClose)
        return ::testing::AssertionFailure() << "closed flags " << ent->IsBeginClose() << "/" << ent->IsEndClose()
                                             << ", expected " << expected.beginClose << "/" << expected.endClose;
    return ::testing::AssertionSuccess();
}

bool SaveScenario(const AcDbDatabase& db, const std::filesystem::path& stem, std::wstring& error) {
    // The picture is tried only after the drawing was written; if the picture fails, the DXF file
    // stays.
    if (!cvhost::SaveDxf(db, stem.string() + ".dxf", error)) return false;
    if (!cvpicture::WritePng(db, stem.string() + ".png", {}, &error)) return false;
    return true;
}

void ScenarioTest::Save(const std::string& name) {
    const char* dir = std::getenv("CORVANE_SCENARIO_DIR");
    // An empty variable counts as unset. Without a folder from outside, the files go to m_dir,
    // which TearDown deletes.
    const std::filesystem::path folder = dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : m_dir;
    std::filesystem::create_directories(folder);
    std::wstring error;
    EXPECT_TRUE(SaveScenario(*db(), folder / name, error)) << CString(error.c_str()).ToUtf8();
}

}  // namespace cvt
