/*
 * Serialises database work onto one worker thread. Open creates the tables and starts the worker,
 * Submit queues tasks, Loop takes them in order and RunOne wraps each in a transaction. m_Mutex
 * guards the queue and the stop flag, while m_DbLock is held for as long as a task uses the
 * connection. Calls deferred with Then wait until the transaction has ended.
 */
#include "guild/DatabaseManager.h"

#include <filesystem>
#include <vector>

#include "guild/LogUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {
// Set only while RunOne executes a task. Being thread-local, it leaves Then calls on other threads
// to run at once.
thread_local std::vector<std::function<void()>>* t_After = nullptr;
}

void DatabaseManager::Then(std::function<void()> fn) {
    if (t_After)
        t_After->push_back(std::move(fn));
    else
        fn();
}

DatabaseManager& DatabaseManager::Instance() {
    static DatabaseManager instance;
    return instance;
}

std::string DatabaseManager::DefaultPath() {
    return plat::Application::persistentDataPath() + "/MorlixDb/TarnwickData.db";
}

DatabaseManager::~DatabaseManager() {
    Close();
}

bool DatabaseManager::Open(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    // A repeated call ignores its path and reports whether the connection exists; Close clears the
    // flag so that Open can try again.
    if (isOpenDatabase) return m_Db != nullptr;
    isOpenDatabase = true;  // a failed open is not tried again
    m_Path = path;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        LogUtils::e("open db fail! ", db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can return a handle even when opening fails, and it must still be closed; closing
        // null does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    for (const char* sql : {"PRAGMA journal_mode=WAL", CREATE_MESSAGE_TABLE, CREATE_HELPMSG_TABLE}) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            LogUtils::e("CreateTable fail! ", err ? err : "");
            sqlite3_free(err);
            sqlite3_close(db);
            return false;
        }
    }
    plat::Debug::Log("open db ok!");
    // Set before the worker starts, since RunOne uses it without checking for null.
    m_Db = db;
    m_Stop = false;
    m_Worker = std::thread([this] { Loop(); });
    return true;
}

bool DatabaseManager::IsOpen() const {
    std::lock_guard lock(m_Mutex);
    return m_Db != nullptr && !m_Stop;
}

void DatabaseManager::Close() {
    {
        std::lock_guard lock(m_Mutex);
        if (!m_Worker.joinable()) {
            isOpenDatabase = false;
            return;
        }
        m_Stop = true;
    }
    m_Cv.notify_all();
    // Joined with m_Mutex released, because the worker needs that mutex to wake and see m_Stop. A
    // task already running finishes first.
    m_Worker.join();
    std::deque<Task> left;
    {
        std::lock_guard lock(m_Mutex);
        // The tasks are taken out and run without the mutex, so one that calls Submit does not
        // deadlock.
        left.swap(m_Queue);
    }
    for (auto& t : left) t(nullptr);
    std::lock_guard lock(m_DbLock);
    sqlite3_close(m_Db);
    m_Db = nullptr;
    isOpenDatabase = false;
}

void DatabaseManager::Submit(Task task) {
    if (!task) return;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Db != nullptr && !m_Stop) {
            m_Queue.push_back(std::move(task));
            m_Cv.notify_one();
            return;
        }
    }
    // Reached with the mutex released, so the task may call Submit itself.
    task(nullptr);
}

// A second exception is caught here because one escaping the worker thread would terminate the
// program.
void DatabaseManager::FailTask(Task& task) {
    try {
        task(nullptr);
    } catch (...) {
        plat::Debug::LogError("guild db task failed again without a connection");
    }
}

void DatabaseManager::Loop() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_Mutex);
            m_Cv.wait(lock, [&] { return m_Stop || !m_Queue.empty(); });
            if (m_Stop) return;  // Close() fails what is left
            task = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // Runs outside m_Mutex, so other threads can queue work meanwhile.
        RunOne(task);
    }
}

void DatabaseManager::RunOne(Task& task) {
    std::lock_guard lock(m_DbLock);  // released on every path, also when the task fails
    if (sqlite3_exec(m_Db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        plat::Debug::LogError(std::string("guild db: cannot begin: ") + sqlite3_errmsg(m_Db));
        task(nullptr);
        return;
    }
    bool commit = false, thrown = false;
    std::vector<std::function<void()>> after;
    t_After = &after;
    try {
        commit = task(m_Db);
    } catch (const std::exception& e) {
        thrown = true;
        plat::Debug::LogError(std::string("guild db task failed: ") + e.what());
    } catch (...) {
        thrown = true;
        plat::Debug::LogError("guild db task failed with an unknown error");
    }
    // Cleared before the callbacks run, so a Then call inside one runs at once instead of growing
    // the vector being walked.
    t_After = nullptr;
    sqlite3_exec(m_Db, commit ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    if (thrown) {
        // What the broken run meant to report is dropped with its rolled-back work; the task
        // reports its failure instead, as for a closed database, so its caller is still told.
        after.clear();
        FailTask(task);
        return;
    }
    // These run in the order they were added, on the worker and with m_DbLock still held. A task
    // that returned false gets them too, after its rollback.
    for (auto& fn : after) fn();
}

SqlStatement::SqlStatement(sqlite3* db, const std::string& sql) : m_Db(db) {
    // After a failed prepare m_Stmt stays null: Bind and Reset do nothing, and Step returns
    // SQLITE_MISUSE.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_Stmt, nullptr) != SQLITE_OK) {
        plat::Debug::LogError(std::string("guild db: bad statement: ") + sqlite3_errmsg(db));
        sqlite3_finalize(m_Stmt);
        m_Stmt = nullptr;
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_Stmt);
}

SqlStatement& SqlStatement::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive this
    // call. Parameter indexes start at 1.
    if (m_Stmt)
        sqlite3_bind_text(m_Stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
    if (m_Stmt) sqlite3_bind_int64(m_Stmt, index, value);
    return *this;
}

int SqlStatement::Step() {
    if (!m_Stmt) return SQLITE_MISUSE;
    int rc = sqlite3_step(m_Stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        plat::Debug::LogError(std::string("guild db: ") + sqlite3_errmsg(m_Db));
    return rc;
}

void SqlStatement::Reset() {
    if (!m_Stmt) return;
    sqlite3_reset(m_Stmt);
    // sqlite3_reset keeps old bindings; clearing them makes any parameter not bound again NULL.
    sqlite3_clear_bindings(m_Stmt);
}

std::string SqlStatement::Text(int col) const {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its size. SQL NULL becomes an empty string.
    const unsigned char* p = sqlite3_column_text(m_Stmt, col);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<size_t>(sqlite3_column_bytes(m_Stmt, col)))
             : std::string();
}
