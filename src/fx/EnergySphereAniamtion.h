#pragma once
// The throw of the energy sphere from the bottle to the shooter: x follows its curve (held
// within the way), y follows its own and may overshoot into an arc, the scale grows by the third.
// It only shows the launch; the level hands the ball over in its own logic frames.
#include <functional>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Transform;
}

class EnergySphereAniamtion final : public plat::ComponentT<EnergySphereAniamtion> {
public:
    EnergySphereAniamtion();

    plat::AnimationCurve xCurve, yCurve, scaleCurve;
    float t = 0.5f;  // seconds of flight

    // The local position at u seconds into the flight from `start` to `target`.
    plat::Vector3 PointAt(plat::Vector3 start, plat::Vector3 target, float u) const;
    float ScaleAt(float u) const;
    // Flies `trans` (local positions) to `targetPosition`; `completeFunc` runs on arrival.
    plat::Routine IE_ParabolaMove(plat::Transform* trans, plat::Vector3 targetPosition,
                                  std::function<void()> completeFunc);
};
