#pragma once
// The look of the energy a push or gap-clear text earns: a burst where the text stood and a
// spark that curves into the energy bottle. The energy itself is counted by the level when
// the text showed; the spark only tells the bottle to refresh when it lands. Bursts and sparks
// are pooled: one that has played out is hidden under the view root and shown again for the
// next text, so a level's frames make no new objects once each kind has played.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Transform;
}

class PushEnergyFlight final : public plat::ComponentT<PushEnergyFlight> {
public:
    static constexpr float kPixelsPerSecond = 1800;
    static constexpr float kBurstSeconds = 1;
    static constexpr float kLingerSeconds = 0.6f;

    // Flight time over a screen distance: 1800 pixels a second, between 0.3 and 0.7 s.
    static float FlightTime(float screenDistance);
    // The burst (type 0: push, else gap clear) and the spark, placed at worldPosition under
    // the interface's view root, flying to target. False when no spark flies: the caller
    // refreshes the bottle itself then.
    static bool Launch(plat::Vector3 worldPosition, int type, plat::Transform* target);

    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;

    // A burst only waits out its time; a spark flies first.
    bool flying = false;
    bool landed = false;
    // Hidden and waiting in its pool.
    bool pooled = false;
    int number = 0;  // which of the effect templates it shows
    float flightTime = 0;
    float elapsed = 0;
    plat::Vector3 p0{}, p1{}, p2{};

    // The objects of one template waiting to be shown again (tests look at them).
    static size_t PooledCount(int number);

private:
    static PushEnergyFlight* Take(int number, plat::Transform* parent, plat::Vector3 worldPosition);
    void Release();
};
