#include "hud/GameWindow.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/ScreenEffect.h"
#include "hud/GameWindowEnergy.h"
#include "hud/GameWindowProp.h"
#include "hud/GameWindowStep.h"
#include "hud/GameWindowTarget.h"
#include "hud/GameWindow_Time.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace {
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

void GameWindow::OnAwake() {
    Log::I("OnAwake");
    plat::GameObject* root = gameObject.Get();
    topRectTrans = plat::MakeHandle(RectAt(root, "top"));
    bottomRectTrans = plat::MakeHandle(RectAt(root, "bottom"));
    m_Target = BaseItem::Create<GameWindowTarget>(ObjectAt(root, "top/target"));
    m_Step = BaseItem::Create<GameWindowStep>(ObjectAt(root, "top/step"));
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
    HammerPos = plat::MakeHandle(RectAt(root, "bottom/prop_3"));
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
}

GameWindowProp* GameWindow::PropElement(int index) const {
    return index >= 0 && index < 4 ? m_Props[index].get() : nullptr;
}

void GameWindow::ComputeTargetPos() {
    if (!targetLayoutTrans.Get()) return;
    targetPos = InViewRoot(targetLayoutTrans.Get());
    stepPos = InViewRoot(stepRectTrans.Get());
}

plat::Vector3 GameWindow::GetHammerVector3() {
    plat::Vector3 p = InViewRoot(HammerPos.Get());
    p.y -= 50;
    return p;
}

void GameWindow::RefreshUI() {
    if (plat::RectTransform* t = topRectTrans.Get()) t->SetAnchoredPosition({0, 300});
    if (plat::RectTransform* b = bottomRectTrans.Get()) b->SetAnchoredPosition({0, -300});
}

void GameWindow::OnOpen() {
    ComputeTargetPos();
    Log::I("OnOpen");
    RefreshUI();
    m_Target->Show();
    m_Step->Show();
    for (auto& p : m_Props) p->Show();
    m_Energy->Show();
    if (plat::GameObject* bar = m_bottomBg.Get()) bar->SetActive(true);
    LevelManager& lm = LevelManager::Instance();
    const bool targetVisible = lm.playingLevelType != LevelType::MinerChallenge;
    if (plat::GameObject* g = m_Target->GameObject()) g->SetActive(targetVisible);
    if (plat::GameObject* g = m_Step->GameObject()) g->SetActive(targetVisible);
    LevelInfo* level = lm.playingLevelConfig;
    GameWindow_Time* clock = timeTopPanel.Get();
    const bool living = targetVisible && level && !level->levelTargetInfos.empty() &&
                        level->levelTargetInfos[0].type == static_cast<int>(TargetType::Living);
    if (clock) clock->gameObject()->SetActive(living);
    if (living && clock) {
        clock->OnOpen(level->levelTargetInfos[0].value);
        if (plat::GameObject* g = m_Target->GameObject()) g->SetActive(false);
        if (plat::GameObject* g = m_Step->GameObject()) g->SetActive(false);
    }
    // TODO(GameMinerRanking): the event levels' ranking strips under "top".
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::All});
    // The HUD holds the first frame of its in-animation until the opening reaches its UI stage.
    if (plat::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        if (a->HasState("GameWindow_In")) a->Play("GameWindow_In", 0, 0);
        a->speed = 0;
        a->Update(0);
    }
}

void GameWindow::OnClose() {
    m_Target->Hide();
    m_Step->Hide();
    for (auto& p : m_Props) p->Hide();
    m_Energy->Hide();
}

void GameWindow::AddListener() {
    Register<EventType::OpeningStageChange>(this, &GameWindow::OpeningIsOverCallback);
    Register<EventType::AssetChange>(this, &GameWindow::AssetChangeCallback);
}

void GameWindow::AssetChangeCallback(const EventType::AssetChange&) {
    for (auto& p : m_Props) p->RefreshData();
}

void GameWindow::RemoveListener() {
    UnRegisterAll();
}

void GameWindow::OpeningIsOverCallback(const EventType::OpeningStageChange& e) {
    if (e.stage != OpeningStage::UI) return;
    PlayOpenAnim();
    // TODO(GameTargetPanel): the goal intro flies the targets up and sends GameShowTarget when
    // they land; until it exists the row shows with the HUD's in-animation.
    TypeEventSystem::Send(EventType::GameShowTarget{});
}

void GameWindow::PlayOpenAnim() {
    if (plat::Animator* a = animator.Get()) a->speed = 1;
}

void GameWindow::OnClickOption() {
    // TODO(GameOptionPanel): the pause panel opens here while the level plays.
    plat::Debug::LogWarning("GameWindow: the pause panel is not built yet");
}
