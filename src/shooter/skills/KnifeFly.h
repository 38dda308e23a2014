#pragma once
// A knife from a cleared knife ball into the pirate barrel: it waits 0.35 s at the clear point,
// then flies 0.75 s through its knee point into the barrel, which counts it on landing. The drawn
// flight runs on real time along the fly animation's curves (its duration, not the logic clock);
// the logic only counts the flight's time and keeps the knife at its start.
#include "fx/SimpleFlyStarAnimation.h"
#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

namespace plat {
class Animator;
class SpriteRenderer;
}  // namespace plat
class MyShadow;

class KnifeFly final : public SkillObject {
public:
    static constexpr float kFlyTime = 0.75f;
    static constexpr float kDelay = 0.35f;
    static constexpr float kTargetDrop = 176.9f;  // the knife lands this far below the barrel

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    // Steps the drawn flight by the real time of the drawn frame.
    void UpdateRender() override;
    void Release() override;

    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    plat::Vector3 startPosition{};
    plat::Vector3 targetPosition{};
    BallStyle ballStyle = BallStyle::None;
    int ballIndex = 0;
    float flyTime = kFlyTime;
    float delay = kDelay;
    plat::Vector2 kneePoint{};
    float tweenTime = 0, offsetX = 0, offsetY = 0, animTime = 0;
    bool isFlyStart = false;
    plat::Handle<::MyShadow> MyShadow;  // the drop shadow on "ball/ball_shadow"
    plat::Handle<SimpleFlyStarAnimation> flyAnimation;
    plat::Handle<plat::Animator> m_Animator;
    // The shadow's height as last set (kept for the view and the tests).
    float shadowHigh = 0;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    void SetShadowHigh(float high);
    // The drawn flight: started, seconds flown, and where and how big it started. Stepped in
    // place each drawn frame, so a knife in the air allocates nothing.
    SimpleFlyStarAnimation::Arc m_Arc;  // the drawn flight, stepped each drawn frame
};
