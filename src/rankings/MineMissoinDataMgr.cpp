/*
 * Keeps the state of a win-streak race that runs over three stages in rooms of players. Level
 * results enter through UpdateLevel, which changes the local streak, copies it into the held
 * standings and uploads it through RoomRace, whose callbacks write the room, the run code and the
 * fetched standings back through Instance(). The ranking queries sort copies, so the held rows
 * keep their order. _isExpire gates the flow: a join sets 0, a claimed stage 4 and a closed run 2.
 * IsActivityOverOrNew sets this code against the held period item to tell whether an ended run
 * still waits to be settled.
 */
#include "rankings/MineMissoinDataMgr.h"

#include <algorithm>

#include "app/QVCOPSNode.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/MineMissionConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Engine.h"
#include "rankings/RoomRace.h"

namespace {
const char* kNode = "ps_mineCart";

std::string Task() {
    return std::string(QVCName(QVCString::task_cycle_crystalMission));
}

bool HasEntry(const SeaMissionRankingInfoAndId& r) {
    return !r.playerId.empty();
}

// Highest streak first. The sort is stable because GetSortRankingList orders the rows by id
// beforehand and needs that order kept among equal streaks.
void ByStreak(std::vector<SeaMissionRankingInfoAndId>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.info.levelCount > b.info.levelCount; });
}
}  // namespace

void MineMissoinDataMgr::UpdateQVOPSItem() {
    // An end time below 1 counts as ended, so a running item is kept and not asked for again.
    if (!_qVOPSItem || _qVOPSItem->GetEndTime() < 1)
        _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_mineCart);
    if (MineMissoinDataMgr* m = Instance()) m->IsActivityOverOrNew();
}

// Settlement, IsActivityOverOrNew and the join callback write _isExpire directly, so they do not
// send this event themselves.
void MineMissoinDataMgr::SetIsExpire(int v) {
    _isExpire = v;
    TypeEventSystem::Send(EventType::MineMissionRankingDataChange{});
}

SeaMissionRankingInfoAndId& MineMissoinDataMgr::mySeverMineMissoinInfos() {
    // The own entry is filled on first use, so callers should come through here and not read the
    // field while the id may still be empty.
    if (_mySeverMineMissoinInfos.playerId.empty()) ClearLoaclMyInfo();
    return _mySeverMineMissoinInfos;
}

int MineMissoinDataMgr::GetStageLevelNum(int stage) const {
    // -1 stands for the current stage. Stage 1 needs 3 wins in a row, stage 3 needs 7, and stage 2
    // falls to the default of 5.
    if (stage == -1) stage = _currentStage;
    switch (stage) {
        case 1:
            return 3;
        case 3:
            return 7;
        default:
            return 5;
    }
}

int MineMissoinDataMgr::GetStagePlayerNum(int stage) const {
    // The room shrinks as the target grows: 5 players in stage 1, 4 in stage 2 and 3 in stage 3.
    if (stage == -1) stage = _currentStage;
    switch (stage) {
        case 2:
            return 4;
        case 3:
            return 3;
        default:
            return 5;
    }
}

// Stage 1 has no numeral and gives an empty string.
std::string MineMissoinDataMgr::GetRomeNum() const {
    if (_currentStage == 2) return "Ⅱ";
    if (_currentStage == 3) return "Ⅲ";
    return {};
}

// The id contains the stage, so joins and fetches address another activity once the stage changes.
// Stage 2 gives "all_minecart2", or "all_minecart2_test" in a debug build.
std::string MineMissoinDataMgr::ActivityID() const {
    if (_currentStage < 1 || _currentStage > 3) {
        Log::E("阶段： ", _currentStage, "无活动ID??");
        return {};
    }
    std::string id = "all_minecart" + std::to_string(_currentStage);
    return QuvaneSDK::IsDebugBuild() ? id + "_test" : id;
}

void MineMissoinDataMgr::ClearLoaclMyInfo() {
    _successiveVictoryCount = 0;
    // The id is tested on the field itself, since the accessor calls this method while the id is
    // empty and would recurse. An id already present is kept; only the streak and the profile data
    // start anew.
    if (_mySeverMineMissoinInfos.playerId.empty()) _mySeverMineMissoinInfos.playerId = RoomRace::OwnId();
    _mySeverMineMissoinInfos.info = RoomRace::ProfileEntry<SeaMissionRankingInfo>();
}

void MineMissoinDataMgr::OnEnter() {
    // A level started but never settled (the app ended during it) counts as lost.
    if (!isSettlemented) UpdateLevel(false);
}

