#pragma once
// Small components that screens put on their templates: a background that covers the screen,
// a two-state tab button, scroll views that report or remember their drags, a text that shows a
// localised string by key, a drop shadow along a light direction, the soft keyboard's height
// and an empty social sign-in.
#include <functional>
#include <string>
#include <vector>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIEvent.h"

namespace plat {
class Image;
class RectTransform;
class Text;
}  // namespace plat
namespace EventType {
struct UpdateLangUage;
}

class Background final : public plat::ComponentT<Background> {
public:
    plat::Handle<plat::RectTransform> canvasRTrans;
    bool widthFit = false;
    bool fixedWidthFit = false;
    void OnEnable() override;
    // The cover scale for a reference rectangle and an own size; 0 keeps the current scale.
    static float CoverScale(plat::Vector2 reference, plat::Vector2 own, bool widthFit, bool fixedWidthFit);
    void Deserialize(const nlohmann::json& props) override;
};

class ButtonUIMgr final : public plat::ComponentT<ButtonUIMgr> {
public:
    enum class State : int { Normal = 0, Selected = 1 };
    plat::Handle<plat::Image> backgroundImg;
    std::vector<std::string> backgroundSps;
    plat::Handle<plat::Text> nameTMP;
    void SetState(State s);
    State state() const { return _state; }

private:
    State _state = State::Normal;
};

class LeaderboardScrollRect01 final : public plat::ScrollRect {
public:
    LeaderboardScrollRect01() = default;
    LeaderboardScrollRect01(const LeaderboardScrollRect01& o) : plat::ScrollRect(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<LeaderboardScrollRect01>(*this);
    }
    std::function<void()> OnBeginDragFunc, OnEndDragFunc;
    std::function<void(plat::PointerEventData&)> OnDragFunc;
    void OnBeginDrag(plat::PointerEventData& e) override;
    void OnDrag(plat::PointerEventData& e) override;
    void OnEndDrag(plat::PointerEventData& e) override;
    // The drag goes on from the current pointer and content positions.
    void ResetDrag(plat::PointerEventData& e) { plat::ScrollRect::OnBeginDrag(e); }
};

class Scroll_DragCanBtnClick final : public plat::ScrollRect {
public:
    Scroll_DragCanBtnClick() = default;
    Scroll_DragCanBtnClick(const Scroll_DragCanBtnClick& o) : plat::ScrollRect(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<Scroll_DragCanBtnClick>(*this);
    }
    bool IsDraging() const { return isDraging; }
    void OnBeginDrag(plat::PointerEventData& e) override;
    void OnDrag(plat::PointerEventData& e) override;
    void OnEndDrag(plat::PointerEventData& e) override;

private:
    bool isDraging = false;
};

class Multilingual final : public plat::ComponentT<Multilingual> {
public:
    Multilingual() = default;
    Multilingual(const Multilingual& o)
        : ComponentT(o),
          key(o.key),
          englishfontSize(o.englishfontSize),
          isRebuildParentLayout(o.isRebuildParentLayout) {}
    std::string key;
    float englishfontSize = 0;
    bool isRebuildParentLayout = false;
    plat::UIEvent<>& onRefreshed() { return m_ClickedEvent_OnClick; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetKey(std::string k);
    void Refresh();
    void OnLanguage(const EventType::UpdateLangUage& e);
    void Deserialize(const nlohmann::json& props) override;

private:
    plat::UIEvent<> m_ClickedEvent_OnClick;
    plat::Handle<plat::Text> txMP;
    int fontStyles = 0;
    TypeEventUnregister<EventType::UpdateLangUage> m_Reg;
};

class MyShadow final : public plat::ComponentT<MyShadow> {
public:
    plat::Vector2 lightRotation{0, -1};
    float rate = 1;
    void SetHigh(float h) { _high = h; }
    void SetScaleRate(float s) { _scaleRate = s; }
    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;
    // The shadow's offset for a light direction and a height times rate.
    static plat::Vector2 Offset(plat::Vector2 lightRotation, float highTimesRate);

private:
    float _high = 0;
    float _scaleRate = 1;
};

class SoftKeyboard {
public:
    // Pixels of the Android soft keyboard (0 outside Android or with no keyboard).
    static float GetKeyboardHeight(bool includeInput);
    static int GetRelativeKeyboardHeight(const plat::RectTransform& rectTransform, bool includeInput);
};

class Facebook {
public:
    static inline bool isLoginComplete = false;
    // No social sign-in is connected: nothing happens and the callback is not called.
    static void Login(std::function<void(bool)>) {}
};
