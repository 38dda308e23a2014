#include "level/GameController.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DifficultyControl.h"
#include "app/LevelDataMgr.h"
#include "app/QVCResUseTo.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "events/BalloonDataMgr.h"
#include "events/EventManager.h"
#include "home/GuideManager.h"
#include "home/MainExplorePanel.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/TowerElement.h"
#include "level/input/TouchView.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/TowerSkinDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingLevelScore.h"
#include "rankings/StarRankingDataMgr.h"
#include "shooter/MinerBase.h"
#include "shooter/Tower.h"
#include "shooter/TowerMirror.h"

namespace {
constexpr float kLoadingFrameSeconds = 1.0f / 60.0f;
}  // namespace

void GameController::Init() {
    g_LogicFrameLen = 0.02f;
    Log::I("逻辑帧间隔 = ", g_LogicFrameLen);
    Log::I("引擎帧间隔 = ", plat::Time::deltaTime());
    TimerManager::Instance().SetLogicFrameSource([] { return g_CurLogicFrame; });
}

void GameController::Update() {
    Update(plat::Time::deltaTime());
}

void GameController::Update(float deltaTime) {
    s_LastCatchUp = 0;
    if (g_GameState == GameState::Playing) {
        if (g_LogicFrameLen <= 0) Init();
        // A level's loading frames are long and uneven in a window (its pictures load in them):
        // each counts as a sixtieth of a second on the level's clock, so the opening starts on
        // the same logic frame however long they took, as in a headless run.
        if (LevelManager::HasInstance() && LevelManager::Instance().IsLoadingRoutineRunning())
            deltaTime = kLoadingFrameSeconds;
        g_RealTime += deltaTime;
        // Frame times arrive as floats: a tenth of a second is 0.1000000015 s, which must not
        // count as the start of a sixth 0.02 s frame. Differences below a microsecond are noise.
        constexpr double kTimeEpsilon = 1e-6;
        // A logic frame that halts the level (a boss's last hit, a tutorial) ends the catch-up:
        // the frames after it run once the level goes on, at any drawing rate alike.
        while (g_LogicTime + kTimeEpsilon < g_RealTime && g_GameState == GameState::Playing) {
            if (s_LastCatchUp >= MaxCatchUpFrames) {
                // Drop the backlog of a long stall; drawing shows the latest logic state.
                g_RealTime = g_LogicTime;
                break;
            }
            GameData::BeforeLogicFrame();
            // Replay: the recorded action stamped with this frame is performed before the phases.
            if (g_GameMode == GameMode::Replay) ActionManager::Instance().Update();
            EarlyLogicUpdate();
            LogicUpdate();
            LateLogicUpdate();
            TimerManager::Instance().LogicUpdate();
            g_LogicTime += g_LogicFrameLen;
            g_CurLogicFrame += 1;
            ++s_LastCatchUp;
        }
        float fraction = static_cast<float>((g_RealTime + g_LogicFrameLen - g_LogicTime) / g_LogicFrameLen);
        if (fraction <= 0) fraction = 1;  // float edge of the strict comparison above
        if (fraction > 1) fraction = 1;
        s_LastInterpolation = fraction;
        UpdateRenderPosition(fraction);
    }
    RenderUpdate();
}

void GameController::EarlyLogicUpdate() {
    GameData::EarlyLogicUpdate();
}
void GameController::LogicUpdate() {
    GameData::UpdateLogic();
}
void GameController::LateLogicUpdate() {
    GameData::LateUpdateLogic();
}
void GameController::UpdateRenderPosition(float interpolation) {
    GameData::UpdateRenderPosition(interpolation);
}
void GameController::RenderUpdate() {
    GameData::RenderUpdate();
}

void GameController::SetGameState(GameState state) {
    g_GameState = state;
    if (TouchView* touch = TouchView::Instance()) {
        if (state == GameState::Playing)
            touch->Enable();
        else
            touch->DisEnable();
    }
}

void GameController::GamePause() {
    if (g_GameState == GameState::Over) return;
    SetGameState(GameState::Pausing);
    TypeEventSystem::Send(EventType::GamePause{});
}

void GameController::GameContinue() {
    if (g_GameState == GameState::Over) return;
    SetGameState(GameState::Playing);
    TypeEventSystem::Send(EventType::GameContinue{});
}

