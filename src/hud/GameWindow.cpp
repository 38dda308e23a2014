/*
 * Runs the in-level HUD: it binds the bars and their items once in OnAwake, sets them up for the
 * current level in OnOpen, and reacts to events after that. OnOpen leaves the entry animation
 * frozen on its first frame. The opening's Camera stage then starts a short delay before the goal
 * intro, and its UI stage lets the animation run. ComputeTargetPos records the points of the HUD
 * that flying objects head for. Delayed callbacks that touch an animator hold handles, since the
 * object may be gone by the time they run.
 */
#include "hud/GameWindow.h"

#include <utility>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "devtools/GM.h"
#include "devtools/游戏信息面板.h"
#include "fx/EffectManager.h"
#include "fx/ScreenEffect.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "hud/FlyTargetAnimation.h"
#include "hud/GameDiffictBackground.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameTargetPanel.h"
#include "hud/GameWindowEnergy.h"
#include "hud/GameWindowProp.h"
#include "hud/GameWindowStep.h"
#include "hud/GameWindowTarget.h"
#include "hud/GameWindow_Time.h"
#include "hud/PushEnergyFlight.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "rankings/races/GameRaceStrips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Null for a missing root, child or component, so a prefab without some part still binds the rest.
plat::RectTransform* RectAt(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
}
plat::GameObject* ObjectAt(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
// A point of the HUD in the view root's space.
plat::Vector3 InViewRoot(plat::RectTransform* r) {
    // Subtracts the view root's position: a point at (500, 900) with the root at (540, 960) gives
    // (-40, -60). A null rect gives the origin, and without a view root the position is returned
    // as it is, with z at 0.
    UIRoot* ui = UIRoot::Ensure();
    plat::Transform* view = ui ? ui->ViewRoot() : nullptr;
    if (!r) return {};
    plat::Vector3 p = r->transform()->position();
    if (view) {
        const plat::Vector3 o = view->position();
        p = {p.x - o.x, p.y - o.y, 0};
    }
    p.z = 0;
    return p;
}
}  // namespace

GameWindow::GameWindow() = default;
GameWindow::~GameWindow() = default;

void GameWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameWindow.prefab";
    m_IsCache = true;
}

// The debug build's level figures: shown on opening when the stored switch is 1; the window's
// debug command "游戏信息" flips the switch and the overlay with it.
void GameWindow::OpenGameInfo() {
    plat::GameObject* info = gameObject.Get() ? ObjectAt(gameObject.Get(), "游戏信息") : nullptr;
    if (!info) return;
    // Runs on each opening, so the component is added only if an earlier one hasn't done so.
    if (!info->GetComponent<游戏信息面板>()) info->AddComponent<游戏信息面板>();
    info->SetActive(plat::KeyValueStore::GetInt(游戏信息面板::kOpenKey, 0) == 1);
    // The command holds a handle, not the pointer: if the overlay is gone, the stored switch still
    // flips and nothing else is touched.
    GM::AddCommand<GameWindow>("游戏信息", [h = info->handle()] {
        const bool on = plat::KeyValueStore::GetInt(游戏信息面板::kOpenKey, 0) != 1;
        plat::KeyValueStore::SetInt(游戏信息面板::kOpenKey, on ? 1 : 0);
        if (plat::GameObject* o = h.Get()) o->SetActive(on);
    });
}

