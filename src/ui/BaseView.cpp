/*
 * Carries a view through its life: Awake caches the component handles, Open stores the arguments
 * and starts the set-up, and Close tears it down at once or after the "out" animation. Animated
 * steps are handed to the transition members, which come back through FinishOpenAnimation and
 * FinishCloseAnimation. InitOpen, SetActive and the language refresh act only while m_IsOpen is
 * set, so the closing paths clear it last. Hide and Show are a separate pair that leaves m_IsOpen
 * alone.
 */
#include "ui/BaseView.h"

#include "app/Global.h"
#include "core/EventType.h"
#include "core/TypeName.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
const std::string kIn = "in";
const std::string kOut = "out";
}  // namespace

BaseView::BaseView() {
    graphicRaycasters.reserve(16);
    m_Scratch.reserve(16);
}

// The transitions hold a pointer to this view, so they are stopped before it goes. The manager is
// asked only if it still exists, as the view may outlive it.
BaseView::~BaseView() {
    m_OpenCheck.Stop();
    m_CloseCheck.Stop();
    m_CloseAniCheck.Stop();
    if (UIManager::HasInstance()) UIManager::Instance().ForgetTransitions(this);
}

// Decides how SetActive works: true switches the scene object itself, false only changes the
// alpha. Debug mode forces true.
bool BaseView::IsHidden() const {
    return Global::gameModel == Global::GameModel::debug || m_IsHidden;
}

void BaseView::SetInteractable(bool /*on*/) {
    // Nothing more than the check: the panel's own buttons decide what may be pressed.
    (void)m_CanvasGroup.Get();
}

const std::string& BaseView::GetInAnimationName() const {
    return kIn;
}

plat::Transform* BaseView::GetViewRoot() {
    UIRoot* root = UIRoot::Ensure();
    return root ? root->ViewRoot() : nullptr;
}

void BaseView::OnCreate() {
    if (m_ViewName.empty()) m_ViewName = Name();
    InitView();
}

void BaseView::Awake() {
    plat::GameObject* go = gameObject.Get();
    if (!go) return;
    go->transform()->SetLocalPosition({0, 0, 0});
    m_Animator = plat::MakeHandle(go->GetComponent<plat::Animator>());
    m_Canvas = plat::MakeHandle(go->GetComponent<plat::Canvas>());
    m_CanvasGroup = plat::MakeHandle(go->GetComponent<plat::CanvasGroup>());
    // typeid on a polymorphic object gives the most derived class, so each view class gets its own
    // name without an override.
    m_ViewName = DemangleTypeName(typeid(*this).name());
    SetName(m_ViewName);
    // SetSortingOrder stores its value even without a canvas; this call applies an order that was
    // given before the canvas handle was set.
    SetSortingOrder(m_CanvasOrder);
    m_LangHandle = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &BaseView::UpdateLangUage);
    OnAwake();
}

void BaseView::Open(UIDataPtr args, std::function<void()> opencall, bool isExecuteOpen,
                    bool isOpenAnimation) {
    m_IsOpen = true;
    m_OpenArgs = std::move(args);
    InitOpen(std::move(opencall), isExecuteOpen, isOpenAnimation);
}

void BaseView::InitOpen(std::function<void()> opencall, bool isExecuteOpen, bool isOpenAnimation) {
    if (!m_IsOpen) return;
    m_LangOn = true;
    openCallback = std::move(opencall);
    // A view that is not loaded stops here with its open flag and arguments kept. The remaining
    // steps need another InitOpen call, which replaces the stored callback with its own argument.
    if (!m_IsLoaded) return;
    SetActive(true);
    AddListener();
    if (openCallback) openCallback();
    if (isExecuteOpen) OnOpen();
    plat::Animator* anim = m_Animator.Get();
    // Without an animation OnAnimatorIn runs straight away, so derived views get that hook on
    // either path.
    if (isOpenAnimation && anim && m_HasOpenAnim) {
        StartInAnimationFrozen();
    } else {
        OnAnimatorIn();
    }
}

// Needs a live animator; both callers check for one first.
void BaseView::StartInAnimationFrozen() {
    plat::Animator* anim = m_Animator.Get();
    // The first frame of the in-animation shows while the rest is set up.
    anim->SetEnabled(true);
    anim->Play(GetInAnimationName(), 0, 0);
    // With the speed at 0, Evaluate poses the first frame and time stands still. The speed is
    // still 0 on return.
    anim->speed = 0;
    anim->Evaluate(0);
    m_OpenCheck.Start();
}

void BaseView::ReopenPlayInAnimation() {
    if (m_Animator.Get() && m_HasOpenAnim) StartInAnimationFrozen();
}

void BaseView::FinishOpenAnimation() {
    if (plat::Animator* anim = m_Animator.Get()) {
        static const std::string kIdle = "idle";
        if (anim->HasState(kIdle)) anim->Play(kIdle, 0, 0);
        // Switching the animator off also makes IsPlayInAnimation answer false.
        anim->SetEnabled(false);
    }
    OnAnimatorIn();
}

