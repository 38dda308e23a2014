#pragma once
// What the room races (Christmas, circus, mole, frog derby, mining race) share: the player's own
// id in room entries, the profile part of the own entry, joining or updating a room, reading a
// room's members as standings rows, the merge of a fetched room with the local own entry, the
// usual orderings, the simulated rival's pick and the prize row of a place. One place, so the
// races differ only where their rules differ.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/QVCResGetFrom.h"
#include "core/Log.h"
#include "rankings/RankingEntries.h"
#include "services/ranking/QVActivtyRoomInfo.h"

namespace RoomRace {

using Members = std::optional<std::vector<QVActivtyRoomInfo>>;

// The id under which the player's own entry is recognised.
std::string OwnId();
// True for the player's own member: its own id, or the backend user id the room or group was
// joined with (the two differ once a backend login stored an id of its own).
bool IsOwnMember(const std::string& id);
// Name, avatar, frame and name colour of the player's profile.
void FillProfile(std::string& name, int& headPortraitId, int& headFrameId, int& nameIndex);
template <class Info>
Info ProfileEntry() {
    Info info;
    FillProfile(info.name, info.headPortraitId, info.headFrameId, info.nameIndex);
    return info;
}

// The network clock (UTC seconds, below 1 while unknown).
int64_t Now();

// Joins (empty room id) or updates the player's entry in a room. `done` gets true and the room
// id when one came; otherwise false, after the analytics event "join_server_error" with
// errPrefix + the service's message. The answer's code goes along for the races that treat a
// service error apart.
using JoinDone = std::function<void(bool joined, const std::string& room, bool ok, int code)>;
void JoinRoom(const std::string& userId, const std::string& activityId, int64_t endTime,
              const std::string& entryText, int progress, const std::string& roomId,
              const std::string& errPrefix, JoinDone done);
// The usual answer to a join of the room races kept in one room per round (Christmas, mole):
// the room joined is stored and the race counts as running; callback gets whether it joined.
template <class Mgr>
JoinDone JoinedInto(std::function<void(bool)> callback) {
    return [callback = std::move(callback)](bool joined, const std::string& room, bool, int) {
        Mgr* m = Mgr::Instance();
        if (joined) {
            m->currentJoinRoomID = room;
            m->_isExpire = 0;
        }
        if (callback) callback(joined);
    };
}
// The running score of such a race's level: only a better one is kept, in the own entry too.
template <class Mgr>
void KeepBetterScore(Mgr& m, int num) {
    if (m._moleCount >= num) return;
    m._moleCount = num;
    m.myInfo();
    m._myInfo.info.goldCount = num;
}
// The members of a room (none when the answer carried no list); success and code go along.
using FetchDone = std::function<void(bool ok, int code, const Members& members)>;
void FetchRoom(const std::string& activityId, const std::string& roomId, FetchDone done);
// The service's answer to a read of a room it does not know (pruned, or stored under another
// activity id, as after a switch to debug mode).
constexpr int kRoomGone = 802;
// Forgets a stored room the service said is gone, so that the next refresh joins a room anew
// instead of asking for the gone one for ever; true when it did.
bool DropGoneRoom(int code, std::string& roomId, const std::string& activityId);

template <class Info>
int IndexOf(const std::vector<RankingRow<Info>>& rows, const std::string& id) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].playerId == id) return static_cast<int>(i);
    return -1;
}

// The room's readable members in answer order; the first one with the own id becomes `own`,
// later ones are dropped; the simulated rival keeps its stored score; the own entry is appended
// when the room did not list it.
template <class Info>
std::vector<RankingRow<Info>> MergeMembers(const std::vector<QVActivtyRoomInfo>& members,
                                           const RankingRow<Info>& own, const std::string& fakeId,
                                           int fakeCount) {
    std::vector<RankingRow<Info>> rows;
    bool ownSeen = false;
    for (const auto& m : members) {
        auto row = RankingRow<Info>::Parse(m.extends_info);
        if (!row) {
            Log::E("房间条目无法解析，跳过：", m.user_id);
            continue;
        }
        if (row->playerId == own.playerId) {
            if (!ownSeen) rows.push_back(own);
            ownSeen = true;
            continue;
        }
        if (!fakeId.empty() && row->playerId == fakeId) row->info.SetScore(fakeCount);
        rows.push_back(std::move(*row));
    }
    if (!ownSeen) rows.push_back(own);
    return rows;
}

// Highest score first; equal scores by player id, the greater first.
template <class Info>
void SortByScore(std::vector<RankingRow<Info>>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const RankingRow<Info>& a, const RankingRow<Info>& b) {
        if (a.info.Score() != b.info.Score()) return a.info.Score() > b.info.Score();
        return a.playerId > b.playerId;
    });
}

// The last row that is not the player's, -1 when there is none.
template <class Info>
int LastRival(const std::vector<RankingRow<Info>>& rows, const std::string& ownId) {
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        if (rows[static_cast<size_t>(i)].playerId != ownId) return i;
    return -1;
}

// Grants a reward list (asset triples) to the player.
void Grant(const std::vector<int>& reward, QVCResGetFrom source);

// The prize of 1-based place p from a prize table (row p - 1 in table order), granted through
// the player's resources; empty (nothing granted) when the score is below 1 or the place has no
// row.
template <class Config>
std::vector<int> PayPlace(int place, int score, QVCResGetFrom source) {
    const auto& rows = Config::Instance().dataArray;
    if (score < 1 || place < 1 || place > static_cast<int>(rows.size())) return {};
    std::vector<int> reward = rows[static_cast<size_t>(place - 1)].reward;
    Grant(reward, source);
    return reward;
}
}  // namespace RoomRace
