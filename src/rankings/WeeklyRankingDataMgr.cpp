/*
 * Keeps the player's weekly score beside a ranked copy of the room's standings. Merge turns a room
 * answer into rows, ranks them through Sort and announces the result, while SetCount re-ranks the
 * rows already held when the score changes. Both pass the previous standings to Sort, so tied rows
 * don't swap places. The state in _isExpire steers the rest: 1 stops further queries and keeps the
 * standings, 2 empties them along with the room and score.
 */
#include "rankings/WeeklyRankingDataMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "rankings/GroupRace.h"
#include "rankings/RankingDataInfoMgr.h"
#include "services/LumatraSdkTool.h"

std::string WeeklyRankingDataMgr::ActivityId() {
    return QuvaneSDK::IsDebugBuild() ? "gp_weekly_rank_test" : "gp_weekly_rank";
}

std::string WeeklyRankingDataMgr::MemberKey(const std::string& userId) {
    std::string key = Tool::MD5Encrypt(userId);
    // Keys are compared as case-sensitive strings, so the digest is brought to one case first.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool WeeklyRankingDataMgr::IsOwn(const std::string& playerId) {
    // The room lists the player under the digest of the user id it joined with.
    PlayerDataMgr* p = PlayerDataMgr::Instance();
    return playerId == MemberKey(p->lumatraUserId()) || playerId == p->lumatraUserIdMD5();
}

void WeeklyRankingDataMgr::SetIsExpire(int value) {
    // Setting the value already held does nothing, so a second 2 in a row clears nothing either.
    if (value == _isExpire) return;
    if (value == 2) {
        groupId.clear();
        _severRankingInfos.clear();
        _count = 0;
        maxRank = -1;
    }
    _isExpire = value;
}

void WeeklyRankingDataMgr::SetCount(int v) {
    _count = v;
    // Sorting works on a copy because Sort looks up old places in the untouched list while it
    // moves rows. With A on 10 and the player second on 8, a new score of 10 leaves the player
    // second: the tie falls back to old indexes 0 and 1. A score of 11 moves the player to first.
    std::vector<WeeklyRankingInfoAndId> copy = _severRankingInfos;
    for (auto& row : copy)
        if (IsOwn(row.playerId)) {
            row.info.count = v;
            break;
        }
    Sort(copy, _severRankingInfos);
    _severRankingInfos = std::move(copy);
}

// Zero-based, so the leader gets 0; -1 means the standings hold no row of the player.
int WeeklyRankingDataMgr::curRank() const {
    for (size_t i = 0; i < _severRankingInfos.size(); ++i)
        if (IsOwn(_severRankingInfos[i].playerId)) return static_cast<int>(i);
    return -1;
}

bool WeeklyRankingDataMgr::IsFinished() const {
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // A clock reading below 1 counts as unknown and never ends a week. The comparison is strict:
    // at exactly endTime the week still runs.
    return now >= 1 && !groupId.empty() && endTime < now;
}

void WeeklyRankingDataMgr::ReflushService(bool isInstantlyUpdate) {
    GroupRace::BindRefresh<WeeklyRankingDataMgr>(300, isInstantlyUpdate);
}

void WeeklyRankingDataMgr::UpdateRankingsData(std::function<void(bool)> completeFunc) {
    // One query at a time, and none once the week is final. On this early return completeFunc is
    // not called.
    if (isRequesting || _isExpire == 1) return;
    GroupRace::Query(*this, &LumatraSdkTool::WeeklyGroupQuery, std::move(completeFunc));
}

