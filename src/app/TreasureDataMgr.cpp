/*
 * Turns earned experience into pass levels by walking the rows of TreasureExpConfig, and keeps the
 * claim state of each reward and the coin bank behind the last level. Initialize reads single
 * values from DataManager, while OnEnter repairs the loaded fields and rebuilds the index of claim
 * records. UpdateQVOPSItem starts a season once an operations item and a recorded time are both
 * present, and then pays in the experience held in addExp. Level n is completed by row n - 1 of
 * the table, so a finished pass stands at the row count plus one.
 */
#include "app/TreasureDataMgr.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TreasureExpConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

namespace {
const std::vector<TreasureExpConfigData>& Rows() {
    return TreasureExpConfig::Instance().dataArray;
}
int RowCount() {
    return static_cast<int>(Rows().size());
}
// The experience that completes a level row; a row without values needs nothing.
int NeedOf(int row) {
    // No bounds check here: both callers test the row against RowCount first.
    const auto& r = Rows()[static_cast<size_t>(row)];
    return r.exp.empty() ? 0 : r.exp.front();
}
}  // namespace

// Adds the experience, then climbs while curExp covers the current row's need. With 50 at level 2
// and needs of 30 and 40 for levels 2 and 3, 30 is taken off and the pass stops at level 3 with
// 20. An amount of 0 only settles the level against the table.
void TreasureDataMgr::AddExp(int exp) {
    curExp += exp;
    mainAniAddExp = exp;
    int r = RowCount();
    for (int i = curLevel; i - 1 < r; ++i) {
        if (i - 1 < 0) continue;
        int need = NeedOf(i - 1);
        if (curExp < need) {
            curLevel = i;
            return;
        }
        curExp -= need;
    }
    // Reached when every row is paid, or at once if the pass was already finished; curExp then
    // holds the surplus that counts towards the bank.
    curLevel = r + 1;
    // Cuts the surplus to what the bank can still take: with 4200 coins banked, 800 remain, which
    // is 80 experience.
    if (IsCollectCoinFull(-1)) curExp = (MaxCollectCoin - collectCoinCount) / 100 * 10;
}

// Experience gained between an earlier level and exp and the present state: the difference in
// curExp plus the needs of the levels passed. From level 3 with 10 to level 5 with 20, where those
// levels need 40 and 30, it is 20 - 10 + 30 + 40 = 80.
int TreasureDataMgr::GetSubExp(int level, int exp) const {
    int result = curExp - exp;
    for (int k = 1; k <= curLevel - level; ++k) {
        int row = curLevel - 1 - k;
        if (row >= 0 && row < RowCount()) result += NeedOf(row);
    }
    return result;
}

// A negative exp stands for curExp. Each full 10 experience is worth 100 coins and the rest is
// dropped, so 4500 banked coins and 57 experience make 5000, which is full.
bool TreasureDataMgr::IsCollectCoinFull(int exp) const {
    if (curLevel != RowCount() + 1) return false;
    if (exp < 0) exp = curExp;
    return collectCoinCount + (exp / 10) * 100 >= MaxCollectCoin;
}

// Creates the record on first use, starting from the states DataManager holds under the id. The
// reference points into a vector, so a later call that adds a record can invalidate it; don't keep
// it.
TreasureDataMgr::RewardInfo& TreasureDataMgr::GetRewardInfo(int id) {
    auto it = rewardInfoDict.find(id);
    if (it != rewardInfoDict.end()) return rewardInfos[it->second];
    RewardInfo info;
    info.id = id;
    info.normalState = DataManager::GetIntData(DataInt::TreasureNormalRewardState, 0, std::to_string(id));
    info.goldState = DataManager::GetIntData(DataInt::TreasureGoldRewardState, 0, std::to_string(id));
    rewardInfos.push_back(info);
    rewardInfoDict[id] = rewardInfos.size() - 1;
    return rewardInfos.back();
}

