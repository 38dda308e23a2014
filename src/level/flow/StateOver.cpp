/*
 * Closes a finished level and books its outcome. Entering the state settles a level that wasn't
 * won, then announces the result; a win is not settled here. Settlement does the booking once per
 * ResultElement, guarded by isSettled: it pays rewards, counts daily tasks, informs events and
 * rankings, ends the game and saves. A replay only ends the game.
 */
#include "level/flow/StateOver.h"

#include <algorithm>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/Cloud.h"
#include "app/DataManager.h"
#include "app/E_DataMgrType.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/PlayerDataSaver.h"
#include "app/QVCResGetFrom.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsCount.h"
#include "events/BalloonDataMgr.h"
#include "events/EventManager.h"
#include "events/HundredBattlesDataMgr.h"
#include "home/MainExplorePanel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "level/flow/LevelPass.h"
#include "platform/sdk/PublisherSdk.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingLevelScore.h"
#include "rankings/StarRankingDataMgr.h"

namespace {
// The daily tasks' count of a settled main level: the level's targets per task kind, the day's
// and the side task's progress, and the win streak.
void SettleDailyTasks(DailyTaskDataMgr& tasks, const ResultElement& re, bool isWin) {
    tasks.isBreakGame = false;
    if (isWin) {
        // Fills the per-kind counts that GetTargetNum reads below, so it has to come first.
        StateOver::SetDailyTaskTargets(tasks, re);
        // Only this level's count is added to the progress: the pending counts a view has not
        // animated yet (tempCount, leftTempCount) were counted by their own levels already.
        if (const DailyTaskConfigData* task = tasks.GetDayDailyTask()) {
            const int n = tasks.GetTargetNum(static_cast<DailyTaskType>(task->targetType));
            tasks.tempCount += n;
            tasks.progress += n;
            // Applies on day 0 to a task the player's level has reached but this win left short.
            // With a target of 30, progress at 20 and a draw of 7, t is 17 and progress ends at
            // 37.
            if (tasks.day == 0 && task->level > 0 && LevelManager::CurrentPlusPassLevel() >= task->level &&
                tasks.progress < task->targetCount) {
                // A starter task the player has outgrown is topped up past its target.
                const int t = task->targetCount + EngineRandom::Range(5, 10) - tasks.progress;
                if (t > 0) {
                    tasks.tempCount += t;
                    tasks.progress += t;
                }
            }
        }
        if (const DailyTaskConfigData* side = tasks.GetLeftOneDailyTask()) {
            const int n = tasks.GetTargetNum(static_cast<DailyTaskType>(side->targetType));
            tasks.leftTempCount += n;
            // Unlike the day's task, progress stops at the task's maximum: 18 of 20 plus 5 gives
            // 20, while leftTempCount still takes the full 5.
            tasks.leftProgress = std::min(tasks.leftProgress + n, tasks.GetLeftTaskMaxCount());
        }
        // Up to level 52 a win leaves the streak as it is.
        if (LevelManager::CurrentPlusPassLevel() > 52)
            tasks.winningCount = UtilsCount::AddCapped(tasks.winningCount, 1);
    } else {
        // Keeps the lost streak's length; it must be read before the next line zeroes it.
        tasks.winningLose = tasks.winningCount;
        tasks.winningCount = 0;
        tasks.Lose += 1;
        if (RankingDataInfoMgr::LeagueRuns()) LevelDataMgr::Instance()->winningCount = 0;
    }
    tasks.ClearTargetCount();
}
}  // namespace

// Call it once per win: it also resets Lose, so a second call after earlier losses would count the
// same win as a first try.
void StateOver::SetDailyTaskTargets(DailyTaskDataMgr& tasks, const ResultElement& re) {
    for (const auto& [style, count] : re.dailyTaskBallDict) {
        const int colour = static_cast<int>(style);
        // Styles 0 to 6 share their number with a task type; any other style is skipped.
        if (colour >= 0 && colour <= 6) tasks.SetDailyTaskTarget(static_cast<DailyTaskType>(colour), count);
    }
    if (re.recordRemainStep > 0) tasks.SetDailyTaskTarget(DailyTaskType::Shots, re.recordRemainStep);
    tasks.SetDailyTaskTarget(DailyTaskType::Victory, 1);
    // Lose holds the losses since the last counted win. A win after two losses earns no FirstTry
    // but clears the count, so the next win can earn it again.
    if (tasks.Lose < 1)
        tasks.SetDailyTaskTarget(DailyTaskType::FirstTry, 1);
    else
        tasks.Lose = 0;
}

