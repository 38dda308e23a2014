/*
 * Runs a race of three stages in which won levels count as score and a room's standings decide the
 * winner. UpdateLevel adds a point, SaveData uploads it and GetData reads the room back; that read
 * applies the simulated rival, ranks the rows and lets CheckIfEnd set Win or Lose, after which
 * FinishRace pays and resets. Joins and reads are queued separately, one request in flight for
 * each, behind a flag that the answer releases. The period checks rely on the static item, isLegal
 * and NetSuccess, which UpdateQVOPSItem refreshes.
 */
#include "rankings/FrogActivityDataMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/FrogRankingFakeDataConfig.h"
#include "app/configs/FrogRankingPrizeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "home/MainExplorePanel.h"
#include "level/LevelManager.h"
#include "services/LumatraSdkTool.h"
#include "services/ranking/VEVozudARU.h"

namespace {
std::string Task() {
    return std::string(QVCName(QVCString::task_cycle_frog));
}
}  // namespace

// A held item with an end time is kept and not read again, while legality and the network time are
// refreshed on each call.
void FrogActivityDataMgr::UpdateQVOPSItem() {
    isLegal = QuvaneSDK::GetOPSLegitimate(OpsNodeName);
    NetSuccess = QuvaneSDK::UTGetUtcTime() > 0;
    if (!qVOPSItem || qVOPSItem->GetEndTime() <= 0) qVOPSItem = QuvaneSDK::GetOPSItem(OpsNodeName);
}

bool FrogActivityDataMgr::IsOpen() {
    return qVOPSItem && qVOPSItem->GetEndTime() > 0;
}

bool FrogActivityDataMgr::IsNewPeriod() {
    return IsOpen() && qVOPSItem->GetExtraParams("").empty();
}

bool FrogActivityDataMgr::IsNewStart() {
    FrogActivityDataMgr* m = Instance();
    return NetSuccess && isLegal && IsNewPeriod() && m && m->PlayerStatus() == FrogPlayerStatus::Nonactivated;
}

// The period is over when no item is held, its end time is gone or a new period has begun.
// Something is left to close if a room is held or the status is Activated or Pause.
bool FrogActivityDataMgr::IsActivityFinished() {
    FrogActivityDataMgr* m = Instance();
    if (!m || !isLegal || !NetSuccess) return false;
    const bool over = !qVOPSItem || qVOPSItem->GetEndTime() < 1 || IsNewPeriod();
    const FrogPlayerStatus s = m->PlayerStatus();
    return over && (!m->_roomID.empty() || s == FrogPlayerStatus::Pause || s == FrogPlayerStatus::Activated);
}

bool FrogActivityDataMgr::IsShowHomeIcon() {
    FrogActivityDataMgr* m = Instance();
    if (!m || !NetSuccess) return false;
    const FrogPlayerStatus s = m->PlayerStatus();
    if (s == FrogPlayerStatus::In || s == FrogPlayerStatus::Win) return true;
    return IsOpen() && !IsNewPeriod() && (s == FrogPlayerStatus::Activated || s == FrogPlayerStatus::Pause);
}

bool FrogActivityDataMgr::IsShowRedPoint() {
    FrogActivityDataMgr* m = Instance();
    const FrogPlayerStatus s = m ? m->PlayerStatus() : FrogPlayerStatus::Nonactivated;
    return s == FrogPlayerStatus::Activated || s == FrogPlayerStatus::Pause;
}

void FrogActivityDataMgr::ActivateActivity() {
    if (!IsNewPeriod()) return;
    Instance()->SetPlayerStatus(FrogPlayerStatus::Activated);
    qVOPSItem->SaveExtraParams("0");
    qVOPSItem->ActionShow();
    QuvaneSDK::onEventTaskBegin(Task());
}

// Setting the same score again keeps the earlier time, which matters because GetLeadPlayerID ranks
// equal scores by time.
void FrogActivityDataMgr::SetMyScore(int v) {
    if (v != _myScore) _reachTime = RoomRace::Now();
    _myScore = std::clamp(v, 0, GetStageLevelNum());
}

