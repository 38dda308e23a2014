/*
 * Turns raw pointer events into press, hold and click events, with a scale change as feedback. A
 * press stamps the time and asks for updates; Update waits out the hold time and marks the press
 * as held, and the click handler reads that mark to decide whether to fire. The resting scale is
 * captured once, on the first press if Init was not called before.
 */
#include "ui/CustomButton.h"

#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "fx/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"

void CustomButton::Deserialize(const nlohmann::json& j) {
    plat::Button::Deserialize(j);
    scaleSetting = plat::ReadBool(j, "scaleSetting", scaleSetting);
    scaleRate = plat::ReadFloat(j, "scaleRate", scaleRate);
    isSoundSetting = plat::ReadBool(j, "isSoundSetting", isSoundSetting);
}

void CustomButton::Init() {
    isstart = true;
    originScale = transform()->localScale();
}

void CustomButton::OnEnable() {
    plat::Button::OnEnable();
    // Restores the resting size in case the button was disabled while pressed; before Init there
    // is no captured scale to restore.
    if (isstart) transform()->SetLocalScale(originScale);
}

void CustomButton::OnPointerDown(plat::PointerEventData&) {
    isdown = true;
    m_holdtrigger = false;
    // Each press restarts the wait: pressing at 0 s, releasing, and pressing again at 0.3 s gives
    // a hold at 0.9 s at the earliest.
    m_stamp = plat::Time::time();
    m_waiting = true;
    WantUpdate(true);
    m_OnDown.Invoke();
    // Must come before the shrink below, or the reduced scale would be captured as the resting
    // one.
    if (!isstart) Init();
    if (scaleSetting)
        transform()->SetLocalScale({scaleRate * originScale.x, scaleRate * originScale.y, originScale.z});
}

// The hold wait: only the latest press can raise it, and only while still pressed.
void CustomButton::Update(float) {
    if (!m_waiting) return;
    if (plat::Time::time() - m_stamp < kHoldSeconds) return;
    m_waiting = false;
    WantUpdate(false);
    // A release does not cancel the wait, so the button may already be up when the time runs out;
    // then no hold is raised.
    if (isdown) {
        m_holdtrigger = true;
        m_stamp = 0;
        m_Hold.Invoke();
    }
}

void CustomButton::OnPointerUp(plat::PointerEventData&) {
    isdown = false;
    m_OnUp.Invoke();
    if (scaleSetting) transform()->SetLocalScale(originScale);
}

void CustomButton::OnPointerClick(plat::PointerEventData&) {
    // The mark outlives the release and is cleared only by the next press, so the click that ends
    // a hold is dropped.
    if (m_holdtrigger) return;
    if (isSoundSetting) {
        Utils::Vibrate(1);
        SoundManager::PlayAudioEffect("Btn");
    }
    m_OnClick.Invoke();
}

void CustomButton::OnPointerEnter(plat::PointerEventData&) {
    m_Enter.Invoke();
}

void CustomButton::OnPointerExit(plat::PointerEventData&) {
    m_Exit.Invoke();
}
