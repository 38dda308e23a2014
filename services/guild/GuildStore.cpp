/*
 * Keeps users, guilds, messages and help requests in one SQLite database, with users and guilds as
 * serialized records beside the columns that queries need. Direct calls take m_Lock and run at
 * once, inside a Transaction if the caller holds one. Chat lines go another way: QueueMessage puts
 * them in a queue, and FlushQueued commits them in batches and then calls each line's callback. A
 * writer thread started by Open does the flushing and hourly pruning, while GetMessage and
 * ListMessages also flush first to see waiting lines. Where both locks are needed, m_Lock is taken
 * before m_QueueMutex.
 */
#include "services/guild/GuildStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>

namespace gsvc {

namespace {

// Runs at each Open, so every statement has to tolerate objects that exist. A new column added
// here does not reach an existing table; that takes a step in Migrate.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS users (user_id TEXT PRIMARY KEY, guild_id TEXT NOT NULL DEFAULT '', data "
    "BLOB, score INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS users_guild ON users(guild_id);"
    "CREATE TABLE IF NOT EXISTS guilds (id TEXT PRIMARY KEY, name TEXT, geo TEXT, score INTEGER, level "
    "INTEGER, "
    "data BLOB);"
    "CREATE TABLE IF NOT EXISTS messages (mid TEXT PRIMARY KEY, fid TEXT, tid TEXT, type INTEGER, content "
    "TEXT, "
    "ctime INTEGER, status INTEGER, guild_id TEXT);"
    "CREATE INDEX IF NOT EXISTS messages_tid ON messages(tid, type, ctime);"
    "CREATE INDEX IF NOT EXISTS messages_ctime ON messages(ctime);"
    "CREATE TABLE IF NOT EXISTS help (mid TEXT PRIMARY KEY, guild_id TEXT, fid TEXT, target INTEGER, "
    "received INTEGER);";

// Placeholders for an IN list: 3 gives "?,?,?". Zero still gives one "?", which the callers bind
// to -1, a value no unsigned type equals, so an empty list matches nothing.
std::string In(size_t n) {
    std::string s;
    for (size_t i = 0; i < std::max<size_t>(n, 1); ++i) s += i ? ",?" : "?";
    return s;
}

// Reads by position, so it depends on the column order in kMessageColumns.
gp::Message ReadMessage(svc::Statement& st) {
    gp::Message m;
    m.set_mid(st.Text(0)), m.set_fid(st.Text(1)), m.set_tid(st.Text(2));
    m.set_type(static_cast<uint32_t>(st.Int(3))), m.set_content(st.Text(4));
    m.set_ctime(static_cast<uint64_t>(st.Int(5))), m.set_status(static_cast<uint32_t>(st.Int(6)));
    m.set_guild_id(st.Text(7));
    return m;
}

// ReadGuilds reads these as columns 0, 1 and 2, and the query has to call the guilds table g.
// COALESCE gives a guild without members a score of 0 instead of NULL.
constexpr const char* kGuildColumns =
    "g.data, (SELECT COUNT(*) FROM users u WHERE u.guild_id = g.id) AS members, "
    "(SELECT COALESCE(SUM(u.score), 0) FROM users u WHERE u.guild_id = g.id) AS total";

constexpr const char* kMessageColumns = "mid, fid, tid, type, content, ctime, status, guild_id";

}  // namespace

// Transactions nest on one thread, so m_Lock must let its holder in again. The outermost one,
// which finds depth 0, issues BEGIN; inner ones just join it. IMMEDIATE takes SQLite's write lock
// now rather than at the first write.
GuildStore::Transaction::Transaction(GuildStore& store) : m_Store(store), m_Lock(store.m_Lock) {
    m_Outer = m_Store.m_TxDepth++ == 0;
    if (m_Outer) m_Ok = m_Store.Exec("BEGIN IMMEDIATE");
}

// Leaving without Commit undoes the outermost transaction. An inner one undoes nothing by itself,
// so its caller has to pass the failure outward.
GuildStore::Transaction::~Transaction() {
    if (m_Outer && !m_Done && m_Ok) m_Store.Exec("ROLLBACK");
    --m_Store.m_TxDepth;
}

// For an inner transaction this writes nothing yet: the data is permanent once the outermost
// Commit succeeds. A second call returns the first result.
bool GuildStore::Transaction::Commit() {
    if (m_Done) return m_Ok;
    m_Done = true;
    if (!m_Outer || !m_Ok) return m_Ok;
    if (!m_Store.Exec("COMMIT")) {
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        m_Store.Exec("ROLLBACK");
        m_Ok = false;
    }
    return m_Ok;
}

// The flag is set under the mutex so that the writer cannot miss the wake-up between testing it
// and going to sleep. The writer leaves without emptying the queue, so the last flush happens
// here, after the join, and callbacks may still run on this thread.
GuildStore::~GuildStore() {
    {
        std::lock_guard lock(m_QueueMutex);
        m_StopWriter = true;
    }
    m_QueueCv.notify_all();
    if (m_Writer.joinable()) m_Writer.join();
    FlushQueued();
}

bool GuildStore::Exec(const char* sql) {
    std::string error;
    if (m_Db.Exec(sql, error)) return true;
    std::fprintf(stderr, "guild-service store: %s failed: %s\n", sql, error.c_str());
    return false;
}

// The schema goes before Migrate, which reads the users table. The writer thread starts last, when
// the database is ready; after an early failure there is no thread to join.
bool GuildStore::Open(const std::string& path, std::string& error, GuildStoreSettings settings) {
    m_Settings = settings;
    if (!m_Db.Open(path, error)) return false;
    {
        std::lock_guard lock(m_Lock);
        // WAL: a committed line survives a crash of the service; FULL also a power cut.
        const char* sync = m_Settings.syncFull ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
        if (!m_Db.Exec(sync, error) || !m_Db.Exec(kSchema, error) || !Migrate(error)) return false;
    }
    PruneIfDue();
    m_Writer = std::thread([this] { WriterLoop(); });
    return true;
}

// Files written before scores were kept get the users.score column, filled from the records.
bool GuildStore::Migrate(std::string& error) {
    bool hasScore = false;
    {
        svc::Statement cols(m_Db.handle(), "PRAGMA table_info(users)");
        while (cols.Step()) hasScore = hasScore || cols.Text(1) == "score";
    }
    // The column exists in new files and in those already migrated.
    if (hasScore) return true;
    if (!m_Db.Exec("ALTER TABLE users ADD COLUMN score INTEGER NOT NULL DEFAULT 0", error)) return false;
    // Scores are collected first and written after the SELECT is closed, so the table is not
    // changed while it is being read. Records with score 0 are skipped because the column's
    // default already fits them.
    std::vector<std::pair<std::string, int64_t>> scores;
    {
        svc::Statement st(m_Db.handle(), "SELECT user_id, data FROM users");
        while (st.Step()) {
            gp::Player p;
            if (p.ParseFromString(st.Blob(1)) && p.score() > 0)
                scores.emplace_back(st.Text(0), static_cast<int64_t>(p.score()));
        }
    }
    for (auto& [id, score] : scores) {
        svc::Statement up(m_Db.handle(), "UPDATE users SET score = ? WHERE user_id = ?");
        up.Bind(1, score).Bind(2, id);
        if (!up.Run()) {
            error = "cannot fill users.score";
            return false;
        }
    }
    return true;
}

// Milliseconds since the epoch, made strictly increasing across threads. With a last value of 1000
// and the clock at 1000 or set back to 990, the result is 1001. When another thread gets in
// between, compare_exchange_weak reloads last and the loop computes again.
int64_t GuildStore::NextTime() {
    using namespace std::chrono;
    const int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    int64_t last = m_LastTime.load();
    int64_t next;
    do {
        next = std::max(now, last + 1);
    } while (!m_LastTime.compare_exchange_weak(last, next));
    return next;
}

// Takes only the queue's mutex, so the caller does not wait for a commit. The callback comes
// later, on whichever thread flushes the line, and is told whether its batch was stored.
void GuildStore::QueueMessage(gp::Message m, Written done) {
    {
        std::lock_guard lock(m_QueueMutex);
        m_Queue.push_back({std::move(m), std::move(done)});
    }
    m_QueueCv.notify_one();
}

// All or nothing: one line that fails rolls back the whole batch. A mid already in the table is
// ignored and counts as written, so a line sent twice is acknowledged twice but stored once. The
// caller holds m_Lock with no transaction open, as BEGIN would fail inside one.
bool GuildStore::WriteBatch(const std::deque<Queued>& batch) {
    if (batch.empty()) return true;
    if (m_FailWrites || !Exec("BEGIN IMMEDIATE")) return false;
    // One statement for the whole batch, reset between lines.
    sqlite3_stmt* st = nullptr;
    bool ok =
        sqlite3_prepare_v2(m_Db.handle(),
                           "INSERT OR IGNORE INTO messages (mid, fid, tid, type, content, ctime, status, "
                           "guild_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &st, nullptr) == SQLITE_OK;
    auto text = [&](int i, const std::string& v) {
        return sqlite3_bind_text(st, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    };
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
        const auto& m = it->message;
        ok = text(1, m.mid()) && text(2, m.fid()) && text(3, m.tid()) &&
             sqlite3_bind_int64(st, 4, m.type()) == SQLITE_OK && text(5, m.content()) &&
             sqlite3_bind_int64(st, 6, static_cast<int64_t>(m.ctime())) == SQLITE_OK &&
             sqlite3_bind_int64(st, 7, m.status()) == SQLITE_OK && text(8, m.guild_id()) &&
             sqlite3_step(st) == SQLITE_DONE;
        // The message is read before sqlite3_reset, while it still belongs to this step.
        if (!ok)
            std::fprintf(stderr, "guild-service store: chat line %s not written: %s\n", m.mid().c_str(),
                         sqlite3_errmsg(m_Db.handle()));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    sqlite3_finalize(st);
    if (ok && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

// With 600 lines waiting, the batches are 256, 256 and 88, and the next round finds the queue
// empty and returns. Lines leave the queue and are committed under one hold of m_Lock, so a reader
// that flushes first waits for a batch another thread is writing and then sees its lines.
void GuildStore::FlushQueued() {
    // Batches are bounded so that the acknowledgements and relays of one commit reach each
    // client as a burst of bounded size.
    constexpr size_t kMaxBatch = 256;
    for (;;) {
        std::deque<Queued> batch;
        bool ok = true;
        {
            std::lock_guard lock(m_Lock);
            // Inside a transaction the lines wait for the writer: their batch commits on its own.
            if (m_TxDepth > 0) return;
            {
                std::lock_guard q(m_QueueMutex);
                const size_t n = std::min(kMaxBatch, m_Queue.size());
                batch.insert(batch.end(), std::make_move_iterator(m_Queue.begin()),
                             std::make_move_iterator(m_Queue.begin() + static_cast<std::ptrdiff_t>(n)));
                m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(n));
            }
            if (batch.empty()) return;
            ok = WriteBatch(batch);
        }
        if (!ok)
            std::fprintf(stderr, "guild-service store: %zu chat lines could not be stored\n", batch.size());
        // Called after the locks taken here are released, so a callback can use the store or queue
        // another line. A failed batch is not queued again; its callbacks get false.
        for (auto& q : batch)
            if (q.done) q.done(ok);
    }
}

void GuildStore::PruneIfDue() {
    if (m_Settings.messageDays <= 0) return;
    const int64_t now = NextTime();
    if (now < m_NextPruneMs) return;
    // Set before the work, so a prune that fails is also not tried again for an hour.
    m_NextPruneMs = now + 3600 * 1000;
    // The int64_t keeps the product from overflowing an int: 30 days are 2592000000 ms.
    const int64_t removed = PruneMessagesBefore(now - int64_t{m_Settings.messageDays} * 86400 * 1000);
    if (removed > 0) std::printf("guild-service pruned %lld messages\n", static_cast<long long>(removed));
}

int64_t GuildStore::PruneMessagesBefore(int64_t cutoffMs) {
    Transaction tx(*this);
    svc::Statement del(m_Db.handle(), "DELETE FROM messages WHERE ctime < ?");
    del.Bind(1, cutoffMs);
    if (!del.Run()) return 0;
    // Read before the next DELETE, which would replace the count.
    const int64_t removed = sqlite3_changes(m_Db.handle());
    // A help row goes when no stored message has its mid. Any failure returns 0 and the destructor
    // of tx brings the messages back.
    svc::Statement help(m_Db.handle(), "DELETE FROM help WHERE mid NOT IN (SELECT mid FROM messages)");
    if (!help.Run() || !tx.Commit()) return 0;
    return removed;
}

void GuildStore::WriterLoop() {
    for (;;) {
        {
            std::unique_lock lock(m_QueueMutex);
            // Wakes at least once a minute so that old messages get pruned.
            m_QueueCv.wait_for(lock, std::chrono::minutes(1),
                               [&] { return m_StopWriter || !m_Queue.empty(); });
            // Lines still queued are left to the destructor's last flush.
            if (m_StopWriter) return;
        }
        // Lines that arrive while a batch commits form the next batch.
        FlushQueued();
        PruneIfDue();
    }
}

// A record that cannot be parsed looks the same to the caller as a user who does not exist.
std::optional<gp::Player> GuildStore::GetUser(const std::string& userId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "SELECT data FROM users WHERE user_id = ?");
    st.Bind(1, userId);
    if (!st.Step()) return std::nullopt;
    gp::Player p;
    if (!p.ParseFromString(st.Blob(0))) return std::nullopt;
    return p;
}

// guild_id and score are copied out of the record into columns, where the member queries and sums
// find them; changing one without the other would make them disagree. REPLACE inserts a new row,
// so the user also gets a new rowid.
bool GuildStore::SaveUser(const gp::Player& p) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(),
                      "INSERT OR REPLACE INTO users (user_id, guild_id, data, score) VALUES (?, ?, ?, ?)");
    st.Bind(1, p.user_id()).Bind(2, p.guild_id()).BindBlob(3, p.SerializeAsString());
    // The score is unsigned and SQLite integers are signed, so larger values are capped instead of
    // turning negative.
    st.Bind(4, static_cast<int64_t>(std::min<uint64_t>(p.score(), INT64_MAX)));
    return st.Run();
}

uint32_t GuildStore::MemberCount(const std::string& guildId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "SELECT COUNT(*) FROM users WHERE guild_id = ?");
    st.Bind(1, guildId);
    return st.Step() ? static_cast<uint32_t>(st.Int(0)) : 0;
}

