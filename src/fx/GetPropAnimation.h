#pragma once
// Flights of a reward icon into its counter on the interface: a back-off-and-dash, and a hop
// along a five-point arc that fades the icon in and scales it by its height on the arc.
#include <functional>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

class GetPropAnimation {
public:
    // Backs away from the target by 55 interface units over `domove` s, then dashes in over 0.3 s.
    static void PlayGetPropAnimation(plat::Transform* transform, plat::Transform* targetTrans,
                                     std::function<void()> completeFunc, float targetScale, float domove);
    // A 0.1 s pop-in, then `timeScale` x 0.8 s along the arc; the object needs a canvas group.
    static void PlayGetPropAnimation2(plat::Transform* transform, plat::Transform* targetTrans,
                                      std::function<void()> completeFunc, float targetScale, float timeScale);

    // The arc's five control points from S to T (world units).
    static void ArcPoints(plat::Vector2 s, plat::Vector2 t, plat::Vector2 out[5]);
    // The arc's highest y: walked in hundredths until it first falls (0.99 when it never does).
    static float ApexY(const plat::Vector2 points[5]);
    // The hop's scale at height y: targetScale at the target's height, 1.2 at the apex.
    static float HeightScale(float y, float targetY, float apex, float targetScale);

private:
    static plat::Routine Dash(plat::Handle<plat::GameObject> obj, plat::Handle<plat::GameObject> target,
                              std::function<void()> completeFunc, float targetScale, float domove);
    static plat::Routine Hop(plat::Handle<plat::GameObject> obj, plat::Handle<plat::GameObject> target,
                             std::function<void()> completeFunc, float targetScale, float timeScale);
    static void Arrive(plat::GameObject* target, bool parentAnimator);
    static plat::GameObject* Host(plat::GameObject* obj);
};