void GameWindow::OnAwake() {
    Log::I("OnAwake");
    plat::GameObject* root = gameObject.Get();
    topRectTrans = plat::MakeHandle(RectAt(root, "top"));
    bottomRectTrans = plat::MakeHandle(RectAt(root, "bottom"));
    m_Target = BaseItem::Create<GameWindowTarget>(ObjectAt(root, "top/target"));
    m_Step = BaseItem::Create<GameWindowStep>(ObjectAt(root, "top/step"));
    if (root) {
        // One animation component on the window root serves the target row; one already on the
        // prefab is used as it is.
        auto* fly = root->GetComponent<FlyTargetAnimation>();
        if (!fly) fly = root->AddComponent<FlyTargetAnimation>();
        flyTargetAnimation = plat::MakeHandle(fly);
        m_Target->Item().SetFlyAnimation(fly);
    }
    // The order must match the prefab's children prop_1 to prop_4. Index 2 is prop_3, the hammer,
    // and HammerPos below reads that same child by its path, so moving the hammer means changing
    // both.
    const AssetType props[4] = {AssetType::PaintBucket, AssetType::ColorBomb, AssetType::Hammer,
                                AssetType::Drill};
    for (int i = 0; i < 4; ++i) {
        const std::string path = "bottom/prop_" + std::to_string(i + 1);
        m_Props[i] = BaseItem::Create<GameWindowProp>(ObjectAt(root, path.c_str()), props[i]);
    }
    m_Energy = BaseItem::Create<GameWindowEnergy>(ObjectAt(root, "bottom/energy_bottle"));
    if (plat::GameObject* fx = ObjectAt(root, "ScreenEffect"))
        if (!fx->GetComponent<ScreenEffect>()) fx->AddComponent<ScreenEffect>();
    if (plat::GameObject* bottle = ObjectAt(root, "bottom/energy_bottle"))
        if (auto* b = bottle->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { m_Energy->OnClickEnergy(); });
    // These rects are only looked up here; their positions are read when needed, as the bars move.
    HammerPos = plat::MakeHandle(RectAt(root, "bottom/prop_3"));
    energyCollectRtrans = plat::MakeHandle(RectAt(root, "bottom/energy_bottle"));
    targetLayoutTrans = plat::MakeHandle(RectAt(root, "top/target/targetRoot"));
    stepRectTrans = plat::MakeHandle(RectAt(root, "top/step"));
    if (plat::GameObject* opt = ObjectAt(root, "bottom/option_btn"))
        if (auto* b = opt->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClickOption(); });
    if (plat::GameObject* time = ObjectAt(root, "top/GameWindow_Time")) {
        auto* t = time->GetComponent<GameWindow_Time>();
        if (!t) t = time->AddComponent<GameWindow_Time>();
        timeTopPanel = plat::MakeHandle(t);
    }
    m_bottomBg =
        root ? (ObjectAt(root, "bottom/game_status_bar") ? ObjectAt(root, "bottom/game_status_bar")->handle()
                                                         : plat::Handle<plat::GameObject>{})
             : plat::Handle<plat::GameObject>{};
    animator = plat::MakeHandle(root ? root->GetComponent<plat::Animator>() : nullptr);
    // A missing object or animator gives an empty handle, and the methods that use it then return
    // early.
    auto animatorAt = [root](const char* path) {
        plat::GameObject* go = ObjectAt(root, path);
        return plat::MakeHandle(go ? go->GetComponent<plat::Animator>() : nullptr);
    };
    chuxu = animatorAt("chuxu");
    turntableAnimator = animatorAt("Turntable");
}

namespace {
// Plays from the state's beginning, even if it is already running. An animator without the state
// is left alone.
void PlayIfThere(plat::Animator* a, const char* state) {
    if (a && a->HasState(state)) a->Play(state, 0, 0);
}
}  // namespace

void GameWindow::CardHolderIn() {
    plat::Animator* a = chuxu.Get();
    if (!a) return;
    // CardHolderOut ends by switching this object off, so it has to be switched on again before
    // the clip plays.
    a->gameObject()->SetActive(true);
    if (plat::Transform* img = a->transform()->Find("Image")) img->gameObject()->SetActive(true);
    PlayIfThere(a, "chuxu_In");
}

void GameWindow::CardHolderBump(float delay) {
    plat::Animator* a = chuxu.Get();
    if (!a) return;
    // The delay may outlive the animator, so the callback keeps a handle and looks it up again.
    plat::Handle<plat::Animator> h = chuxu;
    plat::Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([h] {
            plat::Animator* x = h.Get();
            // The holder may have been hidden during the delay; then neither the bump nor the
            // effect plays.
            if (!x || !x->gameObject()->activeInHierarchy()) return;
            PlayIfThere(x, "chuxu_scale");
            EffectManager::Instance().PlayByWorldPos(10200, x->transform()->position(), {0, 0});
        })
        .SetTarget(a);
}

void GameWindow::CardHolderOut(float delay) {
    plat::Animator* a = chuxu.Get();
    if (!a) return;
    plat::Handle<plat::Animator> h = chuxu;
    // Read up front to time the hiding: a delay of 0.2 and a clip of 0.5 switch the holder off
    // after 0.7 seconds. Without the clip the length is 0 and it is hidden as soon as the delay
    // ends.
    const float out = a->HasState("chuxu_out") ? a->GetClipLength("chuxu_out") : 0;
    plat::Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([h] { PlayIfThere(h.Get(), "chuxu_out"); })
        .AppendInterval(out)
        .AppendCallback([h] {
            if (plat::Animator* x = h.Get()) x->gameObject()->SetActive(false);
        })
        .SetTarget(a);
}

void GameWindow::HideTurntable() {
    plat::Animator* a = turntableAnimator.Get();
    // A turntable that isn't showing needs no exit clip.
    if (!a || !a->gameObject()->activeInHierarchy()) return;
    plat::Handle<plat::Animator> h = turntableAnimator;
    // Hiding is left to the callback; switching the object off here would cut the exit clip short.
    Tool::PlayAnimarion(UIRoot::Ensure(), a, "Winning_Out", [h] {
        if (plat::Animator* x = h.Get()) x->gameObject()->SetActive(false);
    });
}

