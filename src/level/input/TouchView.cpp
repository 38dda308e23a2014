/*
 * Turns press, drag, release and click on one invisible full-screen surface into shooter commands.
 * DoDown looks up what lies under the finger and stores it in clickType, which the later steps
 * depend on: DoUp fires only when nothing special was hit, while OnClick swaps balls or changes
 * stands. The calls must therefore come in the order press, release, click. GameController decides
 * whether play or shooting is allowed, and Update runs the cool-down between shots.
 */
#include "level/input/TouchView.h"

#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/VornObjectBehaviour.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shooter/Tower.h"
#include "ui/UIRoot.h"

TouchView* TouchView::Create(plat::Transform* parent) {
    plat::GameObject* go = plat::GameObject::Create("TouchView");
    if (parent) go->transform()->SetParent(parent, false);
    auto* rt = go->GetComponent<plat::RectTransform>();
    if (!rt) rt = go->AddComponent<plat::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the surface over its whole parent at
    // any resolution.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = go->AddComponent<plat::Image>();
    image->SetColor(plat::Color::clear());
    return go->AddComponent<TouchView>();
}

TouchView* TouchView::EnsureCreated() {
    if (TouchView* view = Instance()) return view;
    if (UIRoot* root = UIRoot::Instance()) {
        TouchView* view = Create(root->transform());
        view->transform()->SetAsFirstSibling();
        return view;
    }
    plat::GameObject* canvas = plat::GameObject::Create("TouchCanvas");
    canvas->AddComponent<plat::Canvas>();
    return Create(canvas->transform());
}

void TouchView::Awake() {
    MSingleton<TouchView>::Awake();
    WantUpdate(true);
    // The row holds milliseconds, so 250 becomes 0.25 s. Without a row the default from the header
    // stays.
    if (const GlobalConfigData* row = GlobalConfig::GetData(Global_Key::Shoot_Space))
        m_ShootSpace = static_cast<float>(row->value_int) / 1000.0f;
}

void TouchView::Update(float deltaTime) {
    // Counting stops once the cool-down is reached, so the value does not grow during long pauses
    // between shots.
    if (m_SpaceCount < m_ShootSpace) m_SpaceCount += deltaTime;
}

void TouchView::Enable() {
    if (gameObject()) gameObject()->SetActive(true);
    if (auto* image = gameObject() ? gameObject()->GetComponent<plat::Image>() : nullptr)
        image->SetEnabled(true);
}

void TouchView::DisEnable() {
    // Forgets a press in progress, so a release that arrives after the surface is enabled again
    // cannot fire a shot.
    isDown = false;
    if (auto* image = gameObject() ? gameObject()->GetComponent<plat::Image>() : nullptr)
        image->SetEnabled(false);
    if (gameObject()) gameObject()->SetActive(false);
}

bool TouchView::isEnable() const {
    return gameObject() && gameObject()->activeSelf();
}

plat::Vector2 TouchView::ScreenToWorld(plat::Vector2 screen) {
    if (plat::Camera* cam = plat::Camera::main()) {
        plat::Vector3 w = cam->ScreenToWorldPoint(plat::Vector3{screen.x, screen.y, 0});
        return {w.x, w.y};
    }
    // With no main camera the screen point is passed on unchanged.
    return screen;
}

void TouchView::DoDown(plat::Vector2 screenPosition) {
    // A press refused here leaves isDown false, so its release is ignored as well.
    if (!GameController::IsCanPlay()) return;
    isDown = true;
    plat::Vector2 world = ScreenToWorld(screenPosition);
    colliders[0] = colliders[1] = nullptr;
    // At most two colliders are looked at, and the first one with a known tag decides.
    int found = plat::Physics2D::OverlapPointNonAlloc(world, colliders, 2);
    curCollider = {};
    clickType = ClickColliderType::None;
    for (int i = 0; i < found && i < 2; ++i) {
        plat::GameObject* go = colliders[i] ? colliders[i]->gameObject() : nullptr;
        if (!go) continue;
        if (go->tag() == "Tower") {
            clickType = ClickColliderType::Tower;
            TypeEventSystem::Send(EventType::TouchDown{});
            return;
        }
        if (go->tag() == "TowerBase") {
            clickType = ClickColliderType::TowerBase;
            // Kept as a handle because the click comes later; OnClick checks for null in case the
            // collider has gone by then.
            curCollider = plat::MakeHandle(colliders[i]);
            break;
        }
    }
    if (clickType != ClickColliderType::None) {
        TypeEventSystem::Send(EventType::TouchDown{});
        return;
    }
    // Only a press on free space aims at once. A tap on the shooter or a stand must not turn it.
    GameController::TowerRotate(screenPosition);
    TypeEventSystem::Send(EventType::TouchDown{});
}

// Does not look at clickType: a drag that began on the shooter still aims, but its release will
// not fire.
void TouchView::OnDrag(plat::PointerEventData& e) {
    if (GameController::IsCanPlay()) GameController::TowerRotate(e.position);
}

void TouchView::DoUp(plat::Vector2) {
    if (!isDown) return;
    // Cleared before the shooting check, so a refused release still ends the press.
    isDown = false;
    if (!GameController::IsCanShoot()) return;
    // With a cool-down of 0.25 s, a release 0.1 s after the last shot fires nothing, yet TouchUp
    // is still sent.
    if (clickType == ClickColliderType::None && m_SpaceCount >= m_ShootSpace) {
        GameController::TowerShoot();
        m_SpaceCount = 0;
    }
    TypeEventSystem::Send(EventType::TouchUp{});
}

void TouchView::OnPointerClick(plat::PointerEventData& e) {
    if (e.pointerId != 0 && e.button != plat::PointerButton::Left) return;
    OnClick();
}

void TouchView::OnClick() {
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    // Sent before the play check below, so a tap can still reach the result state when play is no
    // longer allowed.
    if (data && data->StateEquals("result")) TypeEventSystem::Send(EventType::PassGameResult{});
    if (!GameController::IsCanPlay() || !data) return;
    if (clickType == ClickColliderType::Tower) {
        if (Tower* tower = data->MyTower()) tower->Exchange();
    } else if (clickType == ClickColliderType::TowerBase) {
        plat::Collider2D* c = curCollider.Get();
        plat::GameObject* go = c ? c->gameObject() : nullptr;
        // The stand's collider may sit on a child of its object: walk up to the back-pointer.
        for (plat::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            auto* behaviour = t->gameObject()->GetComponent<VornObjectBehaviour>();
            if (!behaviour || !behaviour->vornObject) continue;
            if (auto* base = dynamic_cast<TowerBase*>(behaviour->vornObject))
                if (data->m_TowerElement) data->m_TowerElement->MoveToBase(base, false);
            // The nearest object with a back-pointer ends the walk, whether or not it is a stand.
            break;
        }
    }
}

void TouchView::SimulateClick(plat::Vector2 screenPosition) {
    // DoDown has to run first, as it sets the isDown and clickType that the other two read.
    DoDown(screenPosition);
    DoUp(screenPosition);
    OnClick();
}
