#include "devtools/AppAutoRun.h"

#include <nlohmann/json.hpp>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/EngineSystem.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "home/LifePanel.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/ContinuePanel.h"
#include "hud/GameLosePanel.h"
#include "hud/GameStartPanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/RewardPannel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "ui/PromptPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace devtools {
namespace {
enum class Phase { Home, Panel, Loading, Playing, Returning, Done };

// Frames a phase may last before the run gives up (a level runs at most 30,000 logic frames,
// 50 a second at 60 frames a second).
constexpr int kPhaseLimit = 40000;
// Frames the home screen must stay idle (queue run, no mask) before the next tap.
constexpr int kSettle = 30;

struct State {
    EngineSystem system;
    Phase phase = Phase::Done;
    int maxLevels = 0;
    bool bot = true;
    int played = 0, won = 0, lost = 0;
    int frames = 0;  // in the current phase
    int idle = 0;
    bool resultSeen = false;
    std::vector<std::string> screens;
    std::string error;
    TypeEventUnregister<EventType::GameResultComplete> onResult;
};
State& S() {
    static State* s = new State();
    return *s;
}

void Enter(Phase p) {
    S().phase = p;
    S().frames = 0;
    S().idle = 0;
}

void Saw(const std::string& screen) {
    auto& list = S().screens;
    if (list.empty() || list.back() != screen) list.push_back(screen);
}

void Finish(const std::string& error) {
    S().error = error;
    Enter(Phase::Done);
    AutoPlayer::Uninstall();
    plat::Application::NotifyQuit();
    plat::Application::Quit();
}

// A tap at the centre of an interface object, queued for the event system as a mouse click is.
bool Tap(plat::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* r = go->GetComponent<plat::RectTransform>();
    if (!r) return false;
    const plat::Vector2 at = plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
    plat::Input::QueuePointer(plat::PointerAction::Down, at);
    plat::Input::QueuePointer(plat::PointerAction::Up, at);
    return true;
}

bool LevelPlaying() {
    return GameData::HasMyGameData() && LevelManager::Instance().isLoading &&
           !LevelManager::Instance().IsLoadingRoutineRunning() && GameController::IsInTheGame();
}

bool CanRefill() {
    const auto* price = GlobalConfig::GetData(Global_Key::Life_FillUpCoin);
    return AssetDataMgr::GetAssetData(AssetType::Coin).count() >= (price ? price->value_int : 0);
}

bool HomeIdle() {
    MainWindow* w = MainWindow::Instance();
    if (!w || !UIManager::Instance().IsOpen<MainWindow>()) return false;
    BaseView* top = UIManager::Instance().TopView();
    if (!top || top->ViewName() != "MainWindow") return false;
    UIRoot* root = UIRoot::Instance();
    if (root && root->IsMaskShown()) return false;
    return MainExplorePanel::passLevelActionsNull() && !LevelPlaying();
}
}  // namespace

void AppAutoRun::Install(int maxLevels, bool bot) {
    State& s = S();
    s.maxLevels = maxLevels;
    s.bot = bot;
    s.played = s.won = s.lost = 0;
    s.screens.clear();
    s.error.clear();
    s.onResult = TypeEventSystem::Register<EventType::GameResultComplete>(
        &s, [](const EventType::GameResultComplete& e) {
            if (S().phase != Phase::Playing || S().resultSeen) return;
            S().resultSeen = true;
            if (e.result)
                ++S().won;
            else
                ++S().lost;
        });
    Enter(Phase::Home);
    s.system.Ensure(plat::FramePhase::Input, [] { Step(); });
}

void AppAutoRun::Uninstall() {
    S().system.Remove();
    S().onResult.Dispose();
}

