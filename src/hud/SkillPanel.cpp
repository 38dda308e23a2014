/*
 * Runs the overlay in which a player aims or confirms a skill while the game is paused. OnOpen
 * moves the possible targets to the highlight layer, remembering their old layers in m_Lifted, and
 * OnClose puts them back and lets the game continue. Touches go to SkillElement::UseProp with a
 * point in the level, while the drill has its own button. The close button returns the level from
 * "skill" to "playing", whereas CloseForRelease leaves a release in progress alone.
 */
#include "hud/SkillPanel.h"

#include <string>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "home/GuideManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/PlayerRoot.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "ui/CustomButton.h"
#include "ui/UIManager.h"

namespace {
// Accepts a null root and gives null for a missing path, so lookups can be chained without checks.
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
template <typename T>
plat::Handle<T> ChildComponent(plat::GameObject* root, const char* path) {
    // A missing child or component gives an empty handle, which is why the users of these fields
    // test Get() first.
    plat::GameObject* go = Child(root, path);
    return plat::MakeHandle(go ? go->GetComponent<T>() : nullptr);
}
bool Guiding() {
    GuideManager* g = GuideManager::Instance();
    return g && g->isGuiding;
}
// Null when no level data exists; callers check before using it.
GameData* Level() {
    return GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
}

// The overlay's background: the press of a finger, with its screen point.
class SkillPanelTouch final : public plat::ComponentT<SkillPanelTouch>, public plat::IPointerDownHandler {
public:
    // Set by OnAwake; presses before that are ignored.
    SkillPanel* panel = nullptr;
    void OnPointerDown(plat::PointerEventData& e) override {
        if (panel) panel->OnTouchDown(e.position);
    }
};
}  // namespace

void SkillPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SkillPanel.prefab";
    m_IsCache = true;
    m_IsBackGroundClose = false;
    m_IsBackGroundHide = true;
}

void SkillPanel::OnAwake() {
    plat::GameObject* root = gameObject.Get();
    iconImg = ChildComponent<plat::Image>(root, "top/icon");
    nameText = ChildComponent<plat::Text>(root, "top/name");
    descText = ChildComponent<plat::Text>(root, "top/desc");
    buttText = ChildComponent<plat::Text>(root, "useBtn/Text (TMP)");
    if (plat::GameObject* use = Child(root, "useBtn")) {
        skillDescSure = use->handle();
        if (auto* b = use->GetComponent<CustomButton>()) b->onClick().AddListener([this] { ClickUse(); });
    }
    if (plat::GameObject* close = Child(root, "close_btn"))
        if (auto* b = close->GetComponent<CustomButton>())
            b->onClick().AddListener([this] { OnClickClose(); });
    camera = ChildComponent<plat::Camera>(root, "camera");
    if (plat::GameObject* bg = Child(root, "background")) {
        // An existing touch component is reused, so one press is not reported by two of them.
        auto* touch = bg->GetComponent<SkillPanelTouch>();
        if (!touch) touch = bg->AddComponent<SkillPanelTouch>();
        touch->panel = this;
    }
}

