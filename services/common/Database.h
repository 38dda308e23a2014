#pragma once
// A small SQLite layer for the services: one connection in WAL mode, statements with bound
// parameters only, and a lock that callers hold around each unit of work.
#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

namespace svc {

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_Stmt != nullptr; }
    Statement& Bind(int index, int64_t v);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    // True while a row is ready; false when done or on an error (see failed()).
    bool Step();
    bool failed() const { return m_Failed; }
    // Runs a statement that returns no rows; false on an error.
    bool Run();
    // Makes the statement ready to run again with new bindings.
    void Reset();
    int64_t Int(int col) const;
    std::string Text(int col) const;
    std::string Blob(int col) const;

private:
    sqlite3_stmt* m_Stmt = nullptr;
    bool m_Failed = false;
};

class Database {
public:
    ~Database();
    // Opens (creating when needed) the file and switches it to WAL; false with a reason on failure.
    bool Open(const std::string& path, std::string& error);
    bool Exec(const char* sql, std::string& error);
    // Deletes in one transaction, table by table, the rows whose end_time (seconds, or
    // milliseconds when that large; 0 for none) lies before `beforeSeconds`. The rows the last
    // table lost, or -1 when the transaction failed. The caller holds the lock.
    int64_t DeleteEnded(std::initializer_list<const char*> tables, int64_t beforeSeconds);
    sqlite3* handle() const { return m_Db; }
    std::mutex& mutex() { return m_Mutex; }

private:
    sqlite3* m_Db = nullptr;
    std::mutex m_Mutex;
};

}  // namespace svc
