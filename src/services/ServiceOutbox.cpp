/*
 * Keeps a queue of score commits and a weekly upload flag in one static State, filled from a JSON
 * string in the key-value store on first use and written back as it changes. Commit adds or
 * updates an entry, then Pump walks the queue and hands due entries to Send, which reads the board
 * first, drops the entry or uploads it. Request callbacks capture the ids by value and look the
 * entry up again, because the queue can change while a request runs. A finished board read calls
 * Pump again, and that leads to the upload. Nothing here locks State, so callers and callbacks
 * must share one thread.
 */
#include "services/ServiceOutbox.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "core/EngineSystem.h"
#include "core/Log.h"
#include "platform/store/KeyValueStore.h"
#include "services/LumatraSdkTool.h"
#include "services/ranking/VEVozudARU.h"

namespace {

// Commit keeps at most one of these per rankingId and userId, overwriting the scores and entry in
// place.
struct PendingCommit {
    std::string rankingId, userId, entry;
    std::vector<int32_t> scores;
    int attempts = 0;
    int64_t nextTry = 0;
    // True while a board read or an upload for this entry is under way; Pump skips it even when
    // forced. A restart loads it as false, so a request cut off by quitting is made again.
    bool sending = false;  // not saved
};

struct State {
    bool loaded = false;
    std::vector<PendingCommit> commits;
    // "rankingId|userId" -> the highest scores the board is known to hold (empty: not on it).
    std::map<std::string, std::vector<int32_t>> board;
    // Keyed like board. The callback erases the key whether the read worked or not, otherwise Send
    // would return early for that board from then on.
    std::map<std::string, bool> reading;  // board reads under way, not saved
    bool weeklyPending = false;
    int weeklyAttempts = 0;
    int64_t weeklyNextTry = 0;
};

State& St() {
    static State s;
    return s;
}

int64_t (*g_Clock)() = nullptr;

int64_t Now() {
    return g_Clock ? g_Clock() : static_cast<int64_t>(std::time(nullptr));
}

// The same text is the key in board, in reading and in the saved JSON, so with another format the
// saved boards would no longer be found and would be read again.
std::string BoardKey(const std::string& rankingId, const std::string& userId) {
    return rankingId + "|" + userId;
}

// Scores compare value by value, highest first, as the board ranks them.
bool Below(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    // Equal lists are not below each other, and a list that is the start of a longer one is: {3,
    // 10} is below {4, 0}, and {3} is below {3, 0}.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// One failure gives 5 s, two give 10 s, three give 20 s; the seventh reaches 320 and is cut to
// 300. The random factor then makes the first pause 4 to 6 s and the longest 240 to 360 s, and the
// added 0.5 rounds to whole seconds.
int64_t PauseAfter(int attempts) {
    double pause = ServiceOutbox::kFirstPause;
    for (int i = 1; i < attempts && pause < ServiceOutbox::kMaxPause; ++i) pause *= 2;
    pause = std::min(pause, ServiceOutbox::kMaxPause);
    static std::minstd_rand rng{std::random_device{}()};
    return static_cast<int64_t>(pause * std::uniform_real_distribution<double>(0.8, 1.2)(rng) + 0.5);
}

// Writes the whole state each time. With toDisk false the text is just set in the store, without
// asking the store to save itself.
void Save(bool toDisk) {
    const State& s = St();
    nlohmann::json j;
    j["commits"] = nlohmann::json::array();
    for (const auto& c : s.commits)
        j["commits"].push_back({{"rankingId", c.rankingId},
                                {"userId", c.userId},
                                {"scores", c.scores},
                                {"entry", c.entry},
                                {"attempts", c.attempts},
                                {"nextTry", c.nextTry}});
    j["board"] = s.board;
    j["weeklyPending"] = s.weeklyPending;
    j["weeklyAttempts"] = s.weeklyAttempts;
    j["weeklyNextTry"] = s.weeklyNextTry;
    plat::KeyValueStore::SetString(ServiceOutbox::kKey, j.dump());
    if (toDisk) plat::KeyValueStore::Save();
}

State& Loaded() {
    State& s = St();
    if (s.loaded) return s;
    // Set before parsing, so unreadable data is reported once and the state stays empty instead of
    // being parsed again on each call.
    s.loaded = true;
    const std::string text = plat::KeyValueStore::GetString(ServiceOutbox::kKey, "");
    if (text.empty()) return s;
    // With exceptions turned off, broken text yields a discarded value, which the is_object()
    // check refuses.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Log::E("待发送的排行榜数据无法读取，已忽略：", text.substr(0, 80));
        return s;
    }
    try {
        if (auto it = j.find("commits"); it != j.end() && it->is_array())
            for (const auto& e : *it) {
                // Elements that are not objects, and below those without both ids, are skipped one
                // by one; the rest of the list still loads.
                if (!e.is_object()) continue;
                PendingCommit c;
                c.rankingId = e.value("rankingId", std::string());
                c.userId = e.value("userId", std::string());
                c.entry = e.value("entry", std::string());
                c.scores = e.value("scores", std::vector<int32_t>());
                c.attempts = e.value("attempts", 0);
                c.nextTry = e.value("nextTry", int64_t{0});
                if (!c.rankingId.empty() && !c.userId.empty()) s.commits.push_back(std::move(c));
            }
        if (auto it = j.find("board"); it != j.end() && it->is_object())
            for (const auto& [k, v] : it->items())
                if (v.is_array()) s.board[k] = v.get<std::vector<int32_t>>();
        s.weeklyPending = j.value("weeklyPending", false);
        s.weeklyAttempts = j.value("weeklyAttempts", 0);
        s.weeklyNextTry = j.value("weeklyNextTry", int64_t{0});
    } catch (const std::exception& e) {
        // value() and get() throw when a field has the wrong type. Both containers are emptied so
        // that no half-read queue or board remains.
        Log::E("待发送的排行榜数据有误，已忽略：", e.what());
        s.commits.clear();
        s.board.clear();
    }
    return s;
}

// The pointer leads into the commits vector, so it is good only until an entry is added or erased.
PendingCommit* Find(const std::string& rankingId, const std::string& userId) {
    for (auto& c : Loaded().commits)
        if (c.rankingId == rankingId && c.userId == userId) return &c;
    return nullptr;
}

// Ends a failed read or upload alike. The entry may have gone meanwhile, hence the lookup;
// clearing sending lets Pump pick it up once nextTry has passed.
void Failed(const std::string& rankingId, const std::string& userId) {
    if (PendingCommit* c = Find(rankingId, userId)) {
        c->sending = false;
        ++c->attempts;
        c->nextTry = Now() + PauseAfter(c->attempts);
        Log::E("排行榜上传失败，", c->nextTry - Now(), " 秒后重试：", rankingId);
    }
    Save(false);
}

void ReadBoard(const std::string& rankingId, const std::string& userId, bool force) {
    const std::string key = BoardKey(rankingId, userId);
    St().reading[key] = true;
    // Marks the entry as busy too, so Pump passes over it while the read runs.
    if (PendingCommit* c = Find(rankingId, userId)) c->sending = true;
    VEVozudARU::Instance().FetchRanking(
        rankingId, 0, 1000,
        [rankingId, userId, key, force](bool ok, int code, const VEVozudARU::Message&,
                                        const std::optional<std::vector<QVRankingInfo>>& list) {
            State& s = Loaded();
            s.reading.erase(key);
            if (!ok) {
                Log::E("读取排行榜失败 code=", code, "：", rankingId);
                return Failed(rankingId, userId);
            }
            std::vector<int32_t> held;
            if (list)
                for (const auto& e : *list)
                    if (e.user_id == userId) {
                        held.assign(e.scores.begin(), e.scores.end());
                        break;
                    }
            // An empty list is stored as well when the user is not among the entries returned. The
            // key then counts as read, and the next Send uploads instead of reading again.
            s.board[key] = held;
            if (PendingCommit* c = Find(rankingId, userId)) c->sending = false;
            Save(false);
            // Passing force on lets a read started by a forced Pump be followed by its upload even
            // if a pause is running.
            ServiceOutbox::Pump(force);
        });
}

void Send(PendingCommit& c, bool force) {
    State& s = Loaded();
    const std::string key = BoardKey(c.rankingId, c.userId);
    // The callback of the running read pumps again, so nothing is lost by returning here.
    if (s.reading.count(key)) return;
    auto known = s.board.find(key);
    if (known == s.board.end()) return ReadBoard(c.rankingId, c.userId, force);
    // A tie counts as held: with {7, 2} known, a commit of {7, 2} is dropped and {7, 3} is sent.
    // An empty list means not on the board, so any scores go out.
    if (!known->second.empty() && !Below(known->second, c.scores)) {
        Log::I("排行榜已有不低于此次的分数，不再上传：", c.rankingId);
        // Copies, because c is an element of the list being erased and its strings must not be
        // read by the predicate while elements move.
        const std::string rankingId = c.rankingId, userId = c.userId;
        auto& list = s.commits;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const PendingCommit& p) {
                                      return p.rankingId == rankingId && p.userId == userId;
                                  }),
                   list.end());
        return Save(true);
    }
    c.sending = true;
    // Remembers what this request carries, since Commit may overwrite the entry before the answer
    // arrives.
    const std::vector<int32_t> scores = c.scores;
    const std::string rankingId = c.rankingId, userId = c.userId;
    VEVozudARU::Instance().CommitRankingScore(
        userId, rankingId, scores, c.entry,
        [rankingId, userId, scores](bool ok, int code, const VEVozudARU::Message&) {
            Log::I("排行榜上传 ", rankingId, "：", ok ? "成功" : "失败", " code=", code);
            if (!ok) return Failed(rankingId, userId);
            State& st = Loaded();
            auto& held = st.board[BoardKey(rankingId, userId)];
            // Raises the known scores and never lowers them.
            if (held.empty() || Below(held, scores)) held = scores;
            // A newer commit of the board queued meanwhile stays to be sent.
            auto& list = st.commits;
            // Comparing the scores too keeps an entry that changed in flight: if {5} was sent and
            // {6} replaced it meanwhile, {6} does not match and stays.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const PendingCommit& p) {
                                          return p.rankingId == rankingId && p.userId == userId &&
                                                 p.scores == scores;
                                      }),
                       list.end());
            // Looked up after the erase, which may have moved the elements.
            PendingCommit* newer = Find(rankingId, userId);
            if (newer) newer->sending = false;
            Save(true);
            // The newer commit goes out now (also inside the quit wait), not on a later frame.
            if (newer) ServiceOutbox::Pump(false);
        });
}

}  // namespace

