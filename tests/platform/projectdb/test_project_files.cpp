/*
 * Exercises the project file itself: which files are refused, what survives reopening, and what
 * happens when a write fails. Most tests change something through the services, open the same path
 * again and compare, so that the answers come from what was stored. The open project and its
 * services are shared by the whole process, so a failed open or write has to leave both the file
 * and the loaded state as they were. The last test runs without the fixture and closes the project
 * itself.
 */
#include "ProjectFixture.h"

#include <sqlite3.h>

#include <fstream>

#include "projectdb/CAccessProject_ComponentsTable.h"
#include "projectdb/CComponentsContainer.h"
#include "projectdb/CNQComponentManager.h"
#include "projectdb/CProjectVar.h"

namespace {

namespace fs = std::filesystem;

CNQComponentManager* Manager() { return CNQComponentManager::Instance(); }

void Overwrite(const fs::path& file, std::streamoff offset, const std::string& bytes) {
    // Opening for reading as well as writing keeps the existing contents; an output stream alone
    // would truncate the file, and nothing but the patch would remain.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A refusal has to name the reason and the file, and must not disturb the project that is already
// open. The files range from a plain database without a meta table to a copy of a good project
// that differs in its version alone.
TEST_F(ProjectTest, FilesThatAreNoProjectOfThisVersionAreRefusedWhole) {
    const fs::path foreign = dir / "foreign.db";
    Sql(foreign.string(), "CREATE TABLE walls(id INTEGER, name TEXT); INSERT INTO walls VALUES(1, 'x');");
    const fs::path otherMeta = dir / "other_meta.db";
    Sql(otherMeta.string(), "CREATE TABLE meta(key TEXT, value TEXT); INSERT INTO meta VALUES('schema', 'other');");
    const fs::path newer = dir / "newer.cvproj";
    fs::copy_file(path, newer);
    Sql(newer.string(), "UPDATE meta SET value = '2' WHERE key = 'version';");
    const fs::path text = dir / "notes.txt";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the file is opened below.
    std::ofstream(text) << "just some text, not a database at all\n";
    const fs::path damaged = dir / "damaged.cvproj";
    fs::copy_file(path, damaged);
    // The first 4096 bytes stay intact, so the file still begins like a good database and the
    // damage shows only when more than its header is read.
    Overwrite(damaged, 4096, std::string(4096, '\x5a'));  // a whole table page
    const fs::path truncated = dir / "truncated.cvproj";
    fs::copy_file(path, truncated);
    // 5000 bytes keep the header but cut the file off in the middle of its contents.
    fs::resize_file(truncated, 5000);

    const struct {
        fs::path file;
        const wchar_t* reason;
    } cases[] = {
        {foreign, L"不是本程序的项目文件"},
        {otherMeta, L"不是本程序的项目文件"},
        {newer, L"格式版本 2 不受支持"},
        {text, L"已损坏或不是项目文件"},
        {damaged, L"已损坏"},
        {truncated, L"已损坏"},
        {dir / "missing.cvproj", L"文件不存在"},
    };
    for (const auto& c : cases) {
        CString error;
        EXPECT_EQ(CProjectDb::OpenProject(CString(c.file.c_str()), error), 0) << c.file;
        EXPECT_NE(error.Find(c.reason), -1) << error.ToUtf8();
        EXPECT_NE(error.Find(CString(c.file.c_str())), -1) << error.ToUtf8();
        // The project that was open stays open and whole.
        EXPECT_EQ(CProjectDb::GetProjectPath().ToUtf8(), path);
        // Asked after each refusal, because an open that dropped the old data before checking the
        // new file would lose component 12 here.
        EXPECT_EQ(Manager()->GetComType(12), 501);
    }
    EXPECT_EQ(Sql(foreign.string(), "SELECT count(*) FROM walls"), "1\n");  // refused files untouched
}

TEST_F(ProjectTest, QuotesAndChineseNamesAreStoredExactly) {
    // Both texts would end a quoted SQL literal and start a statement of their own if they were
    // pasted into one. The attribute and parameter names below carry quotes too, since names are
    // stored as data just like values.
    const CString name = L"墙'); DROP TABLE components; --\"甲\"";
    const CString value = L"O'Neil \"C30\" ; DELETE FROM attributes";
    const int id = CAccessProject_ComponentsTable().InsertComponent(302, 2, name);
    // The sample's own ids end at 23, so a new component must lie above them.
    ASSERT_GT(id, 23);
    EXPECT_EQ(CComponentsContainer::SetComAttribute(id, L"材质'", value), 1);
    EXPECT_EQ(Manager()->SetVectorParm(id, L"名'称", name), 1);

    CString error;
    // Opening the path again makes the reads below answer from the file.
    ASSERT_EQ(CProjectDb::OpenProject(CString(path.c_str()), error), 1) << error.ToUtf8();
    CString back;
    EXPECT_EQ(Manager()->GetComName(id, back), 1);
    EXPECT_EQ(back, name);
    EXPECT_EQ(CComponentsContainer::GetComAttribute(id, L"材质'", back), 1);
    EXPECT_EQ(back, value);
    EXPECT_EQ(Manager()->GetVectorParmValue(id, L"名'称", back), 1);
    EXPECT_EQ(back, name);
    // Ids run from 1 without gaps, so after one insert the count equals the new id. A dropped
    // table or a second row would break this.
    EXPECT_EQ(Sql(path, "SELECT count(*) FROM components"), std::to_string(id) + "\n");
}

TEST_F(ProjectTest, ChangesPersistAndAttributesKeepTheirOrder) {
    EXPECT_EQ(Manager()->SetCurComID(12), 1);
    // The refused id must not replace the 12 set just before; the check after reopening finds 12
    // still current.
    EXPECT_EQ(Manager()->SetCurComID(999), 0);
    EXPECT_EQ(Manager()->SetCurFloorID(3), 1);
    EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), 1);
    EXPECT_EQ(CProjectVar::Instance()->SetRunMode(0), 1);
    // Width already exists and is changed in place, while jygj is new to component 1. The order
    // check at the end of the test depends on this difference.
    EXPECT_EQ(CComponentsContainer::SetComAttribute(1, L"Width", L"250"), 1);
    EXPECT_EQ(CComponentsContainer::SetComAttribute(1, L"jygj", L"C12@150"), 1);
    EXPECT_EQ(CComponentsContainer::SetComAttribute(999, L"jygj", L"x"), 0);
    EXPECT_EQ(Manager()->SetVectorParm(16, L"B1", L"150"), 1);
    CString remark;
    // The remark is built from the vector parameters as they now stand, so it shows the B1 of 150
    // set just above. SetComponentBz then stores the text.
    EXPECT_EQ(CComponentsContainer::ReSumGJBz_VectorInfo(16, remark), 1);
    EXPECT_EQ(remark, CString(L"B1=150;B2=100"));
    EXPECT_EQ(CAccessProject_ComponentsTable().SetComponentBz(16, remark), 1);