// Indexes run from 0 to 3 in the order of the props array in OnAwake; others give null, so callers
// must check.
GameWindowProp* GameWindow::PropElement(int index) const {
    return index >= 0 && index < 4 ? m_Props[index].get() : nullptr;
}

// Reads where things stand at the moment of the call, so the result depends on the bars' current
// place. Without the target row it returns at once and the earlier points remain.
void GameWindow::ComputeTargetPos() {
    if (!targetLayoutTrans.Get()) return;
    targetPos = InViewRoot(targetLayoutTrans.Get());
    stepPos = InViewRoot(stepRectTrans.Get());
    GameWindow* window = UIManager::Instance().GetCacheView<GameWindow>().Get();
    // The top bar comes from the window UIManager has cached; if there is none, the strip points
    // keep their last values.
    if (plat::RectTransform* top = window ? window->topRectTrans.Get() : nullptr) {
        const std::pair<const char*, plat::Vector3*> strips[] = {
            {"GameMinerRanking", &gameMinerRankingPos},
            {"GameClownRanking", &gameClownRankingPos},
            {"GameMoleRanking", &gameMoleRankingPos},
            {"GameChristmasRanking", &gameChristmasRankingPos}};
        // Strips are matched by object name, so renaming one in the prefab leaves its point unset.
        for (plat::Transform* c : top->transform()->children())
            for (const auto& [name, anchor] : strips)
                if (c->gameObject()->name() == name)
                    if (auto* r = c->gameObject()->GetComponent<plat::RectTransform>()) {
                        // A strip at (448, 300) in the view root's space gives the point (0, 299).
                        const plat::Vector3 o = InViewRoot(r);
                        *anchor = {o.x - 448, o.y - 1, 0};
                    }
    }
    // The same point in the level's scene units, for scene objects that fly to the target row.
    const plat::Vector3 ui = targetLayoutTrans.Get()->transform()->position();
    // Goes from canvas to screen, from screen to world, and then into the GameRoot's local space,
    // so the point stays right for its children if that root is moved or scaled. With no GameRoot
    // the old value stays.
    const plat::Vector2 screen = plat::Canvas::CanvasToScreen({ui.x, ui.y});
    if (GameRoot* root = GameRoot::Instance()) {
        plat::Vector3 p = root->ScreenToWorldPoint({screen.x, screen.y, 0});
        if (const plat::Transform* t = root->transform()) p = t->InverseTransformPoint(p);
        targetScenePos = {p.x, p.y, 0};
    }
}

// The aim point is 50 units below the hammer button's own position.
plat::Vector3 GameWindow::GetHammerVector3() {
    plat::Vector3 p = InViewRoot(HammerPos.Get());
    p.y -= 50;
    return p;
}

// Moves the bars 300 units outwards, the top one up and the bottom one down, as the starting place
// for the entry animation.
void GameWindow::RefreshUI() {
    if (plat::RectTransform* t = topRectTrans.Get()) t->SetAnchoredPosition({0, 300});
    if (plat::RectTransform* b = bottomRectTrans.Get()) b->SetAnchoredPosition({0, -300});
}

void GameWindow::OnOpen() {
    // Comes before RefreshUI, which moves both bars; measured after it, the target and step points
    // would be those of the shifted bar.
    ComputeTargetPos();
    Log::I("OnOpen");
    OpenGameInfo();
    RefreshUI();
    m_Target->Show();
    m_Step->Show();
    for (auto& p : m_Props) p->Show();
    m_Energy->Show();
    if (plat::GameObject* bar = m_bottomBg.Get()) bar->SetActive(true);
    LevelManager& lm = LevelManager::Instance();
    // A miner challenge shows neither the target row nor the steps, and the clock stays off too,
    // because living below also needs this flag.
    const bool targetVisible = lm.playingLevelType != LevelType::MinerChallenge;
    if (plat::GameObject* g = m_Target->GameObject()) g->SetActive(targetVisible);
    if (plat::GameObject* g = m_Step->GameObject()) g->SetActive(targetVisible);
    LevelInfo* level = lm.playingLevelConfig;
    GameWindow_Time* clock = timeTopPanel.Get();
    // The checks run left to right: the first target is read only once the level is known to exist
    // and to have targets.
    const bool living = targetVisible && level && !level->levelTargetInfos.empty() &&
                        level->levelTargetInfos[0].type == static_cast<int>(TargetType::Living);
    if (clock) clock->gameObject()->SetActive(living);
    // The clock takes the place of the target row and the steps, and starts from the first
    // target's value. If the prefab has no clock, those two stay visible.
    if (living && clock) {
        clock->OnOpen(level->levelTargetInfos[0].value);
        if (plat::GameObject* g = m_Target->GameObject()) g->SetActive(false);
        if (plat::GameObject* g = m_Step->GameObject()) g->SetActive(false);
    }
    // The race levels' rival strips under "top": the level's own shows, the others hide.
    if (plat::RectTransform* top = topRectTrans.Get())
        GameRaceStrips::OnGameWindowOpen(top->transform(), lm.playingLevelType);
    // The bars wear the level's difficulty (Christmas levels always the hard one).
    if (plat::GameObject* root = gameObject.Get())
        if (auto* skin = root->GetComponent<GameDiffictBackground>())
            skin->Initialize(lm.playingLevelType == LevelType::Christmas ? 1
                                                                         : (level ? level->difficulty : 0));
    // Every level starts with an empty bottle: no glow or launch look left from the last one.
    TypeEventSystem::Send<EventType::EnergyClear>();
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::All});
    // The HUD holds the first frame of its in-animation until the opening reaches its UI stage.
    if (plat::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        if (a->HasState("GameWindow_In")) a->Play("GameWindow_In", 0, 0);
        // Speed 0 stops the clip from advancing, and Update(0) applies its first frame right away.
        // The HUD stays like this until PlayOpenAnim sets the speed back to 1.
        a->speed = 0;
        a->Update(0);
    }
}

