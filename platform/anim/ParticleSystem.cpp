/*
 * Runs a small emitter of fading dots. Play, Stop, Pause and Clear change flags, clocks and the
 * dot list; Simulate does the rest on each tick: it ages dots, removes expired ones, emits new
 * ones and, when nothing is left, runs the stop action. Draw computes each dot's place and alpha
 * from its age, so no position is stored per frame.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace plat {

template <typename Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    fn(*this);
    if (!withChildren || !gameObject()) return;
    // One list reused by every call (play and stop run in the level's frames); fn never nests.
    static std::vector<ParticleSystem*> all;
    all.clear();
    gameObject()->GetComponentsInChildren(all, true);
    // This system was handled first, so it is skipped if the search returns it too.
    for (ParticleSystem* p : all)
        if (p != this) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Resuming leaves the clock and the emission remainder as they were at the pause.
        if (p.m_Paused) {
            p.m_Paused = false;
            return;
        }
        // Tests emission, not isPlaying(): a system whose last dots are still fading starts again
        // and keeps those dots.
        if (p.m_Emitting) return;
        p.m_Time = 0;
        p.m_EmitAccum = 1;  // the first dot appears at once
        p.m_Emitting = true;
        p.m_Ran = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        p.m_Emitting = false;
        // A paused system must be released here, or Simulate would return early and its remaining
        // dots would stay frozen. m_Ran stays set, so the stop action still follows on a later
        // tick.
        p.m_Paused = false;
        p.m_Time = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_Alive.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // An idle system is not marked paused; otherwise the next Play would take the resume
        // branch and not start emission.
        if (p.m_Emitting || !p.m_Alive.empty()) p.m_Paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.m_Alive.clear(); });
}

void ParticleSystem::Emit() {
    if (static_cast<int>(m_Alive.size()) >= maxParticles) return;
    // Deterministic spread: a small LCG per system, no global random state.
    m_Seed = m_Seed * 1664525u + 1013904223u;
    // Uses the upper 24 bits, since the low bits of such a generator repeat quickly, and 24 bits
    // fit a float exactly. A value of 2^22 gives a quarter turn, 90 degrees.
    float angle = static_cast<float>(m_Seed >> 8) / static_cast<float>(1u << 24) * 360.0f;
    Vector2 origin = gameObject() ? Vector2(transform()->position()) : Vector2{};
    m_Alive.push_back({origin, Rotate({startSpeed, 0}, angle), 0});
}

// Runs from the tick, never inside Play/Stop: the action may deactivate or destroy the object.
void ParticleSystem::Finish() {
    if (!m_Ran) return;
    // Cleared before the action, so it runs once per play.
    m_Ran = false;
    if (!gameObject()) return;
    if (stopAction == ParticleSystemStopAction::Disable)
        gameObject()->SetActive(false);
    else if (stopAction == ParticleSystemStopAction::Destroy)
        GameObject::Destroy(gameObject());
}

void ParticleSystem::Simulate(float dt) {
    if (m_Paused) return;
    // Written as a negated test so that NaN also becomes 0, as negative steps do.
    if (!(dt > 0)) dt = 0;
    // Ageing comes before emission, so new dots start at age 0 whatever the step.
    for (Dot& d : m_Alive) d.age += dt;
    std::erase_if(m_Alive, [&](const Dot& d) { return d.age >= startLifetime; });
    if (m_Emitting) {
        m_Time += dt;
        // The fraction carries over between ticks. Just after Play, at 10 dots per second and dt
        // 0.25, it holds 3.5: three dots appear and 0.5 stays. At the dot limit Emit adds nothing,
        // but the count is still spent, so no burst follows.
        m_EmitAccum += dt * emissionRate;
        while (m_EmitAccum >= 1.0f) {
            Emit();
            m_EmitAccum -= 1.0f;
        }
        if (!loop && m_Time >= duration) {
            m_Emitting = false;
            m_Time = duration;
        } else if (loop && duration > 0 && m_Time >= duration) {
            // Keeps the overshoot: at duration 5, a time of 5.25 becomes 0.25. The test for a
            // positive duration keeps fmod from dividing by zero.
            m_Time = std::fmod(m_Time, duration);
        }
    }
    // Kept as the last step, because Finish may disable or destroy the object.
    if (!m_Emitting && m_Alive.empty()) Finish();
}

void ParticleSystem::Update(float dt) {
    // The speed is applied here, not in Simulate, so direct callers of Simulate pass time that is
    // already scaled.
    Simulate((useUnscaledTime ? Time::unscaledDeltaTime() : dt) * simulationSpeed);
}

void ParticleSystem::Awake() {
    WantUpdate(true);
    // The max keeps a negative limit from turning into a huge size_t.
    m_Alive.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Affects this system alone, not its children. A paused system does not count as playing, so
    // enabling it resumes it.
    if (playOnAwake && !isPlaying()) Play(false);
}

void ParticleSystem::Draw(DrawContext& ctx) {
    // Dots live in world units; under a canvas they are drawn in its units.
    const float k = DrawSpaceScale();
    // On an interface the dots fade with their view, as its pictures do (a hidden view shows none).
    const float group = m_Alive.empty() ? 1.0f : CanvasGroup::EffectiveAlpha(transform());
    if (group <= 0.0f) return;
    for (const Dot& d : m_Alive) {
        // Alpha falls linearly with age: a quarter through its life a dot has 75% of its colour's
        // alpha. A lifetime of zero or less counts as fully faded, which avoids the division.
        float life = startLifetime > 0 ? d.age / startLifetime : 1.0f;
        Color c = startColor;
        c.a *= (1.0f - Mathf::Clamp01(life)) * group;
        ctx.FillCircle(ToDrawSpace(d.origin + d.velocity * d.age), startSize * 0.5f * k, c);
    }
}

void ParticleSystem::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    duration = Num(j, "duration", duration);
    loop = Bool(j, "loop", loop);
    playOnAwake = Bool(j, "playOnAwake", playOnAwake);
    startColor = ColAt(j, "startColor", startColor);
    startLifetime = Num(j, "startLifetime", startLifetime);
    startSpeed = Num(j, "startSpeed", startSpeed);
    startSize = Num(j, "startSize", startSize);
    startRotation = Num(j, "startRotation", startRotation);
    emissionRate = Num(j, "emissionRate", emissionRate);
    // The limit is held to 0 to 64, whatever the template asks for.
    maxParticles = std::clamp(Int(j, "maxParticles", maxParticles), 0, 64);
    useUnscaledTime = Bool(j, "useUnscaledTime", useUnscaledTime);
    simulationSpeed = Num(j, "simulationSpeed", simulationSpeed);
    sortingLayer = Int(j, "sortingLayer", sortingLayer);
    sortingOrder = Int(j, "sortingOrder", sortingOrder);
    // Unlike the fields above, an absent "stopAction" does not keep the current value: it resets
    // to None, as does an unknown name.
    std::string action = Str(j, "stopAction", "None");
    stopAction = action == "Disable"   ? ParticleSystemStopAction::Disable
                 : action == "Destroy" ? ParticleSystemStopAction::Destroy
                                       : ParticleSystemStopAction::None;
}

}  // namespace plat
