/*
 * Runs one endless routine per decoration that hides the model, waits, and then keeps restarting
 * it. Draw stops the former routine before starting another, so repeated draws do not stack loops.
 */
#include "actors/adornments/BlinkDecoration.h"

#include "core/DisplayRandom.h"
#include "platform/engine/GameObject.h"

bool BlinkDecoration::IsBlinkDecoration(std::string_view c) {
    return c == "Bubble1" || c == "Bubble2" || c == "Bubble3" || c == "LavaLava";
}

BlinkDecoration::Pauses BlinkDecoration::GetPauses() const {
    if (ClassName() == "LavaLava") return {0, 0, 3, 15};
    return {5, 15, 8, 20};
}

void BlinkDecoration::Draw() {
    plat::Routines::Stop(m_Task);
    if (plat::GameObject* view = View()) m_Task = plat::Routines::Start(view, Loop());
}

plat::Routine BlinkDecoration::Loop() {
    const Pauses p = GetPauses();
    plat::GameObject* model = Child("model");
    if (model) model->SetActive(false);
    // The lava waits for `delay` here, so the first two numbers of its pauses go unused.
    const float first =
        ClassName() == "LavaLava" ? delay : static_cast<float>(DisplayRandom::Range(p.firstMin, p.firstMax));
    co_await plat::WaitSeconds(first);
    for (;;) {
        if (model) {
            // Activating an active model changes nothing; switching it off first is what restarts
            // its animation.
            model->SetActive(false);
            model->SetActive(true);
        }
        co_await plat::WaitSeconds(static_cast<float>(DisplayRandom::Range(p.repeatMin, p.repeatMax)));
    }
}

void BlinkDecoration::Release() {
    // The loop has no exit of its own, so it is stopped before the base class releases the view.
    plat::Routines::Stop(m_Task);
    m_Task = {};
    BaseAdornment::Release();
}
