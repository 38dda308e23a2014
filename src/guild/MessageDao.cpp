/*
 * Runs each store operation as a job queued with DatabaseManager::Submit and hands its result to
 * the caller's callback through Finish. A job gets the SQLite connection, or null, and returns
 * false for reads and failures. Content goes through GZIP::EncodeBase64 on its way into a row, and
 * parseMessage turns rows back into objects of the class their type asks for. Help requests and
 * help answers are separate rows, so two of the help selections join them in HelpTally. The Sync
 * forms block on a promise that the same callbacks fill.
 */
#include "guild/MessageDao.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <unordered_map>

#include "guild/DatabaseManager.h"
#include "guild/GZIP.h"
#include "guild/LogUtils.h"
#include "guild/NVMessage.h"
#include "platform/engine/Debug.h"

namespace {

// parseMessage reads these by position (0 id, 6 content, 7 msgtype, 9 ctime), so a change of order
// here must be made there too.
constexpr const char* kColumns = "id, mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime";

int64_t DeviceNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// 3 gives "?,?,?". 0 still gives one "?", to match the single value BindList binds for an empty
// list.
std::string Placeholders(size_t n) {
    std::string s;
    for (size_t i = 0; i < std::max<size_t>(n, 1); ++i) s += i ? ",?" : "?";
    return s;
}

// An empty list binds as a list of one empty text.
int BindList(SqlStatement& st, int first, const std::vector<std::string>& list) {
    // The result is the next free parameter index, so an empty list must also use up the one
    // placeholder it was given.
    if (list.empty()) {
        st.Bind(first, std::string());
        return first + 1;
    }
    for (const auto& v : list) st.Bind(first++, v);
    return first;
}

// JSON is rebuilt only when both the type and the class fit. A plain NVMessage, which MergeFetched
// builds for every type, keeps its content as received.
std::string InsertContent(const NVMessage& m) {
    if (m.msgType == MessageType::SUPPORT_REQUEST)
        if (auto* h = dynamic_cast<const NVHelpMessage*>(&m)) return NVHelpMessage::ToJsonContent(*h);
    if (m.msgType == MessageType::SYSTEM)
        if (auto* s = dynamic_cast<const NVSystemMessage*>(&m)) return NVSystemMessage::ToJsonContent(*s);
    return m.content;
}

// Takes a help request's JSON from the object and not from m.content, so that the new Received set
// by responseHelp gets into the row.
std::string UpdateContent(const NVMessage& m) {
    if (auto* h = dynamic_cast<const NVHelpMessage*>(&m)) return h->ToJsonContent();
    return m.content;
}

// userid is the local player whose copy this is; the sender is fid. The guild comes from the
// argument, and m.guildid is not looked at.
bool Insert(sqlite3* db, const NVMessage& m, const std::string& userid, const std::string& guildid) {
    SqlStatement st(db,
                    "INSERT INTO Message (mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime) "
                    "VALUES (?,?,?,?,?,?,?,?,?)");
    st.Bind(1, m.messageid).Bind(2, m.fid).Bind(3, m.tid).Bind(4, userid).Bind(5, guildid);
    st.Bind(6, GZIP::EncodeBase64(InsertContent(m)));
    st.Bind(7, static_cast<int64_t>(m.Type())).Bind(8, static_cast<int64_t>(m.msgState)).Bind(9, m.ctime);
    return st.Run();
}

bool Update(sqlite3* db, const NVMessage& m, const std::string& userid) {
    SqlStatement st(db,
                    "UPDATE Message SET ctime = ?, msgstate = ?, content = ? WHERE mid = ? AND userid = ?");
    st.Bind(1, m.ctime)
        .Bind(2, static_cast<int64_t>(m.msgState))
        .Bind(3, GZIP::EncodeBase64(UpdateContent(m)));
    st.Bind(4, m.messageid).Bind(5, userid);
    return st.Run();
}

// First readable message of the rows with this id for this user.
std::optional<NVMessagePtr> Lookup(sqlite3* db, const std::string& mid, const std::string& userid) {
    SqlStatement st(
        db, std::string("SELECT ") + kColumns + " FROM Message WHERE mid = ? AND userid = ? ORDER BY id");
    st.Bind(1, mid).Bind(2, userid);
    int rc = st.Step();
    if (rc == SQLITE_ROW) return MessageDao::parseMessage(st);
    // A null pointer means the store answered without a message, nullopt that the query failed.
    // saveMessage inserts on the first and reports a failure on the second.
    if (rc == SQLITE_DONE) return NVMessagePtr{};
    return std::nullopt;
}

// The latest help request of each sender (all of them when two share the latest time), then the
// rows picked by `rest`.
std::string SelectionSql(const std::string&) {
    // The inner query finds the newest time per sender within the same user and guild. A sender
    // with requests at 100, 300 and 300 yields both rows of 300.
    return std::string("SELECT ") + kColumns +
           " FROM Message m WHERE userid = ?1 AND guildid = ?2 AND msgtype = 2 AND ctime = (SELECT "
           "MAX(ctime) FROM "
           "Message WHERE userid = m.userid AND guildid = m.guildid AND msgtype = 2 AND fid = m.fid) ORDER "
           "BY id";
}

// Works out how far each help request is filled. Requests and answers can be added in either
// order, since Total joins them by message id only when asked. It is initialised by position, so
// the order of the fields matters.
struct HelpTally {
    std::unordered_map<std::string, int32_t> tally;
    std::vector<std::shared_ptr<NVHelpMessage>> requests;
    int64_t now;
    // Minutes, while now and ctime are milliseconds.
    int64_t min;

