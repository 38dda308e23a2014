/*
 * Keeps a player's longest survival time, uploads it to an activity room and ranks the room's
 * players by it. A running time goes into _goldCount first; UpdateMyinfo copies a better one into
 * the own entry, sends it through JoinClownRanking and reads the room back with GetRankingInfo,
 * which rebuilds the standings. _isExpire carries the round from joining to settlement:
 * IsActivityOverOrNew turns it to 1, and ClaimPrize pays from that state.
 */
#include "rankings/ClownRankingDataMgr.h"

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ClownRankingPrizeConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "rankings/RoomRace.h"

namespace {
constexpr int64_t kRivalAfter = 43200;  // 12 hours into the event
}

void ClownRankingDataMgr::UpdateQVOPSItem() {
    _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_circusSurvival);
}

std::string ClownRankingDataMgr::ActivityKey() {
    return QuvaneSDK::IsDebugBuild() ? "gp_circus_test" : "gp_circus";
}

// Builds a new entry from the current profile. Emptying fakePlayerId lets a later read pick
// another simulated rival; _isExpire and the standings stay as they are.
void ClownRankingDataMgr::ClearMyInfo() {
    fakePlayerId.clear();
    _goldCount = 0;
    _currentJoinRoom.clear();
    mySeverClowninInfo = {};
    mySeverClowninInfo.playerId = RoomRace::OwnId();
    mySeverClowninInfo.info = RoomRace::ProfileEntry<MinerRankingInfo>();
}

const MinerRankingInfoAndId& ClownRankingDataMgr::GetMySeverClowninInfo() {
    if (mySeverClowninInfo.playerId.empty()) ClearMyInfo();
    return mySeverClowninInfo;
}

const std::vector<MinerRankingInfoAndId>& ClownRankingDataMgr::SeverClownRankingInfos() {
    const MinerRankingInfoAndId& own = GetMySeverClowninInfo();
    if (RoomRace::IndexOf(severClownRankingInfos, own.playerId) < 0) {
        severClownRankingInfos.push_back(own);
        RoomRace::SortByScore(severClownRankingInfos);
    }
    return severClownRankingInfos;
}

// Raises the local best alone; the entry used for ranking and upload keeps its old time until
// UpdateMyinfo copies this one over.
void ClownRankingDataMgr::UpdateTimeSpeed(int time) {
    if (time > _goldCount) _goldCount = time;
}

// Finds the own row and walks up past rows with a lower time; an equal time stays ahead. With rows
// 900, 700 and an own row of 500 while the entry holds 800, k is 2: 800 passes 700, stops at 900,
// and the place is 2.
int ClownRankingDataMgr::GetMyRankNum() {
    const MinerRankingInfoAndId& own = GetMySeverClowninInfo();
    const int k = RoomRace::IndexOf(severClownRankingInfos, own.playerId);
    if (k < 0) return 0;
    if (k == 0) return 1;
    // An older copy of the own entry may sit lower than the current best time would: the place
    // is the one that time takes, without re-sorting.
    for (int i = k; i >= 1; --i)
        if (own.info.goldCount <= severClownRankingInfos[static_cast<size_t>(i - 1)].info.goldCount)
            return i + 1;
    return 1;
}

void ClownRankingDataMgr::UpdateMyinfo(std::function<void()> callback) {
    GetMySeverClowninInfo();
    // The time must be in the entry before the join, because the join sends the entry's text and
    // score. Once the join is answered, the room is read whether or not it succeeded.
    if (mySeverClowninInfo.info.goldCount < _goldCount) {
        mySeverClowninInfo.info.goldCount = _goldCount;
        JoinClownRanking([callback = std::move(callback)](bool) { Instance()->GetRankingInfo(callback); });
        return;
    }
    GetRankingInfo(std::move(callback));
}