int TreasureDataMgr::GetNormalState(int id) {
    return Instance()->GetRewardInfo(id).normalState;
}
int TreasureDataMgr::GetGoldState(int id) {
    return Instance()->GetRewardInfo(id).goldState;
}
void TreasureDataMgr::SetNormalState(int id, int state) {
    Instance()->GetRewardInfo(id).normalState = state;
}
void TreasureDataMgr::SetGoldState(int id, int state) {
    Instance()->GetRewardInfo(id).goldState = state;
}

// Both go together, since the dictionary holds indexes into the vector.
void TreasureDataMgr::ClearAllClaimState() {
    rewardInfos.clear();
    rewardInfoDict.clear();
}

void TreasureDataMgr::SetCollectCoinCount(int value) {
    collectCoinCount = std::clamp(value, 0, MaxCollectCoin);
}

void TreasureDataMgr::SetIsBuy(bool value) {
    // An unchanged value sends no event and leaves nameIds alone.
    if (value == isBuy) return;
    if (value) nameIds.clear();
    isBuy = value;
    TypeEventSystem::Send(EventType::ChangePossPartState{});
}

void TreasureDataMgr::UpdateQVOPSItem() {
    isLegal = QuvaneSDK::GetOPSLegitimate("ps_battlePass");
    gOPSItem = QuvaneSDK::GetOPSItem("ps_battlePass");
    // recordTime works as a one-time latch: it is cleared below, so later calls only refresh the
    // item and isLegal until a new time is recorded.
    if (!gOPSItem || recordTime.empty()) return;
    if (gOPSItem->IsFirstShow()) gOPSItem->ActionShow();
    isStart = true;
    recordTime.clear();
    // Taken before AddExp, so the animation fields keep the level and experience from before the
    // held amount is paid in.
    animationLevel = curLevel;
    animationExp = curExp;
    AddExp(addExp);
    addExp = 0;
    TypeEventSystem::Send(EventType::NewTreasureSeason{});
}

int TreasureDataMgr::GetNameColorIndex() const {
    if (!isBuy) return 0;
    return std::find(nameIds.begin(), nameIds.end(), 2) != nameIds.end() ? 2 : 1;
}

void TreasureDataMgr::Initialize() {
    // Each field's current value is passed as the default; flags travel as 0 or 1 and only 1 reads
    // as true.
    curLevel = DataManager::GetIntData(DataInt::CurTreasureLevel, curLevel);
    curExp = DataManager::GetIntData(DataInt::TreasureCurExp, curExp);
    addExp = DataManager::GetIntData(DataInt::TreasureAddExp, addExp);
    isFull = DataManager::GetIntData(DataInt::TreasureFull, isFull ? 1 : 0) == 1;
    lastUnlockLevel = DataManager::GetIntData(DataInt::LastUnlockTreasureLevel, lastUnlockLevel);
    isBuy = DataManager::GetIntData(DataInt::BuyTreasureState, isBuy ? 1 : 0) == 1;
    goldRewardUnlockFinish =
        DataManager::GetIntData(DataInt::TreasureGoldRewardUnlockFinish, goldRewardUnlockFinish ? 1 : 0) == 1;
    nextStart = DataManager::GetIntData(DataInt::NextTreasureStart, nextStart ? 1 : 0) == 1;
    seasonCount = DataManager::GetIntData(DataInt::TreasureSeasonCount, seasonCount);
    recordTime = DataManager::GetStringData(DataString::RecordTreasureTime, recordTime);
    recordFirstOpenTime =
        DataManager::GetStringData(DataString::RecordTreasureFirstOpenTime, recordFirstOpenTime);
}

void TreasureDataMgr::OnEnter() {
    rewardInfoDict.clear();
    // The dictionary is not saved, so it is rebuilt here; for duplicate ids emplace keeps the
    // first record.
    for (size_t i = 0; i < rewardInfos.size(); ++i) rewardInfoDict.emplace(rewardInfos[i].id, i);
    curLevel = std::max(curLevel, 2);
    animationLevel = std::max(animationLevel, 2);
    collectCoinCount = std::min(collectCoinCount, MaxCollectCoin);
    // Settles the loaded level and experience against the present table, which also brings a level
    // beyond its end back to the row count plus one.
    AddExp(0);
}
