#pragma once
// The flight of a gain ball into its storage icon: it shrinks to half along a three-point curve
// that overshoots above the icon, then the icon bounces.
#include <functional>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Transform;
}

class GetGainBallAnimation {
public:
    // The curve's control points from the start to the target (world x, y).
    static void Points(plat::Vector2 start, plat::Vector2 target, plat::Vector2 out[3]);
    // Run it on a runner of the caller's choice; stopped with it, nothing arrives.
    static plat::Routine IE_Move(float duration, plat::Handle<plat::Transform> startTrans,
                                 plat::Handle<plat::Transform> targetTrans,
                                 std::function<void()> completeFunc);
};
