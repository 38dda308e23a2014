#include "fx/WinStreakBallAnimation.h"

#include <cmath>

#include "core/EngineSystem.h"
#include "fx/SoundManager.h"
#include "platform/engine/Engine.h"

namespace {
// The interface's design resolution (the canvas letterboxes to it).
constexpr float kUiWidth = 1080, kUiHeight = 1920;
constexpr float kSpeed = 700;

EngineSystem s_Step;
}  // namespace

WinStreakBallAnimation& WinStreakBallAnimation::Instance() {
    static WinStreakBallAnimation a;
    return a;
}

void WinStreakBallAnimation::Install() {
    s_Step.Ensure(
        plat::FramePhase::Routines, [] { Instance().Step(plat::Time::deltaTime()); },
        [] { Instance().m_Flights.clear(); });
}

plat::Vector3 WinStreakBallAnimation::StartPosition(int type) {
    if (type == 1) return {-kUiWidth / 2 - 50, -284, 0};
    return {0, -kUiHeight / 2 - 50, 0};
}

float WinStreakBallAnimation::LandingTime(plat::Vector3 start, plat::Vector3 target) {
    const float dx = target.x - start.x, dy = target.y - start.y;
    return 0.6f * std::sqrt(dx * dx + dy * dy) / kSpeed;
}

void WinStreakBallAnimation::DelayPlay(float delayTime, plat::Vector3 targetTrans, float /*totalTime*/,
                                       BallStyle ballStyle, int /*layer*/, std::function<void()> completeFun,
                                       int type, const void* owner) {
    Install();
    Flight f;
    f.wait = delayTime;
    f.target = targetTrans;
    f.style = ballStyle;
    f.type = type;
    f.done = std::move(completeFun);
    f.owner = owner;
    m_Flights.push_back(std::move(f));
}

void WinStreakBallAnimation::StopAll(const void* owner) {
    std::erase_if(m_Flights, [owner](const Flight& f) { return f.owner == owner; });
}

void WinStreakBallAnimation::Step(float dt) {
    m_Landed.clear();
    for (size_t i = 0; i < m_Flights.size();) {
        Flight& f = m_Flights[i];
        f.wait -= dt;
        if (f.wait > 0) {
            ++i;
            continue;
        }
        if (!f.flying) {
            // Take-off: the rest of this step already counts towards the landing.
            f.flying = true;
            SoundManager::PlayAudioEffect("StreakBoostIn");
            // TODO(WinStreakBall): the flying ball picture with its shadow, the arc and the bounce.
            f.wait += LandingTime(StartPosition(f.type), f.target);
            if (f.wait > 0) {
                ++i;
                continue;
            }
        }
        SoundManager::PlayAudioEffect("CollectHit");
        // TODO(EffectManager): effect 10117 at the landing point and a vibration of strength 1.
        if (f.done) m_Landed.push_back(std::move(f.done));
        m_Flights.erase(m_Flights.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Callbacks may start or stop flights, so they run after the walk.
    for (auto& done : m_Landed) done();
    m_Landed.clear();
}
