#pragma once
// Sets the start colour and rotation of the particle systems of an effect object, so one
// template can be tinted and turned per use. The systems are the object's own and its
// children's, in hierarchy order, gathered on first use.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class ParticleSystem;
}

class Effect final : public plat::ComponentT<Effect> {
public:
    // Out-of-range indices are ignored.
    void SetStartColor(int index, plat::Color color);
    void SetStartColor(plat::Color color);
    // Radians.
    void SetStartRotation(int index, float rotation);
    int Count();
    plat::ParticleSystem* Particle(int index);

    std::vector<plat::Handle<plat::ParticleSystem>> particles;

private:
    void Gather();
    bool m_Gathered = false;
};