bool WeeklyRankingDataMgr::Merge(const std::map<std::string, std::string>& room) {
    std::vector<WeeklyRankingInfoAndId> list;
    for (const auto& [member, text] : room) {
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // object test below.
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) {
            // Anyone can add a member to a room: one bad entry must not hide the others.
            Log::E("周榜条目不是有效的 JSON，跳过：", member);
            continue;
        }
        WeeklyRankingInfoAndId row{WeeklyRankingInfo::FromJson(j), member};
        if (IsOwn(member)) {
            RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
            // The player's own row shows the local score, name and head instead of what the room
            // delivered for it.
            row.info.count = _count;
            row.info.name = profile->UseName;
            row.info.headPortraitId = profile->headIconId;
        }
        list.push_back(std::move(row));
    }
    Sort(list, _severRankingInfos);
    // Only an answer that meets empty standings sets maxRank, again as a zero-based index. This
    // has to be tested before the new list is moved in below.
    if (_severRankingInfos.empty()) {
        maxRank = -1;
        for (size_t i = 0; i < list.size(); ++i)
            if (IsOwn(list[i].playerId)) {
                maxRank = static_cast<int>(i);
                break;
            }
    }
    _severRankingInfos = std::move(list);
    // State 1 leaves the rows just stored in place, so the final standings stay readable.
    if (IsFinished()) SetIsExpire(1);
    ServerManager::Instance().UnbindMicroService(ServerName);
    // Sent last, so listeners that read the standings find the new rows and state.
    TypeEventSystem::Send(EventType::WeeklyRankingDataChange{});
    return true;
}

void WeeklyRankingDataMgr::Sort(std::vector<WeeklyRankingInfoAndId>& infos,
                                const std::vector<WeeklyRankingInfoAndId>& oldInfos) {
    auto oldIndex = [&oldInfos](const std::string& id) -> int {
        for (size_t i = 0; i < oldInfos.size(); ++i)
            if (oldInfos[i].playerId == id) return static_cast<int>(i);
        return -1;
    };
    // Stable, so rows that neither score nor old order separates keep the room's order.
    std::stable_sort(infos.begin(), infos.end(),
                     [&oldIndex](const WeeklyRankingInfoAndId& a, const WeeklyRankingInfoAndId& b) {
                         if (a.info.count != b.info.count) return a.info.count > b.info.count;
                         const int ia = oldIndex(a.playerId), ib = oldIndex(b.playerId);
                         // For equal scores, old indexes 2 and 5 keep their order, and a known row
                         // goes before one with index -1. Two newcomers compare as equal in both
                         // directions, which stable_sort needs to leave them as they came.
                         if (ia >= 0 && ib >= 0) return ia < ib;
                         return ia >= 0 && ib < 0;
                     });
}

WeeklyRankingInfo WeeklyRankingDataMgr::GetMyData() const {
    WeeklyRankingInfo w;
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    w.count = _count;
    w.headPortraitId = profile ? profile->headIconId : 0;
    w.name = profile ? profile->UseName : std::string();
    w.nameIndex = pass ? pass->GetNameColorIndex() : 0;
    w.isBuyPassPort = false;
    return w;
}

int64_t WeeklyRankingDataMgr::WeekEnd(int64_t utcSeconds) {
    constexpr int64_t kDay = 86400;
    // Rounds down for times before 1970 too: -1 gives day -1, where plain division would give 0.
    const int64_t day = utcSeconds >= 0 ? utcSeconds / kDay : (utcSeconds - kDay + 1) / kDay;
    const int64_t weekday = ((day + 3) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Monday is 0
    // Time 0 is day 0, weekday 3, so the result is day 4, or 345600. A time exactly on Monday
    // 00:00 gets the following Monday, a full week later.
    return (day - weekday + 7) * kDay;
}

int WeeklyRankingDataMgr::OpenLevel() {
    // Worked out on the first call and kept, so later changes to the environment have no effect.
    static const int level = [] {
        const char* v = std::getenv("BALLCHAIN_WEEKLY_OPEN_LEVEL");
        if (!v || !*v) return kDefaultOpenLevel;
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        // The whole text must be a number: "12" passes, "12x" stops at the x and falls back to the
        // default. A value too large for long is clamped by strtol and fails the upper bound.
        if (*end != '\0' || n < 0 || n > kDefaultOpenLevel) {
            Log::E("BALLCHAIN_WEEKLY_OPEN_LEVEL \"", v, "\" is no level count from 0 to ", kDefaultOpenLevel,
                   "; using ", kDefaultOpenLevel);
            return kDefaultOpenLevel;
        }
        return static_cast<int>(n);
    }();
    return level;
}
