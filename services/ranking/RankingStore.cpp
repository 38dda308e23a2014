/*
 * Keeps rankings in memory boards backed by SQLite, and activity rooms directly in SQLite.
 * CommitScore updates a board and queues the row; m_Writer calls Flush, which writes the queue in
 * one transaction, while Fetch and TopVersion read only the boards. Open rebuilds the boards from
 * the table before the writer starts, and Close stops the writer and flushes once more. Boards,
 * queue and database each have their own mutex; Join, FetchRoom and TopHistory hold the database
 * one throughout. When a write fails, the rows return to the queue and new commits are refused
 * until a flush succeeds.
 */
#include "services/ranking/RankingStore.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "services/ranking/RankingBoard.h"

namespace ranking {

namespace {

// Open runs this each time, so each statement tolerates existing objects. The primary key of
// ranking_entry is the conflict target of the upsert in Flush; room.members is a running count
// that Join must keep equal to the rows in room_member.
const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS ranking_entry(
  bundle_id TEXT NOT NULL, ranking_id TEXT NOT NULL, part TEXT NOT NULL, user_id TEXT NOT NULL,
  scores BLOB NOT NULL, extends_info TEXT NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY(bundle_id, ranking_id, part, user_id));
CREATE INDEX IF NOT EXISTS ranking_order ON ranking_entry(bundle_id, ranking_id, part, scores DESC, seq);
CREATE TABLE IF NOT EXISTS room(
  room_id TEXT PRIMARY KEY, bundle_id TEXT NOT NULL, activity_id TEXT NOT NULL, end_time INTEGER NOT NULL,
  members INTEGER NOT NULL, seq INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS room_open ON room(bundle_id, activity_id, end_time, members);
CREATE TABLE IF NOT EXISTS room_member(
  room_id TEXT NOT NULL, user_id TEXT NOT NULL, bundle_id TEXT NOT NULL, activity_id TEXT NOT NULL,
  end_time INTEGER NOT NULL, extends_info TEXT NOT NULL, score INTEGER NOT NULL, progress INTEGER NOT NULL,
  weight INTEGER NOT NULL, active INTEGER NOT NULL, tag TEXT NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY(room_id, user_id));
CREATE INDEX IF NOT EXISTS member_of ON room_member(bundle_id, activity_id, end_time, user_id);
CREATE INDEX IF NOT EXISTS member_rank ON room_member(bundle_id, activity_id, end_time, score DESC, seq);
)";

// Big-endian run of the values: SQLite compares blobs bytewise, which then orders them as
// the score lists compare value by value.
std::string PackScores(const std::vector<uint32_t>& scores) {
    // For example 2 becomes 00 00 00 02 and 256 becomes 00 00 01 00, so 256 compares higher. With
    // the lowest byte first, 02 would beat 00 and reverse them.
    std::string b;
    for (uint32_t s : scores)
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((s >> shift) & 0xff));
    return b;
}

std::vector<uint32_t> UnpackScores(const std::string& b) {
    std::vector<uint32_t> out;
    // The uint8_t casts keep bytes from 0x80 up from sign-extending into the higher bits. Fewer
    // than four bytes left at the end are ignored.
    for (size_t i = 0; i + 4 <= b.size(); i += 4)
        out.push_back((uint32_t(uint8_t(b[i])) << 24) | (uint32_t(uint8_t(b[i + 1])) << 16) |
                      (uint32_t(uint8_t(b[i + 2])) << 8) | uint32_t(uint8_t(b[i + 3])));
    return out;
}

std::string NewRoomId() {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    char buf[17];
    snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(rng()));
    return buf;
}

// Unsigned 64-bit values are kept bit for bit in SQLite's signed integers.
int64_t Signed(uint64_t v) {
    return static_cast<int64_t>(v);
}

}  // namespace

RankingStore::RankingStore() = default;

RankingStore::~RankingStore() {
    Close();
}

