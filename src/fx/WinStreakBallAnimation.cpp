/*
 * Flies pooled ball objects along computed paths. DelayPlay queues a flight, Step or
 * StepLogicFrame advances it through StepFlights, and on landing its ball returns to the pool and
 * its callback runs after the walk. The pose depends only on elapsed time, so a flight progresses
 * the same with no ball to draw. A new ball can be created only once SetRoot has supplied a
 * parent.
 */
#include "fx/WinStreakBallAnimation.h"

#include <algorithm>
#include <cmath>

#include "app/AssetLoader.h"
#include "core/EngineSystem.h"
#include "core/Utils.h"
#include "core/VornObject.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "fx/WinStreakBall.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"

namespace {
// The interface's design resolution (the canvas letterboxes to it).
constexpr float kUiWidth = 1080, kUiHeight = 1920;
constexpr float kSpeed = 700;
constexpr float kLogicFrameSeconds = 0.02f;  // one logic frame of the level

EngineSystem s_Step;
}  // namespace

WinStreakBallAnimation& WinStreakBallAnimation::Instance() {
    static WinStreakBallAnimation a;
    return a;
}

void WinStreakBallAnimation::Install() {
    s_Step.Ensure(
        plat::FramePhase::Routines, [] { Instance().Step(plat::Time::deltaTime()); },
        [] {
            WinStreakBallAnimation& a = Instance();
            // Balls are pooled before the flights holding their handles are dropped; the flights'
            // callbacks are not run.
            for (Flight& f : a.m_Flights) a.Recover(f.ball);
            a.m_Flights.clear();
        });
}

void WinStreakBallAnimation::SetRoot(plat::Transform* root) {
    plat::Handle<plat::Transform> next = MakeTransformHandle(root);
    if (next.Get() != m_Root.Get()) winStreakBallStacks.clear();  // those belong to the old root
    m_Root = next;
}

WinStreakBall* WinStreakBallAnimation::GetWinStreakBall() {
    WinStreakBall* ball = nullptr;
    // Handles that no longer resolve are popped and discarded until a live ball turns up. Only
    // when the pool runs out is a new one instantiated.
    while (!ball && !winStreakBallStacks.empty()) {
        ball = winStreakBallStacks.back().Get();
        winStreakBallStacks.pop_back();
    }
    if (!ball) {
        plat::Transform* root = m_Root.Get();
        if (!root) return nullptr;
        RegisterWinStreakBallComponent();
        plat::GameObject* go = AssetLoader::InstantiateSync(WinStreakBall::kAddress, root);
        ball = go ? go->GetComponent<WinStreakBall>() : nullptr;
        if (!ball) return nullptr;
    }
    ball->gameObject()->SetActive(true);
    return ball;
}

// Empties the caller's handle, so a second call with it does nothing. The pool is searched before
// adding, because a ball listed twice could be given to two flights.
void WinStreakBallAnimation::Recover(plat::Handle<WinStreakBall>& handle) {
    WinStreakBall* ball = handle.Get();
    handle = {};
    if (!ball) return;
    ball->gameObject()->SetActive(false);
    for (const auto& h : winStreakBallStacks)
        if (h.Get() == ball) return;
    winStreakBallStacks.push_back(plat::MakeHandle(ball));
}

// For a distance of 700, T is 1 s and the target is reached at 0.6 s. At 0.3 s, u is 0.5 and s is
// 0.3, so the ball is mid-move and its scale is between 2 and 1.7.
WinStreakBallAnimation::Pose WinStreakBallAnimation::PoseAt(plat::Vector3 start, plat::Vector3 target,
                                                            float elapsed) {
    const float dx = target.x - start.x, dy = target.y - start.y;
    const float T = std::sqrt(dx * dx + dy * dy) / kSpeed;
    Pose p;
    // A zero distance returns the landed pose at once, which avoids dividing by zero below.
    if (!(T > 0)) {
        p.position = target;
        p.scale = 1;
        p.shadowScale = 0.3f;
        return p;
    }
    // The clamp keeps the ball on its target for any time past 0.6 T.
    const float u = std::clamp(elapsed / (0.6f * T), 0.0f, 1.0f);
    p.position = {start.x + dx * plat::Easing::Evaluate(plat::Ease::OutSine, u),
                  start.y + dy * plat::Easing::Evaluate(plat::Ease::OutBack, u), target.z};
    const float s = elapsed / T;  // the scale runs in three steps of 0.2 T
    if (s < 0.2f) {
        p.scale = 2;
    } else if (s < 0.4f) {
        p.scale = 2 - 0.3f * plat::Easing::Evaluate(plat::Ease::InSine, (s - 0.2f) / 0.2f);
    } else {
        // k reaches 1 at s = 0.6, the landing moment, giving scale 1.7 - 0.7 = 1 and shadow scale
        // 1 - 0.7 = 0.3.
        const float k = plat::Easing::Evaluate(plat::Ease::OutSine, std::min((s - 0.4f) / 0.2f, 1.0f));
        p.scale = 1.7f - 0.7f * k;
        p.shadowScale = 1 - 0.7f * k;
    }
    return p;
}