void StateOver::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-结束");
    if (GameRoot* root = GameRoot::Instance()) root->ShowSuccessTapCatcher(false);
    // A missing result counts as a loss here and in Settlement.
    if (!owner->Result().value_or(false)) Settlement(owner);
    LevelManager& lm = LevelManager::Instance();
    ResultElement* re = owner->m_ResultElement.get();
    // Once settled, the recorded flag is used, because it was taken before PassLevel could change
    // the answer.
    const bool isNewLevel = re && re->isSettled ? re->isNewLevel : lm.PlayingIsNewLevel();
    TypeEventSystem::Send(
        EventType::GameResultComplete{owner->Result().value_or(false), lm.playingLevel, isNewLevel});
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
    // Set before the replay check, so a replay counts as settled too and a second call stops
    // above.
    re->isSettled = true;
    re->isNewLevel = LevelManager::Instance().PlayingIsNewLevel();
    // A replay shows a recorded run again; settling it would pay its rewards a second time.
    if (GameController::g_GameMode == GameMode::Replay) {
        Log::I("回放关卡不结算");
        GameController::GameOver();
        return;
    }
    if (!owner->Result().has_value()) Log::E("结算时没有结果");
    const bool isWin = owner->Result().value_or(false);
    LevelManager& lm = LevelManager::Instance();
    const bool mainLevel = lm.playingLevelType == LevelType::Theme;

    if (isWin) {
        // isDoubleRewards changes only the source recorded with the coins; the amount added is
        // re->rewards either way.
        if (re->targetType == TargetType::Reward) {
            if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = false;
            AssetDataMgr::GetAssetData(AssetType::Coin)
                .Add(re->rewards,
                     re->isDoubleRewards ? QVCResGetFrom::bonusLevelVideo : QVCResGetFrom::bonusLevel);
            TypeEventSystem::Send(EventType::RewardLevelCompleted{re->rewards});
        }
        // Must stay after isNewLevel is recorded. The level checks further down read the progress
        // as this call leaves it.
        LevelManager::Instance().PassLevel();

        nlohmann::json extra;
        // With unlimited steps the remaining count isn't used, and a fixed 10000 is reported.
        extra["lv_step"] = re->hasUnlimitedStep ? 10000 : re->recordRemainStep;
        if (mainLevel) {
            DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance();
            // The stored streak is raised only later, in SettleDailyTasks, so this win is added
            // here for the report.
            extra["lv_times_winning_client"] = UtilsCount::AddCapped(tasks ? tasks->winningCount : 0, 1);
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
            // Difficulty 0, 1 and 2 give 1, 3 and 5; a level without a config counts as difficulty
            // 0.
            int k = 2 * (info ? info->difficulty : 0) + 1;
            PlayerDataMgr* pd = PlayerDataMgr::Instance();
            pd->LevelKeyProgress += k;
            pd->LevelKeyCount += k;
        }
    }

    // Runs for losses as well, since they break the streak and raise Lose.
    if (mainLevel && LevelManager::CurrentPlusPassLevel() > 2) {
        if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) SettleDailyTasks(*tasks, *re, isWin);
    }
    if (lm.playingLevelType == LevelType::Event) {
        if (EventManager* events = EventManager::Instance())
            events->EventSetPassLevel(lm.playingTheme, lm.playingLevel + 1, isWin);
    }
    RankingLevelScore::Settle();
    GameController::GameOver();
    // Only a win uploads the level data; the local save at the end covers both outcomes.
    if (isWin) Cloud::Instance().UpLoad(E_DataMgrType::LevelDataMgr);
    if (mainLevel) {
        if (MainExplorePanel::isReturnMain) MainExplorePanel::isGameExit = true;
        if (MineMissoinDataMgr* m = MineMissoinDataMgr::Instance()) m->UpdateLevel(isWin);
        if (HundredBattlesDataMgr* m = HundredBattlesDataMgr::Instance()) m->InningOver(isWin);
        if (BalloonDataMgr* m = BalloonDataMgr::Instance()) m->UpdateGameOver(isWin);
        // This call takes the failure flag, so the outcome is inverted, unlike its neighbours.
        if (StarRankingDataMgr* m = StarRankingDataMgr::Instance()) m->GameFail(!isWin);
        if (FrogActivityDataMgr* m = FrogActivityDataMgr::Instance()) m->UpdateLevel(isWin);
    }
    // A settled level, won or lost, is on disk before anything else can happen.
    PlayerDataSaver::SaveAll();
}
