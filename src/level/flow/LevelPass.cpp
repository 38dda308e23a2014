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
#include "app/configs/ThemeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"

int LevelPass::DifficultySuccesses(int g, int usedStep, int rewards) {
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
    const int n = levelIndex + 1;
    LevelInfo* info = lm.GetLevelInfo(levelType, themeIndex, levelIndex);
    if (levelType != LevelType::Theme) {
        // TODO(EventManager): the event record of themeIndex raises its passLevel to n and
        // SaveCompleteEvent is called; events are not built yet.
        Log::I("活动关卡通关：", themeIndex, " ", n);
    } else {
        // TODO(RankingDataInfoMgr): while the league runs: RoundLevel, winningCount and cups,
        // the feather animation, the random level, the league group save and re-sort.
        LevelThemeData& theme = LevelManager::GetLevelThemeData(themeIndex);
        theme.GetItemData(levelIndex);
        // TODO(SeaMissionRankingDataMgr): the sea mission's levelCount while it runs.
        // TODO(SavingPotManager): a coin into the saving pot while it is open.
        const int before = LevelManager::CurrentPlusPassLevel();
        const int coins = LevelCoins(info ? info->difficulty : 0);
        // TODO(MainExplorePanel): coinLevelAddCoinCount (the main page's coin animation).
        AssetDataMgr::GetAssetData(AssetType::Coin).Add(coins, QVCResGetFrom::level);
        LevelDataMgr* ld = LevelDataMgr::Instance();
        ld->SetStreakCount(ld->streakCount() + 1);
        GameData* me = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
        int usedStep = me ? me->m_ResultElement->usedStep : 0;
        int rewards = me ? me->m_ResultElement->rewards : 0;
        for (int i = DifficultySuccesses(before, usedStep, rewards); i > 0; --i)
            DifficultyControl::Instance()->Success();
        theme.passLevel = std::max(theme.passLevel, n);
        if (const ThemeConfigData* row = ThemeConfig::GetData(themeIndex)) {
            if (std::find(row->boxLevel.begin(), row->boxLevel.end(), theme.passLevel) != row->boxLevel.end())
                theme.isReward = 1;
        }
        DataManager::AddLevelChestExp(1);
        Global::isRefreshLevelBtn = true;
        Global::isPopmainBtn = true;
        // TODO(TreasureDataMgr): battle-pass experience by difficulty while the pass is shown.
        // TODO(StarRankingDataMgr): the star ranking's count, multiple and settlement flags.
        // TODO(WeeklyRankingDataMgr): the weekly ranking's count while it runs, or its temp count.
        // TODO(LumatraSdkTool): SaveNewestUserData.
        TypeEventSystem::Send(EventType::ThemeLevelPass{});
        // TODO(NVGuildAgent): updateCurrentUserLevel with the pass level after the win.
    }
    LevelDataMgr::Instance()->Save();
    AssetDataMgr::Instance()->Save();
    if (levelIndex % 5 == 0) {
        plat::PublisherSdk::SaveUser();
        plat::KeyValueStore::Save();
    }
    plat::PublisherSdk::CloudUpload();
}