// Each stage has its own activity: stage 2 gives "all_frog2", or "all_frog2_test" in a debug
// build. A stage outside 1 to 3 gives an empty id.
std::string FrogActivityDataMgr::ActivityId() const {
    if (_currentStage < 1 || _currentStage > CInt_MaxStage) {
        Log::E("阶段： ", _currentStage, "无活动ID??");
        return {};
    }
    const std::string id = "all_frog" + std::to_string(_currentStage);
    return QuvaneSDK::IsDebugBuild() ? id + "_test" : id;
}

int FrogActivityDataMgr::GetStageLevelNum(int stage) const {
    if (stage == -1) stage = _currentStage;
    return stage == 2 ? 10 : stage == 3 ? 15 : 5;
}

// Gives plain digits, "2" for stage 2, and an empty string outside 1 to 3.
std::string FrogActivityDataMgr::GetRomeNum(int stage) const {
    if (stage == -1) stage = _currentStage;
    return stage >= 1 && stage <= CInt_MaxStage ? std::to_string(stage) : std::string();
}

bool FrogActivityDataMgr::IsNextNewGame() const {
    return IsOpen() && !IsNewPeriod() && PlayerStatus() == FrogPlayerStatus::Pause;
}

bool FrogActivityDataMgr::IsGameOver() const {
    return PlayerStatus() == FrogPlayerStatus::Win || PlayerStatus() == FrogPlayerStatus::Lose;
}

bool FrogActivityDataMgr::IsPassAllLevel() const {
    return _myScore >= GetStageLevelNum();
}

bool FrogActivityDataMgr::IsFirstPlayer(const std::string& playerId) const {
    bool over = false;
    return playerId == GetLeadPlayerID(over);
}

// Works on a sorted copy, so the standings keep their order. With target 5 and the player level
// with the top row at 3, the player's own id is returned. Once a row has 5 the race is decided,
// and of two rows with 5 the one with the earlier time leads.
std::string FrogActivityDataMgr::GetLeadPlayerID(bool& isGameOver) const {
    std::vector<SeaMissionRankingInfoAndId> c;
    for (const auto& r : _severRankingInfos)
        if (!r.playerId.empty()) c.push_back(r);
    isGameOver = false;
    if (c.empty()) return {};
    std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) {
        if (a.info.levelCount != b.info.levelCount) return a.info.levelCount > b.info.levelCount;
        return a.info.time < b.info.time;
    });
    isGameOver = c.front().info.levelCount >= GetStageLevelNum();
    if (!isGameOver && _myScore == c.front().info.levelCount) return RoomRace::OwnId();
    return c.front().playerId;
}

SeaMissionRankingInfoAndId FrogActivityDataMgr::GetMyNewestInfo() const {
    SeaMissionRankingInfoAndId own;
    own.playerId = RoomRace::OwnId();
    own.info = RoomRace::ProfileEntry<SeaMissionRankingInfo>();
    own.info.levelCount = _myScore;
    own.info.time = _reachTime;
    return own;
}

int FrogActivityDataMgr::GetPlayerUIStep(const std::string& playerId) const {
    auto it = _playerUISteps.find(playerId);
    return playerId.empty() || it == _playerUISteps.end() ? 0 : it->second;
}

// Takes the scores of the standings as the shown steps. Outside a race, or with no standings, the
// previous steps remain.
void FrogActivityDataMgr::SyncUIStep_ForAnimation() {
    const FrogPlayerStatus s = PlayerStatus();
    if (s != FrogPlayerStatus::In && s != FrogPlayerStatus::Win && s != FrogPlayerStatus::Lose) return;
    if (_severRankingInfos.empty()) return;
    _playerUISteps.clear();
    for (const auto& r : _severRankingInfos) _playerUISteps[r.playerId] = r.info.levelCount;
}

std::vector<int> FrogActivityDataMgr::GetWinerReward() const {
    // Looked up each time: a row kept from an earlier read would stay missing when the table came
    // later, and point into freed rows once the tables are read again.
    const FrogRankingPrizeConfigData* row = FrogRankingPrizeConfig::GetData(0);
    if (!row) return {};
    return _currentStage == 2 ? row->reward_2 : _currentStage == 3 ? row->reward_3 : row->reward_1;
}

void FrogActivityDataMgr::UpdateLevel(bool isWin) {
    if (!IsOpen() || IsNewPeriod() || PlayerStatus() != FrogPlayerStatus::In || !isWin) return;
    addCount = 1;
    SetMyScore(_myScore + 1);
    SaveData([](bool ok) {
        if (ok) Instance()->GetData(nullptr, false);
    });
}

