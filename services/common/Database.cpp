/*
 * Wraps a SQLite connection and its prepared statements. A statement remembers its first failure,
 * so a chain of binds can be followed by one check of Run or failed(). Column values are read
 * between a Step that returned true and the next Step or Reset.
 */
#include "services/common/Database.h"

namespace svc {

Statement::Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK) {
        m_Stmt = nullptr;
        m_Failed = true;
    }
}

Statement::~Statement() {
    if (m_Stmt) sqlite3_finalize(m_Stmt);
}

Statement& Statement::Bind(int index, int64_t v) {
    if (m_Stmt && sqlite3_bind_int64(m_Stmt, index, v) != SQLITE_OK) m_Failed = true;
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    // Parameter indexes start at 1, while column indexes start at 0.
    if (m_Stmt && sqlite3_bind_text(m_Stmt, index, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK)
        m_Failed = true;
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    if (m_Stmt && sqlite3_bind_blob(m_Stmt, index, bytes.data(), static_cast<int>(bytes.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK)
        m_Failed = true;
    return *this;
}

bool Statement::Step() {
    // A failed bind stops the statement here, before it can run with a parameter missing.
    if (!m_Stmt || m_Failed) return false;
    int rc = sqlite3_step(m_Stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) m_Failed = true;
    return false;
}

bool Statement::Run() {
    while (Step()) {
    }
    return !m_Failed;
}

void Statement::Reset() {
    // A statement that never compiled stays failed, as there is nothing to run again.
    if (!m_Stmt) return;
    sqlite3_reset(m_Stmt);
    // sqlite3_reset keeps the old bindings, so they are cleared separately and become NULL.
    sqlite3_clear_bindings(m_Stmt);
    m_Failed = false;
}

int64_t Statement::Int(int col) const {
    return sqlite3_column_int64(m_Stmt, col);
}

std::string Statement::Text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_Stmt, col));
    // The size is asked for after the text, because fetching the text may convert the value and
    // change its length. NULL gives an empty string.
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_Stmt, col))) : std::string();
}

std::string Statement::Blob(int col) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(m_Stmt, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_Stmt, col))) : std::string();
}

Database::~Database() {
    // Statements on this connection have to be destroyed first: sqlite3_close refuses while one is
    // not finalized.
    if (m_Db) sqlite3_close(m_Db);
}

bool Database::Open(const std::string& path, std::string& error) {
    if (sqlite3_open_v2(path.c_str(), &m_Db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails; it carries the message and is
        // closed by the destructor.
        error = m_Db ? sqlite3_errmsg(m_Db) : "cannot open database";
        return false;
    }
    sqlite3_busy_timeout(m_Db, 5000);
    return Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", error);
}

bool Database::Exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : "sqlite error";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

int64_t Database::DeleteEnded(std::initializer_list<const char*> tables, int64_t beforeSeconds) {
    std::string err;
    // IMMEDIATE takes the write lock up front, so waiting for another writer happens here and not
    // midway through the tables.
    if (!Exec("BEGIN IMMEDIATE", err)) return -1;
    const std::string ended =
        " WHERE end_time > 0 AND (CASE WHEN end_time > 100000000000 THEN end_time / 1000 ELSE end_time END) < ?1";
    for (const char* table : tables) {
        Statement del(m_Db, (std::string("DELETE FROM ") + table + ended).c_str());
        del.Bind(1, beforeSeconds);
        if (!del.Run()) {
            Exec("ROLLBACK", err);
            return -1;
        }
    }
    const int64_t deleted = sqlite3_changes(m_Db);
    if (!Exec("COMMIT", err)) {
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        Exec("ROLLBACK", err);
        return -1;
    }
    return deleted;
}

}  // namespace svc