void WinStreakBallAnimation::Draw(Flight& f) {
    WinStreakBall* ball = f.ball.Get();
    if (!ball) return;
    ball->Bind();
    const Pose p = PoseAt(StartPosition(f.type), f.target, f.elapsed);
    if (plat::Transform* fly = ball->flyTrans.Get()) {
        fly->SetLocalPosition(p.position);
        fly->SetLocalScale({p.scale, p.scale, 1});
    }
    if (plat::Transform* shadow = ball->shadowTrans.Get())
        shadow->SetLocalScale({p.shadowScale, p.shadowScale, 1});
    // Has to follow the ball's move and scaling, since the shadow's place is computed from both.
    ball->UpdateShaderPosition();
}

plat::Vector3 WinStreakBallAnimation::StartPosition(int type) {
    // Type 1 gives (-590, -284); every other type gives (0, -1010).
    if (type == 1) return {-kUiWidth / 2 - 50, -284, 0};
    return {0, -kUiHeight / 2 - 50, 0};
}

// Shares the factor 0.6 and the speed with PoseAt; if they differed, the landing would not match
// the end of the drawn path. A distance of 1400 takes 1.2 s.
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
    for (Flight& f : m_Flights)
        if (f.owner == owner) Recover(f.ball);
    std::erase_if(m_Flights, [owner](const Flight& f) { return f.owner == owner; });
}

void WinStreakBallAnimation::RunOnLogicFrames(const void* owner, bool on) {
    // Removing first keeps an owner listed at most once, however often it is switched on.
    std::erase(m_LogicOwners, owner);
    if (on) m_LogicOwners.push_back(owner);
}

void WinStreakBallAnimation::StepLogicFrame(const void* owner) {
    StepFlights(kLogicFrameSeconds, [owner](const Flight& f) { return f.owner == owner; });
}

void WinStreakBallAnimation::Step(float dt) {
    if (m_LogicOwners.empty()) {
        StepFlights(dt, [](const Flight&) { return true; });
        return;
    }
    // Flights of listed owners are left out, so no flight is advanced by both clocks.
    StepFlights(dt, [this](const Flight& f) {
        return std::find(m_LogicOwners.begin(), m_LogicOwners.end(), f.owner) == m_LogicOwners.end();
    });
}

// Advances the flights that pick accepts. With wait 0.05, a step of 0.1 and a landing time of 0.6,
// wait falls to -0.05, elapsed becomes 0.05 and the new wait is 0.55.
template <typename Pick>
void WinStreakBallAnimation::StepFlights(float dt, Pick pick) {
    m_Landed.clear();
    // The index moves on only when a flight stays, because an erase shifts the next one into the
    // same slot.
    for (size_t i = 0; i < m_Flights.size();) {
        Flight& f = m_Flights[i];
        if (!pick(f)) {
            ++i;
            continue;
        }
        f.wait -= dt;
        if (f.flying) f.elapsed += dt;
        if (f.wait > 0) {
            if (f.flying) Draw(f);
            ++i;
            continue;
        }
        if (!f.flying) {
            // Take-off: the rest of this step already counts towards the landing.
            f.flying = true;
            SoundManager::PlayAudioEffect("StreakBoostIn");
            // With no ball available the handle stays empty: Draw returns early, but the flight
            // still lands and calls back.
            if (WinStreakBall* ball = GetWinStreakBall()) {
                ball->SetType(f.style, 0);
                f.ball = plat::MakeHandle(ball);
            }
            // The part of this step past the take-off already counts as flight time.
            f.elapsed = -f.wait;
            f.wait += LandingTime(StartPosition(f.type), f.target);
            Draw(f);
            // A step long enough to cover the whole flight falls through and lands it at once.
            if (f.wait > 0) {
                ++i;
                continue;
            }
        }
        SoundManager::PlayAudioEffect("CollectHit");
        Recover(f.ball);
        EffectManager::Instance().Play(10117, f.target);
        Utils::Vibrate(1);
        // Moved out before the erase, which ends the life of the flight f refers to.
        if (f.done) m_Landed.push_back(std::move(f.done));
        m_Flights.erase(m_Flights.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Callbacks may start or stop flights, so they run after the walk.
    for (auto& done : m_Landed) done();
    m_Landed.clear();
}