// The entry is built in SendJoin, not here, so a queued save sends the score of the moment it goes
// out.
void FrogActivityDataMgr::SaveData(std::function<void(bool)> callback) {
    if (isRequestingJoinActivity) {
        // One join at a time: this one goes out once the previous one is answered.
        m_WaitingJoins.push_back([callback = std::move(callback)] { Instance()->SaveData(callback); });
        return;
    }
    isRequestingJoinActivity = true;
    mJoinCallBack = std::move(callback);
    SendJoin();
}

void FrogActivityDataMgr::SendJoin() {
    auto done = [] {
        FrogActivityDataMgr* m = Instance();
        m->isRequestingJoinActivity = false;
        if (!m->m_WaitingJoins.empty()) {
            // Moved out and erased before the call, because the call can change this queue or come
            // back into this code at once.
            auto next = std::move(m->m_WaitingJoins.front());
            m->m_WaitingJoins.erase(m->m_WaitingJoins.begin());
            next();
        }
    };
    const SeaMissionRankingInfoAndId own = GetMyNewestInfo();
    if (own.playerId.empty()) {
        mJoinCallBack = nullptr;
        done();
        return;
    }
    if (!qVOPSItem) {
        // No period is held: nothing to join; the caller hears of it.
        if (auto cb = std::exchange(mJoinCallBack, nullptr)) cb(false);
        done();
        return;
    }
    LumatraSdkTool::JoinActivity(
        own.playerId, ActivityId(), qVOPSItem->GetOutsideEndTime(), own.ToText(), _myScore,
        _roomID.empty() ? std::nullopt : std::optional(_roomID),
        [done](bool isSucess, int code, const std::string& message, const std::optional<std::string>& room) {
            FrogActivityDataMgr* m = Instance();
            std::function<void(bool)> cb = std::exchange(m->mJoinCallBack, nullptr);
            if (isSucess && room && !room->empty()) {
                m->_roomID = *room;
                if (cb) cb(true);
                // Only a waiting player enters the race; a late answer does not reopen one that is
                // already Win or Lose.
                const FrogPlayerStatus s = m->PlayerStatus();
                if (s == FrogPlayerStatus::Activated || s == FrogPlayerStatus::Pause)
                    m->SetPlayerStatus(FrogPlayerStatus::In);
            } else if (isSucess) {
                QuvaneSDK::Event("join_server_error", "frog+err:" + message);
                if (cb) cb(false);
            } else if (LumatraSdkTool::IsSeverError(code)) {
                m->FinishActivity();
            } else if (cb) {
                cb(false);
            }
            done();
        });
}

void FrogActivityDataMgr::GetData(std::function<void(bool)> callback, bool ForceEnd) {
    if (isRequestingFetchActivity) {
        m_WaitingFetches.push_back(
            [callback = std::move(callback), ForceEnd] { Instance()->GetData(callback, ForceEnd); });
        return;
    }
    isRequestingFetchActivity = true;
    // The end check runs before the caller's callback, which therefore sees the decided status. It
    // also runs when the read reports false, so a forced end takes effect without standings from
    // the room.
    mFetchCallBack = [callback = std::move(callback), ForceEnd](bool ok) {
        Instance()->CheckIfEnd(ForceEnd);
        if (callback) callback(ok);
    };
    SendFetch(ForceEnd);
}

