/*
 * Defines the tables of a project file and moves a whole ProjectModel into and out of them.
 * WriteNewProject fills an empty database, CheckSchema decides whether a file can be read, and
 * ReadProject rebuilds the model. ReadProject relies on CheckSchema having passed, and reports bad
 * content by throwing. A change to the tables must be carried through the writer, the reader and
 * the update statements in ProjectStore.
 */
#include "ProjectSchema.h"

#include <string>

#include "ProjectStore.h"
#include "Sqlite.h"

namespace cvproj {

namespace {

// Components refer to floors, and attributes and vector parameters refer to components, but a
// component's type has no such reference: TypeOf supplies defaults for a type without a row. The
// composite keys of the last three tables are what the ON CONFLICT clauses in ProjectStore match
// against, so the two must agree.
constexpr const char* kTables = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE floors(id INTEGER PRIMARY KEY, name TEXT NOT NULL, base REAL NOT NULL,
                    height REAL NOT NULL);
CREATE TABLE component_types(type INTEGER PRIMARY KEY, floor_mode INTEGER NOT NULL,
                             layer TEXT NOT NULL, colour INTEGER NOT NULL, linetype TEXT NOT NULL,
                             bg_kind INTEGER NOT NULL, bottom REAL NOT NULL, top REAL NOT NULL);
CREATE TABLE components(id INTEGER PRIMARY KEY, type INTEGER NOT NULL, name TEXT NOT NULL,
                        floor INTEGER NOT NULL REFERENCES floors(id), remark TEXT NOT NULL);
CREATE TABLE attributes(component INTEGER NOT NULL REFERENCES components(id), grp TEXT NOT NULL,
                        name TEXT NOT NULL, value TEXT NOT NULL, des TEXT NOT NULL,
                        PRIMARY KEY(component, grp, name));
CREATE TABLE vector_parms(component INTEGER NOT NULL REFERENCES components(id),
                          name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(component, name));
CREATE TABLE dialog_values(dialog TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
                           PRIMARY KEY(dialog, name));
)";

void PutMeta(sqlite3* db, const std::wstring& key, const std::wstring& value) {
    Statement(db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, value).Run();
}

// A missing key reads as empty text, the same as a key stored with an empty value.
std::wstring GetMeta(sqlite3* db, const std::wstring& key) {
    Statement s(db, "SELECT value FROM meta WHERE key = ?");
    s.Bind(1, key);
    return s.Step() ? s.Text(0) : std::wstring();
}

}  // namespace

