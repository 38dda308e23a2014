#include "level/flow/StateOver.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/Cloud.h"
#include "app/DataManager.h"
#include "app/E_DataMgrType.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "level/flow/LevelPass.h"
#include "platform/sdk/PublisherSdk.h"
#include "progression/DailyTaskDataMgr.h"

void StateOver::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-结束");
    // TODO(GameRoot): the result touch area (clickToGameSuccessPanel) is hidden here.
    if (!owner->Result().value_or(false)) Settlement(owner);
    LevelManager& lm = LevelManager::Instance();
    TypeEventSystem::Send(EventType::GameResultComplete{owner->Result().value_or(false), lm.playingLevel,
                                                        lm.PlayingIsNewLevel()});
}

void StateOver::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-结束");
}

void StateOver::Settlement(GameData* owner) {
    ResultElement* re = owner->m_ResultElement.get();
    if (re->isSettled) {
        Log::E("关卡已结算，忽略重复结算");
        return;
    }
    re->isSettled = true;
    if (!owner->Result().has_value()) Log::E("结算时没有结果");
    const bool isWin = owner->Result().value_or(false);
    LevelManager& lm = LevelManager::Instance();
    const bool mainLevel = lm.playingLevelType == LevelType::Theme;

    if (isWin) {
        if (re->targetType == TargetType::Reward) {
            // TODO(MainExplorePanel): the main screen's coin display stops updating (isUpdateUI).
            AssetDataMgr::GetAssetData(AssetType::Coin)
                .Add(re->rewards,
                     re->isDoubleRewards ? QVCResGetFrom::bonusLevelVideo : QVCResGetFrom::bonusLevel);
            TypeEventSystem::Send(EventType::RewardLevelCompleted{re->rewards});
        }
        LevelManager::Instance().PassLevel();

        nlohmann::json extra;
        extra["lv_step"] = re->hasUnlimitedStep ? 10000 : re->recordRemainStep;
        if (mainLevel) {
            // TODO(DailyTaskDataMgr): "lv_times_winning_client" is the daily tasks' winningCount + 1.
            extra["lv_times_winning_client"] = 1;
            auto it = re->dailyTaskBallDict.find(BallStyle::Purple);
            extra["lv_score"] = it == re->dailyTaskBallDict.end() ? 0 : it->second;
        }
        plat::PublisherSdk::Track("level_completed", std::move(extra));
        if (re->specialCollectCount > 0)
            DataManager::SaveIntData(
                DataInt::ChristmasProgress,
                DataManager::GetIntData(DataInt::ChristmasProgress, 0) + re->specialCollectCount);
        if (mainLevel && LevelManager::CurrentPlusPassLevel() > 16) {
            LevelInfo* info = lm.PlayingLevelConfig();
            int k = 2 * (info ? info->difficulty : 0) + 1;
            PlayerDataMgr* pd = PlayerDataMgr::Instance();
            pd->LevelKeyProgress += k;
            pd->LevelKeyCount += k;
        }
    }

    if (mainLevel && LevelManager::CurrentPlusPassLevel() > 2) {
        // TODO(DailyTaskDataMgr): the daily tasks' settlement: isBreakGame, the level's task
        // targets (colours, Shots, Victory, FirstTry), the day's and the side task's progress with
        // the top-up of 5 to 9, winningCount / winningLose / Lose; only the league streak below
        // lives in existing data.
        if (!isWin) {
            // TODO(RankingDataInfoMgr): only while the league ranking is not expired.
            LevelDataMgr::Instance()->winningCount = 0;
        }
    }
    if (lm.playingLevelType == LevelType::Event) {
        // TODO(EventManager): EventSetPassLevel(playing theme, playing level + 1, isWin).
        Log::I("活动关卡结算：", lm.playingTheme, " ", lm.playingLevel + 1, " ", isWin);
    }
    GameController::GameOver();
    if (isWin) Cloud::Instance().UpLoad(E_DataMgrType::LevelDataMgr);
    if (mainLevel) {
        // TODO(MainExplorePanel): isGameExit is set when the main screen's isReturnMain is set.
        // TODO(MineMissoinDataMgr): the side events are told the outcome, in this order:
        // MineMissoinDataMgr::UpdateLevel, HundredBattlesDataMgr::InningOver,
        // BalloonDataMgr::UpdateGameOver, StarRankingDataMgr::GameFail, FrogActivityDataMgr::UpdateLevel.
        Log::I("支线活动结算：", isWin);
    }
}
