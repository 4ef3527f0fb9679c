/*
 * Holds the one open project: its SQLite connection, its path and the in-memory model that readers
 * use. Open checks and reads a file completely before it replaces the current store, and Create
 * writes a new file and then goes through Open. Each setter validates its ids where it has a rule
 * for them, saves through Write and touches the model after the commit, so a failed write leaves
 * the model as it was. The revision counter tells callers when kept answers are out of date.
 */
#include "ProjectStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "ProjectSchema.h"
#include "Sqlite.h"
#include "mfc/Utf8.h"

namespace cvproj {

namespace {

// Owns the current store. Replacing or resetting it destroys the store, so pointers from
// Current(), Model() or FindComponent() must not be kept across opening or closing a project.
std::unique_ptr<ProjectStore> g_current;
// Lives outside the store and is never reset, so two projects opened one after the other do not
// share a revision.
std::uint64_t g_revision = 0;

std::wstring Reason(const std::exception& e) { return cvFromUtf8(e.what()); }

// Opens the file without creating it; null with error set when SQLite refuses.
sqlite3* OpenFile(const std::wstring& path, int flags, std::wstring& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(cvToUtf8(path).c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close; a null handle means there was no memory for
        // one.
        error = db ? cvFromUtf8(sqlite3_errmsg(db)) : L"out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // SQLite keeps this setting per connection, so it is made on every open. Without it the
    // REFERENCES clauses may go unchecked.
    Exec(db, "PRAGMA foreign_keys = ON");
    return db;
}

}  // namespace

ProjectStore* ProjectStore::Current() { return g_current.get(); }

std::uint64_t ProjectStore::Revision() { return g_revision; }

// Takes over the connection, which the destructor closes. The caller must not close it after
// construction.
ProjectStore::ProjectStore(sqlite3* db, std::wstring path, ProjectModel model)
    : m_db(db), m_path(std::move(path)), m_model(std::move(model)) {}

ProjectStore::~ProjectStore() { sqlite3_close(m_db); }

bool ProjectStore::Open(const std::wstring& path, std::wstring& error) {
    const std::wstring prefix = L"无法打开项目 " + path + L": ";
    std::error_code ec;
    // Checked up front to give a plain message for a missing path or a directory.
    if (!std::filesystem::is_regular_file(std::filesystem::path(cvToUtf8(path)), ec)) {
        error = prefix + L"文件不存在";
        return false;
    }
    std::wstring reason;
    sqlite3* db = OpenFile(path, SQLITE_OPEN_READWRITE, reason);
    if (!db) {
        error = prefix + reason;
        return false;
    }
    try {
        // Opening does not read the content, so a file that is no database at all first shows up
        // here. A sound database answers with the single row "ok".
        Statement check(db, "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != L"ok") throw SqliteError("quick_check failed");
    } catch (const std::exception& e) {
        sqlite3_close(db);
        error = prefix + L"文件已损坏或不是项目文件 (" + Reason(e) + L")";
        return false;
    }
    try {
        // An empty reason means the schema is accepted. Otherwise the text falls through to the
        // shared close and error return below.
        reason = CheckSchema(db);
        if (reason.empty()) {
            // One transaction around all the queries gives them the same state of the file, even
            // if another connection writes meanwhile.
            Exec(db, "BEGIN");
            ProjectModel model = ReadProject(db);
            Exec(db, "COMMIT");
            // The new project is complete at this point. The reset closes the previous one, which
            // until now has stayed current through every failure.
            g_current.reset(new ProjectStore(db, path, std::move(model)));
            ++g_revision;
            return true;
        }
    } catch (const std::exception& e) {
        reason = L"文件已损坏 (" + Reason(e) + L")";
    }
    // Reached after a refused schema or a failed read. Closing the connection also rolls back a
    // transaction the failed read left open.
    sqlite3_close(db);
    error = prefix + reason;
    return false;
}

bool ProjectStore::Create(const std::wstring& path, const ProjectModel& model, std::wstring& error) {
    const std::filesystem::path file(cvToUtf8(path));
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        error = L"无法创建项目 " + path + L": 文件已存在";
        return false;
    }
    std::wstring reason;
    sqlite3* db = OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
    if (db) {
        // Tables and rows go in as one transaction, so a failure halfway commits nothing.
        try {
            Transaction transaction(db);
            WriteNewProject(db, model);
            transaction.Commit();
        } catch (const std::exception& e) {
            reason = Reason(e);
        }
        sqlite3_close(db);
    }
    // reason doubles as the failure flag: it is still empty when the file was opened and
    // committed. The connection is closed by now, and the leftover file is removed so that a retry
    // does not stop at the existence check.
    if (!reason.empty()) {
        std::filesystem::remove(file, ec);
        error = L"无法创建项目 " + path + L": " + reason;
        return false;
    }
    // Reading the file back puts a new project through the same checks as any other, and makes it
    // current.
    return Open(path, error);
}

void ProjectStore::Close() {
    g_current.reset();
    ++g_revision;
}

// Runs one change as a transaction and turns an exception into false. The revision moves on even
// when the write fails, which costs callers no more than a repeated lookup. Callers update the
// model themselves after true.
template <typename WriteFn>
bool ProjectStore::Write(WriteFn&& write) {
    ++g_revision;  // every change of the copy goes through here, just after
    try {
        Transaction transaction(m_db);
        write(m_db);
        transaction.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ProjectStore::SetAttribute(int comId, const std::wstring& group, const std::wstring& name,
                                const std::wstring& value) {
    const auto c = m_model.components.find(comId);
    if (c == m_model.components.end()) return false;
    // Inserts the attribute or, when component, group and name exist, replaces just its value. An
    // existing description stays, in the file as in the model.
    if (!Write([&](sqlite3* db) {
            Statement(db, "INSERT INTO attributes(component, grp, name, value, des) VALUES(?, ?, ?, ?, '') "
                          "ON CONFLICT(component, grp, name) DO UPDATE SET value = excluded.value")
                .Bind(1, comId).Bind(2, group).Bind(3, name).Bind(4, value).Run();
        }))
        return false;
    for (Attribute& a : c->second.attributes)
        if (a.group == group && a.name == name) {
            a.value = value;
            return true;
        }
    // A new attribute has no description, so the display parameters leave it out. Appending
    // matches the place its row takes in the file.
    c->second.attributes.push_back({group, name, value, L""});
    return true;
}

bool ProjectStore::SetVectorParm(int comId, const std::wstring& name, const std::wstring& value) {
    const auto c = m_model.components.find(comId);
    if (c == m_model.components.end()) return false;
    if (!Write([&](sqlite3* db) {
            Statement(db, "INSERT INTO vector_parms(component, name, value) VALUES(?, ?, ?) "
                          "ON CONFLICT(component, name) DO UPDATE SET value = excluded.value")
                .Bind(1, comId).Bind(2, name).Bind(3, value).Run();
        }))
        return false;
    for (auto& [n, v] : c->second.vectorParms)
        if (n == name) {
            v = value;
            return true;
        }
    // Reached when the name is new to the component; a known name keeps its position.
    c->second.vectorParms.emplace_back(name, value);
    return true;
}

bool ProjectStore::SetRemark(int comId, const std::wstring& remark) {
    const auto c = m_model.components.find(comId);
    if (c == m_model.components.end()) return false;
    if (!Write([&](sqlite3* db) {
            Statement(db, "UPDATE components SET remark = ? WHERE id = ?").Bind(1, remark).Bind(2, comId).Run();
        }))
        return false;
    c->second.remark = remark;
    return true;
}

// Meta values are stored as text, hence the conversion; ReadProject turns them back with
// std::stoi.
bool ProjectStore::SetMeta(const wchar_t* key, int value) {
    return Write([&](sqlite3* db) {
        Statement(db, "UPDATE meta SET value = ? WHERE key = ?").Bind(1, std::to_wstring(value)).Bind(2, key).Run();
    });
}

bool ProjectStore::SetCurrentComponent(int comId) {
    // -1 is allowed and means no current component. The current floor has no such exception: it
    // must be a known floor.
    if (comId != -1 && !m_model.components.count(comId)) return false;
    if (!SetMeta(L"current_component", comId)) return false;
    m_model.currentComponent = comId;
    return true;
}

bool ProjectStore::SetCurrentFloor(int floorId) {
    if (!m_model.floors.count(floorId)) return false;
    if (!SetMeta(L"current_floor", floorId)) return false;
    m_model.currentFloor = floorId;
    return true;
}

bool ProjectStore::SetRunMode(int mode) {
    if (!SetMeta(L"run_mode", mode)) return false;
    m_model.runMode = mode;
    return true;
}

bool ProjectStore::SetDialogValue(const std::wstring& dialog, const std::wstring& name,
                                  const std::wstring& value) {
    if (!Write([&](sqlite3* db) {
            Statement(db, "INSERT INTO dialog_values(dialog, name, value) VALUES(?, ?, ?) "
                          "ON CONFLICT(dialog, name) DO UPDATE SET value = excluded.value")
                .Bind(1, dialog).Bind(2, name).Bind(3, value).Run();
        }))
        return false;
    m_model.dialogValues[{dialog, name}] = value;
    return true;
}

// Takes the highest id plus one, so ids 3 and 7 give 8 and gaps are not filled; the first
// component gets 1. The floor must exist, while the type is not checked. The new component has no
// remark, attributes or vector parameters and does not become the current one.
int ProjectStore::AddComponent(int type, int floor, const std::wstring& name) {
    if (!m_model.floors.count(floor)) return -1;
    const int id = m_model.components.empty() ? 1 : m_model.components.rbegin()->first + 1;
    if (!Write([&](sqlite3* db) {
            Statement(db, "INSERT INTO components(id, type, name, floor, remark) VALUES(?, ?, ?, ?, '')")
                .Bind(1, id).Bind(2, type).Bind(3, name).Bind(4, floor).Run();
        }))
        return -1;
    m_model.components[id] = {id, type, floor, name, L"", {}, {}};
    return id;
}

}  // namespace cvproj