    void AddRequest(const std::shared_ptr<NVHelpMessage>& h) {
        // With min 10 the window is 600000 ms: a request exactly that old is kept, one a
        // millisecond older is dropped.
        if (now - h->ctime > min * 60000) return;  // outside the window (a future request is inside)
        // Rows sharing a message id count as one request, and the one added first stays.
        for (const auto& r : requests)
            if (r->messageid == h->messageid) return;
        requests.push_back(h);
    }
    bool AddAnswer(const NVMessage& m) {
        std::string id;
        int32_t n = 0;
        if (!GuildJson::ReadHelpAnswer(m.content, id, n, true)) {
            LogUtils::e("skipped a stored help answer that cannot be read: ", m.messageid);
            return false;
        }
        tally[id] += n;
        return true;
    }
    // Received 4 with answers of 2 and 1 gives 7; without answers it stays 4.
    int32_t Total(const NVHelpMessage& r) const {
        auto it = tally.find(r.messageid);
        return r.Received + (it == tally.end() ? 0 : it->second);
    }
};

// Takes a plain value, an optional or nullopt. Each path of a job must come through here once,
// because Wait's promise is filled only by this callback.
template <typename T, typename V>
void Finish(const MessageDao::Done<T>& done, V&& value) {
    std::optional<T> v(std::forward<V>(value));
    DatabaseManager::Then([done, v = std::move(v)]() mutable { done(std::move(v)); });
}

// True only when the rows were read to their end. After false the caller has a partial result and
// must discard it. onRow gets null for a row that cannot be read, so it has to check.
template <typename F>
bool ForRows(SqlStatement& st, F&& onRow) {
    for (;;) {
        int rc = st.Step();
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return false;
        onRow(MessageDao::parseMessage(st));
    }
}

}  // namespace

MessageDao& MessageDao::Instance() {
    static MessageDao instance(DatabaseManager::Instance());
    return instance;
}

