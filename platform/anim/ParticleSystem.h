#pragma once
// Stand-in for a particle system: keeps the play/stop state and clocks the game reads and
// simulates a handful of placeholder dots so the window shows something.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

namespace plat {

enum class ParticleSystemStopAction { None, Disable, Destroy };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public ComponentT<ParticleSystem, Drawable>, public IColorTarget {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::white();
    float startLifetime = 1;
    float startSpeed = 1;     // world units per second of the dots
    float startSize = 0.1f;   // dot diameter
    float startRotation = 0;  // radians
    float emissionRate = 10;  // dots per second while emitting
    int maxParticles = 8;     // the stand-in never simulates more dots than this
    bool useUnscaledTime = false;
    float simulationSpeed = 1;  // scales the time the dots live through
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    // Starts (or resumes when paused); a playing system keeps playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    // Playing: emitting or still showing dots, and not paused.
    bool isPlaying() const { return !m_Paused && (m_Emitting || !m_Alive.empty()); }
    bool isEmitting() const { return m_Emitting; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Paused && !m_Emitting && m_Alive.empty(); }
    float time() const { return m_Time; }
    int particleCount() const { return static_cast<int>(m_Alive.size()); }

    // Advances the simulation by dt seconds (also usable while disabled). The stop action runs
    // here, once the system has fully stopped after playing.
    void Simulate(float dt);
    void Update(float dt) override;

    Color GetColor() const override { return startColor; }
    void SetColor(Color c) override { startColor = c; }

    void Awake() override;
    void OnEnable() override;
    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct Dot {
        Vector2 origin;  // world position at emission
        Vector2 velocity;
        float age = 0;
    };
    template <typename Fn>
    void ForEach(bool withChildren, Fn fn);
    void Emit();
    void Finish();

    std::vector<Dot> m_Alive;
    float m_Time = 0;
    float m_EmitAccum = 0;
    uint32_t m_Seed = 12345;
    bool m_Emitting = false;
    bool m_Paused = false;
    bool m_Ran = false;  // has played since the last full stop
};

}  // namespace plat
