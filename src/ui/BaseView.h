#pragma once
// Base of every screen, popup, in-screen element and tip: a plain object that owns one scene
// object made from the view's template. UIManager creates, opens and closes views and calls
// the operations here in a fixed order; a view's own class overrides the hooks (OnAwake binds
// children, OnOpen fills from m_OpenArgs, AddListener/RemoveListener handle events).
#include <functional>
#include <string>
#include <vector>

#include "core/TypeEventSystem.h"
#include "core/VornObject.h"
#include "platform/engine/Handle.h"
#include "ui/IUIData.h"
#include "ui/ViewTransition.h"
#include "ui/ViewType.h"

namespace plat {
class Animator;
class Canvas;
class CanvasGroup;
class Graphic;
}  // namespace plat
namespace EventType {
struct UpdateLangUage;
}

class BaseView : public VornObject, public plat::Object {
public:
    ~BaseView() override;

    bool IsCache() const { return m_IsCache; }
    void SetIsCache(bool v) { m_IsCache = v; }
    bool HasOpenAnim() const { return m_HasOpenAnim; }
    bool HasCloseAnim() const { return m_HasCloseAnim; }
    bool IsHidden() const;
    void SetIsHidden(bool v) { m_IsHidden = v; }
    bool IsBackGroundClose() const { return m_IsBackGroundClose; }
    bool IsBackGroundHide() const { return m_IsBackGroundHide; }
    const UIDataPtr& OpenArgs() const { return m_OpenArgs; }
    ViewType GetViewType() const { return m_ViewType; }
    int CanvasOrder() const { return m_CanvasOrder; }
    int RealOrder() const { return m_CanvasOrder - static_cast<int>(m_ViewType); }
    plat::Animator* Animator() const { return m_Animator.Get(); }
    plat::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.Get(); }
    bool IsOpen() const { return m_IsOpen; }
    bool IsActive() const { return m_IsActive; }
    bool IsHide() const { return isHide; }
    bool IsDirty() const { return isDirty; }
    void SetDirty(bool v) { isDirty = v; }
    // The class name the manager registers the view under (also its scene object's name).
    const std::string& ViewName() const { return m_ViewName; }
    // Only checks for a canvas group: a settlement panel sets it when it may be closed.
    void SetInteractable(bool on);

    virtual const std::string& GetInAnimationName() const;
    virtual void OnShow() {}
    virtual void Close(bool isDestroy, bool isAnim, bool isHide);
    // The close request of the back key and of the dimmer; panels close their own type here.
    virtual void OnClickClose() {}

    void Open(UIDataPtr args, std::function<void()> opencall, bool isExecuteOpen, bool isOpenAnimation);
    void InitOpen(std::function<void()> opencall, bool isExecuteOpen, bool isOpenAnimation);
    void SetActive(bool active);
    void Show();
    void Hide();
    // The silent close of a panel swept away with the others.
    void NClose();
    // Plays "out" without closing; false when the view has no animator.
    bool PlayCloseAni(std::function<void()> closeFunc);
    bool IsPlayInAnimation() const;
    void SetSortingOrder(int sortingOrder);
    void SetCanvasAlpha(bool active);
    // Particle effects below t move to a draw layer the UI camera does not draw (20).
    static void CacheParticleSystems(plat::Transform* t, int layer = 20);
    void UpdateLangUage(const EventType::UpdateLangUage& e);

    // The transitions finish here (called by ViewTransition).
    void FinishOpenAnimation();
    void FinishCloseAnimation(bool isDestroy);

    virtual void Reopen() {}
    virtual void ReopenPlayInAnimation();

protected:
    BaseView();

    virtual void OnAwake() {}
    virtual void OnOpen() {}
    virtual void OnAnimatorIn() {}
    virtual void OnAnimatorOut() {}
    virtual void SetEffActive(bool /*active*/) {}
    virtual void OnClose() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void InitView() {}

    template <typename E, typename Obj, typename C, typename Arg>
    void Register(Obj* target, void (C::*method)(Arg)) {
        m_Listeners.push_back(
            std::make_unique<TypeEventUnregister<E>>(TypeEventSystem::Register<E>(target, method)));
    }
    // Drops every registration made with Register (RemoveListener of most views).
    void UnRegisterAll() {
        for (auto& l : m_Listeners) l->Dispose();
        m_Listeners.clear();
    }

    LoadKind GetLoadKind() const override { return LoadKind::View; }
    plat::Transform* GetViewRoot() override;
    void Awake() override;
    void OnCreate() final;

    bool m_IsCache = false;
    bool m_IsHidden = true;
    plat::Handle<plat::Animator> m_Animator;
    bool m_HasOpenAnim = false;
    bool m_HasCloseAnim = false;
    bool m_IsOpen = false;
    bool m_IsActive = false;
    bool m_IsOpenAudio = true;
    bool m_IsCloseAudio = true;
    bool m_IsBackGroundClose = true;
    bool m_IsBackGroundHide = false;
    plat::Handle<plat::Canvas> m_Canvas;
    plat::Handle<plat::CanvasGroup> m_CanvasGroup;
    UIDataPtr m_OpenArgs;
    ViewType m_ViewType = ViewType::Base;
    int m_CanvasOrder = 0;
    std::function<void()> openCallback;
    bool isDirty = false;
    bool isHide = false;
    std::vector<plat::Handle<plat::Graphic>> graphicRaycasters;

private:
    friend class UIManager;
    void StartInAnimationFrozen();

    ViewTransition m_OpenCheck{this, ViewTransition::Kind::In};
    ViewTransition m_CloseCheck{this, ViewTransition::Kind::Out};
    ViewTransition m_CloseAniCheck{this, ViewTransition::Kind::OutOnly};
    // The language handler is registered once and answers only while the view has it "on"
    // (from InitOpen to Close), so opening and closing do not touch the event bus's lists.
    TypeEventUnregister<EventType::UpdateLangUage> m_LangHandle;
    bool m_LangOn = false;
    std::string m_ViewName;
    std::vector<std::unique_ptr<IDisposable>> m_Listeners;
    std::vector<plat::Graphic*> m_Scratch;
};
