/*
 * Holds the button's tunable settings apart from its press state, which the pointer handlers and
 * Update share. Outside code subscribes through the event accessors, while the click event itself
 * comes from the base button.
 */
#pragma once
// The screens' button: shrinks while pressed, raises onHold once after a 0.6 s press (which
// swallows the click), and on click pulses the vibrator and plays "Btn" before onClick.
#include "platform/engine/Math.h"
#include "platform/ui/Button.h"

class CustomButton final : public plat::Button,
                           public plat::IPointerEnterHandler,
                           public plat::IPointerExitHandler {
public:
    // Compared with engine time since the latest press, so a hold is raised in the first update at
    // or after this limit.
    static constexpr float kHoldSeconds = 0.6f;

    CustomButton() = default;
    // Copies the base and the three settings only. The events declared here, the captured scale
    // and the press state start fresh, so a copy made in mid-press is not pressed and captures its
    // own resting scale.
    CustomButton(const CustomButton& o)
        : plat::Button(o),
          scaleSetting(o.scaleSetting),
          scaleRate(o.scaleRate),
          isSoundSetting(o.isSoundSetting) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<CustomButton>(*this); }

    bool scaleSetting = true;
    float scaleRate = 0.9f;
    bool isSoundSetting = true;

    plat::UIEvent<>& onDown() { return m_OnDown; }
    plat::UIEvent<>& onUp() { return m_OnUp; }
    plat::UIEvent<>& onHold() { return m_Hold; }
    plat::UIEvent<>& onEnter() { return m_Enter; }
    plat::UIEvent<>& onExit() { return m_Exit; }

    void Init();
    void OnEnable() override;
    void Update(float dt) override;
    void OnPointerDown(plat::PointerEventData& e) override;
    void OnPointerUp(plat::PointerEventData& e) override;
    void OnPointerClick(plat::PointerEventData& e) override;
    void OnPointerEnter(plat::PointerEventData& e) override;
    void OnPointerExit(plat::PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

    // Stays true after the release until the next press, and is already true when the hold
    // listeners run.
    bool HoldTriggered() const { return m_holdtrigger; }

private:
    plat::UIEvent<> m_OnDown, m_OnUp, m_Hold, m_Enter, m_Exit;
    // Meaningful only once isstart is true; the value here is just a placeholder until Init reads
    // the transform.
    plat::Vector3 originScale{1, 1, 1};
    bool isstart = false;
    bool isdown = false;
    bool m_holdtrigger = false;
    bool m_waiting = false;
    float m_stamp = 0;
};
