/*
 * Keeps the one interface root, finds its named children on first use and converts points between
 * spaces. Most conversions meet in screen space: a level point gets there through the main camera,
 * an interface point through the canvas, and either can go on into the local space of a root.
 * Three tip bubbles are made under the view root on demand and then reused, so showing one again
 * replaces what it held.
 */
#include "ui/UIRoot.h"

#include "core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "teams/TeamTips.h"
#include "ui/PublicLableTips.h"
#include "ui/PublicRewardsTips.h"
#include "ui/QVAdaptation.h"
#include "ui/UIComponents.h"

namespace {
plat::GameObject* Child(plat::GameObject* go, const std::string& name) {
    for (plat::Transform* ch : go->transform()->children())
        if (ch->gameObject()->name() == name) return ch->gameObject();
    return nullptr;
}
}  // namespace

UIRoot* UIRoot::Ensure() {
    if (UIRoot* r = Instance()) return r;
    RegisterGameUIComponents();
    plat::GameObject* go = plat::Addressables::InstantiateSync(kAddress);
    if (!go) {
        Log::E("界面根节点加载失败：", kAddress);
        return nullptr;
    }
    go->DontDestroyOnLoad();
    // Read back through Instance(), so a template that has not set the instance by now gives null
    // even though loading worked.
    return Instance();
}

void UIRoot::Awake() {
    MSingleton::Awake();
    // Looks the mask up directly, because canvas_Mask() would bind children whose components may
    // not have woken yet.
    if (plat::GameObject* m = Child(gameObject(), "Canvas_Mask")) m->SetActive(false);
}

// The children's components may wake after the root's, so they are bound on first use.
void UIRoot::Bind() const {
    if (m_Bound) return;
    plat::GameObject* go = gameObject();
    if (!go) return;
    // Set before the lookups, so a child missing from the template is not searched for again and
    // its handle stays empty. Without a game object the flag stays false and a later call tries
    // again.
    m_Bound = true;
    m_Rect = plat::MakeHandle(go->GetComponent<plat::RectTransform>());
    if (plat::GameObject* v = Child(go, "ViewRoot"))
        m_ViewRoot = plat::MakeHandle(v->GetComponent<plat::RectTransform>());
    if (plat::GameObject* e = Child(go, "EffectRoot"))
        m_EffectRoot = plat::MakeHandle(e->GetComponent<plat::RectTransform>());
    if (plat::GameObject* m = Child(go, "Canvas_Mask"))
        m_Mask = plat::MakeHandle(m->GetComponent<Canvas_Mask>());
    m_Adaptation = plat::MakeHandle(go->GetComponent<QV_Adaptation>());
    // m_Bound also ensures that the view root joins this array once; a second bind would add it
    // twice.
    if (QV_Adaptation* a = m_Adaptation.Get(); a && m_ViewRoot) a->UIRTransArray.push_back(m_ViewRoot);
}

Canvas_Mask* UIRoot::canvas_Mask() const {
    Bind();
    return m_Mask.Get();
}

plat::RectTransform* UIRoot::ViewRootRect() const {
    Bind();
    return m_ViewRoot.Get();
}

QV_Adaptation* UIRoot::adaptation() const {
    Bind();
    return m_Adaptation.Get();
}

plat::Transform* UIRoot::ViewRoot() const {
    Bind();
    plat::RectTransform* r = m_ViewRoot.Get();
    return r ? r->transform() : nullptr;
}

plat::Transform* UIRoot::EffectRoot() const {
    Bind();
    plat::RectTransform* r = m_EffectRoot.Get();
    return r ? r->transform() : nullptr;
}

float UIRoot::ScaleFactor() const {
    return plat::Canvas::scaleFactor();
}

plat::Vector2 UIRoot::ScreenPointToLocalPointInRectangle(const plat::RectTransform& rect,
                                                         plat::Vector2 screenPoint) const {
    plat::Vector2 local;
    plat::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
    return local;
}

plat::Vector2 UIRoot::WorldToScreenPoint(plat::Vector3 worldPosition) const {
    // The interface's world space is the canvas space.
    return plat::Canvas::CanvasToScreen({worldPosition.x, worldPosition.y});
}

