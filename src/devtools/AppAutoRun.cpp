#include "devtools/AppAutoRun.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/GameManager.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/EngineSystem.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "devtools/GuideAnswer.h"
#include "devtools/PopupAnswers.h"
#include "events/EventManager.h"
#include "events/views/EventLongWindow.h"
#include "home/GuideTips.h"
#include "home/LifePanel.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainMap.h"
#include "home/MainTreasureBtn.h"
#include "home/MainWindow.h"
#include "hud/ContinuePanel.h"
#include "hud/GameLosePanel.h"
#include "hud/GameStartPanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/RewardPannel.h"
#include "hud/TargetBannerTips.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/LevelRunner.h"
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
    bool lastWon = false;
    int progressAtStart = 0;  // the saved progress when the level started
    bool progressExpected = false;
    // The popup being answered: its name and the frames it has been on top.
    std::string popup;
    int popupFrames = 0;
    int guideStep = -1;        // the tutorial step being answered
    int roundOverTaps = 0;     // taps in a row on a league round whose time is up
    bool backPressed = false;  // the back key was pressed for the popup on top
    std::vector<std::string> screens;
    // Event ladder levels played from the temple window, and whether the events page was visited.
    int eventLevels = 0;
    bool eventPageSeen = false;
    bool passWindowSeen = false;
    bool leagueBoardSeen = false;
    std::string error;
    TypeEventUnregister<EventType::GameResultComplete> onResult;
    // Per-level seeding (--seed): the loader's watch, the run's seed, the levels loaded so far and
    // whether the load under way has been seeded.
    EngineSystem loadWatch;
    std::optional<uint32_t> seed;
    int loads = 0;
    bool loadSeeded = false;
    // Each level's outcome, and the logic frame it started at.
    std::vector<std::string> outcomes;
    int startLogicFrame = 0;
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

// Every view the run met, in the order it first opened.
void Saw(const std::string& screen) {
    auto& list = S().screens;
    if (std::find(list.begin(), list.end(), screen) == list.end()) list.push_back(screen);
}

void Finish(const std::string& error) {
    S().error = error;
    Enter(Phase::Done);
    AutoPlayer::Uninstall();
    plat::Application::NotifyQuit();
    plat::Application::Quit();
}

// Seeds the generators for the run's next level (a level start draws, e.g. a challenge's map).
void SeedNextLevel() {
    if (S().seed) LevelRunner::Seed(AppAutoRun::LevelSeed(*S().seed, S().loads));
}

