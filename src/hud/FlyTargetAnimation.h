#pragma once
// Flies collected things (a cleared ball's picture, a coin) from where they appear to a counter
// of the HUD: a quadratic Bezier whose middle point bulges sideways, a grow-then-shrink of the
// object and a lift of its drop shadow. Flights asked for in one frame leave together on the
// next, lowest object first, each later one a little slower, and a big batch speeds up. At the
// end of a flight the caller's callback runs; the caller counts, plays its sound and releases.
// Batch flights run on a shared stepper, so they land even when this object is hidden; a
// single Move belongs to its component and stops with it.
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Transform;
class GameObject;
}  // namespace plat
class MyShadow;

class FlyTargetAnimation final : public plat::ComponentT<FlyTargetAnimation> {
public:
    using Callback = std::function<void()>;

    FlyTargetAnimation();
    FlyTargetAnimation(const FlyTargetAnimation& o);
    ~FlyTargetAnimation() override;

    // Normalised time to path progress, to the shadow's scale blend and to its height.
    plat::AnimationCurve curve, scaleCurve, shadowCurve;
    float w = 10;            // sideways bulge along x; half of it is the near threshold
    float h = 10;            // bulge along y
    float time = 2;          // base flight time (s)
    float delayTime = 0.2f;  // extra time per place in a batch (s)

    // Queues a flight of `trans` to `targetTrans` on the batch leaving next frame.
    void MergeMove(plat::Transform* trans, plat::Transform* targetTrans, Callback callback);
    void Merge(plat::Transform* trans, plat::Transform* targetTrans, Callback callback);
    // Flies parallel lists at once as one batch (shared stepper).
    void GroupMove(const std::vector<plat::Transform*>& transArray,
                   const std::vector<plat::Transform*>& targetTrans, std::vector<Callback>& callbackList);
    // One flight owned by this component.
    void Move(plat::Transform* trans, plat::Transform* targetTrans, float delay, Callback callback,
              float rate, float tagetScale);

    // Offset of the middle control point on one axis.
    float GetNum(float n, float num1, float num2) const;
    static std::vector<int> CountPascalTriangle(int length);
    static plat::Vector2 GetBesierPoint(const std::vector<int>& pascalTriangle,
                                        const std::vector<plat::Vector2>& pathPoints, float rate);
    // The speed-up of a batch of n flights.
    static float BatchRate(int n);

    // Flights in the air (every component), and the ones queued on this one.
    static int FlightsInAir();
    int Pending() const { return static_cast<int>(mergeTransList.size()); }
    // Drops the flights and queued entries of one object without calling back.
    static void Cancel(plat::Transform* trans);
    // Drops every flight without calling back (engine reset, tests).
    static void DropAll();

    void Deserialize(const nlohmann::json& props) override;
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override;

    struct Flight;

private:
    void Start(plat::Transform* trans, plat::Transform* targetTrans, float delay, Callback callback,
               float rate, float tagetScale, const FlyTargetAnimation* owner);
    static void StepAll();
    void DefaultCurves();

    std::vector<plat::Handle<plat::GameObject>> mergeTransList;
    std::vector<plat::Handle<plat::GameObject>> mergeTargetList;
    std::vector<Callback> mergeCallbackList;
    int m_QueuedFrame = -1;
    // Scratch lists for the flush, kept so that a flush allocates nothing.
    std::vector<plat::Transform*> m_FlushTrans, m_FlushTargets;
    std::vector<Callback> m_FlushCallbacks;
};