void GameController::GamePauseOrContinue() {
    if (g_GameState == GameState::Playing)
        GamePause();
    else if (g_GameState == GameState::Pausing)
        GameContinue();
}

void GameController::GameOver() {
    SetGameState(GameState::Over);
}

std::string GameController::StartTopic(LevelType type, int chapter) {
    switch (type) {
        case LevelType::Theme: {
            const RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
            return league && league->isExpire != 0 ? "main" : "lvTopic_endless";
        }
        case LevelType::Event: {
            static const char* const kTopics[] = {"lvTopic_jungle", "lvTopic_desert", "lvTopic_birds",
                                                  "lvTopic_BOSS",   "lvTopic_temple", nullptr,
                                                  "lvTopic_snow",   "lvTopic_pyramid"};
            const char* t = chapter >= 0 && chapter < 8 ? kTopics[chapter] : nullptr;
            return t ? t : "main";
        }
        case LevelType::MinerChallenge:
            return "lvTopic_miner";
        case LevelType::Clown:
            return "lvTopic_clown";
        case LevelType::Mole:
            return "lvTopic_mole";
        case LevelType::Christmas:
            return "lvTopic_christmas";
    }
    return "main";
}

std::string GameController::StartMode() {
    const LevelManager& lm = LevelManager::Instance();
    const int difficulty = static_cast<int>(lm.difficulty);
    // A level replayed out of another chapter at a chosen difficulty counts as mode 2.
    if (LevelManager::CurrentTheme() != lm.playingTheme &&
        lm.playingLevel != LevelManager::CurrentPassLevel() && difficulty != 0)
        return "2";
    return std::to_string(difficulty);
}

void GameController::GameStart() {
    LevelManager& lm = LevelManager::Instance();
    const bool main = lm.playingLevelType == LevelType::Theme;
    QuvaneSDK::AdNgsShow(main ? "n_lvStart" : "n_lvStartCopy");
    if (GameRoot* root = GameRoot::Instance()) root->ShowGame();
    QuvaneSDK::Params extra;
    if (const TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance())
        if (const TowerSkinConfigData* row = TowerSkinConfig::GetData(skins->useSkin))
            extra.emplace_back("lv_skin", row->name);
    QuvaneSDK::onLevelStart(lm.PlayingPlusLevel(), StartTopic(lm.playingLevelType, lm.playingTheme),
                            StartMode(), extra);
    Log::I("关卡开始 ", LevelManager::Instance().PlayingPlusLevel());
    RankingLevelScore::OnLevelStart();
    SetGameState(GameState::Playing);
    TypeEventSystem::Send(EventType::GameStart{});
}

namespace {
// One life for a failed or abandoned level.
void CostLife() {
    // A replay shows a recorded run again: leaving it costs the replaying player nothing.
    if (GameController::g_GameMode == GameMode::Replay) return;
    Log::I("扣除体力");
    AssetDataMgr::GetAssetData(AssetType::Life).Cost(1, QVCResUseTo::levels);
}

// A main level left before its end: the life, the streaks of a loss and the event trackers.
void DeductThemeLife() {
    CostLife();
    if (MainExplorePanel::isReturnMain) MainExplorePanel::isGameExit = true;
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) {
        tasks->isBreakGame = false;
        tasks->winningLose = tasks->winningCount;
        tasks->winningCount = 0;
        tasks->Lose += 1;
    }
    if (RankingDataInfoMgr::LeagueRuns()) LevelDataMgr::Instance()->winningCount = 0;
    if (DifficultyControl* dc = DifficultyControl::Instance()) dc->Fail(true);
    if (MineMissoinDataMgr* m = MineMissoinDataMgr::Instance()) m->UpdateLevel(false);
    if (BalloonDataMgr* m = BalloonDataMgr::Instance()) m->UpdateGameOver(false);
    if (StarRankingDataMgr* m = StarRankingDataMgr::Instance()) m->GameFail(true);
    if (FrogActivityDataMgr* m = FrogActivityDataMgr::Instance()) m->UpdateLevel(false);
}

// Event groups whose levels record their own loss instead of costing a life.
bool OwnLossRule(const std::string& group) {
    return group == "streakBird" || group == "Boss" || group == "temple" || group == "snow" ||
           group == "pyramid";
}
}  // namespace