bool RankingStore::Open(const std::string& path, std::string& error, std::chrono::milliseconds flushWindow) {
    if (!m_Db.Open(path, error) || !m_Db.Exec(kSchema, error)) return false;
    svc::Statement s(
        m_Db.handle(),
        "SELECT MAX(m) FROM (SELECT MAX(seq) AS m FROM ranking_entry UNION ALL SELECT MAX(seq) FROM "
        "room UNION ALL SELECT MAX(seq) FROM room_member)");
    // The three tables draw from one sequence, so numbering has to resume from the highest value
    // in any of them; otherwise new commits could sort before stored ones with equal scores.
    if (s.Step()) m_Seq = s.Int(0);
    svc::Statement all(
        m_Db.handle(),
        "SELECT bundle_id, ranking_id, part, user_id, scores, extends_info, seq FROM ranking_entry");
    {
        std::lock_guard<std::mutex> lock(m_BoardsMutex);
        while (all.Step())
            BoardFor(BoardKey(all.Text(0), all.Text(1), all.Text(2)))
                .Put(all.Text(3), all.Blob(4), all.Text(5), all.Int(6));
    }
    // Step also returns false on an error, so without this check a half-read table would pass as
    // complete boards.
    if (all.failed()) {
        error = sqlite3_errmsg(m_Db.handle());
        return false;
    }
    // Started last, so the writer does not flush during the load and a failed Open leaves no
    // writer behind.
    m_Writer.Start(flushWindow, [this] { Flush(); });
    m_Open = true;
    return true;
}

// Returns false when queued rows could not be written. The destructor drops that result, so a
// caller who needs it must call Close first; a second call does nothing and returns true.
bool RankingStore::Close() {
    if (!m_Open) return true;
    m_Writer.Stop();
    // One more try: SQLite itself waits a few seconds for a file locked by another process.
    const bool ok = Flush();
    m_Open = false;
    return ok;
}

std::string RankingStore::WriteProblem() {
    if (!m_WriteFailing) return std::string();
    std::lock_guard<std::mutex> lock(m_ProblemMutex);
    return m_Problem;
}

size_t RankingStore::PendingCount() {
    std::lock_guard<std::mutex> lock(m_PendingMutex);
    return m_Pending.size();
}

bool RankingStore::Flush() {
    // Serialises the writer with other callers. The upsert does not compare seq, so if two flushes
    // overlapped, an older batch finishing last could overwrite newer rows.
    std::lock_guard<std::mutex> flushing(m_FlushMutex);
    std::unordered_map<std::string, Pending> batch;
    {
        std::lock_guard<std::mutex> lock(m_PendingMutex);
        batch.swap(m_Pending);
    }
    // This exit leaves m_WriteFailing as it is. That does not keep commits refused for good,
    // because a failed flush puts its rows back and the next batch is then not empty.
    if (batch.empty()) return true;
    std::string err;
    bool ok;
    {
        std::lock_guard<std::mutex> lock(m_Db.mutex());
        ok = m_Db.Exec("BEGIN IMMEDIATE", err);
        if (ok) {
            svc::Statement s(
                m_Db.handle(),
                "INSERT INTO ranking_entry(bundle_id, ranking_id, part, user_id, scores, extends_info, seq) "
                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(bundle_id, ranking_id, part, user_id) DO "
                "UPDATE SET scores = excluded.scores, extends_info = excluded.extends_info, seq = "
                "excluded.seq");
            for (const auto& [key, row] : batch) {
                s.Bind(1, row.bundle).Bind(2, row.ranking).Bind(3, row.partition).Bind(4, row.user);
                s.BindBlob(5, row.packed).Bind(6, row.info).Bind(7, row.seq);
                if (!s.Run()) {
                    ok = false;
                    err = sqlite3_errmsg(m_Db.handle());
                    break;
                }
                s.Reset();
            }
            ok = ok && m_Db.Exec("COMMIT", err);
            if (!ok) m_Db.Exec("ROLLBACK", err);
        }
    }
    if (!ok) {
        // Kept for the next window; a newer commit of the same entry wins over the old one.
        size_t queued = 0;
        {
            std::lock_guard<std::mutex> lock(m_PendingMutex);
            // emplace leaves an existing key alone, unlike the insert_or_assign in CommitScore,
            // and that is what lets the newer commit win.
            for (auto& [key, row] : batch) m_Pending.emplace(key, std::move(row));
            queued = m_Pending.size();
        }
        {
            std::lock_guard<std::mutex> lock(m_ProblemMutex);
            m_Problem = "cannot write " + std::to_string(queued) + " acknowledged ranking commits: " + err;
        }
        if (!m_WriteFailing.exchange(true))
            std::fprintf(stderr,
                         "ranking-service: cannot write %zu ranking entries (kept for the next try; new "
                         "commits are refused until they are written): %s\n",
                         batch.size(), err.c_str());
    } else if (m_WriteFailing.exchange(false)) {
        std::fprintf(stderr, "ranking-service: ranking entries are written again\n");
    }
    return ok;
}

