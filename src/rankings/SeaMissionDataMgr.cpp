/*
 * Runs the player's side of a group race to kMaxLevel levels: it keeps the standings, moves one
 * member along as a simulated rival and pays the first three places. While _isExpire is 0, the
 * bound service fetches the group and Merge folds the answer into infoAndIds. Merge sets the state
 * to 1 once the race is decided, and ClaimPrize moves it to 2, which wipes the round. The player's
 * place is cached in _rankingIndex, so code that changes levels, times or rows must set it back to
 * -1.
 */
#include "rankings/SeaMissionDataMgr.h"

#include <algorithm>

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/configs/GiftConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "rankings/GroupRace.h"
#include "rankings/RoomRace.h"

namespace {
const char* kNode = "ps_sailingRace";
constexpr float kRivalSpan = 10800;  // the rival reaches 15 levels three hours after it was chosen
constexpr int kGiftRow = 10100;

}  // namespace

std::string SeaMissionDataMgr::ActivityId() {
    return QuvaneSDK::IsDebugBuild() ? "all_sail_race_test" : "all_sail_race";
}

// Legality is read on each call, but the item is fetched again only while it is absent or has no
// positive end time.
void SeaMissionDataMgr::UpdateQVOPSItem() {
    isLegal = QuvaneSDK::GetOPSLegitimate(kNode);
    if (!_qVOPSItem || _qVOPSItem->GetEndTime() <= 0)
        _qVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_sailingRace);
}

// An illegal event never counts as finished, even at full level. Otherwise the race runs only
// while the item has extra parameters and an end time and the level is below kMaxLevel.
bool SeaMissionDataMgr::IsFinished() const {
    if (!isLegal) return false;
    return !(_qVOPSItem && !_qVOPSItem->GetExtraParams("").empty() && _qVOPSItem->GetEndTime() >= 1 &&
             _levelCount < kMaxLevel);
}

void SeaMissionDataMgr::SetIsExpire(int value) {
    // Setting the same state again does nothing, so the reset for 2 runs once per change.
    if (value == _isExpire) return;
    if (value == 2) {
        isFirstAotoBilling = true;
        groupId.clear();
        infoAndIds.clear();
        animationLevelCounts.clear();
        _levelCount = 0;
        completeTime = 0;
        isSuccessUpload = false;
        AIPlayerId.clear();
        AICount = 0;
        // The player counts as not joined in this period, so a new race can be offered.
        if (_qVOPSItem) _qVOPSItem->SaveExtraParams("");
    }
    _isExpire = value;
}

// Levels above kMaxLevel are capped before the comparison, so a further win at the cap changes
// nothing. isAddCount is true only when the last change was a rise.
void SeaMissionDataMgr::SetLevelCount(int v) {
    v = std::min(v, kMaxLevel);
    if (v == _levelCount) return;
    isAddCount = _levelCount < v;
    _levelCount = v;
    _rankingIndex = -1;
    if (const int i = GroupRace::OwnIndex(infoAndIds); i >= 0)
        infoAndIds[static_cast<size_t>(i)].info.levelCount = v;
}

void SeaMissionDataMgr::SetCompleteTime(int64_t v) {
    _rankingIndex = -1;
    if (infoAndIds.empty()) return;
    infoAndIds.front().info.time = v;
    completeTime = v;
}

void SeaMissionDataMgr::ReflushService(bool isInstantlyUpdate) {
    ServerManager::Instance().BindMicroService(
        ServerName, 120,
        [](ServerManager::Completion done) {
            SeaMissionDataMgr* m = Instance();
            if (m->_isExpire != 0) return;
            m->UpdateRankingsData([done](bool ok) {
                if (done) done(ok);
            });
        },
        isInstantlyUpdate);
}

void SeaMissionDataMgr::UpdateRankingsData(std::function<void(bool)> completeFunc) {
    if (isRequesting) return;
    GroupRace::Query(*this, &LumatraSdkTool::SeaMissionGroupQuery, std::move(completeFunc));
}