void ClownRankingDataMgr::JoinClownRanking(std::function<void(bool)> callback) {
    if (!_qVOPSItem) UpdateQVOPSItem();
    if (!_qVOPSItem) return;
    // Without a joined room in state 0 this is a new round, so the entry starts from zero;
    // otherwise the held room id and entry go out as an update.
    if (_isExpire != 0 || _currentJoinRoom.empty()) ClearMyInfo();
    const MinerRankingInfoAndId& own = GetMySeverClowninInfo();
    RoomRace::JoinRoom(own.playerId, ActivityKey(), _qVOPSItem->GetOutsideEndTime(), own.ToText(),
                       own.info.goldCount, _currentJoinRoom, "Clown+err:",
                       [callback = std::move(callback)](bool joined, const std::string& room, bool, int) {
                           ClownRankingDataMgr* m = Instance();
                           if (joined) {
                               m->_currentJoinRoom = room;
                               m->_isExpire = 0;
                           }
                           if (callback) callback(joined);
                       });
}

void ClownRankingDataMgr::GetRankingInfo(std::function<void()> callBack) {
    if (_currentJoinRoom.empty()) {
        if (callBack) callBack();
        return;
    }
    RoomRace::FetchRoom(
        ActivityKey(), _currentJoinRoom,
        [callBack = std::move(callBack)](bool, int code, const RoomRace::Members& members) {
            ClownRankingDataMgr* m = Instance();
            RoomRace::DropGoneRoom(code, m->_currentJoinRoom, ActivityKey());
            // A failed or empty answer leaves the previous standings in place; the callback and
            // the event below still follow.
            if (members && !members->empty()) {
                const MinerRankingInfoAndId& own = m->GetMySeverClowninInfo();
                m->severClownRankingInfos =
                    RoomRace::MergeMembers(*members, own, m->fakePlayerId, m->fakePlayerCount);
                RoomRace::SortByScore(m->severClownRankingInfos);
                const bool late = !_qVOPSItem || RoomRace::Now() - _qVOPSItem->GetStartTime() > kRivalAfter;
                // One rival is picked per round: once set, fakePlayerId is kept until ClearMyInfo
                // and handed to MergeMembers on later reads.
                if (late && m->severClownRankingInfos.size() > 1 && m->fakePlayerId.empty()) {
                    const int i = RoomRace::LastRival(m->severClownRankingInfos, own.playerId);
                    if (i >= 0) {
                        auto& rival = m->severClownRankingInfos[static_cast<size_t>(i)];
                        m->fakePlayerId = rival.playerId;
                        m->fakePlayerCount = 10 * EngineRandom::Range(59, 65);
                        rival.info.goldCount = m->fakePlayerCount;
                        RoomRace::SortByScore(m->severClownRankingInfos);
                    }
                }
            }
            if (callBack) callBack();
            TypeEventSystem::Send(EventType::ClownRankingDataChange{});
        });
}

// Decides whether a round is waiting for settlement. States 2 and 1 answer directly; otherwise the
// held item decides. With none, a joined round (0) becomes 1 and a merely entered one (3) falls
// back to 2.
void ClownRankingDataMgr::IsActivityOverOrNew() {
    if (!QuvaneSDK::GetOPSLegitimate(std::string(QVCName(QVCOPSNode::ps_circusSurvival)))) {
        _activityState = ActivityState::normal;
        return;
    }
    if (_isExpire == 2) {
        _activityState = ActivityState::normal;
    } else if (_isExpire == 1) {
        _activityState = ActivityState::be_settled;
    } else if (!_qVOPSItem) {
        isFree = true;
        if (_isExpire == 0) {
            _isExpire = 1;
            _activityState = ActivityState::be_settled;
        } else {
            beforTime = 0;
            _isExpire = 2;
            _activityState = ActivityState::normal;
        }
    } else if (_qVOPSItem->GetExtraParams("").empty()) {
        // A new period of the event that the player has not entered: the old round is over.
        _isExpire = 1;
        _activityState = ActivityState::be_settled;
        isFree = true;
    } else {
        _activityState = ActivityState::normal;
    }
}

std::vector<int> ClownRankingDataMgr::ClaimPrize() {
    if (_isExpire != 1) return {};
    // Place and score are read first, and the state leaves 1 before paying, so a second call
    // returns an empty prize.
    const int place = GetMyRankNum();
    const int score = _goldCount;
    _isExpire = 2;
    beforTime = 0;
    _activityState = ActivityState::normal;
    QuvaneSDK::onEventTaskEnd("event_clown", {{"task_rank", std::to_string(place)}});
    return RoomRace::PayPlace<ClownRankingPrizeConfig>(place, score, QVCResGetFrom::clownRewards);
}