// Bundle "ab", ranking "c" and partition "DE" give 2:ab1:cDE. The partition comes last and needs
// no length.
std::string RankingStore::BoardKey(const std::string& bundle, const std::string& ranking,
                                   const std::string& partition) {
    // Length-prefixed, so no id can run into the next.
    return std::to_string(bundle.size()) + ":" + bundle + std::to_string(ranking.size()) + ":" + ranking +
           partition;
}

// Boards created later take the value from m_TopCount. Existing ones raise their version, which
// makes pages cached under the old one stale.
void RankingStore::SetTopCount(size_t count) {
    std::lock_guard<std::mutex> lock(m_BoardsMutex);
    m_TopCount = count;
    for (auto& [key, board] : m_Boards) board->SetTopCount(count);
}

// Creates the board on first use; the caller must hold m_BoardsMutex. Reads use find instead, so
// asking for an unknown ranking adds no empty board.
RankingBoard& RankingStore::BoardFor(const std::string& key) {
    auto& board = m_Boards[key];
    if (!board) board = std::make_unique<RankingBoard>(m_TopCount);
    return *board;
}

std::string RankingStore::Partition(const std::string& ranking_id, const std::string& geo) {
    // Only a prefix match counts, as rfind may not look past position 0. "country.x" with geo "DE"
    // gives "DE"; "world" gives an empty partition, one board whatever the geo.
    return ranking_id.rfind("country.", 0) == 0 ? geo : std::string();
}

// True means the score is on the board and queued, not that it is on disk; until the next flush it
// exists only in memory.
bool RankingStore::CommitScore(const std::string& bundle, const std::string& ranking,
                               const std::string& partition, const std::string& user,
                               const std::vector<uint32_t>& scores, const std::string& extends_info) {
    // What could not be kept is not acknowledged: while the queue cannot be written, refuse.
    if (m_WriteFailing) return false;
    std::string key = BoardKey(bundle, ranking, partition);
    std::string packed = PackScores(scores);
    Pending row{bundle, ranking, partition, user, packed, extends_info, 0};
    {
        // The sequence is taken under the board lock, so the index and the queue agree on it.
        std::lock_guard<std::mutex> lock(m_BoardsMutex);
        row.seq = NextSeq();
        BoardFor(key).Put(user, std::move(packed), extends_info, row.seq);
    }
    std::lock_guard<std::mutex> lock(m_PendingMutex);
    key += '\0';
    key += user;
    m_Pending.insert_or_assign(std::move(key), std::move(row));
    return true;
}

std::vector<RankingStore::Entry> RankingStore::Fetch(const std::string& bundle, const std::string& ranking,
                                                     const std::string& partition, uint32_t start,
                                                     uint32_t end, uint32_t maxCount, uint64_t* topVersion) {
    std::vector<Entry> out;
    if (topVersion) *topVersion = 0;
    std::vector<RankingBoard::Row> rows;
    {
        std::lock_guard<std::mutex> lock(m_BoardsMutex);
        auto it = m_Boards.find(BoardKey(bundle, ranking, partition));
        if (it == m_Boards.end()) return out;
        if (topVersion) *topVersion = it->second->TopVersion();
        if (end < start) return out;
        // The end is inclusive, so 10 to 19 is 10 rows. The 64-bit sum matters for 0 to
        // 4294967295, where 32 bits would wrap to 0.
        uint64_t count = std::min<uint64_t>(uint64_t(end) - start + 1, maxCount);
        rows = it->second->Read(start, static_cast<size_t>(count));
    }
    out.reserve(rows.size());
    for (auto& r : rows)
        out.push_back({std::move(r.user_id), UnpackScores(r.packedScores), std::move(r.extends_info)});
    return out;
}

uint64_t RankingStore::TopVersion(const std::string& bundle, const std::string& ranking,
                                  const std::string& partition) {
    std::lock_guard<std::mutex> lock(m_BoardsMutex);
    auto it = m_Boards.find(BoardKey(bundle, ranking, partition));
    return it == m_Boards.end() ? 0 : it->second->TopVersion();
}