std::optional<gp::GuildInfo> GuildStore::GetGuild(const std::string& guildId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(),
                      (std::string("SELECT ") + kGuildColumns + " FROM guilds g WHERE id = ?").c_str());
    st.Bind(1, guildId);
    auto list = ReadGuilds(st);
    if (list.empty()) return std::nullopt;
    return list.front();
}

int64_t GuildStore::GuildScore(const std::string& guildId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "SELECT COALESCE(SUM(score), 0) FROM users WHERE guild_id = ?");
    st.Bind(1, guildId);
    return st.Step() ? st.Int(0) : 0;
}

// The score and count stored here are not what readers get: ReadGuilds replaces them with values
// from the members.
bool GuildStore::SaveGuild(const gp::GuildInfo& g) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(
        m_Db.handle(),
        "INSERT OR REPLACE INTO guilds (id, name, geo, score, level, data) VALUES (?, ?, ?, ?, ?, ?)");
    st.Bind(1, g.id())
        .Bind(2, g.name())
        .Bind(3, g.geo())
        .Bind(4, g.score())
        .Bind(5, static_cast<int64_t>(g.level()));
    st.BindBlob(6, g.SerializeAsString());
    return st.Run();
}

// Removes the guild row alone. Its members' guild_id and its messages stay, so the caller has to
// deal with those.
bool GuildStore::DeleteGuild(const std::string& guildId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "DELETE FROM guilds WHERE id = ?");
    st.Bind(1, guildId);
    return st.Run();
}

