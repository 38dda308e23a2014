#pragma once
// One rocket of the colour-bomb prop: from the bottom edge of the screen it flies a quadratic arc
// to where its target ball stood at launch, shaped by the shared flight curve, and clears the
// ball where it then is on arrival; its smoke tail lingers until 2.5 s on the flight clock.
#include "shooter/skills/RocketLook.h"
#include "shooter/skills/SkillObject.h"

class BaseBall;

class RocketProp final : public SkillObject {
public:
    static constexpr float kTime = 1.7f;
    static constexpr float kTailEnd = 2.5f;

    // The frame at flight clock `t`: 12 until 0.74 s, then one every 0.045 s from 0.2 s.
    static int FrameAt(float t) { return t < 0.74f ? 12 : static_cast<int>((t - 0.2f) / 0.045f); }
    const RocketLook& Look() const { return look; }

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    // The target ball, while it is still the one reserved at launch.
    BaseBall* Target() const;

    BaseBall* baseBall = nullptr;
    float x = 0;
    plat::Vector2 knee{};
    float time = kTime;
    float t = 0;
    plat::Vector2 ps[3]{};
    float scale = 1;
    int flip = -1;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    void Arrive();
    // Gives the reservation back.
    void Forget();

    RocketLook look;
};
