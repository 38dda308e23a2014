/*
 * Collects the particle systems under the object once, on the first Count or Particle call, and
 * keeps handles to them, so children added later are not picked up.
 */
#include "fx/Effect.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"

void Effect::Gather() {
    if (m_Gathered) return;
    // Set before the search, so an object without particle systems is not searched again.
    m_Gathered = true;
    particles.clear();
    std::vector<plat::ParticleSystem*> found;
    if (plat::GameObject* go = gameObject()) go->GetComponentsInChildren<plat::ParticleSystem>(found, true);
    for (plat::ParticleSystem* p : found) particles.push_back(plat::MakeHandle(p));
}

int Effect::Count() {
    Gather();
    return static_cast<int>(particles.size());
}

plat::ParticleSystem* Effect::Particle(int index) {
    Gather();
    if (index < 0 || index >= static_cast<int>(particles.size())) return nullptr;
    // Null for a destroyed system; the other indices do not shift.
    return particles[static_cast<size_t>(index)].Get();
}

void Effect::SetStartColor(int index, plat::Color color) {
    if (plat::ParticleSystem* p = Particle(index)) p->startColor = color;
}

void Effect::SetStartColor(plat::Color color) {
    for (int i = 0, n = Count(); i < n; ++i) SetStartColor(i, color);
}

void Effect::SetStartRotation(int index, float rotation) {
    if (plat::ParticleSystem* p = Particle(index)) p->startRotation = rotation;
}