void ServiceOutbox::Commit(const std::string& userId, const std::string& rankingId,
                           const std::vector<int32_t>& scores, const std::string& entry) {
    if (userId.empty() || rankingId.empty()) return;
    State& s = Loaded();
    if (PendingCommit* c = Find(rankingId, userId)) {
        // The newest progress replaces what waits; it never goes below it.
        if (!Below(scores, c->scores)) {
            // Attempts and nextTry stay as they are, so a better score arriving during a pause
            // waits for that pause to end. Equal scores also come here and refresh the entry text.
            c->scores = scores;
            c->entry = entry;
        }
    } else {
        PendingCommit fresh;
        fresh.rankingId = rankingId;
        fresh.userId = userId;
        fresh.scores = scores;
        fresh.entry = entry;
        s.commits.push_back(std::move(fresh));
    }
    // Stored before sending, so the queue in the store already holds the commit when the request
    // starts.
    Save(false);
    Pump(false);
}

void ServiceOutbox::SetWeeklyPending(bool pending) {
    State& s = Loaded();
    if (pending) {
        ++s.weeklyAttempts;
        s.weeklyNextTry = Now() + PauseAfter(s.weeklyAttempts);
    } else {
        s.weeklyAttempts = 0;
        s.weeklyNextTry = 0;
    }
    // A repeated success changes nothing worth saving; a repeated failure goes on, as its count
    // and next time have changed.
    if (s.weeklyPending == pending && !pending) return;
    s.weeklyPending = pending;
    Save(false);
}

