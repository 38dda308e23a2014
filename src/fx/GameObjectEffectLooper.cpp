/*
 * Turns configured child paths into particle system handles and replays those systems in a routine
 * tied to the component's enabled state. Deserialize stores only the paths; the first OnEnable or
 * Particles() call resolves them through Collect.
 */
#include "fx/GameObjectEffectLooper.h"

#include <nlohmann/json.hpp>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

// Missing or wrongly typed entries are skipped, so m_Time then keeps its earlier value.
void GameObjectEffectLooper::Deserialize(const nlohmann::json& j) {
    if (auto it = j.find("m_Time"); it != j.end() && it->is_number()) m_Time = it->get<float>();
    if (auto it = j.find("m_effect"); it != j.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) m_EffectPaths.push_back(p.get<std::string>());
}

// Collected on first use: the component wakes before the template's children exist.
void GameObjectEffectLooper::Collect() {
    if (m_Collected) return;
    // Set before the search, so a path that finds nothing is not tried again later.
    m_Collected = true;
    for (const std::string& path : m_EffectPaths)
        if (plat::Transform* t = transform()->Find(path)) m_effect.push_back(t->gameObject()->handle());
    for (const auto& h : m_effect) {
        plat::GameObject* go = h.Get();
        if (!go) continue;
        for (plat::Transform* child : go->transform()->children())
            if (auto* p = child->gameObject()->GetComponent<plat::ParticleSystem>())
                effPartic.push_back(plat::MakeHandle(p));
    }
}

void GameObjectEffectLooper::OnEnable() {
    Collect();
    // Stopping the old loop first keeps a single loop running even if two enables come without a
    // disable between them.
    plat::Routines::Stop(loopTask);
    loopTask = plat::Routines::Start(this, Loop());
}

void GameObjectEffectLooper::OnDisable() {
    plat::Routines::Stop(loopTask);
}

plat::Routine GameObjectEffectLooper::Loop() {
    co_await plat::WaitSeconds(0.2f);
    // m_Time is read afresh each round, so a new interval applies from the next wait.
    while (true) {
        for (const auto& h : effPartic)
            if (plat::ParticleSystem* p = h.Get()) p->Play();
        // A zero interval still yields, so the loop cannot spin within one frame.
        if (m_Time > 0)
            co_await plat::WaitSeconds(m_Time);
        else
            co_await plat::WaitFrames(1);
    }
}