NVMessagePtr MessageDao::parseMessage(const SqlStatement& se) {
    // SQLite does not tie a value to its column's declared type, so both are checked before they
    // are read as numbers.
    if (se.ColumnType(0) != SQLITE_INTEGER || se.ColumnType(7) != SQLITE_INTEGER) {
        LogUtils::e("skipped a stored message row of the wrong shape");
        return nullptr;
    }
    auto content = GZIP::DecodeBase64(se.Text(6));
    if (!content) {
        LogUtils::e("skipped a stored message whose content is no Base64: row ", se.Int64(0));
        return nullptr;
    }
    const int32_t type = static_cast<int32_t>(se.Int64(7));
    NVMessagePtr m;
    // The stored type picks the class, and the casts to NVHelpMessage in the help selections rely
    // on it. Types without a branch, 110 among them, become a plain NVMessage whose raw content
    // HelpTally reads later.
    if (type == 2) {
        auto h = std::make_shared<NVHelpMessage>();
        if (!h->ParseJsonContent(*content)) {
            LogUtils::e("skipped a stored help request that cannot be read: row ", se.Int64(0));
            return nullptr;
        }
        h->ParseExtentInfo();
        m = h;
    } else if (type == 3) {
        m = std::make_shared<NVEmoteMessage>();
        m->content = *content;
    } else if (type == 100) {
        auto s = std::make_shared<NVSystemMessage>();
        s->ParseJsonContent(*content);
        s->ParseExtentInfo();
        m = s;
    } else if (type == 108) {
        auto a = std::make_shared<NVApply2JoinMessage>();
        a->ParseJsonContent(*content);
        m = a;
    } else {
        m = std::make_shared<NVMessage>();
        m->content = *content;
    }
    // Set after parsing, so the row's columns win over anything the content put into these fields.
    m->msgType = static_cast<MessageType>(type);
    m->messageid = se.Text(1);
    m->dbid = static_cast<int32_t>(se.Int64(0));
    m->fid = se.Text(2);
    m->tid = se.Text(3);
    m->guildid = se.Text(5);
    m->msgState = static_cast<int32_t>(se.Int64(8));
    m->ctime = se.Int64(9);
    return m;
}

// Inserts a new message and updates a known one. The job shares the message object and does not
// copy it, so changes made to it before the job runs are stored as well.
void MessageDao::saveMessage(NVMessagePtr msg, std::string userid, std::string guildid, Done<bool> done) {
    m_Db.Submit([=](sqlite3* db) {
        std::optional<bool> r;
        if (db && msg) {
            if (msg->Type() == 108) {
                // false still counts as an answer from the store: nothing is logged as failed,
                // unlike with nullopt.
                r = false;  // join applications are never stored
            } else if (auto found = Lookup(db, msg->messageid, userid)) {
                // A stored message without a sender is treated as not found, the same test
                // responseHelp makes.
                bool ok = (!*found || (*found)->fid.empty()) ? Insert(db, *msg, userid, guildid)
                                                             : Update(db, *msg, userid);
                if (ok) r = true;
            }
        }
        if (!r) LogUtils::e("[messageDao] saveMessage failed");
        Finish(done, r);
        return r.has_value();
    });
}

void MessageDao::saveMessage(MessageList msgList, std::string userid, std::string guildid, Done<bool> done) {
    m_Db.Submit([=](sqlite3* db) {
        if (!db) return Finish(done, std::nullopt), false;
        std::vector<std::string> ids;
        // A null entry gets an empty id just for the query; the loop below skips it.
        for (const auto& m : msgList) ids.push_back(m ? m->messageid : std::string());
        SqlStatement st(
            db, "SELECT mid FROM Message WHERE userid = ? AND mid IN (" + Placeholders(ids.size()) + ")");
        st.Bind(1, userid);
        BindList(st, 2, ids);
        std::vector<std::string> stored;
        while (st.Step() == SQLITE_ROW) stored.push_back(st.Text(0));
        for (const auto& m : msgList) {
            // Messages already stored are left as they are, where the single form would update
            // them.
            if (!m || std::find(stored.begin(), stored.end(), m->messageid) != stored.end()) continue;
            if (!Insert(db, *m, userid, guildid)) {
                Finish(done, std::nullopt);
                return false;  // all rows or none
            }
        }
        Finish(done, true);
        return true;
    });
}

void MessageDao::updateMessage(NVMessagePtr message, std::string userid, Done<bool> done) {
    m_Db.Submit([=](sqlite3* db) {
        bool ok = db && message && Update(db, *message, userid);
        Finish(done, ok ? std::optional<bool>(true) : std::nullopt);
        return ok;
    });
}

