#pragma once
// A tuning flight of a ball between two anchors along a six-point path: down to the path's low
// point on the first curve, then on to the end on the second. Started from a button.
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Transform;
}

class GameGetBallAnimation final : public plat::ComponentT<GameGetBallAnimation> {
public:
    struct AnimationInfo {
        plat::AnimationCurve curve;
        float time = 1;
        float quitTime = 0;
    };
    plat::Handle<plat::Transform> startBall, endBall, ball;
    float height = 0;
    float width = 0;
    std::vector<AnimationInfo> animationInfos;

    // The path's six points from S to E.
    static std::vector<plat::Vector2> Path(plat::Vector2 s, plat::Vector2 e, float height, float width);
    // The first hundredth at which the path rises again (its low point), 0 when it never rises.
    static int LowStep(const std::vector<plat::Vector2>& path);
    // The ball back on startBall, any running flight stopped, a new one started.
    void OnClickMove();
    plat::Routine Move();
};