void BaseView::FinishCloseAnimation(bool isDestroy) {
    if (plat::Animator* anim = m_Animator.Get()) anim->SetEnabled(false);
    // isDestroy wins over caching: a cached view survives its close only when isDestroy is false.
    if (!m_IsCache || isDestroy)
        Destroy();
    else
        SetActive(false);
    OnAnimatorOut();
    // Cleared after SetActive, which ignores a change of state once the view is no longer open.
    m_IsOpen = false;
}

void BaseView::SetActive(bool active) {
    if (active != m_IsActive && m_CanvasGroup.Get() && m_IsOpen) {
        if (IsHidden()) {
            if (plat::GameObject* go = gameObject.Get()) go->SetActive(active);
        } else {
            m_CanvasGroup->alpha = active ? 1.0f : 0.0f;
            SetEffActive(active);
        }
        m_IsActive = active;
    }
    // Stands outside the check above, so a hidden view is shown again even if it already counts as
    // active.
    if (active && isHide) Show();
}

void BaseView::Hide() {
    if (plat::CanvasGroup* cg = m_CanvasGroup.Get()) cg->alpha = 0;
    graphicRaycasters.clear();
    if (plat::GameObject* go = gameObject.Get()) {
        m_Scratch.clear();
        go->GetComponentsInChildren(m_Scratch, true);
        for (plat::Graphic* g : m_Scratch) {
            // Only graphics that were taking touches are switched off and remembered, so Show does
            // not turn on ones that were meant to ignore them.
            if (g->raycastTarget && g->enabled()) {
                g->raycastTarget = false;
                graphicRaycasters.push_back(plat::MakeHandle(g));
            }
        }
        m_Scratch.clear();
        CacheParticleSystems(go->transform(), 20);
    }
    isHide = true;
}

void BaseView::Show() {
    if (plat::CanvasGroup* cg = m_CanvasGroup.Get()) cg->alpha = 1;
    for (auto& h : graphicRaycasters)
        if (plat::Graphic* g = h.Get()) g->raycastTarget = true;
    graphicRaycasters.clear();
    // Particle objects go to layer 5 whatever layer they had before Hide.
    if (plat::GameObject* go = gameObject.Get()) CacheParticleSystems(go->transform(), 5);
    isHide = false;
    // A dirty view becomes visible again without its OnShow hook.
    if (!isDirty) OnShow();
}

void BaseView::Close(bool isDestroy, bool isAnim, bool hide) {
    // Stopped first, so that a pending open transition cannot finish on a view that is closing.
    m_OpenCheck.Stop();
    OnClose();
    m_LangOn = false;
    RemoveListener();
    plat::Animator* anim = m_Animator.Get();
    if (isAnim && anim && m_HasCloseAnim) {
        anim->SetEnabled(true);
        // The frozen start of the in-animation leaves the speed at 0, at which "out" would never
        // advance.
        anim->speed = 1;
        anim->Play(kOut, 0, 0);
        m_CloseCheck.Start(isDestroy);
        // The view still counts as open here; FinishCloseAnimation does the rest and clears the
        // flag.
        return;
    }
    if (anim) anim->SetEnabled(true);
    OnAnimatorOut();
    if (hide) {
        Hide();
    } else if (!m_IsCache || isDestroy) {
        Destroy();
    } else {
        SetActive(false);
    }
    m_IsOpen = false;
}

// Unlike Close, this runs neither OnClose nor OnAnimatorOut and plays no animation, but it still
// drops the listeners.
void BaseView::NClose() {
    m_OpenCheck.Stop();
    m_LangOn = false;
    RemoveListener();
    if (m_IsCache)
        SetActive(false);
    else
        Destroy();
    m_IsOpen = false;
}

bool BaseView::PlayCloseAni(std::function<void()> closeFunc) {
    plat::Animator* anim = m_Animator.Get();
    // closeFunc is not called in this case, so the caller has to carry on by itself.
    if (!anim) return false;
    anim->SetEnabled(true);
    anim->speed = 1;
    anim->Play(kOut, 0, 0);
    m_CloseAniCheck.StartOutOnly(std::move(closeFunc));
    return true;
}

bool BaseView::IsPlayInAnimation() const {
    plat::Animator* anim = m_Animator.Get();
    // Tests only that the animator is enabled, which also holds while Close plays "out".
    return anim && anim->enabled();
}

void BaseView::SetSortingOrder(int sortingOrder) {
    m_CanvasOrder = sortingOrder;
    if (plat::Canvas* c = m_Canvas.Get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(sortingOrder);
    }
}

void BaseView::SetCanvasAlpha(bool active) {
    if (plat::CanvasGroup* cg = m_CanvasGroup.Get(); cg && m_IsOpen) cg->alpha = active ? 1.0f : 0.0f;
}

void BaseView::CacheParticleSystems(plat::Transform* t, int layer) {
    if (!t) return;
    // The whole subtree is walked, but only objects that carry a particle system change layer.
    if (t->gameObject()->GetComponent<plat::ParticleSystem>()) t->gameObject()->SetLayer(layer);
    for (plat::Transform* ch : t->children()) CacheParticleSystems(ch, layer);
}

void BaseView::UpdateLangUage(const EventType::UpdateLangUage&) {
    // A language change fills an open view again through OnOpen, so overrides must bear being run
    // more than once per opening; m_OpenArgs is still there for them.
    if (m_LangOn && m_IsOpen) OnOpen();
}
