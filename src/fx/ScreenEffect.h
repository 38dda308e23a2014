#pragma once
// The full-screen effects over a level: near death (its particles speed up as a chain nears its
// end), snow, the energy glow (its own entry for subscribers) and static. Switched on and off by
// the level's screen-effect events while the component is enabled.
#include <vector>

#include "core/EventEnums.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct PlayScreenEffect;
struct StopScreenEffect;
}  // namespace EventType
namespace plat {
class GameObject;
class ParticleSystem;
}  // namespace plat

class ScreenEffect final : public plat::ComponentT<ScreenEffect> {
public:
    // The entries are the object's children in this order: near death, snow, energy, static, and
    // the subscribers' energy.
    static constexpr int kEntries = 5;

    ScreenEffect() = default;
    // A copy (a cloned template) binds its own entries and registrations.
    ScreenEffect(const ScreenEffect& o) : plat::ComponentT<ScreenEffect>(o) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

    void Play(ScreenEffectType type);
    void Stop(ScreenEffectType type);
    void StopAll();
    bool IsActive(int entry) const;
    // The near-death particles' speed for a chain at `ratio` danger distances from its end.
    static float NearDeathSpeed(float ratio);
    float CurrentNearDeathSpeed() const { return m_Speed; }

private:
    void Bind();
    int EntryOf(ScreenEffectType type) const;
    void PlayCallback(const EventType::PlayScreenEffect& e);
    void StopCallback(const EventType::StopScreenEffect& e);

    bool m_Bound = false;
    std::vector<plat::Handle<plat::GameObject>> screenEffects;
    std::vector<bool> actives;
    std::vector<plat::Handle<plat::ParticleSystem>> nearDeathParticleSystems;
    plat::Handle<plat::ParticleSystem> m_snow;
    float m_Speed = 1;
    TypeEventUnregister<EventType::PlayScreenEffect> m_OnPlay;
    TypeEventUnregister<EventType::StopScreenEffect> m_OnStop;
};