void SkillPanel::OnOpen() {
    const auto* data = dynamic_cast<const SkillPanelData*>(m_OpenArgs.get());
    // Without data the panel opens for the hammer, and not as a free use.
    const SkillType type = data ? data->skillType : SkillType::Hammer;
    isFree = data && data->isFree;
    // The aimed-at things are lifted to the highlight layer, which the panel's own camera draws
    // over the panel's dimmed background. The game camera keeps the game, body and ball layers
    // under it: the scene stands on the game layer and the riding balls on the ball layer, and
    // the balls are what the hammer aims at, so they stay in sight.
    if (GameRoot* root = GameRoot::Instance())
        root->SetCullingMask({GameRoot::kGameLayer, GameRoot::kBodyLayer, GameRoot::kBallLayer});
    if (plat::Camera* cam = camera.Get()) {
        // Draws one step above the panel's own canvas, so a sorting order of 20 gives 21. The size
        // is copied from the main camera so that the lifted objects line up with the scene
        // beneath.
        if (auto* canvas = gameObject.Get() ? gameObject.Get()->GetComponent<plat::Canvas>() : nullptr)
            cam->overScreenOrder = canvas->sortingOrder() + 1;
        if (plat::Camera* main = plat::Camera::main()) cam->orthographicSize = main->orthographicSize;
        cam->gameObject()->SetActive(true);
    }
    // Anything still lifted goes back first, so only this skill's targets are highlighted.
    DropLifted();
    // The hammer lifts the towers, the drill lifts the towers and tracks, and other skills lift
    // nothing but grey out the obstacle balls.
    if (type == SkillType::Hammer) {
        LiftTowers();
    } else if (type == SkillType::Drill) {
        LiftTowers();
        LiftTracks();
    } else if (GameData* level = Level()) {
        level->m_BallElement->ObstacleBallSetGrey(true);
    }
    SetData(type, isFree);
    // Paired with GameContinue in OnClose.
    GameController::GamePause();
}

void SkillPanel::SetData(SkillType skillType_, bool isFree_) {
    skillType = skillType_;
    isFree = isFree_;
    if (plat::Text* t = buttText.Get()) t->SetText(UtilsString::LanguageText("Turret_Apply"));
    if (!gameObject.Get()) return;
    // The file number is the skill's value plus 10, so a value of 3 would load "13-2.png".
    if (plat::Image* icon = iconImg.Get())
        icon->SetSprite("Assets/Arts/Textures/Single/AssetIcon/" +
                        std::to_string(static_cast<int>(skillType) + 10) + "-2.png");
    const char* name = nullptr;
    const char* desc = nullptr;
    bool showUse = false;
    if (skillType == SkillType::Drill) {
        name = "PropName_Drill";
        desc = "PropDesc_Drill";
        // The use button is shown for the drill, which needs no aim; the hammer is used by
        // touching the scene.
        showUse = true;
    } else if (skillType == SkillType::Hammer) {
        name = "PropName_Hammer";
        desc = "PropDesc_Hammer";
    } else {
        return;
    }
    if (plat::Text* t = nameText.Get()) t->SetText(UtilsString::LanguageText(name));
    if (plat::Text* t = descText.Get()) t->SetText(UtilsString::LanguageText(desc));
    if (plat::GameObject* use = skillDescSure.Get()) use->SetActive(showUse);
}

plat::Vector3 SkillPanel::ScreenToLevel(plat::Vector2 screen) {
    return SkillElement::ScreenToHitPoint(screen, Level());
}

void SkillPanel::OnTouchDown(plat::Vector2 screen) {
    // The drill is started by ClickUse, so a press on the background must not set it off.
    if (skillType == SkillType::PaintBucket || skillType == SkillType::Drill) return;
    SkillElement::UseProp(skillType, ScreenToLevel(screen), isFree);
}

void SkillPanel::ClickUse() {
    // The position is left empty because the drill is not aimed; for other skills the button does
    // nothing.
    if (skillType == SkillType::Drill) SkillElement::UseProp(SkillType::Drill, {}, isFree);
}

void SkillPanel::TouchDownCallback(const EventType::TouchDown& e) {
    SkillElement::UseProp(skillType, ScreenToLevel(e.mousePosition), isFree);
}

void SkillPanel::OnClickClose() {
    // A running guide blocks closing by the player, so its step cannot be skipped this way.
    if (Guiding()) return;
    GameData* level = Level();
    if (level) {
        level->m_SkillElement->CancelDrill();
        // Leaving "skill" here, before the panel closes, means that OnClose finds nothing left to
        // change.
        if (level->StateEquals("skill")) level->TransitionState("playing");
        level->m_SkillElement->isReleasing = false;
    }
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpen<SkillPanel>()) ui.CloseUI<SkillPanel>(false, true);
}