void FrogActivityDataMgr::SendFetch(bool) {
    auto finish = [] {
        FrogActivityDataMgr* m = Instance();
        m->isRequestingFetchActivity = false;
        if (!m->m_WaitingFetches.empty()) {
            auto next = std::move(m->m_WaitingFetches.front());
            m->m_WaitingFetches.erase(m->m_WaitingFetches.begin());
            next();
        }
    };
    if (_roomID.empty()) {
        if (auto cb = std::exchange(mFetchCallBack, nullptr)) cb(false);
        finish();
        return;
    }
    RoomRace::FetchRoom(ActivityId(), _roomID, [finish](bool ok, int code, const RoomRace::Members& members) {
        FrogActivityDataMgr* m = Instance();
        std::function<void(bool)> cb = std::exchange(m->mFetchCallBack, nullptr);
        if (!ok && LumatraSdkTool::IsSeverError(code)) {
            m->FinishActivity();
        } else if (!ok || !members || members->empty()) {
            if (cb) cb(false);
        } else {
            const std::string me = RoomRace::OwnId();
            const int64_t now = RoomRace::Now();
            m->_severRankingInfos.clear();
            bool rivalFound = false;
            for (const auto& member : *members) {
                auto row = SeaMissionRankingInfoAndId::Parse(member.extends_info);
                if (!row) continue;
                // The rival's row shows the higher of its score in the room and the simulated one,
                // so the simulation never lowers it; its time becomes now when the simulated score
                // is used.
                if (!m->AIPlayerId.empty() && row->playerId == m->AIPlayerId) {
                    m->AIScore = m->GetFakeData();
                    if (m->AIScore > row->info.levelCount) {
                        row->info.levelCount = m->AIScore;
                        row->info.time = now;
                    }
                    rivalFound = true;
                } else if (row->playerId == me) {
                    row->info.levelCount = m->_myScore;
                }
                m->_severRankingInfos.push_back(std::move(*row));
            }
            auto& rows = m->_severRankingInfos;
            // With no known rival in the room, the last row becomes one, or the row before it if
            // the last is the player's: with three rows and the own one at index 2, index 1 is
            // taken. Two rows keep that step back in range.
            if (!rivalFound && qVOPSItem && rows.size() >= 2) {
                size_t at = rows.size() - 1;
                if (rows[at].playerId == me) --at;
                m->AIPlayerId = rows[at].playerId;
                m->AIStartTIme = now;
                m->AIScore = m->GetFakeData();
                if (m->AIScore > rows[at].info.levelCount) {
                    rows[at].info.levelCount = m->AIScore;
                    rows[at].info.time = now;
                }
            }
            // Fixes the order of equal scores: SortingRanking sorts stably, so ties stay in
            // descending id order apart from the own row.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto& a, const auto& b) { return a.playerId > b.playerId; });
            m->SortingRanking();
            if (cb) cb(true);
            TypeEventSystem::Send(EventType::FrogRankingDataChang{});
        }
        finish();
    });
}

// The score rises in a straight line over GetFakeEndTime seconds and is rounded up. With target 5
// and 21600 seconds, 5400 seconds give 1.25 and so 2 points; the full 5 comes once more than 17280
// seconds have passed.
int FrogActivityDataMgr::GetFakeData() const {
    if (AIStartTIme == -1) return 0;
    const int target = GetStageLevelNum();
    const float x = static_cast<float>(RoomRace::Now() - AIStartTIme) / static_cast<float>(GetFakeEndTime()) *
                    static_cast<float>(target);
    const float up = std::ceil(x);
    // A configured time of 0 makes the quotient infinite or NaN, and converting that to int is
    // undefined; it is replaced by a value the clamp turns into 0.
    const int score = std::isfinite(up) ? static_cast<int>(up) : std::numeric_limits<int>::min();
    return std::clamp(score, 0, target);
}

// The table holds seconds per point, so a value of 3000 for stage 2 is multiplied by its target 10
// to 30000. Range ends are inclusive and the first matching row wins; without one, 21600 is the
// whole time and is not multiplied.
int FrogActivityDataMgr::GetFakeEndTime() const {
    const int passed = LevelManager::CurrentPlusPassLevel();
    for (const auto& row : FrogRankingFakeDataConfig::Instance().dataArray) {
        if (row.levelRange.size() < 2 || row.endTime.size() < static_cast<size_t>(CInt_MaxStage)) continue;
        if (row.levelRange[0] <= passed && passed <= row.levelRange[1]) {
            const int stage = std::clamp(_currentStage, 1, CInt_MaxStage);
            return row.endTime[static_cast<size_t>(stage - 1)] * GetStageLevelNum();
        }
    }
    return 21600;
}