// The order is that of each member's last save, because SaveUser gives the row a new rowid.
// Records that cannot be parsed are left out, so the list can be shorter than MemberCount.
std::vector<gp::Player> GuildStore::Members(const std::string& guildId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "SELECT data FROM users WHERE guild_id = ? ORDER BY rowid");
    st.Bind(1, guildId);
    std::vector<gp::Player> out;
    while (st.Step()) {
        gp::Player p;
        if (p.ParseFromString(st.Blob(0))) out.push_back(std::move(p));
    }
    return out;
}

// Count and score are worked out from the members, so they are never stale.
std::vector<gp::GuildInfo> GuildStore::ReadGuilds(svc::Statement& st) {
    std::vector<gp::GuildInfo> out;
    while (st.Step()) {
        gp::GuildInfo g;
        if (!g.ParseFromString(st.Blob(0))) continue;
        g.set_count(static_cast<uint32_t>(st.Int(1)));
        g.set_score(st.Int(2));
        g.set_max_count(kCapacity);
        out.push_back(std::move(g));
    }
    return out;
}

// The index is a page number from 1, and 0 counts as 1: index 3 with number 20 skips 40 guilds. An
// empty keyword matches every guild. instr looks for the keyword literally, so % and _ are
// ordinary characters.
std::vector<gp::GuildInfo> GuildStore::FindGuilds(const std::string& keyword, uint32_t index,
                                                  uint32_t number) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), (std::string("SELECT ") + kGuildColumns +
                                      " FROM guilds g WHERE (?1 = '' OR instr(lower(name), lower(?1)) > 0) "
                                      "ORDER BY total DESC, g.rowid LIMIT ?2 OFFSET ?3")
                                         .c_str());
    st.Bind(1, keyword).Bind(2, static_cast<int64_t>(number));
    st.Bind(3, static_cast<int64_t>(index > 0 ? index - 1 : 0) * number);
    return ReadGuilds(st);
}