void MessageDao::getMessage(std::string mid, std::string userid, Done<NVMessagePtr> done) {
    m_Db.Submit([=](sqlite3* db) {
        Finish(done, db ? Lookup(db, mid, userid) : std::nullopt);
        return false;
    });
}

void MessageDao::getHelpMessageOnlyFid(std::string userid, std::string guildid, Done<MessageList> done) {
    m_Db.Submit([=](sqlite3* db) {
        if (!db) return Finish(done, std::nullopt), false;
        SqlStatement st(db, SelectionSql(""));
        st.Bind(1, userid).Bind(2, guildid);
        MessageList out;
        bool ok = ForRows(st, [&](NVMessagePtr m) {
            if (m) out.push_back(std::move(m));
        });
        Finish(done, ok ? std::optional(out) : std::nullopt);
        return false;
    });
}

// Builds the chat room's list: open help requests inside the window plus the other rows, by time.
// Answers only add to their request's count, and system messages and join applications are left
// out.
void MessageDao::getHelpMessageOnlyFidAndHelpRep(std::string userid, std::string guildid, int64_t min,
                                                 int64_t currentTime, Done<MessageList> done) {
    m_Db.Submit([=](sqlite3* db) {
        if (!db) return Finish(done, std::nullopt), false;
        // Now is tested first because calling an empty std::function throws.
        HelpTally t{{}, {}, currentTime < 1 ? (Now ? Now() : DeviceNowMs()) : currentTime, min};
        MessageList result;
        SqlStatement l(db, SelectionSql(""));
        l.Bind(1, userid).Bind(2, guildid);
        bool ok = ForRows(l, [&](NVMessagePtr m) {
            if (auto h = std::dynamic_pointer_cast<NVHelpMessage>(m)) t.AddRequest(h);
        });
        // Requests are excluded here because the first query has already picked them; otherwise
        // older and finished ones would come back into the list.
        SqlStatement rest(db,
                          std::string("SELECT ") + kColumns +
                              " FROM Message WHERE userid = ? AND guildid = ? AND msgtype <> 2 ORDER BY id");
        rest.Bind(1, userid).Bind(2, guildid);
        ok = ok && ForRows(rest, [&](NVMessagePtr m) {
                 if (!m) return;
                 int32_t type = m->Type();
                 if (type == 100 || type == 108) return;
                 if (type == 110) return void(t.AddAnswer(*m));
                 result.push_back(std::move(m));
             });
        if (!ok) return Finish(done, std::nullopt), false;
        for (auto& r : t.requests) {
            // Target 10, Received 4 and answers of 5 give 9, so the request is listed with
            // Received 9. Answers of 6 fill it and it is left out. The new count is set on the
            // loaded object only, not in the store.
            int32_t total = t.Total(*r);
            if (total >= r->Target) continue;
            r->Received = total;
            result.push_back(r);
        }
        // Stable, so at equal times the other rows stay in id order and come before the requests.
        std::stable_sort(result.begin(), result.end(),
                         [](const NVMessagePtr& a, const NVMessagePtr& b) { return a->ctime < b->ctime; });
        Finish(done, std::move(result));
        return false;
    });
}

