/*
 * Applies start values to particle systems named by child paths. The paths are read at load time
 * but looked up only on first use, through At, which the setters call before touching the list.
 */
#include "ui/Effect.h"

#include <nlohmann/json.hpp>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void Effect::Deserialize(const nlohmann::json& j) {
    if (auto it = j.find("particles"); it != j.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) m_Paths.push_back(p.get<std::string>());
}

plat::ParticleSystem* Effect::At(int index) {
    if (!m_Bound) {
        m_Bound = true;
        for (const std::string& path : m_Paths) {
            plat::Transform* t = transform()->Find(path);
            // A path that is not found still adds an empty handle, so later indices keep matching
            // the path list.
            particles.push_back(
                plat::MakeHandle(t ? t->gameObject()->GetComponent<plat::ParticleSystem>() : nullptr));
        }
    }
    if (index < 0 || index >= static_cast<int>(particles.size())) return nullptr;
    return particles[static_cast<size_t>(index)].Get();
}

void Effect::SetStartColor(int index, plat::Color color) {
    if (plat::ParticleSystem* p = At(index)) p->startColor = color;
}

void Effect::SetStartColor(plat::Color color) {
    // An index of -1 returns nothing but forces the lookup, without which the loop could see an
    // empty list.
    At(-1);
    for (const auto& h : particles)
        if (plat::ParticleSystem* p = h.Get()) p->startColor = color;
}

void Effect::SetStartRotation(int index, float radians) {
    if (plat::ParticleSystem* p = At(index)) p->startRotation = radians;
}
