/*
 * Keeps users and event groups in SQLite through one shared connection. The public calls that work
 * on rows hold the database mutex from their first statement to their last, so a lookup and the
 * write that depends on it are not split by another thread. Join also wraps its steps in a
 * transaction, since it touches a member row and the group's member count. New rows take their seq
 * from a counter that Open resumes from the stored maximum.
 */
#include "services/backend/BackendStore.h"

#include <random>

namespace backend {

namespace {

// Runs at each start; IF NOT EXISTS leaves existing tables alone. event_group.members repeats the
// number of group_member rows so that Join can find a group with room without counting. Member
// rows repeat the project, category and period of their group, which lets Join find a user's
// membership from one table. The two indexes match Join's two lookups.
const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS app_user(
  user_id TEXT PRIMARY KEY, project_id TEXT NOT NULL, uid_category TEXT NOT NULL, uid TEXT NOT NULL,
  data TEXT NOT NULL, seq INTEGER NOT NULL, UNIQUE(project_id, uid_category, uid));
CREATE TABLE IF NOT EXISTS event_group(
  group_id TEXT PRIMARY KEY, project_id TEXT NOT NULL, category INTEGER NOT NULL, start_time INTEGER NOT NULL,
  end_time INTEGER NOT NULL, members INTEGER NOT NULL, seq INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS group_open ON event_group(project_id, category, start_time, end_time, members);
CREATE TABLE IF NOT EXISTS group_member(
  group_id TEXT NOT NULL, user_id TEXT NOT NULL, project_id TEXT NOT NULL, category INTEGER NOT NULL,
  start_time INTEGER NOT NULL, end_time INTEGER NOT NULL, data TEXT NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY(group_id, user_id));
CREATE INDEX IF NOT EXISTS member_period ON group_member(project_id, category, start_time, end_time, user_id);
)";

// Each 64-bit draw adds 16 zero-padded hex digits, so 32 digits take two draws and other lengths
// are cut to size. The generator is per thread and needs no lock.
std::string RandomId(int hexDigits) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    std::string id;
    while (static_cast<int>(id.size()) < hexDigits) {
        char buf[17];
        snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(rng()));
        id += buf;
    }
    return id.substr(0, hexDigits);
}

}  // namespace

bool BackendStore::Open(const std::string& path, std::string& error) {
    if (!m_Db.Open(path, error) || !m_Db.Exec(kSchema, error)) return false;
    svc::Statement s(m_Db.handle(),
                     "SELECT MAX(m) FROM (SELECT MAX(seq) AS m FROM app_user UNION ALL SELECT MAX(seq) FROM "
                     "event_group UNION ALL SELECT MAX(seq) FROM group_member)");
    // Continues after the highest number in the three tables: with maxima 7, 12 and 11, the next
    // row gets 13. Starting from zero again would place new groups ahead of older ones in Join's
    // ORDER BY seq.
    if (s.Step()) m_Seq = s.Int(0);
    return true;
}

// Looks the device id up and creates the user when there is none. The lock spans both steps, so
// two simultaneous first logins in this process get the same user id. On failure data is left as
// the caller passed it.
std::optional<std::string> BackendStore::Login(const std::string& project, const std::string& uidCategory,
                                               const std::string& uid, std::string& data) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    svc::Statement find(
        m_Db.handle(),
        "SELECT user_id, data FROM app_user WHERE project_id = ?1 AND uid_category = ?2 AND uid = ?3");
    find.Bind(1, project).Bind(2, uidCategory).Bind(3, uid);
    if (find.Step()) {
        data = find.Text(1);
        return find.Text(0);
    }
    std::string userId = RandomId(32);
    svc::Statement add(m_Db.handle(),
                       "INSERT INTO app_user(user_id, project_id, uid_category, uid, data, seq) "
                       "VALUES(?1, ?2, ?3, ?4, '', ?5)");
    add.Bind(1, userId).Bind(2, project).Bind(3, uidCategory).Bind(4, uid).Bind(5, NextSeq());
    if (!add.Run()) return std::nullopt;
    data.clear();
    return userId;
}

// The user id alone is the primary key; the project is compared as well, so an id from another
// project counts as unknown.
bool BackendStore::UserExists(const std::string& project, const std::string& userId) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    svc::Statement s(m_Db.handle(), "SELECT 1 FROM app_user WHERE user_id = ?1 AND project_id = ?2");
    s.Bind(1, userId).Bind(2, project);
    return s.Step();
}

// Takes no lock: the caller must already hold the mutex, which Join and Query do, and std::mutex
// must not be locked twice by one thread. A group without member rows gives an empty map, not
// none.
std::optional<BackendStore::Group> BackendStore::ReadGroup(const std::string& groupId) {
    Group g;
    g.groupId = groupId;
    svc::Statement s(m_Db.handle(),
                     "SELECT user_id, data FROM group_member WHERE group_id = ?1 ORDER BY seq");
    s.Bind(1, groupId);
    while (s.Step()) g.members[s.Text(0)] = s.Text(1);
    // The loop ends both at the last row and on an error; without this check an error would return
    // a partial group as if complete.
    if (s.failed()) return std::nullopt;
    return g;
}