void AppAutoRun::Step() {
    State& s = S();
    if (s.phase == Phase::Done) return;
    if (++s.frames > kPhaseLimit) {
        Finish("the app run was stuck");
        return;
    }
    switch (s.phase) {
        case Phase::Home: {
            // A first launch goes straight into the first level: the bot plays it too.
            if (LevelPlaying()) {
                Enter(Phase::Loading);
                return;
            }
            // A reward popup from the home queue is claimed as a player would.
            if (auto reward = UIManager::Instance().GetOpenView<RewardPannel>();
                RewardPannel* p = reward.Get()) {
                Saw("RewardPannel");
                if (!p->IsPlayInAnimation() && ++s.idle >= kSettle && Tap(p->GetGameObject("background")))
                    s.idle = 0;
                return;
            }
            if (!HomeIdle()) {
                s.idle = 0;
                return;
            }
            Saw("MainWindow");
            if (++s.idle < kSettle) return;
            MainExplorePanel* page = MainExplorePanel::Instance();
            plat::GameObject* play =
                page && page->mainLevelBtn() ? page->mainLevelBtn()->gameObject() : nullptr;
            if (!Tap(play)) {
                Finish("no play button on the home screen");
                return;
            }
            Enter(Phase::Panel);
            return;
        }
        case Phase::Panel: {
            if (auto lives = UIManager::Instance().GetOpenView<LifePanel>(); LifePanel* p = lives.Get()) {
                // No life left: refill for coins as a player would; the panel then starts the level.
                Saw("LifePanel");
                if (p->IsPlayInAnimation() || ++s.idle < kSettle) return;
                s.idle = 0;
                plat::GameObject* buy = p->GetGameObject("Content/life_more/buy_btn");
                if (!buy || !buy->activeInHierarchy() || !CanRefill() || !Tap(buy)) {
                    Finish("no lives left");
                    return;
                }
                s.frames = 0;
                return;
            }
            if (UIManager::Instance().IsOpen<PromptPanel>()) {
                Saw("PromptPanel");
                Finish("no lives left");
                return;
            }
            auto panel = UIManager::Instance().GetOpenView<GameStartPanel>();
            GameStartPanel* p = panel.Get();
            if (!p) {
                if (s.frames > 300) Finish("the level start panel did not open");
                return;
            }
            Saw("GameStartPanel");
            if (p->IsPlayInAnimation() || ++s.idle < kSettle) return;
            if (!Tap(p->GetGameObject("Content/start_btn"))) {
                Finish("no start button on the level start panel");
                return;
            }
            Enter(Phase::Loading);
            return;
        }
        case Phase::Loading:
            if (!LevelPlaying()) return;
            Saw("Level");
            s.resultSeen = false;
            // A fresh bot per level: its shot clock follows the level's logic frames.
            AutoPlayer::Uninstall();
            if (s.bot) AutoPlayer::Install();
            Enter(Phase::Playing);
            return;
        case Phase::Playing:
            if (s.resultSeen) {
                AutoPlayer::Uninstall();
                Enter(Phase::Returning);
                return;
            }
            // A loss offers a revive first: decline it as a player would (a first tap may only
            // reveal the video offer, the next one gives the level up).
            if (auto offer = UIManager::Instance().GetOpenView<ContinuePanel>();
                ContinuePanel* p = offer.Get()) {
                Saw("ContinuePanel");
                if (p->IsPlayInAnimation() || ++s.idle < kSettle) return;
                if (Tap(p->GetGameObject("Content/close_btn"))) s.idle = 0;
            }
            return;
        case Phase::Returning: {
            // A won level shows its win panel first: continue from it as a player would. Early
            // main levels go straight on into the next level; the others come home.
            auto win = UIManager::Instance().GetOpenView<GameSuccessPanel>();
            if (GameSuccessPanel* p = win.Get()) {
                Saw("GameSuccessPanel");
                if (p->IsPlayInAnimation() || ++s.idle < kSettle) return;
                const bool straightOn = GameSuccessPanel::GoesStraightOn();
                if (!Tap(p->GetGameObject("Content/img_bluebg/BtnCountent/next_btn"))) {
                    Finish("no continue button on the win panel");
                    return;
                }
                s.idle = 0;
                if (!straightOn) return;
                if (++s.played >= s.maxLevels) {
                    Finish("");
                    return;
                }
                Enter(Phase::Loading);
                return;
            }
            // A lost level shows its lose panel: go home from it.
            auto lose = UIManager::Instance().GetOpenView<GameLosePanel>();
            if (GameLosePanel* p = lose.Get()) {
                Saw("GameLosePanel");
                if (p->IsPlayInAnimation() || ++s.idle < kSettle) return;
                if (!Tap(p->GetGameObject("Content/close_btn"))) {
                    Finish("no close button on the lose panel");
                    return;
                }
                s.idle = 0;
                return;
            }
            if (!HomeIdle()) return;
            ++s.played;
            if (s.played >= s.maxLevels) {
                Saw("MainWindow");
                Finish("");
                return;
            }
            Enter(Phase::Home);
            return;
        }
        case Phase::Done:
            return;
    }
}

bool AppAutoRun::Finished() {
    return S().phase == Phase::Done;
}
int AppAutoRun::Played() {
    return S().played;
}
int AppAutoRun::Won() {
    return S().won;
}
int AppAutoRun::Lost() {
    return S().lost;
}
const std::vector<std::string>& AppAutoRun::Screens() {
    return S().screens;
}
const std::string& AppAutoRun::Error() {
    return S().error;
}

void AppAutoRun::Summarise(nlohmann::ordered_json& out) {
    out["levelsPlayed"] = Played();
    out["levelsWon"] = Won();
    out["levelsLost"] = Lost();
    out["coins"] = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    out["lives"] = AssetDataMgr::GetAssetData(AssetType::Life).count();
    out["nextLevel"] = LevelManager::CurrentPlusPassLevel();
    out["screens"] = Screens();
    if (!Error().empty()) out["error"] = Error();
}

}  // namespace devtools