// Runs before the level loader's step: a level load that has just begun gets its seed before the
// loader draws anything, whoever started it (the start panel, the win panel, a tutorial).
void WatchLoad() {
    State& s = S();
    const bool loading = LevelManager::HasInstance() && LevelManager::Instance().IsLoadingRoutineRunning();
    if (!loading) {
        s.loadSeeded = false;
        return;
    }
    if (s.loadSeeded) return;
    s.loadSeeded = true;
    // A level's logic frames are counted from its load, as a single level's run counts them.
    s.startLogicFrame = GameController::g_CurLogicFrame;
    SeedNextLevel();
    ++s.loads;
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

// Views the phases answer themselves (the level's own flow and the start of a level).
bool PhaseView(const std::string& name, Phase phase) {
    static const char* const kViews[] = {"MainWindow",     "GameWindow",       "GameStartPanel",
                                         "ContinuePanel",  "GameSuccessPanel", "GameLosePanel",
                                         "EventLongWindow"};
    for (const char* v : kViews)
        if (name == v) return true;
    // Out of lives the start of a level goes through the lives panel (or its prompt).
    return phase == Phase::Panel && (name == "LifePanel" || name == "PromptPanel");
}

// Any other view on top is answered as a player would: reward and chest panels are claimed,
// offers, tips and lists closed. False while none waits; the run stops when one cannot be
// answered.
bool AnswerPopup() {
    State& s = S();
    // A tutorial's overlay lies over whatever screen it explains.
    auto guide = UIManager::Instance().GetOpenView<GuideTips>();
    BaseView* top = guide.Get() ? guide.Get() : UIManager::Instance().TopView();
    // So does a coin level's banner that waits for its claim.
    if (auto banner = UIManager::Instance().GetOpenView<TargetBannerTips>();
        !guide.Get() && banner.Get() && banner->HasVideoOffer())
        top = banner.Get();
    const std::string name = top ? top->ViewName() : std::string();
    if (!top || !top->IsOpen() || PhaseView(name, s.phase)) {
        s.popup.clear();
        s.popupFrames = 0;
        return false;
    }
    if (name != s.popup) {
        s.popup = name;
        s.popupFrames = 0;
        s.backPressed = false;
    }
    ++s.popupFrames;
    s.frames = 0;
    if (auto* tips = dynamic_cast<GuideTips*>(top)) {
        // A tutorial: each step is answered as it shows; a step not done in time stops the run.
        if (tips->PlayingIndex() != s.guideStep) {
            s.guideStep = tips->PlayingIndex();
            s.popupFrames = 0;
        }
        if (s.popupFrames > kSettle * 40) {
            Finish("the tutorial " + std::to_string(tips->Id()) + " stayed at step " +
                   std::to_string(s.guideStep));
            return true;
        }
        if (s.popupFrames % 10 == 0) GuideAnswer::Answer(*tips);
        return true;
    }
    if (s.popupFrames > kSettle * 40) {
        Finish("the view " + name + " stayed open");
        return true;
    }
    // One tap per settle, however the view animates (a chest's animator never stops): a chest
    // needs two (open, then claim).
    if (s.popupFrames % kSettle != 0) return true;
    const std::vector<std::string>& buttons = PopupAnswers::ButtonsFor(name);
    if (buttons.empty()) return true;  // it closes by itself
    // The answers are tried in turn: a view without one of them is no error, so look quietly.
    plat::GameObject* button = nullptr;
    plat::Transform* root = top->GetTransform();
    for (const std::string& path : buttons)
        if (plat::Transform* t = root ? root->Find(path) : nullptr;
            t && t->gameObject()->activeInHierarchy()) {
            button = t->gameObject();
            break;
        }
    // A button may show a moment after its view (an intro card's close button comes after 1 s).
    if (!button && s.popupFrames < kSettle * 4) return true;
    if (!button) {
        // No button to tap (a board still loading without its service hides them): the back
        // key, as a player would press it, once; then the view must go.
        if (!s.backPressed) {
            s.backPressed = true;
            Log::I("app run: ", name, " answered with the back key");
            plat::Input::QueueKey(plat::KeyCode::Escape);
            return true;
        }
        if (s.popupFrames < kSettle * 8) return true;
        Finish("no answer for the view " + name);
        return true;
    }
    Log::I("app run: ", name, " answered with ", button->name());
    Tap(button);
    return true;
}

// A won main level must move the saved progress on; else the run would replay it for ever.
bool ProgressStopped() {
    State& s = S();
    if (!s.lastWon || !s.progressExpected) return false;
    s.lastWon = false;
    if (LevelManager::CurrentPlusPassLevel() > s.progressAtStart) return false;
    Finish("progress stopped at level " + std::to_string(s.progressAtStart) +
           ": a won level did not move it");
    return true;
}
// Event ladder levels a run plays from the temple window before it leaves it for good.
constexpr int kEventLevelsPerRun = 1;

// The temple ladder on top and settled: plays its next level once per run, else leaves it. True
// while the window is on top (the home phase waits for it).
bool AnswerTempleLadder() {
    State& s = S();
    auto window = UIManager::Instance().GetOpenView<EventLongWindow>();
    EventLongWindow* w = window.Get();
    BaseView* top = UIManager::Instance().TopView();
    if (!w || top != w) return false;
    Saw("EventLongWindow");
    UIRoot* root = UIRoot::Instance();
    if (w->IsPlayInAnimation() || w->Animating() || (root && root->IsMaskShown())) {
        s.idle = 0;
        return true;
    }
    if (++s.idle < kSettle) return true;
    s.idle = 0;
    const EventData* e = w->Record();
    const bool playable = e && e->unlock == static_cast<int>(EventActityType::Open) && e->value > 0;
    if (playable && s.eventLevels < kEventLevelsPerRun) {
        if (!Tap(w->GetGameObject("LevelBtn"))) {
            Finish("no level button on the temple ladder");
            return true;
        }
        ++s.eventLevels;
        Enter(Phase::Panel);
        return true;
    }
    if (!Tap(w->GetGameObject("back_btn"))) Finish("no back button on the temple ladder");
    return true;
}

// The events page once per run, while some ladder event is open.
bool VisitEventsPage() {
    State& s = S();
    if (s.eventPageSeen) return false;
    EventManager* events = EventManager::Instance();
    bool open = false;
    if (events)
        for (const EventData& e : events->data.eventDatas)
            open = open || (e.unShow && e.unlock == static_cast<int>(EventActityType::Open));
    MainExplorePanel* page = MainExplorePanel::Instance();
    plat::Transform* btn = page && open ? page->transform()->Find("Conetent/EventBtn") : nullptr;
    if (!btn) return false;
    s.eventPageSeen = true;
    return Tap(btn->gameObject());
}

// The battle-pass window once per run, from the home button while it shows rewards waiting.
bool VisitPassWindow() {
    State& s = S();
    if (s.passWindowSeen) return false;
    MainExplorePanel* page = MainExplorePanel::Instance();
    MainTreasureBtn* btn = page ? page->treasureBtn() : nullptr;
    if (!btn || !btn->gameObject()->activeInHierarchy() ||
        MainTreasureBtn::WaitingRewards(btn->ShownLevel()) < 1)
        return false;
    s.passWindowSeen = true;
    return Tap(btn->gameObject());
}

// The league board once per run, from the home card's bottom button while a round runs.
bool VisitLeagueBoard() {
    State& s = S();
    if (s.leagueBoardSeen) return false;
    MainExplorePanel* page = MainExplorePanel::Instance();
    MainMap* card = page ? page->mainMap() : nullptr;
    const MainLevelBtn* btn = page ? page->mainLevelBtn() : nullptr;
    if (!card || card->m_type != MainMap::BottomTyoe::Rank || !btn || btn->m_time < 1) return false;
    plat::Transform* bottom = card->transform()->Find("bottom_btn");
    if (!bottom || !Tap(bottom->gameObject())) return false;
    s.leagueBoardSeen = true;
    return true;
}

// The temple ladder's progress in the current run (-1 without a temple record).
int TemplePassLevel() {
    EventManager* events = EventManager::Instance();
    const EventData* e = events ? events->GetShowEvent("temple") : nullptr;
    return e ? e->passLevel : -1;
}
}  // namespace