plat::Vector2 UIRoot::WorldToViewPoint(plat::Vector3 worldPosition) const {
    plat::Rect vp = plat::Canvas::viewportRect();
    plat::Vector2 s = WorldToScreenPoint(worldPosition);
    // An empty viewport would mean a division by zero. Otherwise, with a viewport x of 100 and
    // width of 800, screen x 500 gives (500 - 100) / 800 = 0.5.
    if (vp.width <= 0 || vp.height <= 0) return {};
    return {(s.x - vp.x) / vp.width, (s.y - vp.y) / vp.height};
}

plat::Vector2 UIRoot::ViewportToScreenPoint(plat::Vector2 viewPoint) const {
    plat::Rect vp = plat::Canvas::viewportRect();
    // The inverse of WorldToViewPoint's last step: 0.5 gives 100 + 0.5 * 800 = 500 again. Values
    // outside 0 to 1 are not clamped and land outside the viewport.
    return {vp.x + viewPoint.x * vp.width, vp.y + viewPoint.y * vp.height};
}

plat::Vector2 UIRoot::ViewportToUGUIPoint(plat::Vector2 viewPoint) const {
    Bind();
    // The result is local to the effect root, whereas WorldToUIPoint answers in the view root's
    // space. The two can't be mixed where those rectangles differ.
    plat::RectTransform* r = m_EffectRoot.Get();
    if (!r) return {};
    return ScreenPointToLocalPointInRectangle(*r, ViewportToScreenPoint(viewPoint));
}

plat::Vector2 UIRoot::WorldToUIPoint(plat::Vector3 worldPosition) const {
    Bind();
    plat::RectTransform* r = m_ViewRoot.Get();
    if (!r) return {};
    return ScreenPointToLocalPointInRectangle(*r, WorldToScreenPoint(worldPosition));
}

plat::Vector2 UIRoot::GameRootToUIRoot(plat::Vector3 gamePosition) const {
    Bind();
    plat::RectTransform* r = m_EffectRoot.Get();
    plat::Camera* cam = plat::Camera::main();
    if (!r || !cam) return {gamePosition.x, gamePosition.y};
    plat::Vector3 s = cam->WorldToScreenPoint(gamePosition);
    return ScreenPointToLocalPointInRectangle(*r, {s.x, s.y});
}

plat::Vector2 UIRoot::WorldToGamePoint(plat::Vector3 worldPosition) const {
    const plat::Vector2 s = WorldToScreenPoint(worldPosition);
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return {worldPosition.x, worldPosition.y};
    // The input's z is handed to the camera as the depth; GameWorldToGamePoint passes 0 instead
    // and drops the depth from its first conversion.
    const plat::Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, worldPosition.z});
    return {w.x, w.y};
}

plat::Vector2 UIRoot::GameWorldToGamePoint(plat::Vector3 worldPosition) const {
    plat::Camera* cam = plat::Camera::main();
    if (!cam) return {worldPosition.x, worldPosition.y};
    const plat::Vector3 s = cam->WorldToScreenPoint(worldPosition);
    const plat::Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, 0});
    return {w.x, w.y};
}

void UIRoot::ShowLoadingAssetPanel(bool show) {
    // Uses Instance() rather than Ensure(), so toggling the cover never creates the root.
    UIRoot* root = Instance();
    if (!root) return;
    if (plat::GameObject* p = Child(root->gameObject(), "LoadingAssetPanel")) p->SetActive(show);
}

bool UIRoot::IsLoadingAssetPanelShown() const {
    plat::GameObject* p = Child(gameObject(), "LoadingAssetPanel");
    return p && p->activeSelf();
}

void UIRoot::SetMask(Canvas_Mask::E_MaskType type, bool isShow) {
    // Ensure() makes the root if needed, even for a hide; CloseMask does nothing when there is no
    // root.
    UIRoot* root = Ensure();
    if (Canvas_Mask* m = root ? root->canvas_Mask() : nullptr) m->SetVisible(type, isShow);
}

void UIRoot::CloseMask() {
    UIRoot* root = Instance();
    if (Canvas_Mask* m = root ? root->canvas_Mask() : nullptr) m->CloseMask();
}

bool UIRoot::IsMaskShown() const {
    Canvas_Mask* m = canvas_Mask();
    return m && m->gameObject()->activeInHierarchy();
}

float UIRoot::GetViewRootOffsetTop() const {
    Bind();
    plat::RectTransform* r = m_ViewRoot.Get();
    return r ? QV_Adaptation::OffsetMax(*r).y : 0;
}