void ServiceOutbox::Pump(bool force) {
    State& s = Loaded();
    const int64_t now = Now();
    for (size_t i = 0; i < s.commits.size(); ++i) {
        PendingCommit& c = s.commits[i];
        // Force overrides the pause but not sending, so an entry never has two requests running.
        if (c.sending || (!force && c.nextTry > now)) continue;
        Send(c, force);
    }
    if (s.weeklyPending && (force || s.weeklyNextTry <= now)) {
        // Set before the call, so that a SetWeeklyPending made during it has the last word on the
        // time.
        s.weeklyNextTry = now + PauseAfter(s.weeklyAttempts + 1);  // no second upload while one is under way
        LumatraSdkTool::WeeklySaveData();
    }
}

void ServiceOutbox::Install() {
    static EngineSystem step;
    step.Ensure(plat::FramePhase::Routines, [] { Pump(false); });
}

size_t ServiceOutbox::PendingCommits() {
    return Loaded().commits.size();
}

bool ServiceOutbox::WeeklyPending() {
    return Loaded().weeklyPending;
}

std::vector<int32_t> ServiceOutbox::KnownBoard(const std::string& rankingId, const std::string& userId) {
    const auto& board = Loaded().board;
    auto it = board.find(BoardKey(rankingId, userId));
    return it == board.end() ? std::vector<int32_t>() : it->second;
}

void ServiceOutbox::SetClockForTests(int64_t (*clock)()) {
    g_Clock = clock;
}

void ServiceOutbox::ResetForTests() {
    St() = {};
}
