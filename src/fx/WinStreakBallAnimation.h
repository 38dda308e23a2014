#pragma once
// The bonus balls a level hands out before play fly in from a screen edge to their place on a
// track and call back when they land. Flights run on scaled engine time, one step per engine
// frame, and can be stopped by their owner (a level that ends mid-flight drops its callbacks).
#include <functional>
#include <vector>

#include "core/BallVo.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class WinStreakBall;
namespace plat {
class Transform;
}

class WinStreakBallAnimation {
public:
    static WinStreakBallAnimation& Instance();

    // After `delayTime` seconds flies a ball of `ballStyle` to `targetTrans` (level-local point)
    // and calls `completeFun` on landing. `type` 1 starts beyond the left edge, 0 below the
    // bottom edge. `totalTime` and `layer` are kept for callers; the flight time follows from
    // the distance. `owner` tags the flight for StopAll.
    void DelayPlay(float delayTime, plat::Vector3 targetTrans, float totalTime, BallStyle ballStyle,
                   int layer, std::function<void()> completeFun, int type, const void* owner = nullptr);
    // Drops every flight of `owner` without calling back.
    void StopAll(const void* owner);
    // Where the flying pictures are drawn (the level's ball space, where targets lie); without
    // one the flights run undrawn.
    void SetRoot(plat::Transform* root);

    // Where a flight of `type` starts (design-resolution interface units).
    static plat::Vector3 StartPosition(int type);
    // Seconds from take-off to landing: 0.6 of the distance over 700 units per second.
    static float LandingTime(plat::Vector3 start, plat::Vector3 target);
    // The drawn ball `elapsed` seconds after take-off on a flight of T = distance / 700: the
    // moves land at 0.6 T (x eased out-sine, y out-back so it overshoots and settles); the ball
    // holds scale 2, dips to 1.7 and lands at 1 while its shadow shrinks to 0.3.
    struct Pose {
        plat::Vector3 position;
        float scale = 2;
        float shadowScale = 1;
    };
    static Pose PoseAt(plat::Vector3 start, plat::Vector3 target, float elapsed);

    struct Flight {
        float wait = 0;  // delay before take-off, then time to landing
        bool flying = false;
        plat::Vector3 target{};
        BallStyle style = BallStyle::None;
        int type = 0;
        std::function<void()> done;
        const void* owner = nullptr;
        float elapsed = 0;  // seconds since take-off
        plat::Handle<WinStreakBall> ball;
    };
    const std::vector<Flight>& Flights() const { return m_Flights; }
    int InFlight() const { return static_cast<int>(m_Flights.size()); }
    // One step of every flight; the engine system calls it with the frame's scaled time. The
    // flights of an owner that runs them on logic frames are left to StepLogicFrame.
    void Step(float dt);
    // The flights of `owner` step on the level's logic frames (what lands changes play, so it
    // lands on the same logic frame at any drawing rate), or again on drawn frames.
    void RunOnLogicFrames(const void* owner, bool on);
    // One logic frame (0.02 s) of the flights of `owner`.
    void StepLogicFrame(const void* owner);

private:
    void Install();
    WinStreakBall* GetWinStreakBall();
    void Recover(plat::Handle<WinStreakBall>& ball);
    void Draw(Flight& f);
    plat::Handle<plat::Transform> m_Root;
    std::vector<plat::Handle<WinStreakBall>> winStreakBallStacks;
    std::vector<Flight> m_Flights;
    std::vector<std::function<void()>> m_Landed;  // callbacks of this step, run after the walk
    std::vector<const void*> m_LogicOwners;
    template <typename Pick>
    void StepFlights(float dt, Pick pick);
};
