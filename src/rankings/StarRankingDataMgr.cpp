/*
 * Keeps the player's star count and multiplier step together with the ranked rows of the room.
 * SetCount only raises isDirty; the next read of the rows or the place, or a Merge, runs
 * SetNoDirty, which writes the own count into its row and sorts. Room answers come in through
 * Merge, which also moves the rival near the end and turns a finished race to state 1. ClaimPrize
 * then takes it from 1 to 2, where the race data is reset.
 */
#include "rankings/StarRankingDataMgr.h"

#include <algorithm>
#include <cmath>

#include "app/QVCOPSNode.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/configs/StarRankingPrizeConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "rankings/GroupRace.h"
#include "rankings/RoomRace.h"

namespace {
const char* kNode = "ps_starRace";
constexpr int64_t kRivalWindow = 21600;  // the last six hours
constexpr int kRivalCap = 140;
// The push starts only while the leading row has fewer than 32 stars; once AIPlayerId is set it
// goes on whatever the leader has.
constexpr int kLeaderBelow = 32;

}  // namespace

std::string StarRankingDataMgr::ActivityId() {
    return QuvaneSDK::IsDebugBuild() ? "all_star_test" : "all_star";
}

void StarRankingDataMgr::UpdateQVOPSItem() {
    isLegal = QuvaneSDK::GetOPSLegitimate(kNode);
    // An item with time left is kept; it is fetched again only when there is none or its end time
    // is below 1.
    if (!_qVOPSItem || _qVOPSItem->GetEndTime() < 1)
        _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_starRace);
    // A race not joined, or joined without a star, is not entered in its last three hours.
    StarRankingDataMgr* m = Instance();
    if (m && (m->_isExpire == 2 || m->_isExpire == 0) && m->_count <= 0 && _qVOPSItem &&
        _qVOPSItem->GetEndTime() <= 10800) {
        _qVOPSItem.reset();
        m->SetIsExpire(2);
    }
}

// While the node is not legitimate nothing counts as finished, so Merge leaves the race open.
// Otherwise a missing item, empty extra parameters or no time left each mean finished.
bool StarRankingDataMgr::IsFinished() {
    if (!isLegal) return false;
    return !(_qVOPSItem && !_qVOPSItem->GetExtraParams("").empty() && _qVOPSItem->GetEndTime() > 0);
}

void StarRankingDataMgr::SetIsExpire(int value) {
    if (value == _isExpire) return;
    if (value == 2) {
        groupId.clear();
        if (isDirty) SetNoDirty();
        _severRankingInfos.clear();
        _count = 0;
        addCount = 0;
        _rankingIndex = -1;
        isFirstAotoBilling = true;
        _multipleIndex = 0;
        AIPlayerId.clear();
    }
    _isExpire = value;
}

void StarRankingDataMgr::SetMultipleIndex(int v) {
    _multipleIndex = std::clamp(v, 0, static_cast<int>(multipleList.size()) - 1);
}

// Clamps once more because _multipleIndex is public and also comes from the save. Index 3 gives 5.
int StarRankingDataMgr::getAddNum() const {
    const int i = std::clamp(_multipleIndex, 0, static_cast<int>(multipleList.size()) - 1);
    return multipleList[static_cast<size_t>(i)];
}

void StarRankingDataMgr::GameFail(bool fail) {
    if (fail && _isExpire == 0) {
        // Kept before the reset, since SetMultipleIndex(0) overwrites the step that was lost.
        failBeforMultipleIndex = _multipleIndex;
        SetMultipleIndex(0);
    }
    isSettlemented = true;
}

void StarRankingDataMgr::OnEnter() {
    // A level left unsettled (the app ended during it) counts as lost.
    if (!isSettlemented) {
        if (_isExpire == 0) GameFail(true);
        isSettlemented = true;
    }
    if (_multipleIndex == 0) showMultipleIndex = -1;
}

const std::vector<StarRankingInfoAndId>& StarRankingDataMgr::severRankingInfos() {
    if (isDirty) SetNoDirty();
    return _severRankingInfos;
}

// Sorts first if a change is pending, so the place matches the current count. Without that, a read
// right after SetCount would give the old place.
int StarRankingDataMgr::rankingIndex() {
    if (isDirty) SetNoDirty();
    return _rankingIndex;
}

void StarRankingDataMgr::SetNoDirty() {
    if (!isDirty) return;
    if (const int i = GroupRace::OwnIndex(_severRankingInfos); i >= 0) {
        auto& own = _severRankingInfos[static_cast<size_t>(i)];
        if (own.info.count < _count) LumatraSdkTool::StarSaveData();
        // The row takes _count even when that is lower; only a higher count is uploaded.
        own.info.count = _count;
    }
    std::stable_sort(_severRankingInfos.begin(), _severRankingInfos.end(),
                     [](const StarRankingInfoAndId& a, const StarRankingInfoAndId& b) {
                         // Equal counts are ordered by playerId, so the same rows give the same
                         // places whatever order the answer had.
                         if (a.info.count != b.info.count) return a.info.count > b.info.count;
                         return a.playerId < b.playerId;
                     });
    // With no own row in the list the earlier place stays.
    if (const int i = GroupRace::OwnIndex(_severRankingInfos); i >= 0) _rankingIndex = i;
    isDirty = false;
}