// Lists the ids delRspHelpMsg has to spare: open requests and the answers that belong to them. The
// answers are gone through twice, as a request is known to be open only once all of them are
// counted.
void MessageDao::getHelpMessageMidList(std::string userid, std::string guildid, int64_t min,
                                       int64_t currentTime, Done<TextList> done) {
    m_Db.Submit([=](sqlite3* db) {
        if (!db) return Finish(done, std::nullopt), false;
        HelpTally t{{}, {}, currentTime < 1 ? (Now ? Now() : DeviceNowMs()) : currentTime, min};
        std::vector<NVMessagePtr> answers;
        SqlStatement l(db, SelectionSql(""));
        l.Bind(1, userid).Bind(2, guildid);
        bool ok = ForRows(l, [&](NVMessagePtr m) {
            if (auto h = std::dynamic_pointer_cast<NVHelpMessage>(m)) t.AddRequest(h);
        });
        SqlStatement rest(db,
                          std::string("SELECT ") + kColumns +
                              " FROM Message WHERE userid = ? AND guildid = ? AND msgtype = 110 ORDER BY id");
        rest.Bind(1, userid).Bind(2, guildid);
        ok = ok && ForRows(rest, [&](NVMessagePtr m) {
                 if (m && t.AddAnswer(*m)) answers.push_back(std::move(m));
             });
        if (!ok) return Finish(done, std::nullopt), false;
        std::vector<std::string> openIds;
        for (auto& r : t.requests)
            if (t.Total(*r) < r->Target &&
                std::find(openIds.begin(), openIds.end(), r->messageid) == openIds.end())
                openIds.push_back(r->messageid);
        TextList keep;
        for (const auto& a : answers) {
            std::string id;
            int32_t n = 0;
            // The result needs no check, since AddAnswer has already read this same content.
            GuildJson::ReadHelpAnswer(a->content, id, n, true);
            if (std::find(openIds.begin(), openIds.end(), id) != openIds.end()) keep.push_back(a->messageid);
        }
        keep.insert(keep.end(), openIds.begin(), openIds.end());
        Finish(done, std::move(keep));
        return false;
    });
}

void MessageDao::DeleteMatching(std::string sqlUpToList, std::string key, TextList list, Done<bool> done) {
    m_Db.Submit([=](sqlite3* db) {
        if (!db) return Finish(done, std::nullopt), false;
        // The SQL passed in must hold one ? for the key and stop right after the opening bracket.
        // Only placeholders are added to the text; the values are bound.
        SqlStatement st(db, sqlUpToList + Placeholders(list.size()) + ")");
        st.Bind(1, key);
        BindList(st, 2, list);
        bool ok = st.Run();
        Finish(done, ok ? std::optional<bool>(true) : std::nullopt);
        return ok;
    });
}

// There is no filter on the local user, so the copies of every user in this database go. An empty
// list matches only requests with an empty sender.
void MessageDao::delAllQuitGuildRequestHelpMsg(TextList useridList, std::string guildId, Done<bool> done) {
    DeleteMatching("DELETE FROM Message WHERE guildid = ? AND msgtype = 2 AND fid IN (", std::move(guildId),
                   std::move(useridList), std::move(done));
}

// The list names what stays. When it is empty, all of this user's requests and answers with a
// non-empty id are deleted.
void MessageDao::delRspHelpMsg(TextList midList, std::string userid, Done<bool> done) {
    DeleteMatching("DELETE FROM Message WHERE userid = ? AND msgtype IN (2, 110) AND mid NOT IN (",
                   std::move(userid), std::move(midList), std::move(done));
}

template <typename T>
std::optional<T> MessageDao::Wait(const std::function<void(Done<T>)>& start) {
    // The job that would fill the promise runs on this same thread, so waiting here would block it
    // for good.
    if (m_Db.OnWorkerThread()) {
        plat::Debug::LogError("guild store: a store callback waited for the store");
        return std::nullopt;
    }
    // std::function needs a callable that can be copied and a promise cannot be, hence the shared
    // pointer.
    auto p = std::make_shared<std::promise<std::optional<T>>>();
    auto f = p->get_future();
    start([p](std::optional<T> v) { p->set_value(std::move(v)); });
    return f.get();
}

std::optional<bool> MessageDao::saveMessageSync(NVMessagePtr msg, const std::string& userid,
                                                const std::string& guildid) {
    // Capturing by reference is enough, as Wait calls the lambda before it returns and saveMessage
    // takes its own copies.
    return Wait<bool>([&](Done<bool> d) { saveMessage(msg, userid, guildid, std::move(d)); });
}

std::optional<bool> MessageDao::updateMessageSync(NVMessagePtr message, const std::string& userid) {
    return Wait<bool>([&](Done<bool> d) { updateMessage(message, userid, std::move(d)); });
}

std::optional<NVMessagePtr> MessageDao::getMessageSync(const std::string& mid, const std::string& userid) {
    return Wait<NVMessagePtr>([&](Done<NVMessagePtr> d) { getMessage(mid, userid, std::move(d)); });
}
