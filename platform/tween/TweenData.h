#pragma once
// The pooled state of one tween or sequence. Only the tween runner and its handles use it;
// game code holds Tween / Sequence handles instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace plat::tween_detail {

enum class Kind : uint8_t {
    None,
    Position,
    LocalPosition,
    PositionX,
    PositionY,
    LocalPositionX,
    LocalPositionY,
    Scale,
    Rotation,
    LocalRotation,
    Alpha,
    Color,
    Fill,
    Value,
    Path,
    LocalPath,
    Jump,
    LocalJump,
    AnchorPos,
    AnchorPosX,
    AnchorPosY,
    SizeDelta,
    GroupAlpha,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
    Sequence,
};

enum class State : uint8_t { Free, Active, Killed };

// Up to four floats: the animated value of any kind of tween.
struct V4 {
    float v[4] = {0, 0, 0, 0};
};

// What a tween animates: the address used by Kill/IsTweening and the owner's liveness flag.
struct TargetRef {
    const void* key = nullptr;
    std::shared_ptr<LifeToken> life;
};

struct TweenData;

// One entry of a sequence's timeline: a nested tween or a callback.
struct SeqItem {
    TweenData* tween = nullptr;
    std::function<void()> callback;
    float start = 0;
    float end = 0;
    bool fired = false;  // callbacks: already called in this pass
};

struct TweenData {
    uint32_t gen = 1;  // bumped on release, so stale handles read as dead
    State state = State::Free;
    Kind kind = Kind::None;
    TweenData* parent = nullptr;  // the owning sequence of a nested tween

    TargetRef target;
    void* object =
        nullptr;  // Transform*, IColorTarget*, IFillTarget*, RectTransform* or CanvasGroup*, by kind

    bool hasIntId = false;
    bool hasStringId = false;
    int intId = 0;
    std::string stringId;

    // Timing.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::kDefaultOvershoot;
    float period = Easing::kDefaultPeriod;
    EaseFunction customEase;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool started = false;   // the delay has passed and start values are taken
    bool complete = false;  // every loop has played
    bool valuesReady = false;
    bool inUpdate = false;
    bool pendingComplete = false;
    bool pendingCompleteCallbacks = false;
    double time = 0;  // elapsed, delay included; double so long runs of frames stay exact
    int completedLoops = 0;

    // Values: start, end as given, end and change as resolved at start-up.
    V4 start, given, end, change;
    RotateMode rotateMode = RotateMode::Fast;
    // Value tweens: exactly one setter is set, by the type of the value.
    std::function<void(float)> setFloat;
    std::function<void(Vector2)> setVector2;
    std::function<void(Vector3)> setVector3;
    std::function<void(plat::Color)> setColor;

    // Paths and jumps.
    std::vector<Vector3> waypoints;  // as given
    std::vector<Vector3> curve;      // control points with the start position in front
    std::vector<float> lengths;      // cumulative arc length at each sample
    PathType pathType = PathType::Linear;
    int resolution = 10;
    bool orientToPath = false;
    float jumpPower = 0;
    int numJumps = 1;

    // Punches and shakes: `given` holds the punch or the strength; shakes keep their jolts (offsets
    // from the start, rest at both ends) in `curve`.
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    uint32_t seed = 1;

    // Sequences.
    std::vector<SeqItem> items;
    float seqPos = 0;     // timeline position reached
    int seqLoop = 0;      // loop the timeline position belongs to
    float lastStart = 0;  // start of the last tween added, for Join

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace plat::tween_detail