void AppAutoRun::Install(int maxLevels, bool bot) {
    State& s = S();
    s.maxLevels = maxLevels;
    s.bot = bot;
    s.played = s.won = s.lost = 0;
    s.eventLevels = 0;
    s.eventPageSeen = false;
    s.passWindowSeen = false;
    s.leagueBoardSeen = false;
    s.screens.clear();
    s.error.clear();
    s.popup.clear();
    s.guideStep = -1;
    s.roundOverTaps = 0;
    GuideAnswer::Reset();
    s.lastWon = false;
    s.onResult = TypeEventSystem::Register<EventType::GameResultComplete>(
        &s, [](const EventType::GameResultComplete& e) {
            if (S().phase != Phase::Playing || S().resultSeen) return;
            S().resultSeen = true;
            S().lastWon = e.result;
            LevelRunResult r;
            r.frames = GameController::g_CurLogicFrame - S().startLogicFrame;
            LevelRunner::ReadOutcome(r);
            S().outcomes.push_back(LevelRunner::Outcome(r));
            // A level counts as played once it has its result, so the counts add up whatever
            // the run meets after it.
            ++S().played;
            if (e.result)
                ++S().won;
            else
                ++S().lost;
        });
    s.outcomes.clear();
    s.loads = 0;
    s.loadSeeded = false;
    Enter(Phase::Home);
    s.system.Ensure(plat::FramePhase::Input, [] { Step(); });
    // Installed before the first level loads, so it runs ahead of the loader's step in its phase.
    s.loadWatch.Ensure(plat::FramePhase::Routines + 1, [] { WatchLoad(); });
}

void AppAutoRun::SetSeed(std::optional<uint32_t> seed) {
    S().seed = seed;
}

uint32_t AppAutoRun::LevelSeed(uint32_t seed, int index) {
    return seed + static_cast<uint32_t>(index) * 0x9E3779B9u;
}

void AppAutoRun::Uninstall() {
    S().system.Remove();
    S().loadWatch.Remove();
    S().onResult.Dispose();
}

