/*
 * Turns one won level into progress, rewards and ranking counts, then saves. PassLevel splits by
 * level type: an event level raises just its own progress, while a main level runs through league,
 * coins, streak, difficulty, chest, battle pass and rankings in a fixed order. That order matters
 * because some steps need the pass level from before this win and others run after it has been
 * raised. The small helpers leave early when their feature is not running, and the static
 * functions that map numbers to rewards touch no state. Both branches end in the same saves.
 */
#include "level/flow/LevelPass.h"

#include <algorithm>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DataManager.h"
#include "app/DifficultyControl.h"
#include "app/Global.h"
#include "app/LevelData.h"
#include "app/LevelDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/ThemeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsCount.h"
#include "events/EventManager.h"
#include "guild/NVGuildAgent.h"
#include "home/MainExplorePanel.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "services/LumatraSdkTool.h"
#include "shop/SavingPotManager.h"

namespace {
void LeagueWin() {
    LevelDataMgr* ld = LevelDataMgr::Instance();
    ld->RoundLevel += 1;
    ld->winningCount = UtilsCount::AddCapped(ld->winningCount, 1);
    // The streak was raised on the line above, so the cups belong to the streak including this
    // win. A third win in a row adds 3 cups, a fourth adds 5.
    ld->cupCount = UtilsCount::AddCapped(ld->cupCount, LevelPass::LeagueCups(ld->winningCount));
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    league->animationFeather += 1;
    ld->currentRandomLevel.theme = -1;
    Global::isRefreshLevelBtn = true;
    LumatraSdkTool::LeagueGroupSaveData();
    league->SortLeagueRanking();
}

void AddBattlePassExp(bool leagueRuns) {
    // A failure here must not stop the rest of the bookkeeping.
    try {
        if (!TreasureSeason::IsShowTreasure()) return;
        const GlobalConfigData* unlock = GlobalConfig::GetData(Global_Key::UnlockTreasureLevel);
        // A missing config row counts as unlock level 0. The pass level must be above the unlock
        // level, not equal to it; a running league lifts that condition.
        if (!((unlock ? unlock->value_int : 0) < LevelManager::CurrentPlusPassLevel() || leagueRuns)) return;
        const LevelInfo* playing = LevelManager::Instance().PlayingLevelConfig();
        const int exp = LevelPass::BattlePassExp(playing ? playing->difficulty : 0, leagueRuns);
        if (exp > 0) TreasureDataMgr::Instance()->AddExp(exp);
    } catch (const std::exception& e) {
        Log::E("战令经验添加失败：", e.what());
    }
}

void StarRankingWin() {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    if (!star || star->isExpire() != 0) return;
    // The amount is read before the multiple index moves on, so it is the amount that applied up
    // to this win. addCount keeps it beside the new total.
    const int add = star->getAddNum();
    star->SetCount(star->count() + add);
    star->addCount = add;
    star->SetMultipleIndex(star->multipleIndex() + 1);
    star->win = true;
    star->isSettlemented = true;
}

void WeeklyRankingWin() {
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (!weekly) return;
    if (weekly->isExpire() == 0) {
        weekly->SetCount(weekly->count() + 1);
        LumatraSdkTool::WeeklySaveData();
        weekly->ReflushService(true);
        return;
    }
    // Not in a room yet (the service was down, or the week's join has not answered), or the
    // finished week waits to be closed: the win counts for the week now running, and the week's
    // join carries it in.
    if (weekly->isExpire() == 2 || (weekly->endTime > 0 && weekly->IsFinished())) {
        const int64_t now = QuvaneSDK::UTGetUtcTime();
        // Without a valid time the week cannot be told, so the win is not counted.
        if (now < 1) return;
        // A stored week that has ended starts over. With tempCount 3 from a past week the count
        // goes to 0 and then to 1; a second win in the same week makes it 2.
        if (weekly->tempEndTime < now) {
            weekly->tempEndTime = WeeklyRankingDataMgr::WeekEnd(now);
            weekly->tempCount = 0;
        }
        weekly->tempCount += 1;
    }
}
}  // namespace

// Streaks of 1, 2, 3, 4 and 5 give 1, 2, 3, 5 and 10 cups, 21 in total, and each further win gives
// 10.
int LevelPass::LeagueCups(int winningCount) {
    if (winningCount == 4) return 5;
    if (winningCount >= 5) return 10;
    return winningCount;
}

// Harder levels pay 3 or 5 instead of 1, but a running league levels these to 1. An unknown
// difficulty gives 0, and the caller then adds nothing.
int LevelPass::BattlePassExp(int difficulty, bool leagueRuns) {
    switch (difficulty) {
        case 0:
            return 1;
        case 1:
            return leagueRuns ? 1 : 3;
        case 2:
            return leagueRuns ? 1 : 5;
        default:
            return 0;
    }
}

