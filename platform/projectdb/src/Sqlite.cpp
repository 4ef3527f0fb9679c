/*
 * Carries a statement from prepare through bind and step to reading columns. Each result code
 * passes through Check, which turns a failure into a SqliteError.
 */
#include "Sqlite.h"

#include "mfc/Utf8.h"

namespace cvproj {

// When prepare fails, SQLite leaves m_stmt null, so the throw leaks nothing although the
// destructor does not run.
Statement::Statement(sqlite3* db, const char* sql) : m_db(db) {
    Check(sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr));
}

void Statement::Check(int rc) const {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) throw SqliteError(sqlite3_errmsg(m_db));
}

Statement& Statement::Bind(int index, int value) {
    Check(sqlite3_bind_int(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, const std::wstring& value) {
    const std::string text = cvToUtf8(value);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since text dies on return.
    Check(sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(m_stmt);
    Check(rc);
    return rc == SQLITE_ROW;
}

void Statement::Run() {
    while (Step()) {
    }
    // Makes the statement ready for another run; its bindings stay.
    sqlite3_reset(m_stmt);
}

std::wstring Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // SQL NULL reads as an empty string.
    if (!text) return {};
    return cvFromUtf8(std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column))));
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free, because the message belongs to SQLite.
        const std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw SqliteError(text);
    }
}

}  // namespace cvproj