bool SeaMissionDataMgr::Merge(const LumatraSdkTool::RoomMap& room) {
    const int64_t now = RoomRace::Now();
    // The own row is seeded from local data, and the loop below skips own members, so the group's
    // copy never overwrites local progress.
    if (infoAndIds.empty()) infoAndIds.push_back({GetMyData(), RoomRace::OwnId()});
    // The rival is picked once per round, when the group has at least three entries. Its start
    // time drives its climb; the reset empties AIPlayerId so the next round picks anew.
    if (AIPlayerId.empty() && room.size() >= 3) {
        startCurTime = now;
        std::vector<std::string> candidates;
        for (const auto& [member, text] : room)
            if (!RoomRace::IsOwnMember(member)) candidates.push_back(member);
        if (!candidates.empty()) {
            AIPlayerId =
                candidates[static_cast<size_t>(EngineRandom::Range(0, static_cast<int>(candidates.size())))];
            AICount = 0;
        }
    }
    int finishers = 0;
    for (const auto& [member, text] : room) {
        if (RoomRace::IsOwnMember(member)) continue;
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        // Parsing is told not to throw, so a malformed entry ends up here and costs only its own
        // row.
        if (!j.is_object()) {
            Log::E("航海赛条目不是有效的 JSON，跳过：", member);
            continue;
        }
        SeaMissionRankingInfo info = SeaMissionRankingInfo::FromJson(j);
        int at = RoomRace::IndexOf(infoAndIds, member);
        if (at < 0) {
            infoAndIds.push_back({info, member});
            at = static_cast<int>(infoAndIds.size()) - 1;
        } else {
            infoAndIds[static_cast<size_t>(at)].info = info;
        }
        SeaMissionRankingInfo& entry = infoAndIds[static_cast<size_t>(at)].info;
        if (member == AIPlayerId) {
            // The climb is linear and rounded down: with 15 levels, 5400 of 10800 seconds gives
            // part 0.5 and 7 levels. The max keeps AICount from dropping if the clock steps back.
            if (startCurTime > 0 && startCurTime < now) {
                const float part = std::min(1.0f, static_cast<float>(now - startCurTime) / kRivalSpan);
                AICount =
                    std::max(AICount, part < 0 ? 0 : static_cast<int>(static_cast<float>(kMaxLevel) * part));
            }
            // The time must be stamped before the level is raised, since the comparison needs the
            // old level. A higher level from the group is kept.
            if (entry.levelCount < AICount && now >= 1) entry.time = now;
            entry.levelCount = std::max(entry.levelCount, AICount);
        }
        if (entry.levelCount >= kMaxLevel) ++finishers;
    }
    // Only other members are counted, so three finishers fill all the prize places ahead of a
    // player still racing. Unbinding stops further refreshes.
    if (finishers >= 3 || IsFinished()) {
        SetIsExpire(1);
        ServerManager::Instance().UnbindMicroService(ServerName);
    }
    _rankingIndex = -1;
    TypeEventSystem::Send(EventType::SeaMissionRankingDataChange{});
    return true;
}

SeaMissionRankingInfo SeaMissionDataMgr::GetMyData() const {
    SeaMissionRankingInfo info = RoomRace::ProfileEntry<SeaMissionRankingInfo>();
    info.levelCount = _levelCount;
    info.time = completeTime;
    return info;
}

// Zero-based place, found by counting rivals ahead. Ties below the cap favour the player: at level
// 8 against 9, 8 and 5, one is ahead and the result is 1. At the cap the earlier time wins, and a
// player without a finish time falls behind every finished rival.
int SeaMissionDataMgr::rankingIndex() {
    if (_rankingIndex != -1) return _rankingIndex;
    int ahead = 0;
    for (const auto& row : infoAndIds) {
        if (RoomRace::IsOwnMember(row.playerId)) continue;
        if (row.info.levelCount > _levelCount)
            ++ahead;
        else if (_levelCount == kMaxLevel && row.info.levelCount == kMaxLevel &&
                 (completeTime < 1 || row.info.time < completeTime))
            ++ahead;
    }
    _rankingIndex = ahead;
    return ahead;
}

// Must agree with rankingIndex on ties: earlier finish first at the cap, the player's row first
// below it.
bool SeaMissionDataMgr::Sort(const SeaMissionRankingInfoAndId& a, const SeaMissionRankingInfoAndId& b) {
    if (a.info.levelCount != b.info.levelCount) return a.info.levelCount > b.info.levelCount;
    if (a.info.levelCount == kMaxLevel) return static_cast<int32_t>(a.info.time - b.info.time) < 0;
    return RoomRace::IsOwnMember(a.playerId) && !RoomRace::IsOwnMember(b.playerId);
}

std::vector<int> SeaMissionDataMgr::ClaimPrize() {
    if (_isExpire != 1) return {};
    // Place and level are read before SetIsExpire(2), which clears both the rows and the level.
    // Leaving state 1 before paying makes a second claim return empty.
    const int place = rankingIndex();
    const bool finished = _levelCount >= kMaxLevel;
    SetIsExpire(2);
    if (!finished || place < 0 || place > 2) return {};
    // The three prize rows are consecutive, so place 2 reads row 10102.
    const GiftConfigData* gift = GiftConfig::GetData(kGiftRow + place);
    if (!gift) return {};
    RoomRace::Grant(gift->rewards, QVCResGetFrom::levelRushRewards);
    return gift->rewards;
}
