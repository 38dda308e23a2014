#pragma once
// The scene roots of one player slot: the parents of that slot's map, tracks, shooter, balls,
// adornments, bosses, triggers, parked balls and skill objects.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Transform;
}

class PlayerRoot final : public plat::ComponentT<PlayerRoot> {
public:
    // Builds a PlayerRoot object with its nine child roots under `parent`.
    static PlayerRoot* Create(plat::Transform* parent, int index);

    plat::Handle<plat::Transform> MapRoot, PathRoot, TowerRoot, BallRoot, AdornmentRoot, BossRoot,
        TriggerRoot, EmptyBallRoot, SkillObjectRoot;
};
