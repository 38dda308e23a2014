/*
 * Shows a level's goal for a moment, then flies it to its place in the game window. OnOpen chooses
 * either the target row or one event emblem, and MoveTarget resets the pieces and starts a timer.
 * When it runs out, FlyTargetRoot launches the flights; the panel then closes through Landed for a
 * flying row, or through a second timer when no row flies. Flying pieces are reparented for the
 * trip, so each path has to bring them home before the panel can be reused.
 */
#include "hud/GameTargetPanel.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/VornObject.h"
#include "fx/SoundManager.h"
#include "hud/GameDiffictBackground.h"
#include "hud/GameWindow.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
// The position in this array is the emblem number used throughout: EmblemOf, emblems, and the
// icons and anchors tables must keep the same order.
constexpr const char* kEmblems[] = {"Content/Miner", "Content/Clown", "Content/Mole", "Content/Christmas"};

// The emblem of an event challenge level (0 miner .. 3 Christmas), or -1.
int EmblemOf(LevelType t) {
    switch (t) {
        case LevelType::MinerChallenge:
            return 0;
        case LevelType::Clown:
            return 1;
        case LevelType::Mole:
            return 2;
        case LevelType::Christmas:
            return 3;
        default:
            return -1;
    }
}

// Only the first target decides; a missing level or an empty target list gives false.
bool LivingLevel() {
    LevelInfo* level = LevelManager::Instance().playingLevelConfig;
    return level && !level->levelTargetInfos.empty() &&
           level->levelTargetInfos[0].type == static_cast<int>(TargetType::Living);
}
}  // namespace

void GameTargetPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameTargetPanel.prefab";
    m_IsCache = true;
    m_IsHidden = true;
    m_HasOpenAnim = true;
    m_IsOpenAudio = false;
    m_IsCloseAudio = false;
    m_IsBackGroundClose = false;
    m_IsBackGroundHide = true;
}

plat::Transform* GameTargetPanel::FindChild(const char* path) const {
    plat::GameObject* go = gameObject.Get();
    return go ? go->transform()->Find(path) : nullptr;
}

void GameTargetPanel::OnAwake() {
    if (plat::Transform* c = FindChild("Content"))
        parentRect = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* t = FindChild("Content/targetRoot")) {
        m_TargetRootObj = t->gameObject()->handle();
        targetRoot.Bind(t->gameObject());
    }
    if (plat::Transform* t = FindChild("Content/BackgroundA/Img_bg1"))
        m_ChallengeBg = t->gameObject()->handle();
    if (plat::Transform* t = FindChild("Content/BackgroundA/Img_bg1/Tx_title/title_0_img (1)/Shots"))
        m_ChallengeText = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = FindChild("Content/BackgroundA/Img_bg1/Tx_title"))
        m_shotsText = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    // Emblems missing from the prefab leave their handle unset, and later loops skip them.
    for (int i = 0; i < 4; ++i)
        if (plat::Transform* t = FindChild(kEmblems[i]))
            emblems[i] = plat::MakeHandle(t->gameObject()->GetComponent<plat::CanvasGroup>());
}

void GameTargetPanel::InitTarget() {
    // Without a level config the row is left as it was.
    if (LevelInfo* level = LevelManager::Instance().playingLevelConfig)
        targetRoot.InitData(level->levelTargetInfos, true);
}