RankingStore::JoinResult RankingStore::Join(const JoinInput& in, std::string& roomId) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    std::string err;
    // BEGIN IMMEDIATE takes the write lock before the first read, so another process cannot change
    // the room counts between the checks and the insert.
    if (!m_Db.Exec("BEGIN IMMEDIATE", err)) return JoinResult::Failed;
    auto finish = [&](JoinResult r) {
        m_Db.Exec(r == JoinResult::Ok ? "COMMIT" : "ROLLBACK", err);
        return r;
    };
    auto update = [&](const std::string& room) {
        svc::Statement u(m_Db.handle(),
                         "UPDATE room_member SET extends_info = ?3, score = ?4, progress = ?5, weight = ?6, "
                         "active = ?7, tag = ?8, seq = ?9 WHERE room_id = ?1 AND user_id = ?2");
        u.Bind(1, room).Bind(2, in.user_id).Bind(3, in.extends_info).Bind(4, Signed(in.score));
        u.Bind(5, int64_t(in.progress))
            .Bind(6, int64_t(in.weight))
            .Bind(7, int64_t(in.active))
            .Bind(8, in.tag);
        // A new number on every update places the player behind others with the same score in
        // TopHistory.
        u.Bind(9, NextSeq());
        return u.Run();
    };
    auto insert = [&](const std::string& room, int64_t endTime) {
        svc::Statement i(
            m_Db.handle(),
            "INSERT INTO room_member(room_id, user_id, bundle_id, activity_id, end_time, extends_info, "
            "score, progress, weight, active, tag, seq) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
            "?11, ?12)");
        i.Bind(1, room).Bind(2, in.user_id).Bind(3, in.bundle_id).Bind(4, in.activity_id).Bind(5, endTime);
        i.Bind(6, in.extends_info).Bind(7, Signed(in.score)).Bind(8, int64_t(in.progress));
        i.Bind(9, int64_t(in.weight)).Bind(10, int64_t(in.active)).Bind(11, in.tag).Bind(12, NextSeq());
        svc::Statement c(m_Db.handle(), "UPDATE room SET members = members + 1 WHERE room_id = ?1");
        c.Bind(1, room);
        // If only the first write succeeds, the caller rolls back, so the count and the member
        // rows stay equal.
        return i.Run() && c.Run();
    };

    // The room decides the period here: in.end_time is not used, and a new member gets the end
    // time stored with the room.
    if (!in.room_id.empty()) {
        svc::Statement r(
            m_Db.handle(),
            "SELECT end_time, members FROM room WHERE room_id = ?1 AND bundle_id = ?2 AND activity_id = ?3");
        r.Bind(1, in.room_id).Bind(2, in.bundle_id).Bind(3, in.activity_id);
        if (!r.Step()) return finish(JoinResult::RoomUnknown);
        int64_t endTime = r.Int(0), members = r.Int(1);
        svc::Statement m(m_Db.handle(), "SELECT 1 FROM room_member WHERE room_id = ?1 AND user_id = ?2");
        m.Bind(1, in.room_id).Bind(2, in.user_id);
        bool ok;
        // Membership is checked before the size, so a member of a full room can still update their
        // entry.
        if (m.Step())
            ok = update(in.room_id);
        else if (members >= m_RoomSize)
            return finish(JoinResult::RoomFull);
        else
            ok = insert(in.room_id, endTime);
        if (!ok) return finish(JoinResult::Failed);
        roomId = in.room_id;
        return finish(JoinResult::Ok);
    }

    // A player already placed in this period keeps the room.
    svc::Statement mine(
        m_Db.handle(),
        "SELECT room_id FROM room_member WHERE bundle_id = ?1 AND activity_id = ?2 AND end_time = ?3 "
        "AND user_id = ?4 LIMIT 1");
    mine.Bind(1, in.bundle_id).Bind(2, in.activity_id).Bind(3, Signed(in.end_time)).Bind(4, in.user_id);
    if (mine.Step()) {
        roomId = mine.Text(0);
        return finish(update(roomId) ? JoinResult::Ok : JoinResult::Failed);
    }
    // Oldest room with space first, so rooms fill one after another: with m_RoomSize 50, one with
    // 49 members is taken and one with 50 is not.
    svc::Statement open(
        m_Db.handle(),
        "SELECT room_id FROM room WHERE bundle_id = ?1 AND activity_id = ?2 AND end_time = ?3 AND "
        "members < ?4 ORDER BY seq LIMIT 1");
    open.Bind(1, in.bundle_id)
        .Bind(2, in.activity_id)
        .Bind(3, Signed(in.end_time))
        .Bind(4, int64_t(m_RoomSize));
    if (open.Step()) {
        roomId = open.Text(0);
    } else {
        // The room starts with 0 members and insert below counts the first. room_id is the primary
        // key, so a repeated random id makes create fail and never merges two rooms.
        roomId = NewRoomId();
        svc::Statement create(m_Db.handle(),
                              "INSERT INTO room(room_id, bundle_id, activity_id, end_time, members, seq) "
                              "VALUES(?1, ?2, ?3, ?4, 0, ?5)");
        create.Bind(1, roomId).Bind(2, in.bundle_id).Bind(3, in.activity_id).Bind(4, Signed(in.end_time));
        create.Bind(5, NextSeq());
        if (!create.Run()) return finish(JoinResult::Failed);
    }
    return finish(insert(roomId, Signed(in.end_time)) ? JoinResult::Ok : JoinResult::Failed);
}