// Parents are written before the rows that refer to them: floors, then components, then their
// attributes and vector parameters. With foreign keys on, another order would fail at the insert.
// Each statement is prepared once and bound anew for every row.
void WriteNewProject(sqlite3* db, const ProjectModel& model) {
    Exec(db, kTables);
    PutMeta(db, L"schema", kSchemaName);
    PutMeta(db, L"version", std::to_wstring(kSchemaVersion));
    PutMeta(db, L"current_component", std::to_wstring(model.currentComponent));
    PutMeta(db, L"current_floor", std::to_wstring(model.currentFloor));
    PutMeta(db, L"run_mode", std::to_wstring(model.runMode));

    Statement floor(db, "INSERT INTO floors(id, name, base, height) VALUES(?, ?, ?, ?)");
    for (const auto& [id, f] : model.floors) floor.Bind(1, id).Bind(2, f.name).Bind(3, f.base).Bind(4, f.height).Run();

    // No columns are named here, so the eight bindings must follow the column order of the CREATE
    // TABLE statement.
    Statement type(db, "INSERT INTO component_types VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& [code, t] : model.types)
        type.Bind(1, code).Bind(2, t.floorMode).Bind(3, t.layer).Bind(4, t.colour).Bind(5, t.lineType)
            .Bind(6, t.bgKind).Bind(7, t.bottom).Bind(8, t.top).Run();

    Statement component(db, "INSERT INTO components(id, type, name, floor, remark) VALUES(?, ?, ?, ?, ?)");
    Statement attribute(db, "INSERT INTO attributes(component, grp, name, value, des) VALUES(?, ?, ?, ?, ?)");
    Statement vector(db, "INSERT INTO vector_parms(component, name, value) VALUES(?, ?, ?)");
    for (const auto& [id, c] : model.components) {
        component.Bind(1, id).Bind(2, c.type).Bind(3, c.name).Bind(4, c.floor).Bind(5, c.remark).Run();
        // Rows go in by vector order, which the reader restores through rowid.
        for (const Attribute& a : c.attributes)
            attribute.Bind(1, id).Bind(2, a.group).Bind(3, a.name).Bind(4, a.value).Bind(5, a.des).Run();
        for (const auto& [name, value] : c.vectorParms) vector.Bind(1, id).Bind(2, name).Bind(3, value).Run();
    }

    Statement dialog(db, "INSERT INTO dialog_values(dialog, name, value) VALUES(?, ?, ?)");
    for (const auto& [key, value] : model.dialogValues) dialog.Bind(1, key.first).Bind(2, key.second).Bind(3, value).Run();
}

std::wstring CheckSchema(sqlite3* db) {
    {
        // Asks the catalogue first, because selecting from a table that does not exist would raise
        // an SQL error instead of giving this answer. The inner scope ends the statement before
        // the next queries.
        Statement hasMeta(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
        if (!hasMeta.Step() || hasMeta.Int(0) == 0) return L"不是本程序的项目文件";
    }
    if (GetMeta(db, L"schema") != kSchemaName) return L"不是本程序的项目文件";
    const std::wstring version = GetMeta(db, L"version");
    // Versions are compared as text, so a missing or non-numeric version is refused with the
    // message instead of failing in a conversion.
    if (version != std::to_wstring(kSchemaVersion))
        return L"项目文件的格式版本 " + version + L" 不受支持 (支持版本 " + std::to_wstring(kSchemaVersion) + L")";
    return {};
}

ProjectModel ReadProject(sqlite3* db) {
    ProjectModel model;
    // std::stoi throws when the value is missing or not a number. ProjectStore::Open catches that
    // and reports the file as damaged.
    model.currentComponent = std::stoi(GetMeta(db, L"current_component"));
    model.currentFloor = std::stoi(GetMeta(db, L"current_floor"));
    model.runMode = std::stoi(GetMeta(db, L"run_mode"));

    Statement floors(db, "SELECT id, name, base, height FROM floors ORDER BY id");
    // The braces fill the struct fields by position, so the SELECT order has to match the field
    // order in ProjectModel.h. The same holds for the types and components below.
    while (floors.Step())
        model.floors[floors.Int(0)] = {floors.Int(0), floors.Text(1), floors.Double(2), floors.Double(3)};

    Statement types(db, "SELECT type, floor_mode, layer, colour, linetype, bg_kind, bottom, top "
                        "FROM component_types");
    while (types.Step())
        model.types[types.Int(0)] = {types.Int(0), types.Int(1), types.Text(2), types.Int(3),
                                     types.Text(4), types.Int(5), types.Double(6), types.Double(7)};

    // Floor comes before name here, unlike in the table, because Component declares its fields
    // that way. The two empty lists are filled by the queries that follow.
    Statement components(db, "SELECT id, type, floor, name, remark FROM components");
    while (components.Step())
        model.components[components.Int(0)] = {components.Int(0), components.Int(1), components.Int(2),
                                               components.Text(3), components.Text(4), {}, {}};

    // The rowid order is the insertion order. An update through ON CONFLICT keeps the row and so
    // its place, which matters because lookups by name alone take the first match.
    Statement attributes(db, "SELECT component, grp, name, value, des FROM attributes ORDER BY rowid");
    while (attributes.Step()) {
        const auto c = model.components.find(attributes.Int(0));
        // Components are already loaded, so an attribute without one means the file contradicts
        // itself. Throwing refuses the whole file instead of dropping the row silently.
        if (c == model.components.end()) throw SqliteError("attribute of a missing component");
        c->second.attributes.push_back({attributes.Text(1), attributes.Text(2), attributes.Text(3), attributes.Text(4)});
    }

    Statement vectors(db, "SELECT component, name, value FROM vector_parms ORDER BY rowid");
    while (vectors.Step()) {
        const auto c = model.components.find(vectors.Int(0));
        if (c == model.components.end()) throw SqliteError("vector parameter of a missing component");
        c->second.vectorParms.emplace_back(vectors.Text(1), vectors.Text(2));
    }

    Statement dialogs(db, "SELECT dialog, name, value FROM dialog_values");
    while (dialogs.Step()) model.dialogValues[{dialogs.Text(0), dialogs.Text(1)}] = dialogs.Text(2);
    return model;
}

}  // namespace cvproj
