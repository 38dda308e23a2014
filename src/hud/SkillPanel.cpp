#include "hud/SkillPanel.h"

#include <string>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "home/GuideManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "ui/CustomButton.h"
#include "ui/UIManager.h"

namespace {
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
template <typename T>
plat::Handle<T> ChildComponent(plat::GameObject* root, const char* path) {
    plat::GameObject* go = Child(root, path);
    return plat::MakeHandle(go ? go->GetComponent<T>() : nullptr);
}
bool Guiding() {
    GuideManager* g = GuideManager::Instance();
    return g && g->isGuiding;
}
GameData* Level() {
    return GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
}

// The overlay's background: the press of a finger, with its screen point.
class SkillPanelTouch final : public plat::ComponentT<SkillPanelTouch>, public plat::IPointerDownHandler {
public:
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
    if (plat::GameObject* bg = Child(root, "background")) {
        auto* touch = bg->GetComponent<SkillPanelTouch>();
        if (!touch) touch = bg->AddComponent<SkillPanelTouch>();
        touch->panel = this;
    }
}

void SkillPanel::OnOpen() {
    const auto* data = dynamic_cast<const SkillPanelData*>(m_OpenArgs.get());
    const SkillType type = data ? data->skillType : SkillType::Hammer;
    isFree = data && data->isFree;
    // TODO(GameRoot): the panel's own camera, and the highlight layer 9 that the game camera
    // alone draws while the panel is open (the shooter; for the drill also the tracks, their
    // exit holes and the balls on the first half of each track).
    if (type != SkillType::Hammer && type != SkillType::Drill)
        if (GameData* level = Level()) level->m_BallElement->ObstacleBallSetGrey(true);
    SetData(type, isFree);
    GameController::GamePause();
}

void SkillPanel::SetData(SkillType skillType_, bool isFree_) {
    skillType = skillType_;
    isFree = isFree_;
    if (plat::Text* t = buttText.Get()) t->SetText(UtilsString::LanguageText("Turret_Apply"));
    if (!gameObject.Get()) return;
    if (plat::Image* icon = iconImg.Get())
        icon->SetSprite("Assets/Arts/Textures/Single/AssetIcon/" +
                        std::to_string(static_cast<int>(skillType) + 10) + "-2.png");
    const char* name = nullptr;
    const char* desc = nullptr;
    bool showUse = false;
    if (skillType == SkillType::Drill) {
        name = "PropName_Drill";
        desc = "PropDesc_Drill";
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
    plat::Vector3 p{screen.x, screen.y, 0};
    if (plat::Camera* cam = plat::Camera::main()) p = cam->ScreenToWorldPoint(p);
    if (GameData* level = Level())
        if (plat::Transform* root = level->BallRoot()) p = p - root->position();
    p.z = 0;
    return p;
}

void SkillPanel::OnTouchDown(plat::Vector2 screen) {
    if (skillType == SkillType::PaintBucket || skillType == SkillType::Drill) return;
    SkillElement::UseProp(skillType, ScreenToLevel(screen), isFree);
}

void SkillPanel::ClickUse() {
    if (skillType == SkillType::Drill) SkillElement::UseProp(SkillType::Drill, {}, isFree);
}

void SkillPanel::TouchDownCallback(const EventType::TouchDown& e) {
    SkillElement::UseProp(skillType, ScreenToLevel(e.mousePosition), isFree);
}

void SkillPanel::OnClickClose() {
    if (Guiding()) return;
    GameData* level = Level();
    if (level) {
        level->m_SkillElement->CancelDrill();
        if (level->StateEquals("skill")) level->TransitionState("playing");
        level->m_SkillElement->isReleasing = false;
    }
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpen<SkillPanel>()) ui.CloseUI<SkillPanel>(false, true);
}

void SkillPanel::OnClose() {
    GameData* level = Level();
    if (level && skillType != SkillType::Hammer) {
        level->m_BallElement->ObstacleBallSetGrey(false);
        // Closed without using the drill: the drills placed on the tracks go.
        if (skillType == SkillType::Drill) level->m_SkillElement->CancelDrill();
    }
    if (level && !level->m_SkillElement->isReleasing && level->StateEquals("skill"))
        level->TransitionState("playing");
    GameController::GameContinue();
}

void SkillPanel::AddListener() {
    Register<EventType::TouchDown>(this, &SkillPanel::TouchDownCallback);
}

void SkillPanel::RemoveListener() {
    UnRegisterAll();
}

void SkillPanel::CloseForRelease() {
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpen<SkillPanel>()) ui.CloseUI<SkillPanel>(false, false);
}