// Offers guilds with a free place whose minimum level the player reaches, a missing level counting
// as 0. The inner query turns the counts into columns, so the filter comes before LIMIT and pages
// stay full. The added columns stand last, where they do not shift those ReadGuilds reads.
std::vector<gp::GuildInfo> GuildStore::RecommendGuilds(uint32_t level, uint32_t index, uint32_t number) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(),
                      (std::string("SELECT * FROM (SELECT ") + kGuildColumns +
                       ", g.rowid AS rid, COALESCE(g.level, 0) AS minLevel FROM guilds g) "
                       "WHERE minLevel <= ?1 AND members < ?4 ORDER BY total DESC, rid LIMIT ?2 OFFSET ?3")
                          .c_str());
    st.Bind(1, static_cast<int64_t>(level)).Bind(2, static_cast<int64_t>(number));
    st.Bind(3, static_cast<int64_t>(index > 0 ? index - 1 : 0) * number);
    st.Bind(4, static_cast<int64_t>(kCapacity));
    return ReadGuilds(st);
}

// Both ends are included and count from 0: 10 to 19 gives ten guilds. One call returns at most
// 1000. An empty geo ranks all guilds.
std::vector<gp::GuildInfo> GuildStore::Ranking(const std::string& geo, int64_t start, int64_t end) {
    if (start < 0) start = 0;
    if (end < start) return {};
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(),
                      (std::string("SELECT ") + kGuildColumns +
                       " FROM guilds g WHERE (?1 = '' OR geo = ?1) ORDER BY total DESC, g.rowid "
                       "LIMIT ?2 OFFSET ?3")
                          .c_str());
    st.Bind(1, geo).Bind(2, std::min<int64_t>(end - start + 1, 1000)).Bind(3, start);
    return ReadGuilds(st);
}