    CString error;
    ASSERT_EQ(CProjectDb::OpenProject(CString(path.c_str()), error), 1) << error.ToUtf8();
    EXPECT_EQ(Manager()->GetCurComID(), 12);
    EXPECT_EQ(Manager()->GetCurFloorID(), 3);
    EXPECT_EQ(CProjectVar::Instance()->GetRunMode(), 0);
    CString text;
    CComponentsContainer::GetComAttribute(1, L"Width", text);
    EXPECT_EQ(text, CString(L"250"));
    CAccessProject_ComponentsTable().GetComponentBz(16, text);
    EXPECT_EQ(text, CString(L"B1=150;B2=100"));
    // Rows are listed by rowid, that is, in the order they were added. Width stays first only if
    // changing it updates its row; deleting and inserting it again would move it behind the
    // others.
    EXPECT_EQ(Sql(path, "SELECT group_concat(name, ',') FROM (SELECT name FROM attributes WHERE component = 1 "
                        "ORDER BY rowid)"),
              "Width,Material,Strength,jygj\n");
}

TEST_F(ProjectTest, AWriteTheFileRefusesChangesNothing) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection locks the file, so each write below fails in
    // the database and not in an argument check.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(CComponentsContainer::SetComAttribute(1, L"Width", L"999"), 0);
    EXPECT_EQ(Manager()->SetCurComID(2), 0);
    EXPECT_EQ(CAccessProject_ComponentsTable().InsertComponent(302, 2, L"新墙"), -1);
    // The lock has to go before the insert at the end of the test, which is expected to succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    CString text;
    // The loaded value must still be 200; a service that changed its memory before the file
    // accepted the write would answer 999.
    CComponentsContainer::GetComAttribute(1, L"Width", text);
    EXPECT_EQ(text, CString(L"200"));
    EXPECT_EQ(Manager()->GetCurComID(), 1);
    // Asking for 24 before it exists also makes sure that an earlier answer of unknown does not
    // stick once the component is there.
    EXPECT_EQ(Manager()->GetComType(24), -1);
    // The refused insert used up no id: the sample ends at 23, so the next one is still 24.
    EXPECT_EQ(CAccessProject_ComponentsTable().InsertComponent(302, 2, L"新墙"), 24);
    EXPECT_EQ(Manager()->GetComType(24), 302);  // the id just asked for, now known
}

TEST_F(ProjectTest, SampleIsNeverWrittenOverAnExistingFile) {
    CString error;
    EXPECT_EQ(CProjectDb::CreateSampleProject(CString(path.c_str()), error), 0);
    EXPECT_NE(error.Find(L"文件已存在"), -1);
    // This edit marks the file. If OpenOrCreateSample wrote a new sample over it, the width would
    // be back at 200 instead of 260.
    EXPECT_EQ(CComponentsContainer::SetComAttribute(1, L"Width", L"260"), 1);
    ASSERT_EQ(CProjectDb::OpenOrCreateSample(CString(path.c_str()), error), 1);
    CString text;
    CComponentsContainer::GetComAttribute(1, L"Width", text);
    EXPECT_EQ(text, CString(L"260"));

    const fs::path fresh = dir / "新项目" / "fresh.cvproj";
    // The folder is made beforehand, so the call below has to create just the file, here under a
    // Chinese folder name.
    fs::create_directories(fresh.parent_path());
    ASSERT_EQ(CProjectDb::OpenOrCreateSample(CString(fresh.c_str()), error), 1) << error.ToUtf8();
    EXPECT_EQ(CProjectDb::GetProjectPath().ToUtf8(), fresh.string());
    EXPECT_EQ(Manager()->GetComType(13), 502);
}

TEST(ProjectClosed, ServicesAnswerNothingWithoutAProject) {
    // Closed explicitly because a project opened by an earlier test could still be there.
    CProjectDb::CloseProject();
    EXPECT_EQ(CProjectDb::IsOpen(), 0);
    EXPECT_EQ(Manager()->GetCurComID(), -1);
    EXPECT_EQ(Manager()->GetComType(1), -1);
    EXPECT_EQ(Manager()->SetCurComID(1), 0);
    // Without a project, ids and types answer -1 and the other calls 0, and the caller's text
    // stays untouched.
    CString text = L"keep";
    EXPECT_EQ(CComponentsContainer::GetComAttribute(1, L"Width", text), 0);
    EXPECT_EQ(text, CString(L"keep"));
    EXPECT_EQ(CAccessProject_ComponentsTable().InsertComponent(302, 2, L"x"), -1);
}

}  // namespace
