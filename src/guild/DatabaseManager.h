#pragma once
// The guild chat's local SQLite database ("MorlixDb/TarnwickData.db" under the persistent data
// folder). Every task runs on one worker thread, one at a time, inside its own transaction;
// a task is handed no connection when the database is not open or is closing.
#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class DatabaseManager {
public:
    static constexpr const char* CREATE_MESSAGE_TABLE =
        "CREATE TABLE IF NOT EXISTS Message (id INTEGER PRIMARY KEY AUTOINCREMENT, mid text, fid text, tid "
        "text, "
        "userid text, guildid text, content text, msgtype interger, msgstate interger, ctime interger)";
    static constexpr const char* CREATE_HELPMSG_TABLE =
        "CREATE TABLE IF NOT EXISTS MessageRspHelp (id INTEGER PRIMARY KEY AUTOINCREMENT, mid text, fid "
        "text, tid "
        "text, userid text, guildid text, content text, msgtype interger, msgstate interger, ctime interger, "
        "stime "
        "interger, helpstate interger)";

    // A task gets the connection (nullptr when there is none) and returns true to commit.
    using Task = std::function<bool(sqlite3* db)>;

    static DatabaseManager& Instance();
    static std::string DefaultPath();  // <persistent>/MorlixDb/TarnwickData.db

    DatabaseManager() = default;
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    // Opens (creating folder, file and tables) once; a failed open is logged and not retried.
    bool Open(const std::string& path);
    // Fails every queued task (nullptr connection), then closes the connection.
    void Close();
    bool IsOpen() const;
    const std::string& appDBPath() const { return m_Path; }

    // Queues a task; with no open database it runs at once on the caller's thread with nullptr.
    // A task that throws is rolled back and run again with nullptr, so it reports a failure.
    void Submit(Task task);
    bool OnWorkerThread() const { return std::this_thread::get_id() == m_Worker.get_id(); }
    // Inside a task: runs fn once the task's transaction has ended (at once outside a task).
    static void Then(std::function<void()> fn);

private:
    void Loop();
    void RunOne(Task& task);
    // Runs a task without a connection, so that it reports its failure.
    static void FailTask(Task& task);

    mutable std::mutex m_Mutex;
    std::condition_variable m_Cv;
    std::deque<Task> m_Queue;
    std::mutex m_DbLock;  // held while a task uses the connection
    sqlite3* m_Db = nullptr;
    std::thread m_Worker;
    bool m_Stop = false;
    bool isOpenDatabase = false;
    std::string m_Path;
};

// A prepared statement that is finalised on every path.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool ok() const { return m_Stmt != nullptr; }
    SqlStatement& Bind(int index, const std::string& text);
    SqlStatement& Bind(int index, int64_t value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    bool Run() { return Step() == SQLITE_DONE; }
    void Reset();
    int ColumnType(int col) const { return sqlite3_column_type(m_Stmt, col); }
    int64_t Int64(int col) const { return sqlite3_column_int64(m_Stmt, col); }
    std::string Text(int col) const;
    const char* Error() const { return sqlite3_errmsg(m_Db); }

private:
    sqlite3* m_Db;
    sqlite3_stmt* m_Stmt = nullptr;
};
