#pragma once
// Replays a set of particle effects at a fixed interval while its object is active: 0.2 s after
// it is switched on, then every m_Time seconds (scaled time).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"

namespace plat {
class GameObject;
class ParticleSystem;
}  // namespace plat

class GameObjectEffectLooper final : public plat::ComponentT<GameObjectEffectLooper> {
public:
    GameObjectEffectLooper() = default;
    GameObjectEffectLooper(const GameObjectEffectLooper& o)
        : ComponentT(o), m_Time(o.m_Time), m_EffectPaths(o.m_EffectPaths) {}

    std::vector<plat::Handle<plat::GameObject>> m_effect;
    float m_Time = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;
    // The particle systems on the direct children of every effect object, in order.
    const std::vector<plat::Handle<plat::ParticleSystem>>& Particles() {
        Collect();
        return effPartic;
    }

private:
    void Collect();
    plat::Routine Loop();

    std::vector<std::string> m_EffectPaths;  // template: the effect objects below this one
    std::vector<plat::Handle<plat::ParticleSystem>> effPartic;
    plat::RoutineHandle loopTask;
    bool m_Collected = false;
};