std::optional<BackendStore::Group> BackendStore::Join(const std::string& project, const std::string& userId,
                                                      int64_t startTime, int64_t endTime,
                                                      const std::string& data, int32_t category) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    std::string err;
    // Takes SQLite's write lock at once, so no other connection can change a member count between
    // the search for a group and the insert.
    if (!m_Db.Exec("BEGIN IMMEDIATE", err)) return std::nullopt;
    // Exits after BEGIN and before the commit go through here; leaving without the rollback would
    // keep the transaction open on the shared connection. Sequence numbers already drawn are not
    // returned, which leaves gaps but keeps the order.
    auto fail = [&]() -> std::optional<Group> {
        m_Db.Exec("ROLLBACK", err);
        return std::nullopt;
    };
    std::string groupId;
    svc::Statement mine(
        m_Db.handle(),
        "SELECT group_id FROM group_member WHERE project_id = ?1 AND category = ?2 AND start_time = ?3 "
        "AND end_time = ?4 AND user_id = ?5 LIMIT 1");
    mine.Bind(1, project).Bind(2, int64_t(category)).Bind(3, startTime).Bind(4, endTime).Bind(5, userId);
    // Already in a group for this exact period and category: only the entry is replaced. The
    // member count stays, and the group size does not matter, so a full group keeps its members.
    if (mine.Step()) {
        groupId = mine.Text(0);
        svc::Statement u(m_Db.handle(),
                         "UPDATE group_member SET data = ?3 WHERE group_id = ?1 AND user_id = ?2");
        u.Bind(1, groupId).Bind(2, userId).Bind(3, data);
        if (!u.Run()) return fail();
    } else {
        // The oldest group with room is filled first. With a size of 50, a group of 49 is chosen
        // and becomes full; the next new user finds 50 < 50 false and gets a new group.
        svc::Statement open(
            m_Db.handle(),
            "SELECT group_id FROM event_group WHERE project_id = ?1 AND category = ?2 AND start_time = "
            "?3 AND end_time = ?4 AND members < ?5 ORDER BY seq LIMIT 1");
        open.Bind(1, project).Bind(2, int64_t(category)).Bind(3, startTime).Bind(4, endTime);
        open.Bind(5, int64_t(m_GroupSize));
        if (open.Step()) {
            groupId = open.Text(0);
        } else {
            // The new group starts with a count of 0; the shared update below raises it to 1 along
            // with the insert of its first member. A clash with an existing id breaks the primary
            // key and rolls back.
            groupId = RandomId(16);
            svc::Statement c(
                m_Db.handle(),
                "INSERT INTO event_group(group_id, project_id, category, start_time, end_time, members, "
                "seq) VALUES(?1, ?2, ?3, ?4, ?5, 0, ?6)");
            c.Bind(1, groupId)
                .Bind(2, project)
                .Bind(3, int64_t(category))
                .Bind(4, startTime)
                .Bind(5, endTime);
            c.Bind(6, NextSeq());
            if (!c.Run()) return fail();
        }
        svc::Statement add(
            m_Db.handle(),
            "INSERT INTO group_member(group_id, user_id, project_id, category, start_time, end_time, "
            "data, seq) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        add.Bind(1, groupId).Bind(2, userId).Bind(3, project).Bind(4, int64_t(category)).Bind(5, startTime);
        add.Bind(6, endTime).Bind(7, data).Bind(8, NextSeq());
        svc::Statement count(m_Db.handle(),
                             "UPDATE event_group SET members = members + 1 WHERE group_id = ?1");
        count.Bind(1, groupId);
        // The row and the count must change together, since the search for an open group trusts
        // the count.
        if (!add.Run() || !count.Run()) return fail();
    }
    // Read before the commit, so that a failed read still undoes the join instead of reporting
    // failure for a stored one.
    auto group = ReadGroup(groupId);
    if (!group) return fail();
    if (!m_Db.Exec("COMMIT", err)) return fail();
    return group;
}

std::optional<BackendStore::Group> BackendStore::Query(const std::string& project, const std::string& groupId,
                                                       int32_t category) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    svc::Statement s(m_Db.handle(),
                     "SELECT 1 FROM event_group WHERE group_id = ?1 AND project_id = ?2 AND category = ?3");
    s.Bind(1, groupId).Bind(2, project).Bind(3, int64_t(category));
    // ReadGroup cannot tell an unknown id from an empty group, so existence, project and category
    // are settled here.
    if (!s.Step()) return std::nullopt;
    return ReadGroup(groupId);
}

BackendStore::SaveResult BackendStore::Save(const std::string& project, const std::string& userId,
                                            const std::string& groupId, const std::string& data,
                                            int32_t category) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    svc::Statement g(m_Db.handle(),
                     "SELECT 1 FROM event_group WHERE group_id = ?1 AND project_id = ?2 AND category = ?3");
    g.Bind(1, groupId).Bind(2, project).Bind(3, int64_t(category));
    // Checked first to tell an unknown group from a user who is not in it; the update below
    // matches no row in either case.
    if (!g.Step()) return SaveResult::UnknownGroup;
    svc::Statement u(m_Db.handle(),
                     "UPDATE group_member SET data = ?3, seq = seq WHERE group_id = ?1 AND user_id = ?2");
    u.Bind(1, groupId).Bind(2, userId).Bind(3, data);
    if (!u.Run()) return SaveResult::Failed;
    // The count belongs to the connection's latest write, so it must be read under the same lock
    // as the update. SQLite also counts a row rewritten with equal data, so saving the same entry
    // again still gives Ok.
    return sqlite3_changes(m_Db.handle()) > 0 ? SaveResult::Ok : SaveResult::NotMember;
}

// The cutoff is in seconds: with now at 1700000000 and 30 days (2592000 s) kept, it is 1697408000.
// Both tables carry an end time, so the same cutoff serves members and groups.
int64_t BackendStore::PruneGroups(int64_t nowSeconds, int64_t keepSeconds) {
    std::lock_guard<std::mutex> lock(m_Db.mutex());
    // The game sends milliseconds; smaller values are taken as seconds.
    return m_Db.DeleteEnded({"group_member", "event_group"}, nowSeconds - keepSeconds);
}

}  // namespace backend
