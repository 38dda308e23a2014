#include "hud/GameWindow.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameWindowStep.h"
#include "hud/GameWindowTarget.h"
#include "hud/GameWindow_Time.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"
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
    // TODO(GameWindowProp): the four prop buttons ("bottom/prop_1".."prop_4") and the energy
    // bottle ("bottom/energy_bottle") get their items once those are built.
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
}

void GameWindow::AddListener() {
    Register<EventType::OpeningStageChange>(this, &GameWindow::OpeningIsOverCallback);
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
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    GuideManager* guide = GuideManager::Instance();
    if (data && data->StateEquals("playing") && !(guide && guide->isGuiding)) {
        // A second tap on the pause button closes the pause panel.
        if (GameOptionPanel* pause = UIManager::Instance().GetOpenView<GameOptionPanel>().Get())
            pause->OnClickClose();
        else
            UIManager::Instance().OpenUI<GameOptionPanel>();
        return;
    }
    if (UIManager::Instance().TopView() == this) {
        GameController::GameContinue();
        if (SoundManager* sm = SoundManager::Instance()) sm->LoopUnPauseMusic();
    }
}