void GameController::DeductLife() {
    // A won level costs nothing, nor does a loss the result state has already paid for; a loss
    // still waiting on its banner or continue offer (left through pause and quit) costs its life.
    if (GameData::HasMyGameData()) {
        const GameData* data = GameData::MyGameData();
        if (data->Result().value_or(false) || (data->Result().has_value() && data->IsOver())) return;
    }
    LevelManager& lm = LevelManager::Instance();
    switch (lm.playingLevelType) {
        case LevelType::Theme:
            DeductThemeLife();
            break;
        case LevelType::Event: {
            EventManager* events = EventManager::Instance();
            EventData* event = events ? events->GetEvent(lm.playingTheme) : nullptr;
            if (event && OwnLossRule(event->group))
                events->EventSetPassLevel(lm.playingTheme, lm.playingLevel + 1, false);
            else
                CostLife();
            break;
        }
        default:  // miner, clown, mole and Christmas levels cost nothing
            break;
    }
}

void GameController::GameExit(bool isDeductLife) {
    if (isDeductLife) DeductLife();
    RankingLevelScore::Settle();
    SetGameState(GameState::Over);
    for (int i = 0; i < GameData::SlotCount(); ++i) GameData::PlayerData(i)->ReleaseScene();
    TypeEventSystem::Send(EventType::GameQuit{});
    if (GameRoot* root = GameRoot::Instance()) root->HideGame();
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::All});
}

void GameController::GameAfresh() {
    QuvaneSDK::AdNgsShow(LevelManager::Instance().playingLevelType == LevelType::Theme ? "n_lvReplay"
                                                                                       : "n_lvReplayCopy");
    for (int i = 0; i < GameData::SlotCount(); ++i) GameData::PlayerData(i)->ReleaseScene();
}

void GameController::GameReplay() {
    // The shot record kept under the store key is played back.
    ActionManager::Instance().ReadActions();
    g_GameMode = GameMode::Replay;
    g_GameState = GameState::Playing;
    RankingLevelScore::OnLevelStart();
    TypeEventSystem::Send(EventType::GameStart{});
}

void GameController::TowerRotate(const plat::Vector2& rotation) {
    if (!GameData::HasMyGameData()) return;
    GameData* data = GameData::MyGameData();
    // A claw that is out throwing or pulling blocks aiming.
    if (Tower* tower = data->MyTower())
        if (!tower->Miner() || tower->Miner()->State() == MinerState::Idle) tower->Rotate(rotation);
    // The mirror shooter turns with the finger whatever the claw does.
    if (data->m_TowerElement)
        if (TowerMirror* mirror = data->m_TowerElement->GetTowerMirror()) mirror->Rotate(rotation);
}

void GameController::TowerShoot() {
    if (!GameData::HasMyGameData()) return;
    if (Tower* tower = GameData::MyGameData()->MyTower()) tower->Shoot();
}

bool GameController::IsCanShoot() {
    if (!GameData::HasMyGameData() || !GameData::MyGameData()->MyTower()) return false;
    Tower* tower = GameData::MyGameData()->MyTower();
    if (!tower->CanShoot()) return false;
    // An idle claw that is out may throw whatever the level's state (the normal body of a miner
    // level keeps the usual guard).
    if (tower->BodyState() == TowerBodyState::Miner && tower->Miner() &&
        tower->Miner()->State() == MinerState::Idle)
        return true;
    return IsCanPlay();
}

bool GameController::IsCanPlay() {
    // A running tutorial takes input whatever the level's state.
    if (const GuideManager* guide = GuideManager::Instance(); guide && guide->isGuiding) return true;
    if (g_GameState != GameState::Playing || !GameData::HasMyGameData()) return false;
    GameData* data = GameData::MyGameData();
    if (!data->m_ResultElement->IsHasStep()) return false;
    if (data->m_BuffElement && data->m_BuffElement->HasBuff(BuffType::BallSpeedInfinite)) return false;
    for (Path* p : data->m_PathElement->m_Paths)
        if (p && p->StateEquals("pause")) return false;
    return data->StateEquals("playing");
}

void GameController::Reset() {
    g_CurLogicFrame = 0;
    g_LogicFrameLen = 0.02f;
    g_RealTime = 0;
    g_LogicTime = 0;
    g_GameMode = GameMode::Single;
    g_GameState = GameState::Playing;
    s_LastInterpolation = 1;
    s_LastCatchUp = 0;
}