// Counts one level result for a player in a room; in any other run state the result is ignored.
void MineMissoinDataMgr::UpdateLevel(bool iswin) {
    if (_isExpire != 0 || mySeverMineMissoinInfos().playerId.empty()) return;
    isWinLevel = iswin;
    QuvaneSDK::Event("minemissoin", "1");
    bool decided = false;
    // Only the decided flag matters here. Once some member has reached the target, later levels no
    // longer change the streak.
    GetLeadPlayerID(decided);
    QuvaneSDK::Event("minemissoin", "2");
    if (decided) return;
    const int target = GetStageLevelNum();
    int& s = _successiveVictoryCount;
    // In stage 1 a win takes a streak of 2 to 3, which is the target, and a loss takes it to 0. A
    // streak already at the target is left alone, so a later loss cannot undo it.
    if (s < target) s = iswin ? s + 1 : 0;
    _mySeverMineMissoinInfos.info.levelCount = s;
    // The time of the last counted result breaks ties between members who reached the target: the
    // earlier one wins.
    _mySeverMineMissoinInfos.info.time = RoomRace::Now();
    // The held standings get the new result at once, so the rank and leader queries are right
    // before the next fetch.
    if (const int i = RoomRace::IndexOf(_severMineMissoinInfos, _mySeverMineMissoinInfos.playerId); i >= 0)
        _severMineMissoinInfos[static_cast<size_t>(i)] = _mySeverMineMissoinInfos;
    QuvaneSDK::Event("minemissoin", "3");
    JoinMineMissoinRanking(nullptr);
    QuvaneSDK::Event("minemissoin", "4");
    isSettlemented = true;
}

void MineMissoinDataMgr::JoinMineMissoinRanking(std::function<void(bool)> callback) {
    if (!_qVOPSItem) return;
    // A join from outside a run or without a room starts with a streak of 0. This has to come
    // before the entry is turned into text below, or the old streak would be uploaded.
    if (_isExpire != 0 || _currentJoinRoom.empty()) ClearLoaclMyInfo();
    const SeaMissionRankingInfoAndId& own = mySeverMineMissoinInfos();
    RoomRace::JoinRoom(own.playerId, ActivityID(), _qVOPSItem->GetOutsideEndTime(), own.ToText(),
                       _successiveVictoryCount, _currentJoinRoom, "mineMiss+err:",
                       [callback = std::move(callback)](bool joined, const std::string& room, bool, int) {
                           MineMissoinDataMgr* m = Instance();
                           // A failed join leaves the room and the run code as they were.
                           if (joined) {
                               m->_currentJoinRoom = room;
                               m->_isExpire = 0;
                           }
                           if (callback) callback(joined);
                       });
}

void MineMissoinDataMgr::GetRankIngInfo(
    std::function<void(const std::vector<SeaMissionRankingInfoAndId>&)> callback) {
    RoomRace::FetchRoom(ActivityID(), _currentJoinRoom,
                        [callback = std::move(callback)](bool, int code, const RoomRace::Members& members) {
                            MineMissoinDataMgr* m = Instance();
                            RoomRace::DropGoneRoom(code, m->_currentJoinRoom, m->ActivityID());
                            // An empty or failed reply keeps the held standings, and the callback
                            // gets those instead. The change event is sent only when new rows were
                            // taken over.
                            if (members && !members->empty()) {
                                // The room's copy of the own entry gives way to the local one.
                                m->_severMineMissoinInfos = RoomRace::MergeMembers(
                                    *members, m->mySeverMineMissoinInfos(), std::string(), 0);
                                if (callback) callback(m->_severMineMissoinInfos);
                                TypeEventSystem::Send(EventType::MineMissionRankingDataChange{});
                                return;
                            }
                            if (callback) callback(m->_severMineMissoinInfos);
                        });
}

void MineMissoinDataMgr::UpdateRanking(std::function<void()> action) {
    // While the upload flag is false the own entry is joined first, and the standings are read
    // only after that join succeeded.
    if (_upLoadMissoinRankingSuccess) {
        GetRankIngInfo([action = std::move(action)](const auto&) {
            Instance()->_updateRankTime = plat::Time::time();
            if (action) action();
        });
        return;
    }
    JoinMineMissoinRanking([](bool ok) {
        if (!ok) return;
        Instance()->GetRankIngInfo([](const auto&) { Instance()->_updateRankTime = plat::Time::time(); });
    });
}