// Writes at once, within the caller's transaction if there is one, unlike QueueMessage. False also
// when the mid is already stored: IGNORE then changes no row.
bool GuildStore::InsertMessage(const gp::Message& m) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(
        m_Db.handle(),
        "INSERT OR IGNORE INTO messages (mid, fid, tid, type, content, ctime, status, guild_id) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    st.Bind(1, m.mid()).Bind(2, m.fid()).Bind(3, m.tid()).Bind(4, static_cast<int64_t>(m.type()));
    st.Bind(5, m.content())
        .Bind(6, static_cast<int64_t>(m.ctime()))
        .Bind(7, static_cast<int64_t>(m.status()));
    st.Bind(8, m.guild_id());
    return st.Run() && sqlite3_changes(m_Db.handle()) > 0;
}

std::optional<gp::Message> GuildStore::GetMessage(const std::string& mid) {
    // A line still in the queue is stored first so that it can be found. Inside a transaction this
    // does nothing, and such a line stays invisible.
    FlushQueued();
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(),
                      (std::string("SELECT ") + kMessageColumns + " FROM messages WHERE mid = ?").c_str());
    st.Bind(1, mid);
    if (!st.Step()) return std::nullopt;
    return ReadMessage(st);
}

// Does not flush, so a line still in the queue is not changed. A mid that matches no row is not
// reported.
bool GuildStore::SetMessageStatus(const std::string& mid, uint32_t status) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "UPDATE messages SET status = ? WHERE mid = ?");
    st.Bind(1, static_cast<int64_t>(status)).Bind(2, mid);
    return st.Run();
}

bool GuildStore::DeleteMessage(const std::string& mid) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "DELETE FROM messages WHERE mid = ?");
    st.Bind(1, mid);
    return st.Run();
}