void GameTargetPanel::OnOpen() {
    LevelManager& lm = LevelManager::Instance();
    if (auto* skin = GetComponent<GameDiffictBackground>("Content/BackgroundA")) {
        const LevelInfo* level = lm.playingLevelConfig;
        // Christmas levels take skin 1 whatever their difficulty; others use their difficulty, or
        // 0 without a level config.
        skin->Initialize(lm.playingLevelType == LevelType::Christmas ? 1 : level ? level->difficulty : 0);
    }
    if (plat::Transform* t = FindChild("Content/BackgroundA/Tx_title")) t->gameObject()->SetActive(true);
    if (plat::GameObject* bg = m_ChallengeBg.Get()) bg->SetActive(false);
    if (plat::Text* t = m_ChallengeText.Get()) t->SetText("");
    const int emblem = EmblemOf(LevelManager::Instance().playingLevelType);
    // Exactly one kind of goal is chosen: an emblem number of 0 or more hides the row, while -1
    // matches no index in the loop below and hides all the emblems.
    if (plat::GameObject* root = m_TargetRootObj.Get()) root->SetActive(emblem < 0);
    for (int i = 0; i < 4; ++i)
        if (plat::CanvasGroup* g = emblems[i].Get()) g->gameObject()->SetActive(i == emblem);
    if (emblem < 0) InitTarget();
    MoveTarget();
    SoundManager::PlayAudioEffect("Target_woosh");
}

void GameTargetPanel::OnClose() {
    // Stops the pending step first, so a panel closed early does not start its flight or close
    // itself a second time.
    m_Wait.Kill();
    if (plat::GameObject* root = m_TargetRootObj.Get()) plat::Tweens::Kill(root->transform());
    // A panel closed mid-flight puts its target root back home.
    if (plat::GameObject* root = m_TargetRootObj.Get())
        if (plat::RectTransform* home = parentRect.Get())
            if (root->transform()->parent() != home->transform())
                root->transform()->SetParent(home->transform(), false);
}

// Undoes what the last flight did to positions, scales and alpha, since the same objects are used
// at each opening, then starts the show timer.
void GameTargetPanel::MoveTarget() {
    if (plat::GameObject* root = m_TargetRootObj.Get()) {
        root->transform()->SetLocalPosition({0, 45, 0});
        root->transform()->SetLocalScale({1.5f, 1.5f, 1});
    }
    if (plat::Text* t = m_ChallengeText.Get()) {
        t->transform()->SetLocalPosition({0, 5, 0});
        t->transform()->SetLocalScale({2, 2, 1});
    }
    // The icons back where the emblems show them (the mole's keeps its place).
    const struct {
        int emblem;
        plat::Vector3 at;
        float scale;
    } icons[] = {{0, {0, 20, 0}, 1.0f}, {1, {0, 45, 0}, 1.5f}, {3, {0, 45, 0}, 1.0f}};
    // The icon is looked up under its emblem, so this reset works only once the flight has handed
    // the icon back.
    for (const auto& i : icons)
        if (plat::CanvasGroup* g = emblems[i.emblem].Get())
            if (plat::Transform* icon = g->transform()->Find("Img_Icon")) {
                icon->SetLocalPosition(i.at);
                icon->SetLocalScale({i.scale, i.scale, 1});
            }
    if (plat::CanvasGroup* g = emblems[2].Get())
        if (plat::Transform* icon = g->transform()->Find("Img_Icon")) icon->SetLocalScale({1, 1, 1});
    for (auto& e : emblems)
        if (plat::CanvasGroup* g = e.Get()) g->alpha = 1;
    // An earlier timer is dropped before the new one starts, so one opening cannot launch two
    // flights.
    m_Wait.Kill();
    m_Wait = plat::Sequence::Create().AppendInterval(kShowTime).AppendCallback([this] { FlyTargetRoot(); });
    m_Wait.SetTarget(this);
}