// Returns the id of the leading member and sets isWin when the top streak has reached the stage
// target. Rows without an id are left out; with no rows left the result is empty and isWin false.
std::string MineMissoinDataMgr::GetLeadPlayerID(bool& isWin) const {
    std::vector<SeaMissionRankingInfoAndId> c;
    for (const auto& r : _severMineMissoinInfos)
        if (HasEntry(r)) c.push_back(r);
    isWin = false;
    if (c.empty()) return {};
    ByStreak(c);
    const int top = c.front().info.levelCount;
    isWin = top >= GetStageLevelNum();
    // While the race is open, a player who shares the top streak is named as the leader whatever
    // the times are.
    if (!isWin && _mySeverMineMissoinInfos.info.levelCount == top) return _mySeverMineMissoinInfos.playerId;
    std::vector<SeaMissionRankingInfoAndId> tied;
    for (const auto& r : c)
        if (r.info.levelCount == top) tied.push_back(r);
    // Among equal top streaks the earliest time leads. With target 3 and two members at 3, reached
    // at times 100 and 120, the one at 100 has won the stage.
    std::stable_sort(tied.begin(), tied.end(),
                     [](const auto& a, const auto& b) { return a.info.time < b.info.time; });
    return tied.front().playerId;
}

int MineMissoinDataMgr::GetMyRankNum() {
    std::vector<SeaMissionRankingInfoAndId> rows = _severMineMissoinInfos;
    ByStreak(rows);
    int p = RoomRace::IndexOf(rows, mySeverMineMissoinInfos().playerId);
    // A player missing from the standings is shown as first.
    if (p < 0) return 1;
    // Equal streaks share the best place. With streaks 5, 3, 3, 1 and the player at index 2, the
    // loop steps back to index 1 and the rank is 2.
    while (p > 0 &&
           rows[static_cast<size_t>(p - 1)].info.levelCount == rows[static_cast<size_t>(p)].info.levelCount)
        --p;
    return p + 1;
}

std::vector<SeaMissionRankingInfoAndId> MineMissoinDataMgr::GetSortRankingList() {
    const SeaMissionRankingInfoAndId& own = mySeverMineMissoinInfos();
    std::vector<SeaMissionRankingInfoAndId> rows = _severMineMissoinInfos;
    // The local entry replaces the held row, so the list shows the current streak even if that row
    // is older.
    for (auto& r : rows)
        if (r.playerId == own.playerId) r = own;
    // Sorting by id first gives members with equal streaks a fixed order, so rows do not jump
    // about between two calls.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.playerId < b.playerId; });
    ByStreak(rows);
    int p = RoomRace::IndexOf(rows, own.playerId);
    // Moves the player to the front of the members with the same streak. When the player is not in
    // the list the index is negative and the loop does not run.
    while (p > 0 &&
           rows[static_cast<size_t>(p - 1)].info.levelCount == rows[static_cast<size_t>(p)].info.levelCount) {
        std::swap(rows[static_cast<size_t>(p - 1)], rows[static_cast<size_t>(p)]);
        --p;
    }
    return rows;
}

std::vector<SeaMissionRankingInfoAndId> MineMissoinDataMgr::NoMyRankList() {
    const std::string me = mySeverMineMissoinInfos().playerId;
    std::vector<SeaMissionRankingInfoAndId> rows;
    bool dropped = false;
    for (const auto& r : _severMineMissoinInfos) {
        if (!HasEntry(r)) continue;
        // Only the first row with the own id is left out. The other rows stay in the held order,
        // not sorted by streak.
        if (!dropped && r.playerId == me) {
            dropped = true;
            continue;
        }
        rows.push_back(r);
    }
    return rows;
}

void MineMissoinDataMgr::Settlement(bool win) {
    // Reported before the stage changes, so the event carries the stage that was just played.
    QuvaneSDK::onEventTaskProcess(Task(), {{"task_process", std::to_string(_currentStage)},
                                           {"task_type", std::string(win ? "success_" : "retry_") +
                                                             std::to_string(_severMineMissoinInfos.size())}});
    // A win in stage 1 leads to stage 2, a win in stage 3 stays at 3, and a loss keeps the stage.
    _currentStage = std::clamp(win ? _currentStage + 1 : _currentStage, 1, 3);
    _isExpire = 4;
    _currentJoinRoom.clear();
}

std::vector<int> MineMissoinDataMgr::GetWinerReward(bool settled) const {
    const MineMissionConfigData* row = MineMissionConfig::GetData(0);
    if (!row) return {};
    // A run waiting to be settled is paid by overStage, because _currentStage may already be back
    // at 1 for the new period.
    switch (settled ? overStage : _currentStage) {
        case 1:
            return row->reward_1;
        case 2:
            return row->reward_2;
        case 3:
            return row->reward_3;
        default:
            return {};
    }
}