// Undoes what OnOpen set up: layers, grey balls, the panel's camera and the pause. The level may
// already be gone, so each step that needs it checks first.
void SkillPanel::OnClose() {
    GameData* level = Level();
    if (GameRoot* root = GameRoot::Instance())
        root->SetCullingMask({GameRoot::kGameLayer, GameRoot::kBodyLayer, GameRoot::kBallLayer});
    DropLifted();
    if (level && skillType != SkillType::Hammer) {
        level->m_BallElement->ObstacleBallSetGrey(false);
        // Closed without using the drill: the drills placed on the tracks go.
        if (skillType == SkillType::Drill) level->m_SkillElement->CancelDrill();
    }
    if (plat::Camera* cam = camera.Get()) cam->gameObject()->SetActive(false);
    // While a skill is being released the state stays "skill", because the release still needs it;
    // otherwise this returns the level to "playing".
    if (level && !level->m_SkillElement->isReleasing && level->StateEquals("skill"))
        level->TransitionState("playing");
    GameController::GameContinue();
}

void SkillPanel::Lift(plat::Transform* root) {
    if (!root) return;
    plat::GameObject* go = root->gameObject();
    // An object already on the highlight layer is not recorded. If it were reached twice, a second
    // record would hold the highlight layer as its old one. Its children are still visited, since
    // they may be on other layers.
    if (go->layer() != kHighlightLayer) {
        m_Lifted.push_back({go->handle(), go->layer()});
        go->SetLayer(kHighlightLayer);
    }
    for (plat::Transform* c : root->children()) Lift(c);
}

void SkillPanel::LiftTowers() {
    GameRoot* root = GameRoot::Instance();
    if (!root) return;
    for (const auto& h : root->PlayerRoots)
        if (PlayerRoot* p = h.Get()) Lift(p->TowerRoot.Get());
}

void SkillPanel::LiftTracks() {
    GameData* level = Level();
    if (!level || !level->m_PathElement) return;
    for (Path* path : level->m_PathElement->Paths()) {
        if (!path) continue;
        if (BaseAdornment* hole = path->getExitHole())
            if (plat::GameObject* view = hole->View()) Lift(view->transform());
        // The path's children are lifted one by one, so the path's own object keeps its layer.
        if (plat::Transform* t = path->GetTransform())
            for (plat::Transform* c : t->children()) Lift(c);
        // Only balls in the first half of the track are lifted: on a track of length 100, a ball
        // at 49 is and one at 50 is not. Every ball in the chain is tested, from the head on.
        const float half = path->TotalDistance() / 2;
        for (BaseBall* b = path->GetChain()->Head(); b; b = b->next)
            if (b->Progress() < half) Lift(b->GetTransform());
    }
}

void SkillPanel::DropLifted() {
    // Objects destroyed since they were lifted give null and are skipped. Clearing the list makes
    // a second call harmless.
    for (const auto& [h, layer] : m_Lifted)
        if (plat::GameObject* go = h.Get()) go->SetLayer(layer);
    m_Lifted.clear();
}

// Counts the root and all its descendants; a parent off the highlight layer does not stop the
// search below it.
int SkillPanel::HighlightedCount(plat::Transform* root) {
    if (!root) return 0;
    int n = root->gameObject()->layer() == kHighlightLayer ? 1 : 0;
    for (plat::Transform* c : root->children()) n += HighlightedCount(c);
    return n;
}

void SkillPanel::AddListener() {
    Register<EventType::TouchDown>(this, &SkillPanel::TouchDownCallback);
}

void SkillPanel::RemoveListener() {
    UnRegisterAll();
}

// Unlike OnClickClose, it ignores the guide and does not touch the level's state or isReleasing,
// so OnClose can still see that a release is under way.
void SkillPanel::CloseForRelease() {
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpen<SkillPanel>()) ui.CloseUI<SkillPanel>(false, false);
}