StarRankingInfo StarRankingDataMgr::GetMyData() const {
    StarRankingInfo info = RoomRace::ProfileEntry<StarRankingInfo>();
    info.count = _count;
    return info;
}

void StarRankingDataMgr::ReflushService(bool isInstantlyUpdate) {
    GroupRace::BindRefresh<StarRankingDataMgr>(300, isInstantlyUpdate);
}

// Returns without calling completeFunc when a request is running or the race is not in state 0.
void StarRankingDataMgr::UpdateRankingsData(std::function<void(bool)> completeFunc) {
    if (isRequesting || _isExpire != 0) return;
    GroupRace::Query(*this, &LumatraSdkTool::StarGroupQuery, std::move(completeFunc));
}

// An entry that is no JSON object is logged and skipped while the others are kept; the result is
// true either way.
bool StarRankingDataMgr::Merge(const LumatraSdkTool::RoomMap& room) {
    std::vector<StarRankingInfoAndId> rows;
    for (const auto& [member, text] : room) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) {
            Log::E("星星赛条目不是有效的 JSON，跳过：", member);
            continue;
        }
        StarRankingInfoAndId row{StarRankingInfo::FromJson(j), member};
        // The rival's row in the answer may lag behind the push made here, so the higher count
        // wins: 12 in the answer and AICount 20 give 20, with 140 as the limit.
        if (!AIPlayerId.empty() && member == AIPlayerId)
            row.info.count = std::min(kRivalCap, std::max(row.info.count, AICount));
        rows.push_back(std::move(row));
    }
    _severRankingInfos = std::move(rows);
    isDirty = true;
    // The sort has to come first: below, front() is read as the leader and the last row as the
    // rival to pick.
    SetNoDirty();

    const int64_t left = _qVOPSItem ? _qVOPSItem->GetEndTime() : 0;
    const bool leaderLow =
        !_severRankingInfos.empty() && _severRankingInfos.front().info.count < kLeaderBelow;
    if (_qVOPSItem && left <= kRivalWindow && _severRankingInfos.size() >= 2 &&
        (leaderLow || !AIPlayerId.empty())) {
        if (AIPlayerId.empty()) {
            // Picks the last row, or the one above it when the player is last. The check for two
            // rows keeps the index from going below 0.
            size_t at = _severRankingInfos.size() - 1;
            if (RoomRace::IsOwnMember(_severRankingInfos[at].playerId)) --at;
            AIPlayerId = _severRankingInfos[at].playerId;
            AIMaxCount = EngineRandom::Range(26, 37);
        }
        // Grows from 0 to 1 over the window. With 10800 seconds left it is 0.5, so an AIMaxCount
        // of 30 gives an AICount of 15.
        const float part = 1.0f - static_cast<float>(left) / static_cast<float>(kRivalWindow);
        AICount = static_cast<int>(std::ceil(part * static_cast<float>(AIMaxCount)));
        for (int i = static_cast<int>(_severRankingInfos.size()) - 1; i >= 0; --i) {
            auto& row = _severRankingInfos[static_cast<size_t>(i)];
            if (row.playerId != AIPlayerId) continue;
            row.info.count = std::min(kRivalCap, std::max(row.info.count, AICount));
            break;
        }
        isDirty = true;
        SetNoDirty();
    }
    if (IsFinished()) {
        SetIsExpire(1);
        ServerManager::Instance().UnbindMicroService(ServerName);
    }
    TypeEventSystem::Send(EventType::StarRankingDataChange{});
    return true;
}

std::vector<int> StarRankingDataMgr::ClaimPrize() {
    if (_isExpire != 1) return {};
    ++completeCount;
    // Read before SetIsExpire(2), which sets the place back to -1.
    const int place = rankingIndex();
    const std::string task(QVCName(QVCString::task_cycle_starCollect));
    QuvaneSDK::onEventTaskEnd(task, {{"task_id", task},
                                     {"task_process", std::to_string(place)},
                                     {"task_lv_start", std::to_string(completeCount)}});
    // Leaving state 1 before the grant makes a second call return empty at the top.
    SetIsExpire(2);
    // Places are 0-based here; a place always wins its row (no score condition).
    const auto& rows = StarRankingPrizeConfig::Instance().dataArray;
    if (place < 0 || place >= static_cast<int>(rows.size())) return {};
    std::vector<int> reward = rows[static_cast<size_t>(place)].reward;
    RoomRace::Grant(reward, QVCResGetFrom::starCollectRewards);
    return reward;
}
