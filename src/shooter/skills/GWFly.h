#pragma once
// A rocket of the mechanical boss: it rises from 220 above the boss and falls on a marked shooter
// stand along an arc shaped by the rocket flight curve over 3 s, turning through its frames and
// trailing smoke. On landing it shows its impact, shakes the camera and, when the shooter stands
// there, adds its buff; its smoke fades until 4 s on its clock. One kind per skill of the boss
// (GW0Fly, GW1Fly, GW2Fly), each with its own look and impact.
#include "shooter/skills/RocketLook.h"
#include "shooter/skills/SkillObject.h"

class TowerBase;

class GWFly : public SkillObject {
public:
    static constexpr float kTime = 3.0f;
    static constexpr float kTailEnd = 4.0f;

    // The rocket's frame at flight clock `t`: 0 until 0.6 s, then one more every 0.08 s.
    static int FrameAt(float t) { return t < 0.6f ? 0 : static_cast<int>((t - 0.6f) / 0.08f); }

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    const RocketLook& Look() const { return look; }
    virtual int ImpactEffect() const = 0;

    int skillBuffId = 0;
    int standIndex = -1;
    float x = 0;
    plat::Vector2 knee{};
    float time = kTime;
    float t = 0;
    plat::Vector2 ps[3]{};

protected:
    void Awake() override;
    void InitData() override;
    // Back to the pool of the concrete kind.
    virtual void ReturnToPool() = 0;

private:
    TowerBase* Stand() const;
    void Unmark();
    void Arrive();

    RocketLook look;
};
