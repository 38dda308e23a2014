/*
 * Turns modelZ down by modelSpeend in the early logic update and shows it on the model at render
 * time, without interpolation.
 */
#include "level/balls/kinds/SpinningGainBall.h"

#include <cmath>

#include "platform/engine/Transform.h"

void SpinningGainBall::EarlyUpdateLogic() {
    BaseBall::EarlyUpdateLogic();
    modelZ -= modelSpeend;
    if (modelZ <= -360) modelZ += 360;
}

void SpinningGainBall::UpdateRenderPosition(float interpolation) {
    BaseBall::UpdateRenderPosition(interpolation);
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles({0, 0, modelZ});
}

void SpinningGainBall::OnCollision(BallStyle) {
    TransitionState("clearing");
}

plat::Vector2 SpinningGainBall::FixRotation() const {
    const float r = modelZ * plat::Mathf::Deg2Rad;
    // At modelZ -90 this gives (1, 0): a quarter turn clockwise from up.
    return {-std::sin(r), std::cos(r)};
}

void SpinningGainBall::Release() {
    modelZ = 0;
    BaseBall::Release();
}