std::optional<std::vector<RankingStore::Member>> RankingStore::FetchRoom(const std::string& bundle,
                                                                         const std::string& activity,
                                                                         const std::string& roomId) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    svc::Statement r(m_Db.handle(),
                     "SELECT 1 FROM room WHERE room_id = ?1 AND bundle_id = ?2 AND activity_id = ?3");
    r.Bind(1, roomId).Bind(2, bundle).Bind(3, activity);
    if (!r.Step()) return std::nullopt;
    std::vector<Member> out;
    // Updates keep a row's rowid, so members come back in the order they joined.
    svc::Statement s(m_Db.handle(),
                     "SELECT user_id, extends_info FROM room_member WHERE room_id = ?1 ORDER BY rowid");
    s.Bind(1, roomId);
    while (s.Step()) out.push_back({s.Text(0), s.Text(1)});
    return out;
}

std::vector<RankingStore::Period> RankingStore::TopHistory(const std::string& bundle,
                                                           const std::string& activity, int64_t nowSeconds,
                                                           int top, int maxPeriods) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    // End times are taken as seconds, or as milliseconds when they are that large.
    svc::Statement p(
        m_Db.handle(),
        "SELECT DISTINCT end_time FROM room WHERE bundle_id = ?1 AND activity_id = ?2 AND end_time > 0 "
        "AND (CASE WHEN end_time > 100000000000 THEN end_time / 1000 ELSE end_time END) <= ?3 "
        "ORDER BY end_time DESC LIMIT ?4");
    // For example an end time of 1700000000000 lies above the threshold and is compared as
    // 1700000000.
    p.Bind(1, bundle).Bind(2, activity).Bind(3, nowSeconds).Bind(4, int64_t(maxPeriods));
    std::vector<Period> out;
    while (p.Step()) out.push_back({static_cast<uint64_t>(p.Int(0)), {}});
    // DESC with LIMIT picks the newest periods; the reversal then returns them oldest first.
    std::reverse(out.begin(), out.end());
    for (auto& period : out) {
        // Ranks the players of all rooms of the period together, and an equal score goes to the
        // smaller seq.
        svc::Statement s(m_Db.handle(),
                         "SELECT extends_info FROM room_member WHERE bundle_id = ?1 AND activity_id = ?2 AND "
                         "end_time = ?3 ORDER BY score DESC, seq ASC LIMIT ?4");
        s.Bind(1, bundle).Bind(2, activity).Bind(3, Signed(period.end_time)).Bind(4, int64_t(top));
        while (s.Step()) period.players.push_back(s.Text(0));
    }
    return out;
}

// Join gives a member the end time of its room, so one cut-off fits both tables: at 1000000 with
// 86400 to keep, it is 913600.
int64_t RankingStore::PruneRooms(int64_t nowSeconds, int64_t keepSeconds) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    // End times are seconds, or milliseconds when they are that large; 0 means none given.
    return m_Db.DeleteEnded({"room_member", "room"}, nowSeconds - keepSeconds);
}

}  // namespace ranking
