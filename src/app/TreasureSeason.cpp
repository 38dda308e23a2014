/*
 * Decides when a battle-pass season starts or ends and carries out the rollover between seasons.
 * The tests compare the isStart flag of TreasureDataMgr with the first-show state of its
 * operations item. The rollover merges unclaimed rewards into one list, banks the surplus
 * experience and resets the pass at once. The reward popups and the end of isStart wait for the
 * finish window's callback, which therefore works on values copied before the reset.
 */
#include "app/TreasureSeason.h"

#include <algorithm>

#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/TreasureBoxConfigConfig.h"
#include "app/configs/TreasureExpConfig.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "progression/BonusBankPanel.h"
#include "progression/TreasureFinishWindow.h"

namespace {
using RewardList = std::vector<std::pair<std::pair<int, int>, int>>;
// Claim state of a reward already taken; any other state still pays out at the rollover.
constexpr int kClaimed = 2;
// Must stay a multiple of 3, as rewards are flattened to id, unit and count; otherwise a popup
// would split a reward.
constexpr size_t kPieceInts = 24;  // 8 rewards per popup
}  // namespace

bool TreasureSeason::IsShowTreasure() {
    return DataMgrBase<TreasureDataMgr>::Instance()->isStart;
}

bool TreasureSeason::ShowTreasureStart() {
    auto* t = DataMgrBase<TreasureDataMgr>::Instance();
    // Asks for a first-show item while no season runs; the end test asks for the same item while
    // one does, so the two can't both hold.
    return !t->isStart && t->gOPSItem && t->gOPSItem->IsFirstShow();
}

bool TreasureSeason::ShowTreasureEnd() {
    auto* t = DataMgrBase<TreasureDataMgr>::Instance();
    if (t->gOPSItem) return t->gOPSItem->IsFirstShow() && t->isStart;
    if (t->isStart && t->isLegal) {
        // Without an item the answer is false either way; the event is only a report, and a
        // failure in making it is swallowed so the test still returns.
        try {
            QuvaneSDK::Event("Passport", std::to_string(QuvaneSDK::UTGetUtcTime()) + "+null+" +
                                             QuvaneSDK::GetNetworkClock().lastResult);
        } catch (...) {
        }
    }
    return false;
}

std::string TreasureSeason::GetTreasurePrice(int /*unSigned*/) {
    return QuvaneSDK::IapGetPrice("9.99", "inApp").price;
}

// Merges by id and unit: 50 and then 30 of the same pair give one entry of 80 at its first
// position. The linear search is what keeps the order, which a map keyed by the pair would lose.
void TreasureSeason::AddReward(RewardList& dict, int id, int unit, int count) {
    for (auto& [k, v] : dict)
        if (k == std::make_pair(id, unit)) {
            v += count;
            return;
        }
    dict.push_back({{id, unit}, count});
}

void TreasureSeason::AddChest(RewardList& dict, int boxId) {
    if (boxId < 1) return;
    const auto* box = TreasureBoxConfigConfig::GetData(boxId);
    if (!box) return;
    // The three lists are read in parallel, so the shortest one sets the limit and longer tails
    // are ignored.
    size_t n = std::min({box->RewardId.size(), box->RewardUnit.size(), box->RewardCount.size()});
    for (size_t i = 0; i < n; ++i) AddReward(dict, box->RewardId[i], box->RewardUnit[i], box->RewardCount[i]);
}

void TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason() {
    auto* t = DataMgrBase<TreasureDataMgr>::Instance();
    Global::rewardDict.clear();
    // Kept in the order first met: the popups show the rewards in that order.
    RewardList dict;
    const auto& rows = TreasureExpConfig::Instance().dataArray;
    auto addOne = [&dict](const std::vector<int>& box, const std::vector<int>& id,
                          const std::vector<int>& unit, const std::vector<int>& count) {
        // A chest takes precedence over a direct reward, and only the first element of each list
        // counts; a row with neither adds nothing.
        if (!box.empty()) {
            AddChest(dict, box.front());
        } else if (!id.empty() && !unit.empty() && !count.empty()) {
            AddReward(dict, id.front(), unit.front(), count.front());
        }
    };
    // Every reached row pays what was not claimed: the rows whose id is below curLevel (row 1
    // is reached from the season's start).
    for (size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < t->curLevel; ++i) {
        const auto& row = rows[i];
        // At curLevel 5 the loop visits rows 0 to 3; at the starting level 2 it visits only the
        // first.
        if (TreasureDataMgr::GetNormalState(row.id) != kClaimed)
            addOne(row.normalRewardBoxConfigId, row.normalRewardId, row.normalRewardUnit,
                   row.normalRewardCount);
        // The paid track needs the purchase, and the row with id 1 is left out of it.
        if (t->isBuy && row.id != 1 && TreasureDataMgr::GetGoldState(row.id) != kClaimed)
            addOne(row.goldRewardBoxConfigId, row.goldRewardId, row.goldRewardUnit, row.goldRewardCount);
    }
    // Has to follow the loop, which reads the claim states cleared here.
    t->ClearAllClaimState();
    s_Rewards.clear();
    for (const auto& [k, v] : dict) {
        Global::rewardDict[k] += v;
        s_Rewards.insert(s_Rewards.end(), {k.first, k.second, v});
    }
    TypeEventSystem::Send(EventType::RefreshAfterSenson{});
    t->nextStart = false;
    // A level above the row count means a finished pass. Its surplus becomes coins, 57 experience
    // giving 500, and the setter caps the bank at MaxCollectCoin.
    if (t->curLevel > static_cast<int>(rows.size()))
        t->SetCollectCoinCount(t->collectCoinCount + t->curExp / 10 * 100);
    // The purchase flag and rewards are copied for the callback, because isBuy is reset below and
    // s_Rewards can be refilled by another rollover.
    bool wasBought = t->isBuy;
    std::vector<int> rewards = s_Rewards;
    TreasureFinishWindow::Open([wasBought, rewards] {
        auto* pass = DataMgrBase<TreasureDataMgr>::Instance();
        // The season counts as running until this callback, so ShowTreasureStart can't report the
        // next one earlier.
        pass->isStart = false;
        QVCResGetFrom reason = wasBought ? QVCResGetFrom::boxBattlePassIap : QVCResGetFrom::boxBattlePassFree;
        std::vector<std::function<void()>> actions;
        // Ten rewards are 30 integers and give two pieces, of 24 and 6.
        for (size_t at = 0; at < rewards.size(); at += kPieceInts) {
            std::vector<int> piece(
                rewards.begin() + static_cast<std::ptrdiff_t>(at),
                rewards.begin() + static_cast<std::ptrdiff_t>(std::min(rewards.size(), at + kPieceInts)));
            actions.push_back([piece, reason] {
                // The resources are added by the callback passed to the popup, not when the popup
                // is queued.
                RewardPannel::Open(piece, RewardPannelData::E_RewardType::BrindoPass, reason,
                                   [piece, reason] { Tool::AddRes(piece, reason); });
            });
        }
        if (wasBought && pass->collectCoinCount > 0) actions.push_back([] { BonusBankPanel::Open(); });
        // Handed over from back to front: the bank panel first, if there is one, and the first
        // reward piece last.
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            MainExplorePanel::InsertPassLevelAction(*it, true);
    });
    // The reset must come after the payout and the bank conversion, which read the level and the
    // purchase flag. The bank count is left alone because the callback still checks it.
    t->curLevel = 2;
    t->lastUnlockLevel = 1;
    t->SetIsBuy(false);
    auto* player = DataMgrBase<PlayerDataMgr>::Instance();
    int64_t local = QuvaneSDK::GetLocalTime();
    // Temporary ad removal survives only with 1 to 1801 left: 600 left is kept, 5000 left is
    // cancelled and its time zeroed, and an elapsed or unset time just switches it off.
    if (local < 1 || player->removeAdsTime < 1) {
        QuvaneSDK::UserSetTempRemoveAds(false);
    } else if (player->removeAdsTime - local > 1801) {
        player->removeAdsTime = 0;
        QuvaneSDK::UserSetTempRemoveAds(false);
    } else if (local >= player->removeAdsTime) {
        QuvaneSDK::UserSetTempRemoveAds(false);
    }
    t->curExp = 0;
    QuvaneSDK::UserPassState(t->isBuy);
}
