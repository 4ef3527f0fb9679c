#pragma once

// The open project: its SQLite file and the in-memory copy. One project is open at a time.

#include <cstdint>
#include <memory>
#include <string>

#include "ProjectModel.h"

struct sqlite3;

namespace cvproj {

constexpr const wchar_t* kSchemaName = L"corvane-project";
constexpr int kSchemaVersion = 1;

class ProjectStore {
public:
    // The open project, or null.
    static ProjectStore* Current();
    // Changes with every change of the open project and whenever a project is opened or closed.
    static std::uint64_t Revision();
    // Opens an existing project file; refuses (false, error set) a file that is not a project of
    // this schema version or that is damaged, and then keeps the project that was open.
    static bool Open(const std::wstring& path, std::wstring& error);
    // Writes model as a new project file (which must not exist) and opens it.
    static bool Create(const std::wstring& path, const ProjectModel& model, std::wstring& error);
    static void Close();

    ~ProjectStore();
    const ProjectModel& Model() const { return m_model; }
    const std::wstring& Path() const { return m_path; }

    // Changes; false when the file refused the write (the copy stays as it was).
    bool SetAttribute(int comId, const std::wstring& group, const std::wstring& name,
                      const std::wstring& value);
    bool SetVectorParm(int comId, const std::wstring& name, const std::wstring& value);
    bool SetRemark(int comId, const std::wstring& remark);
    bool SetCurrentComponent(int comId);
    bool SetCurrentFloor(int floorId);
    bool SetRunMode(int mode);
    bool SetDialogValue(const std::wstring& dialog, const std::wstring& name, const std::wstring& value);
    // The new component's id, or -1.
    int AddComponent(int type, int floor, const std::wstring& name);

private:
    ProjectStore(sqlite3* db, std::wstring path, ProjectModel model);
    template <typename Write>
    bool Write(Write&& write);
    bool SetMeta(const wchar_t* key, int value);

    sqlite3* m_db;
    std::wstring m_path;
    ProjectModel m_model;
};

}  // namespace cvproj