// Oldest first and strictly after since, so a caller can pass the ctime of its last message to go
// on past the 500 rows of one call. Messages of type 108 drop out once their status is no longer
// 0, the same test HasOpenApplication uses.
std::vector<gp::Message> GuildStore::ListMessages(const std::string& tid, const std::vector<uint32_t>& types,
                                                  uint64_t since) {
    FlushQueued();
    std::lock_guard lock(m_Lock);
    std::string sql = std::string("SELECT ") + kMessageColumns +
                      " FROM messages WHERE tid = ? AND ctime > ? AND type IN (" + In(types.size()) +
                      ") AND NOT (type = 108 AND status <> 0) ORDER BY ctime LIMIT 500";
    svc::Statement st(m_Db.handle(), sql.c_str());
    st.Bind(1, tid).Bind(2, static_cast<int64_t>(since));
    // Parameters 1 and 2 are tid and since; the types follow from 3.
    int i = 3;
    if (types.empty()) st.Bind(i, int64_t{-1});
    for (uint32_t t : types) st.Bind(i++, static_cast<int64_t>(t));
    std::vector<gp::Message> out;
    while (st.Step()) out.push_back(ReadMessage(st));
    return out;
}

// Takes the newest rows, at most 50, and returns them oldest first: rows read as 9, 8, 7 are each
// put in front and come out as 7, 8, 9. It does not flush, so queued lines are missing.
std::vector<gp::Message> GuildStore::LatestMessages(const std::string& guildId,
                                                    const std::vector<uint32_t>& types, uint32_t count) {
    std::lock_guard lock(m_Lock);
    std::string sql = std::string("SELECT ") + kMessageColumns +
                      " FROM messages WHERE tid = ? AND type IN (" + In(types.size()) +
                      ") ORDER BY ctime DESC LIMIT ?";
    svc::Statement st(m_Db.handle(), sql.c_str());
    st.Bind(1, guildId);
    int i = 2;
    if (types.empty()) st.Bind(i++, int64_t{-1});
    for (uint32_t t : types) st.Bind(i++, static_cast<int64_t>(t));
    st.Bind(i, static_cast<int64_t>(std::min<uint32_t>(count, 50)));
    std::vector<gp::Message> out;
    while (st.Step()) out.insert(out.begin(), ReadMessage(st));
    return out;
}

bool GuildStore::HasOpenApplication(const std::string& fid, const std::string& guildId) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(),
                      "SELECT 1 FROM messages WHERE fid = ? AND tid = ? AND type = 108 AND status = 0");
    st.Bind(1, fid).Bind(2, guildId);
    return st.Step();
}

// A second call for the same mid keeps the first row and what it has already received, yet is not
// reported as a failure, unlike in InsertMessage.
bool GuildStore::AddHelp(const std::string& mid, const std::string& guildId, const std::string& fid,
                         int32_t target, int32_t received) {
    std::lock_guard lock(m_Lock);
    svc::Statement st(
        m_Db.handle(),
        "INSERT OR IGNORE INTO help (mid, guild_id, fid, target, received) VALUES (?, ?, ?, ?, ?)");
    st.Bind(1, mid).Bind(2, guildId).Bind(3, fid).Bind(4, int64_t{target}).Bind(5, int64_t{received});
    return st.Run();
}

// Returns how many were really taken, 0 when the request is unknown, belongs to another guild or
// was made by the answerer. m_Lock is held from the read to the update, so two answers at once
// cannot take the same remainder.
int32_t GuildStore::TakeHelp(const std::string& mid, const std::string& guildId, const std::string& answerer,
                             int32_t count) {
    if (count <= 0) return 0;
    std::lock_guard lock(m_Lock);
    svc::Statement st(m_Db.handle(), "SELECT guild_id, fid, target, received FROM help WHERE mid = ?");
    st.Bind(1, mid);
    if (!st.Step()) return 0;
    if (st.Text(0) != guildId || st.Text(1) == answerer) return 0;
    // With target 10, received 8 and count 5, 2 are left and 2 are taken; the next call finds 0
    // left and takes nothing.
    int64_t left = st.Int(2) - st.Int(3);
    int32_t taken = static_cast<int32_t>(std::min<int64_t>(count, left));
    if (taken <= 0) return 0;
    svc::Statement up(m_Db.handle(), "UPDATE help SET received = received + ? WHERE mid = ?");
    up.Bind(1, int64_t{taken}).Bind(2, mid);
    return up.Run() ? taken : 0;
}

}  // namespace gsvc