int LevelPass::DifficultySuccesses(int g, int usedStep, int rewards) {
    // This test must come before the one for 20 and above. At g 22 a win in 9 steps gives 3, while
    // 10 steps fall through to the next line and give 1. Levels 12 to 19 give 0.
    if (g == 22 && usedStep <= 9) return 3;
    if (g >= 20) return 1;
    if (g == 11) return usedStep <= 5 ? 1 : 0;
    if (g == 10) return rewards >= 210 ? 2 : 0;
    if (g == 4) return usedStep <= 6 ? 1 : 0;
    return 0;
}

void LevelPass::PassLevel() {
    LevelManager& lm = LevelManager::Instance();
    PassLevel(lm.playingLevelType, lm.playingTheme, lm.playingLevel);
}

void LevelPass::PassLevel(LevelType levelType, int themeIndex, int levelIndex) {
    LevelManager& lm = LevelManager::Instance();
    // Level indexes start at 0 and pass levels at 1, so winning index 4 means pass level 5.
    const int n = levelIndex + 1;
    LevelInfo* info = lm.GetLevelInfo(levelType, themeIndex, levelIndex);
    if (levelType != LevelType::Theme) {
        LevelThemeData& ev = LevelDataMgr::Instance()->data.EventData(themeIndex);
        // Taking the maximum keeps a replay of an earlier level from lowering the progress, and
        // the event is told the kept value rather than n.
        ev.passLevel = std::max(ev.passLevel, n);
        if (EventManager* events = EventManager::Instance())
            events->SaveCompleteEvent(themeIndex, ev.passLevel);
    } else {
        const bool leagueRuns = RankingDataInfoMgr::LeagueRuns();
        if (leagueRuns) LeagueWin();
        LevelThemeData& theme = LevelManager::GetLevelThemeData(themeIndex);
        theme.GetItemData(levelIndex);
        SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance();
        if (sea && sea->isExpire() == 0) {
            sea->SetLevelCount(sea->levelCount() + 1);
            LumatraSdkTool::SeaMissionSaveData();
        }
        SavingPotManager& pot = SavingPotManager::Instance();
        if (pot.isOpenSavingPot) pot.SavingPotCoin(1);
        // Read before theme.passLevel is raised below. The coin counter and the difficulty rule
        // both use this earlier value.
        const int before = LevelManager::CurrentPlusPassLevel();
        // A level without info is paid as difficulty 0, which is 10 coins; difficulty 2 pays 50.
        const int coins = LevelCoins(info ? info->difficulty : 0);
        const bool rewardLevel = info && !info->levelTargetInfos.empty() &&
                                 info->levelTargetInfos.front().type == static_cast<int>(TargetType::Reward);
        // A level that is not a reward level starts the counter afresh, so both branches below
        // leave exactly this win's coins. On a reward level from pass level 5 on, the coins add
        // up: 40 already counted and 10 won make 50.
        if (!rewardLevel) MainExplorePanel::coinLevelAddCoinCount = 0;
        if (before < 5)
            MainExplorePanel::coinLevelAddCoinCount = coins;
        else
            MainExplorePanel::coinLevelAddCoinCount += coins;
        AssetDataMgr::GetAssetData(AssetType::Coin).Add(coins, QVCResGetFrom::level);
        LevelDataMgr* ld = LevelDataMgr::Instance();
        ld->SetStreakCount(UtilsCount::AddCapped(ld->streakCount(), 1));
        GameData* me = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
        // Without the player's game data both figures are 0. The step limits then count as met and
        // the reward limit of 210 does not.
        int usedStep = me ? me->m_ResultElement->usedStep : 0;
        int rewards = me ? me->m_ResultElement->rewards : 0;
        for (int i = DifficultySuccesses(before, usedStep, rewards); i > 0; --i)
            DifficultyControl::Instance()->Success();
        theme.passLevel = std::max(theme.passLevel, n);
        if (const ThemeConfigData* row = ThemeConfig::GetData(themeIndex)) {
            // The chest is checked against the highest level passed in the theme, not against the
            // level just won.
            if (std::find(row->boxLevel.begin(), row->boxLevel.end(), theme.passLevel) != row->boxLevel.end())
                theme.isReward = 1;
        }
        DataManager::AddLevelChestExp(1);
        Global::isRefreshLevelBtn = true;
        Global::isPopmainBtn = true;
        AddBattlePassExp(leagueRuns);
        StarRankingWin();
        WeeklyRankingWin();
        LumatraSdkTool::SaveNewestUserData();
        // Sent after progress, coins and rankings have changed, so a listener reads the values
        // that include this win.
        TypeEventSystem::Send(EventType::ThemeLevelPass{});
        // The guild only shows the level; its answer is not needed.
        NVGuildAgent::updateCurrentUserLevel(LevelManager::CurrentPlusPassLevel(),
                                             [](bool, int32_t, const std::string&) {});
    }
    LevelDataMgr::Instance()->Save();
    AssetDataMgr::Instance()->Save();
    // Every won level is written at once (not only every fifth one).
    plat::PublisherSdk::SaveUser();
    plat::KeyValueStore::Save();
    // The upload comes last, after the level and asset data have been saved.
    plat::PublisherSdk::CloudUpload();
}