// Raises an opponent to the target streak. With two or more rows it takes the last one that is not
// the player's; with fewer it appends a made-up member.
void MineMissoinDataMgr::SetFakeWin() {
    const int target = GetStageLevelNum();
    const std::string me = mySeverMineMissoinInfos().playerId;
    if (_severMineMissoinInfos.size() >= 2) {
        for (int i = static_cast<int>(_severMineMissoinInfos.size()) - 1; i >= 0; --i)
            if (_severMineMissoinInfos[static_cast<size_t>(i)].playerId != me) {
                _severMineMissoinInfos[static_cast<size_t>(i)].info.levelCount = target;
                return;
            }
        return;
    }
    SeaMissionRankingInfoAndId fake;
    fake.playerId = "123123123123123";
    fake.info.levelCount = target;
    fake.info.name = "player" + std::to_string(EngineRandom::Range(100000, 1000000));
    fake.info.headPortraitId = EngineRandom::Range(1, 9);
    fake.info.nameIndex = EngineRandom::Range(0, 2);
    fake.info.time = RoomRace::Now();
    _severMineMissoinInfos.push_back(std::move(fake));
}

bool MineMissoinDataMgr::IsOpenActivityAndJoin(std::string& schedule, int& stage) const {
    // Progress reads like "2/3". Both outputs are filled even when the result is false.
    schedule = std::to_string(_successiveVictoryCount) + "/" + std::to_string(GetStageLevelNum());
    stage = _currentStage;
    return _isExpire == 0;
}

void MineMissoinDataMgr::IsActivityOverOrNew() {
    // Without valid operations data a missing item proves nothing about the period, and code 2 has
    // no run to close.
    if (!QuvaneSDK::GetOPSLegitimate(kNode) || _isExpire == 2) {
        _activityState = ActivityState::normal;
        return;
    }
    // Reports the current stage, so it has to run before _currentStage is set back to 1.
    auto closeTask = [this] {
        QuvaneSDK::onEventTaskEnd(Task(),
                                  {{"task_process", std::to_string(_currentStage)}, {"task_id", Task()}});
    };
    if (!_qVOPSItem) {
        // Nothing is left to claim when the start was only offered or the stage is already
        // decided, so the run is closed here. A run still in a room is instead marked be_settled
        // and keeps its data for the close.
        if (_isExpire == 3 || _isExpire == 4) {
            closeTask();
            inRoomupdateTime = 0;
            _isExpire = 2;
            overStage = _currentStage;
            _currentStage = 1;
            _upLoadMissoinRankingSuccess = true;
            _severMineMissoinInfos.clear();
            _activityState = ActivityState::normal;
        } else if (_isExpire == 0) {
            _activityState = ActivityState::be_settled;
            _upLoadMissoinRankingSuccess = true;
            overStage = _currentStage;
        } else {
            _activityState = ActivityState::normal;
        }
        return;
    }
    if (_qVOPSItem->GetExtraParams("").empty()) {
        // A new period the player has not joined while an old run is still open.
        _upLoadMissoinRankingSuccess = true;
        _activityState = ActivityState::be_settled;
        overStage = _currentStage;
        closeTask();
        inRoomupdateTime = 0;
        _currentStage = 1;
        _severMineMissoinInfos.clear();
        return;
    }
    _activityState = ActivityState::normal;
}

std::vector<int> MineMissoinDataMgr::ClaimStage() {
    if (_isExpire != 0) return {};
    bool decided = false;
    const std::string leader = GetLeadPlayerID(decided);
    if (!decided) return {};
    const bool win = leader == mySeverMineMissoinInfos().playerId;
    const bool settled = _activityState == ActivityState::be_settled;
    // For a be_settled run IsActivityOverOrNew has already stored the stage in overStage.
    if (!settled) overStage = _currentStage;
    // The prize is looked up before Settlement, which moves _currentStage on after a win.
    // Settlement also sets code 4, so a second call returns at the top and pays nothing.
    std::vector<int> reward = win ? GetWinerReward(settled) : std::vector<int>{};
    Settlement(win);
    RoomRace::Grant(reward, QVCResGetFrom::crystalMissionRewards);
    return reward;
}

void MineMissoinDataMgr::CloseEndedRun() {
    // With code 2 IsActivityOverOrNew stops at its first check and the state stays normal until a
    // new run changes the code.
    SetIsExpire(2);
    _currentStage = 1;
    _currentJoinRoom.clear();
    _severMineMissoinInfos.clear();
    _activityState = ActivityState::normal;
}