void GameWindow::OnClose() {
    // Without this, a window closed within the half-second delay would still open the goal intro.
    m_IntroDelay.Kill();
    m_Target->Hide();
    m_Step->Hide();
    for (auto& p : m_Props) p->Hide();
    m_Energy->Hide();
}

void GameWindow::AddListener() {
    Register<EventType::OpeningStageChange>(this, &GameWindow::OpeningIsOverCallback);
    Register<EventType::AssetChange>(this, &GameWindow::AssetChangeCallback);
    Register<EventType::GetPushOrSpaceEnergy>(this, &GameWindow::GetPushOrSpaceEnergy);
}

void GameWindow::GetPushOrSpaceEnergy(const EventType::GetPushOrSpaceEnergy& e) {
    // The level counted this energy already; without a spark the bottle shows it at once.
    plat::RectTransform* bottle = energyCollectRtrans.Get();
    // The tests stop at the first failure, so Launch never gets a null bottle. When the spark does
    // launch, no EnergyChange is sent from here.
    if (!bottle || !PushEnergyFlight::Launch(e.position, e.type, bottle->transform()))
        TypeEventSystem::Send<EventType::EnergyChange>();
}

void GameWindow::AssetChangeCallback(const EventType::AssetChange&) {
    // Refreshes all four props whichever asset changed.
    for (auto& p : m_Props) p->RefreshData();
}

void GameWindow::RemoveListener() {
    // Drops all the registrations made in AddListener, so a new one there needs no matching line
    // here.
    UnRegisterAll();
}

void GameWindow::OpeningIsOverCallback(const EventType::OpeningStageChange& e) {
    if (e.stage == OpeningStage::Camera) {
        // The goal intro comes half a second into the camera's zoom; it flies the targets up
        // and the row shows when they land.
        m_IntroDelay.Kill();
        // The earlier delay is killed first, so a repeated Camera stage restarts the wait instead
        // of opening the intro twice.
        m_IntroDelay = plat::Sequence::Create().AppendInterval(0.5f).AppendCallback(
            [] { UIManager::Instance().OpenUI<GameTargetPanel>(); });
        m_IntroDelay.SetTarget(this);
        return;
    }
    // The remaining stages need nothing from the HUD.
    if (e.stage != OpeningStage::UI) return;
    PlayOpenAnim();
    // Without the intro (a level loaded past its opening zoom) the row shows with the HUD.
    if (!UIManager::Instance().IsOpen<GameTargetPanel>()) TypeEventSystem::Send(EventType::GameShowTarget{});
}

void GameWindow::PlayOpenAnim() {
    // Undoes the freeze set at the end of OnOpen, so it has to come after it.
    if (plat::Animator* a = animator.Get()) a->speed = 1;
}

void GameWindow::OnClickOption() {
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    GuideManager* guide = GuideManager::Instance();
    // The pause panel opens only during play and with no guide running.
    if (data && data->StateEquals("playing") && !(guide && guide->isGuiding)) {
        // A second tap on the pause button closes the pause panel.
        if (GameOptionPanel* pause = UIManager::Instance().GetOpenView<GameOptionPanel>().Get())
            pause->OnClickClose();
        else
            UIManager::Instance().OpenUI<GameOptionPanel>();
        // Returns whether the panel was opened or closed, so a tap handled here never reaches the
        // resume code below.
        return;
    }
    // Reached with no game data, in a state other than "playing", or while a guide runs. The game
    // and its music resume only if no other view lies on top of this window.
    if (UIManager::Instance().TopView() == this) {
        GameController::GameContinue();
        if (SoundManager* sm = SoundManager::Instance()) sm->LoopUnPauseMusic();
    }
}
