#pragma once
// A homing flight of a sprite that follows a moving target at growing speed (its path sampler is
// NewSpriteFlyAnimation), and an attraction test that pulls the sprite towards the target.
#include <vector>

#include "fx/NewSpriteFlyAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Transform;
}

class SpriteFlyAnimation final : public plat::ComponentT<SpriteFlyAnimation> {
public:
    SpriteFlyAnimation() = default;
    SpriteFlyAnimation(const SpriteFlyAnimation& o)
        : ComponentT(o), height(o.height), offsetX(o.offsetX), _heightDir(o._heightDir) {}

    float height = 0;
    float offsetX = 0;
    plat::Handle<plat::Transform> targetTrans;
    plat::Vector2 startPosition{};
    float _heightDir = 1;
    NewSpriteFlyAnimation newSpriteFlyAnimation;
    plat::Vector3 vec{};
    float allure = 0;

    // The start position is taken the first time the component is switched on.
    void OnEnable() override;
    // Flies to the target, following it, until within 10 units of it.
    plat::Routine IE_Fly(plat::Handle<plat::Transform> target);
    plat::Routine IE_NextFly(plat::Handle<plat::Transform> target);
    plat::Routine IE_SecondFly(plat::Handle<plat::Transform> target);
    // The attraction test: starts with an upward push and accelerates towards targetTrans until
    // stopped. (Nothing starts it yet: its trigger, the A key, is not reported by the platform's input.)
    void StartAttraction();
    plat::Routine IE_XiLi();

    std::vector<plat::Vector2> GetBesierControlPoints(plat::Vector2 start, plat::Vector2 target,
                                                      float heightDir) const;
    plat::Vector3 GetCurFlyPosion(plat::Vector2 start, plat::Vector2 target, float progress,
                                  float heightDir) const;
    static float GetHeightDir(float startY, float targetY) { return startY >= targetY ? 1.0f : -1.0f; }
    void TargetTransMove(int) {}

private:
    plat::Routine FollowFixed(plat::Handle<plat::Transform> target);
    static bool Near(plat::Transform* self, plat::Transform* target);
    bool m_Started = false;
};