void AppAutoRun::Step() {
    State& s = S();
    if (s.phase == Phase::Done) return;
    if (++s.frames > kPhaseLimit) {
        BaseView* top = UIManager::Instance().TopView();
        Finish("the app run was stuck (phase " + std::to_string(static_cast<int>(s.phase)) + ", top view " +
               (top ? top->ViewName() : std::string("none")) + ", queue " +
               std::to_string(MainExplorePanel::PendingCount()) + ")");
        return;
    }
    // A level the game refused to start (its data is incomplete) ends the run with the reason.
    if (const std::string& refused = GameManager::Instance().LevelStartError(); !refused.empty()) {
        Finish(refused);
        return;
    }
    for (BaseView* v : UIManager::Instance().OpenedViews())
        if (v && v->IsOpen()) Saw(v->ViewName());
    if (AnswerPopup()) return;
    switch (s.phase) {
        case Phase::Home: {
            // A first launch goes straight into the first level: the bot plays it too.
            if (LevelPlaying()) {
                Enter(Phase::Loading);
                return;
            }
            // A home tutorial's tap on the play button opens the start panel by itself.
            if (UIManager::Instance().IsOpen<GameStartPanel>()) {
                Enter(Phase::Panel);
                return;
            }
            if (AnswerTempleLadder()) return;
            if (!HomeIdle()) {
                s.idle = 0;
                return;
            }
            Saw("MainWindow");
            if (++s.idle < kSettle) return;
            if (VisitPassWindow()) {
                s.idle = 0;
                return;
            }
            if (VisitEventsPage() || VisitLeagueBoard()) {
                s.idle = 0;
                return;
            }
            MainExplorePanel* page = MainExplorePanel::Instance();
            // A finished chapter segment turns the level card into its chest: claim it first
            // (the last one of a chapter moves on to the next chapter).
            if (MainMap* card = page ? page->mainMap() : nullptr;
                card && card->m_type == MainMap::BottomTyoe::Box) {
                plat::Transform* claim = card->transform()->Find("claim_btn");
                if (!Tap(claim ? claim->gameObject() : nullptr)) {
                    Finish("no claim button on the chest card");
                    return;
                }
                s.idle = 0;
                return;
            }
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
                SeedNextLevel();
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
                // The play button says why no start panel came (after the tap has been taken).
                MainExplorePanel* page = MainExplorePanel::Instance();
                const MainLevelBtn* btn = page ? page->mainLevelBtn() : nullptr;
                const auto tap = btn && s.frames > 10 ? btn->lastTap() : MainLevelBtn::TapResult::None;
                if (tap == MainLevelBtn::TapResult::NoLevel) {
                    Finish("nothing left to play: every main level is passed and no league round runs");
                    return;
                }
                if (tap == MainLevelBtn::TapResult::RoundOver) {
                    // The league round's time is up: its end panel comes to the home screen.
                    if (++s.roundOverTaps > 10) {
                        Finish("nothing left to play: the league round is over and its end did not show");
                        return;
                    }
                    Enter(Phase::Home);
                    return;
                }
                if (s.frames > 300) Finish("the level start panel did not open");
                return;
            }
            s.roundOverTaps = 0;
            Saw("GameStartPanel");
            if (p->IsPlayInAnimation() || ++s.idle < kSettle) return;
            SeedNextLevel();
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
            s.lastWon = false;
            s.progressAtStart = LevelManager::CurrentPlusPassLevel();
            s.progressExpected =
                LevelManager::Instance().playingLevelType == LevelType::Theme && LevelManager::HasNewLevel();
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
                // With the win streak on, the streak's bottom has its own continue button.
                if (!Tap(p->GetGameObject("Content/img_bluebg/BtnCountent/next_btn")) &&
                    !Tap(p->GetGameObject("Content/FiveWindsContent/TapToContinue"))) {
                    Finish("no continue button on the win panel");
                    return;
                }
                s.idle = 0;
                if (!straightOn) return;
                if (ProgressStopped()) return;
                if (s.played >= s.maxLevels) {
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
            // A home tutorial may tap the play button before the home screen settles: its start
            // panel is the next level's. Back from an event level the ladder shows first; the home
            // phase answers it.
            const bool started = UIManager::Instance().IsOpen<GameStartPanel>();
            const bool ladder = UIManager::Instance().IsOpen<EventLongWindow>() &&
                                UIManager::Instance().TopView() &&
                                UIManager::Instance().TopView()->ViewName() == "EventLongWindow";
            if (!started && !ladder && !HomeIdle()) return;
            if (ProgressStopped()) return;
            if (s.played >= s.maxLevels) {
                Saw("MainWindow");
                Finish("");
                return;
            }
            Enter(started ? Phase::Panel : Phase::Home);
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
    out["tutorialsPassed"] = GuideAnswer::Passed();
    out["eventLevelsPlayed"] = S().eventLevels;
    out["templePassLevel"] = TemplePassLevel();
    out["levels"] = S().outcomes;
    if (!Error().empty()) out["error"] = Error();
}

}  // namespace devtools
