#pragma once
// Clock icons and timer boxes beside count-downs: a clock runs its animation while the text
// counts and switches, once, to its finished animation when the text shows the finished
// words; both pulse on request.
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class Text;
class Transform;
}  // namespace plat
namespace EventType {
struct RefreshPerSecond;
}

class Clock final : public plat::ComponentT<Clock> {
public:
    Clock() = default;
    Clock(const Clock& o) : ComponentT(o) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void RefreshPerSecond(const EventType::RefreshPerSecond& e);
    // The finished object's pulse.
    void IE_PlayScaleAnimation();
    bool FinishedShown() const;
    bool RunningShown() const;

    plat::Handle<plat::Text> txMP;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Animator> finishedAnimator;

private:
    // Children are bound when enabled: a component wakes before its object's children exist.
    void Bind();

    bool isFirstOpen = false;
    int frameCount = 0;
    float oriScale = 0;
    TypeEventUnregister<EventType::RefreshPerSecond> m_Reg;
};

class TimerContent final : public plat::ComponentT<TimerContent> {
public:
    void OnEnable() override;
    void PlayScaleAnimation();

private:
    float oriScale = 0;
};

// Scale pulse of a clock or timer: up to 1.24 times in 0.12 s, hold 0.62 s, back in 0.12 s.
void PlayClockPulse(plat::Transform* t, float& oriScale);