// Puts the player at the head of equal scores. With 4, 3, 3 and an own 3 at index 3, q walks back
// to 1 and the rank is 2. Rank 0 means the own entry is missing; an empty list leaves the rank
// unchanged.
void FrogActivityDataMgr::SortingRanking() {
    auto& rows = _severRankingInfos;
    if (rows.empty()) return;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.info.levelCount > b.info.levelCount; });
    const int p = RoomRace::IndexOf(rows, RoomRace::OwnId());
    if (p < 0) {
        _myRank = 0;
        return;
    }
    int q = p;
    while (q > 0 &&
           rows[static_cast<size_t>(q - 1)].info.levelCount == rows[static_cast<size_t>(p)].info.levelCount)
        --q;
    if (q < p) {
        rows.erase(rows.begin() + p);
        rows.insert(rows.begin() + q, GetMyNewestInfo());
    }
    _myRank = q + 1;
}

// A race ends when the leader has the target, or by force. A forced end with the target unreached
// is Lose, even for the leader.
void FrogActivityDataMgr::CheckIfEnd(bool forceEnd) {
    if (PlayerStatus() != FrogPlayerStatus::In) return;
    if (isDoingCheckEnd && !forceEnd) return;
    isDoingCheckEnd = true;
    bool over = false;
    const std::string leader = GetLeadPlayerID(over);
    if (forceEnd || over)
        SetPlayerStatus(over && leader == RoomRace::OwnId() ? FrogPlayerStatus::Win : FrogPlayerStatus::Lose);
    isDoingCheckEnd = false;
}

void FrogActivityDataMgr::FinishRace() {
    // Kept because the resets below overwrite the status, and the stage step at the end still
    // needs it.
    const FrogPlayerStatus s = PlayerStatus();
    // Paid before the stage changes, since the reward is chosen by _currentStage.
    if (s == FrogPlayerStatus::Win) RoomRace::Grant(GetWinerReward(), QVCResGetFrom::frogRewards);
    QuvaneSDK::onEventTaskProcess(Task(), {{"task_process", std::to_string(_currentStage)},
                                           {"task_score", std::to_string(_myScore)},
                                           {"task_type", std::string(_myRank == 1 ? "success_" : "retry_") +
                                                             std::to_string(_severRankingInfos.size())}});
    if (IsActivityFinished())
        FinishActivity();
    else
        ResetRaceData();
    if (s == FrogPlayerStatus::Win) _currentStage = std::clamp(_currentStage + 1, 1, CInt_MaxStage);
    if (MainExplorePanel* home = MainExplorePanel::Instance()) home->StartFrogRankingCheck();
}

// Returns to Pause with the stage kept. Clearing AIPlayerId lets a later read choose a rival
// again, and a start time of -1 makes GetFakeData return 0.
void FrogActivityDataMgr::ResetRaceData() {
    _roomID.clear();
    isDoingCheckEnd = false;
    isFirstAotoBilling = true;
    isFirstStartPop = true;
    SetPlayerStatus(FrogPlayerStatus::Pause);
    _myRank = -1;
    SetMyScore(0);
    AIPlayerId.clear();
    AIStartTIme = -1;
    AIScore = 0;
    _severRankingInfos.clear();
    _playerUISteps.clear();
}

void FrogActivityDataMgr::FinishActivity() {
    // Reported before the reset clears rank and score; the message goes out after it, so listeners
    // find the cleared state.
    QuvaneSDK::onEventTaskEnd(Task(), {{"task_id", Task()},
                                       {"task_rank", std::to_string(_myRank)},
                                       {"task_score", std::to_string(_myScore)}});
    ResetActivityData();
    TypeEventSystem::Send(EventType::Frog_FinishActivityMessage{});
}

void FrogActivityDataMgr::ResetActivityData() {
    ResetRaceData();
    hasClaimInfiniteLife = false;
    _currentStage = 1;
    // Must follow ResetRaceData, which sets Pause; IsNewStart waits for Nonactivated.
    SetPlayerStatus(FrogPlayerStatus::Nonactivated);
}

void FrogActivityDataMgr::Test_SetMyScore(int value) {
    if (_roomID.empty() || PlayerStatus() != FrogPlayerStatus::In) return;
    SetMyScore(value);
    SaveData(nullptr);
}

void FrogActivityDataMgr::OnEnter() {
    // A request cut off by the end of the process is forgotten.
    isRequestingJoinActivity = false;
    isRequestingFetchActivity = false;
    // The steps are not saved, so they are rebuilt from the saved standings.
    SyncUIStep_ForAnimation();
}
