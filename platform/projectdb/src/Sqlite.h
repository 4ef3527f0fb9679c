#pragma once

// Thin owners of SQLite handles. Every value reaches SQL through a bound parameter; text is
// UTF-8. Failures throw SqliteError with SQLite's message.

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace cvproj {

class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int value);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, const std::wstring& value);
    // Steps once: true while a row is there.
    bool Step();
    // Runs a statement that gives no rows.
    void Run();

    int Int(int column) const { return sqlite3_column_int(m_stmt, column); }
    double Double(int column) const { return sqlite3_column_double(m_stmt, column); }
    std::wstring Text(int column) const;

private:
    void Check(int rc) const;
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Runs fixed SQL without values (schema, transaction control).
void Exec(sqlite3* db, const char* sql);

// Commits when Commit is called, rolls back when left otherwise.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) { Exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!m_done) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        Exec(m_db, "COMMIT");
        m_done = true;
    }

private:
    sqlite3* m_db;
    bool m_done = false;
};

}  // namespace cvproj