void GameTargetPanel::FlyTargetRoot() {
    if (m_Animator.Get()) {
        m_Animator.Get()->SetEnabled(true);
        if (m_Animator.Get()->HasState("out")) m_Animator.Get()->Play("out", 0, 0);
    }
    // Must come before the flights below, which read their destinations from GameWindow.
    GameWindow::ComputeTargetPos();
    plat::Transform* self = gameObject.Get()->transform();
    // The challenge text flies to the step counter, then waits emptied at home for the next level.
    if (plat::Text* text = m_ChallengeText.Get(); text && text->gameObject()->activeInHierarchy()) {
        plat::Transform* t = text->transform();
        // Handles are captured instead of pointers, so a flight that ends after its objects are
        // gone does nothing.
        plat::Handle<plat::Transform> home = MakeTransformHandle(t->parent());
        plat::Handle<plat::Text> h = m_ChallengeText;
        // Moved under the panel itself, keeping its place on screen, because the destination is
        // given in the panel's local space.
        t->SetParent(self, true);
        plat::Tween::LocalMove(t, GameWindow::stepPos, kFlyTime)
            .SetEase(plat::Ease::InOutSine)
            .OnComplete([h, home] {
                plat::Text* x = h.Get();
                if (!x) return;
                x->SetText("");
                if (plat::Transform* to = home.Get()) x->transform()->SetParent(to, false);
            });
    }
    // Each shown emblem's icon flies to its event's strip while the emblem fades; the mole's
    // only shrinks where it is.
    const plat::Vector3* anchors[] = {&GameWindow::gameMinerRankingPos, &GameWindow::gameClownRankingPos,
                                      nullptr, &GameWindow::gameChristmasRankingPos};
    for (int i = 0; i < 4; ++i) {
        plat::CanvasGroup* g = emblems[i].Get();
        // OnOpen left at most one emblem active, so this loop normally animates a single one.
        if (!g || !g->gameObject()->activeSelf()) continue;
        plat::Tween::Fade(g, 0, 0.3f);
        plat::Transform* icon = g->transform()->Find("Img_Icon");
        if (!icon) continue;
        plat::Tween::Scale(icon, 0.85f, kFlyTime).SetEase(plat::Ease::InOutSine);
        // The mole has no anchor: its icon stays under the emblem and fades along with it.
        if (!anchors[i]) continue;
        plat::Handle<plat::Transform> hIcon = MakeTransformHandle(icon),
                                      hEmblem = MakeTransformHandle(g->transform());
        const bool showsStripIcon = i == 0 || i == 3;
        // Taken out of the emblem, the icon no longer fades with the emblem's group and stays
        // visible while it flies.
        icon->SetParent(self, true);
        plat::Tween::LocalMove(icon, *anchors[i], kFlyTime)
            .SetEase(plat::Ease::InOutSine)
            .OnComplete([hIcon, hEmblem, showsStripIcon] {
                // Keeps its place on screen when handed back; MoveTarget sets the proper local
                // position at the next opening.
                if (plat::Transform* x = hIcon.Get())
                    if (plat::Transform* to = hEmblem.Get()) x->SetParent(to, true);
                if (showsStripIcon) TypeEventSystem::Send(EventType::GameWindowShowMinerIcon{});
            });
    }
    plat::GameObject* root = m_TargetRootObj.Get();
    // Emblem levels come this way too, since OnOpen hid their row. The wait lasts as long as the
    // icon's flight, so the panel stays open for it.
    if (LivingLevel() || !root || !root->activeSelf()) {
        // A survival level shows its clock instead of the row: nothing flies.
        m_Wait = plat::Sequence::Create().AppendInterval(kFlyTime).AppendCallback(
            [] { UIManager::Instance().CloseUI<GameTargetPanel>(false, true); });
        m_Wait.SetTarget(this);
        return;
    }
    // Local values are kept, so the row starts under the panel from the (0, 45) and 1.5 scale set
    // in MoveTarget, and shrinks to 1 as it travels.
    root->transform()->SetParent(self, false);
    plat::Tween::LocalMove(root->transform(), GameWindow::targetPos, kFlyTime)
        .SetEase(plat::Ease::InOutSine)
        .OnComplete([this] { Landed(); });
    plat::Tween::Scale(root->transform(), 1.0f, kFlyTime).SetEase(plat::Ease::InOutSine);
}

// Announces the target first, so the game window can show its own row as this one goes. The root
// is back under Content before the close, so OnClose finds nothing left to move.
void GameTargetPanel::Landed() {
    TypeEventSystem::Send(EventType::GameShowTarget{});
    if (plat::GameObject* root = m_TargetRootObj.Get())
        if (plat::RectTransform* home = parentRect.Get())
            root->transform()->SetParent(home->transform(), false);
    UIManager::Instance().CloseUI<GameTargetPanel>(false, true);
}
