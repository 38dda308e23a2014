#pragma once
// Sets the start colour and rotation of a group of particle systems (the wormholes tint theirs
// per colour and turn them with the object).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class ParticleSystem;
}

class Effect final : public plat::ComponentT<Effect> {
public:
    Effect() = default;
    Effect(const Effect& o) : ComponentT(o), m_Paths(o.m_Paths) {}

    std::vector<plat::Handle<plat::ParticleSystem>> particles;

    // Indices past the end are ignored.
    void SetStartColor(int index, plat::Color color);
    void SetStartColor(plat::Color color);
    void SetStartRotation(int index, float radians);
    void Deserialize(const nlohmann::json& props) override;
    // The particle system at an index, or none past the end.
    plat::ParticleSystem* Particle(int index) { return At(index); }
    int Count() {
        At(-1);
        return static_cast<int>(particles.size());
    }

private:
    plat::ParticleSystem* At(int index);
    std::vector<std::string> m_Paths;
    bool m_Bound = false;
};
