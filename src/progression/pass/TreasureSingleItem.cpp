/*
 * Fills one reward cell from a pass level row and pays the reward out. InitData copies the first
 * reward of the chosen side into the public fields, and InitStyle draws from those fields, so they
 * must be set before it runs. GetReward uses the same fields to choose between two panels: chest
 * types gather their contents from the box table, and other types go to the reward panel, whose
 * callback adds the asset.
 */
#include "progression/pass/TreasureSingleItem.h"

#include <algorithm>
#include <vector>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/TreasureBoxConfigConfig.h"
#include "app/configs/TreasureExpConfig.h"
#include "fx/SoundManager.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/RewardPannel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"
#include "ui/UIManager.h"

namespace {
// The level row with id min(index, N); null when the table is empty.
const TreasureExpConfigData* RowFor(int index) {
    const auto& rows = TreasureExpConfig::Instance().dataArray;
    if (rows.empty()) return nullptr;
    // The id is used as a position, so rows must be ordered by id starting at 1. With 30 rows,
    // index 45 gives the last row and index 0 the first.
    const int id = std::clamp(index, 1, static_cast<int>(rows.size()));
    return &rows[static_cast<size_t>(id - 1)];
}
// An empty config list reads as 0, so a row without a reward on one side does not index past the
// end.
int First(const std::vector<int>& v) {
    return v.empty() ? 0 : v.front();
}
void Show(plat::Transform* t, const char* path, bool on) {
    if (plat::Transform* c = t->Find(path)) c->gameObject()->SetActive(on);
}
}  // namespace

void TreasureSingleItem::InitData(int i, bool normal) {
    index = i;
    isNormalReward = normal;
    configId = 0;
    // When the table is empty the reward fields keep their former values, and the cell is still
    // drawn from them.
    if (const TreasureExpConfigData* row = RowFor(i)) {
        rewardType = static_cast<AssetType>(First(normal ? row->normalRewardId : row->goldRewardId));
        rewardUnit = First(normal ? row->normalRewardUnit : row->goldRewardUnit);
        rewardCount = First(normal ? row->normalRewardCount : row->goldRewardCount);
    }
    InitStyle();
}

void TreasureSingleItem::InitStyle() {
    plat::Transform* t = transform();
    // The premium cell of level 1 shows the unlock picture in place of its ordinary reward.
    const bool passCell = !isNormalReward && index == 1;
    Show(t, "unlockProp", passCell);
    Show(t, "propGo", !passCell);
    Show(t, "surroundedTrans", rewardUnit == 1);
    Show(t, "unsurroundTrans", rewardUnit != 1);
    // Unit 1 uses the Res_1 view and any other unit the Res_0 view; the two parents are shown in
    // turn, so a reused cell does not keep both.
    if (rewardUnit == 1) {
        if (plat::Transform* c = t->Find("surroundedTrans"))
            if (auto* r = c->gameObject()->GetComponent<Res_1>())
                r->InitData(static_cast<int>(rewardType), rewardCount);
    } else if (plat::Transform* c = t->Find("unsurroundTrans")) {
        if (auto* r = c->gameObject()->GetComponent<Res_0>())
            r->InitData(static_cast<int>(rewardType), rewardCount);
    }
}

void TreasureSingleItem::GetReward(std::function<void()> callback) {
    const QVCResGetFrom from =
        isNormalReward ? QVCResGetFrom::boxBattlePassFree : QVCResGetFrom::boxBattlePassIap;
    const int kind = static_cast<int>(rewardType);
    // Types 30 to 34 are chests, and subtracting 30 gives chest types 0 to 4. Nothing is added to
    // the assets on this path; the callback is handed to the chest panel.
    if (kind >= 30 && kind <= 34) {
        const TreasureExpConfigData* row = RowFor(index);
        const TreasureBoxConfigConfigData* box =
            row ? TreasureBoxConfigConfig::GetData(
                      First(isNormalReward ? row->normalRewardBoxConfigId : row->goldRewardBoxConfigId))
                : nullptr;
        auto data = std::make_shared<BoxRewardsPanelData>();
        data->chestType = kind - 30;
        if (box) {
            // The three lists are read in parallel, so the shortest one sets the limit: 3 ids, 3
            // units and 2 counts give two rewards.
            const size_t n =
                std::min({box->RewardId.size(), box->RewardUnit.size(), box->RewardCount.size()});
            for (size_t i = 0; i < n; ++i)
                data->rewards.insert(data->rewards.end(),
                                     {box->RewardId[i], box->RewardUnit[i], box->RewardCount[i]});
            data->extraReward_1 = box->extraReward_1;
            data->extraReward_2 = box->extraReward_2;
        }
        data->qVCResGetFrom = from;
        data->getCallback = std::move(callback);
        SoundManager::PlayAudioEffect("DigTreasure");
        UIManager::Instance().OpenUI<BoxRewardsPanel>(data);
        return;
    }
    // The values are copied so that the panel's callback does not need this cell, which may be
    // refilled or destroyed before it runs.
    const AssetType type = rewardType;
    const int unit = rewardUnit, count = rewardCount;
    RewardPannel::Open({kind, unit, count}, RewardPannelData::E_RewardType::Rewards, from,
                       [type, unit, count, from, callback] {
                           if (type != AssetType::TowerChip) {
                               AssetData& asset = AssetDataMgr::GetAssetData(type);
                               // Unit 0 adds the count as an amount; any other unit adds it as
                               // unlimited time. TowerChip is skipped here, yet the caller's
                               // callback still runs.
                               if (unit != 0)
                                   asset.AddUnlimitedTime(count, from);
                               else
                                   asset.Add(count, from);
                           }
                           if (callback) callback();
                       });
}

// Fractions are cut off and hours are not split into days: 90000 gives 25 hours with no minutes or
// seconds. Anything under one second gives an empty string.
std::string TreasureSingleItem::DurationStr(float seconds) {
    const int total = static_cast<int>(seconds);
    const int h = static_cast<int>(seconds / 3600);
    std::string s;
    if (h >= 1) s += std::to_string(h) + "小时";
    if (const int m = total % 3600 / 60; m >= 1) s += std::to_string(m) + "分钟";
    if (const int sec = total % 60; sec >= 1) s += " " + std::to_string(sec) + "秒";
    return s;
}