float UIRoot::GetViewRootOffsetButton() const {
    Bind();
    plat::RectTransform* r = m_ViewRoot.Get();
    return r ? QV_Adaptation::OffsetMin(*r).y : 0;
}

void UIRoot::AdaptUI() {
    // Binding comes first because it adds the view root to the adaptation's array; otherwise the
    // first call could adapt without it.
    Bind();
    if (QV_Adaptation* a = m_Adaptation.Get()) a->AdaptUI();
}

void UIRoot::HideTip() {
    // A bubble that was never made has an empty handle and is skipped. TeamTips is not held by
    // this class, so it is fetched through Existing() and hidden only when active.
    if (PublicLableTips* t = m_LableTips.Get()) t->Hide();
    if (PublicRewardsTips* t = m_RewardsTips.Get()) t->Hide();
    if (PubRewardsTips_1* t = m_RewardsTips_1.Get()) t->Hide();
    if (TeamTips* t = TeamTips::Existing(); t && t->gameObject()->activeSelf()) t->Hide();
}

PublicRewardsTips* UIRoot::ShowTips(const std::vector<int>& rewards, plat::Vector3 worldPosition,
                                    plat::Vector2 offsetUGUIPoint, float centerY, int e_Color,
                                    plat::GameObject* clicked, int up) {
    // The handle is empty before first use and again once the bubble is destroyed, and either case
    // makes a new one. A failed load or a template without the component gives null.
    if (!m_RewardsTips) {
        plat::GameObject* go = plat::Addressables::InstantiateSync(PublicRewardsTips::kAddress, ViewRoot());
        if (!go) return nullptr;
        m_RewardsTips = plat::MakeHandle(go->GetComponent<PublicRewardsTips>());
        if (!m_RewardsTips) return nullptr;
    }
    m_RewardsTips->ShowByUGUI(rewards, worldPosition, offsetUGUIPoint, centerY, e_Color, clicked, up);
    return m_RewardsTips.Get();
}

PubRewardsTips_1* UIRoot::ShowTips_1(int coinCount, int passportCount, int starCount, int cupCount,
                                     int keyCount, plat::Vector3 worldPosition, plat::Vector2 offsetUGUIPoint,
                                     plat::GameObject* clicked) {
    if (!m_RewardsTips_1) {
        plat::GameObject* go = plat::Addressables::InstantiateSync(PubRewardsTips_1::kAddress, ViewRoot());
        if (!go) return nullptr;
        m_RewardsTips_1 = plat::MakeHandle(go->GetComponent<PubRewardsTips_1>());
        if (!m_RewardsTips_1) return nullptr;
    }
    PubRewardsTips_1* t = m_RewardsTips_1.Get();
    // Position first, then offset: SetPosition replaces the earlier place, so offsets do not add
    // up when the bubble is reused. If it lands at anchored (120, 40), an offset of (0, 30) moves
    // it to (120, 70).
    t->transform()->SetPosition(worldPosition);
    if (auto* r = t->GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition(
            {r->anchoredPosition().x + offsetUGUIPoint.x, r->anchoredPosition().y + offsetUGUIPoint.y});
    t->ShowByUGUI(coinCount, passportCount, starCount, cupCount, keyCount, clicked);
    return t;
}

PublicLableTips* UIRoot::ShowTips(const std::string& str, plat::Vector3 worldPosition,
                                  plat::Vector2 offsetUGUIPoint, float centerY, int e_Color,
                                  plat::GameObject* clicked, float autoTime) {
    if (!m_LableTips) {
        plat::GameObject* go = plat::Addressables::InstantiateSync(PublicLableTips::kAddress, ViewRoot());
        if (!go) return nullptr;
        m_LableTips = plat::MakeHandle(go->GetComponent<PublicLableTips>());
        if (!m_LableTips) return nullptr;
    }
    PublicLableTips* t = m_LableTips.Get();
    t->ShowByUGUI(str, worldPosition, offsetUGUIPoint, centerY, e_Color, clicked);
    // Set after ShowByUGUI, so this value stands whatever that call stored, and set each time
    // because the bubble is shared and an earlier caller's time could otherwise carry over.
    t->autoHideTime = autoTime;
    return t;
}
