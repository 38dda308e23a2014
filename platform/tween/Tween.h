#pragma once
// Tweens: animate a transform, a colour, a fill amount or any value over time, with delay,
// loops, easing and callbacks. Started tweens are pooled and ticked by the engine (phase
// Tweens); game code keeps the returned handle, which stays safe to use after the tween has
// ended (it then reads as inactive and its operations do nothing).
//
//   Tween::Move(transform, {0, 300, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
//
// A tween whose target object is destroyed stops silently at its next update: no callback is
// called and the target is never touched again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace plat {

class IColorTarget;
class IFillTarget;
class RectTransform;
class CanvasGroup;

namespace tween_detail {
struct TweenData;
struct TargetRef;

// The identity and liveness of a target. Polymorphic targets are keyed by their complete
// object, so a tween started through an interface pointer matches a Kill through the class.
template <typename T>
const void* TargetKey(const T* p) {
    if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const void*>(p) : nullptr;
    else
        return p;
}
template <typename T>
std::shared_ptr<LifeToken> TargetLife(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
        return p->gameObject() ? p->gameObject()->Life() : nullptr;
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* o = dynamic_cast<const Object*>(p)) return o->Life();
        return nullptr;
    } else {
        return nullptr;
    }
}
}  // namespace tween_detail

// Common part of Tween and Sequence handles: queries and playback control.
class TweenRef {
public:
    TweenRef() = default;

    // Still running (or paused, or waiting for its delay): not yet completed or killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsNested() const;
    // Duration of one loop, or of every loop with includeLoops (-1 when looping for ever).
    float Duration(bool includeLoops = false) const;
    // Seconds played since the delay ended (every loop counted).
    float Elapsed() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    void Pause();
    void Play();
    // Back to the start values and playing again; includeDelay waits out the delay again.
    void Restart(bool includeDelay = true);
    // Jumps to the end (of the current loop when looping for ever) and ends the tween. Without
    // callbacks OnStart, OnUpdate, OnStepComplete and OnComplete are skipped; OnKill still runs.
    void Complete(bool withCallbacks = true);
    // Ends the tween where it is (complete: at its end, with OnComplete). OnKill runs.
    void Kill(bool complete = false);

    bool operator==(const TweenRef& o) const { return Live() == o.Live() && Live(); }

protected:
    friend class Sequence;
    friend class Tweens;
    TweenRef(tween_detail::TweenData* d);
    tween_detail::TweenData* Live() const;
    // Live and not nested in a sequence; logs a warning for nested tweens.
    tween_detail::TweenData* Controllable(const char* op) const;

    tween_detail::TweenData* m_Data = nullptr;
    uint32_t m_Gen = 0;
};

// Settings shared by tweens and sequences; each returns the handle for chaining.
template <typename Self>
class TweenBuilder : public TweenRef {
public:
    Self& SetEase(Ease ease);
    // overshoot: Back overshoot or Elastic amplitude; period: Elastic period (fraction of the duration).
    Self& SetEase(Ease ease, float overshoot, float period = 0);
    Self& SetEase(EaseFunction curve);
    Self& SetDelay(float seconds);
    // count: number of cycles, -1 for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the value at the start.
    Self& SetRelative(bool relative = true);
    // Runs on unscaled time (ignores Time::timeScale) when true.
    Self& SetUpdate(bool unscaledTime);
    Self& SetId(int id);
    Self& SetId(std::string id);
    // The object the tween belongs to, for Tweens::Kill and IsTweening; a destroyed target
    // stops the tween. Tweens made on a transform or graphic already have it as target.
    template <typename T>
    Self& SetTarget(const T* target) {
        return SetTargetKey(tween_detail::TargetKey(target), tween_detail::TargetLife(target));
    }

    Self& OnStart(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    Self& OnKill(std::function<void()> fn);

protected:
    TweenBuilder() = default;
    explicit TweenBuilder(tween_detail::TweenData* d) : TweenRef(d) {}

private:
    Self& SetTargetKey(const void* key, std::shared_ptr<LifeToken> life);
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenBuilder<Tween> {
public:
    Tween() = default;

    // Transform tweens. Move* are world space, LocalMove* local; Rotate turns about z (degrees).
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float uniform, float duration);
    static Tween Rotate(Transform* t, float zDegrees, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, float zDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);

    // Graphics: alpha only, the whole colour, or the fill amount.
    static Tween Fade(IColorTarget* g, float alpha, float duration);
    static Tween ColorTo(IColorTarget* g, Color to, float duration);
    static Tween Fill(IFillTarget* g, float amount, float duration);

    // Interface rectangles: anchored position (or one axis of it) and size; a canvas group's alpha.
    static Tween AnchorPos(RectTransform* r, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* r, float to, float duration);
    static Tween AnchorPosY(RectTransform* r, float to, float duration);
    static Tween SizeDelta(RectTransform* r, Vector2 to, float duration);
    static Tween Fade(CanvasGroup* g, float alpha, float duration);

    // Any value, from a start to an end, handed to setter on every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
    static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter);
    static Tween Value(Color from, Color to, float duration, std::function<void(Color)> setter);

    // Along points starting from the position at start-up; resolution: samples per segment
    // for the constant-speed table of curved paths.
    static Tween Path(Transform* t, const std::vector<Vector3>& points, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(Transform* t, const std::vector<Vector3>& points, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
    // Hops to end in numJumps arcs of height jumpPower.
    static Tween Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);

    // Punches (local position, scale, z rotation): the value springs out by `punch` and
    // oscillates back to where it started; vibrato: swings over the duration; elasticity (0..1):
    // how far each swing goes back past the start.
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Shakes: vibrato jolts per second of up to `strength`, ending where they started. Each jolt
    // turns away from the last by 180 degrees give or take `randomness`; fadeOut shrinks them
    // towards the end. The jolts come from `seed`, so the same call shakes the same way.
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true, uint32_t seed = 1);
    static Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true, uint32_t seed = 1);
    static Tween ShakeRotation(Transform* t, float duration, float strengthDegrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true, uint32_t seed = 1);

    // Starts from the given value and goes to the current one; the start is applied at once.
    Tween& From(bool relative = false);
    // Path tweens: turn the object so its x axis follows the path.
    Tween& SetOrientToPath(bool on = true);

private:
    explicit Tween(tween_detail::TweenData* d) : TweenBuilder(d) {}
};

// A timeline of nested tweens and callbacks, played as one tween. Added tweens must be fresh
// (not started, not nested elsewhere); the sequence owns them from then on.
class Sequence final : public TweenBuilder<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const TweenRef& t);  // at the end of the timeline
    Sequence& Join(const TweenRef& t);    // at the start of the last tween added
    Sequence& Insert(float at, const TweenRef& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // shifts everything later
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    explicit Sequence(tween_detail::TweenData* d) : TweenBuilder(d) {}
    bool Add(float at, const TweenRef& t, bool isJoin);
};

// The tween runner: queries and kills across all running tweens. Nested tweens belong to
// their sequence and are not seen by these calls.
class Tweens {
public:
    // Returns the number of tweens killed.
    template <typename T>
    static int Kill(const T* target, bool complete = false) {
        return KillTarget(tween_detail::TargetKey(target), complete);
    }
    static int KillById(int id, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    template <typename T>
    static bool IsTweening(const T* target) {
        return IsTweeningKey(tween_detail::TargetKey(target));
    }
    // Running top-level tweens and sequences.
    static int ActiveCount();
    // Tween objects ever made (running and pooled), to check pooling.
    static int PooledCount();

    // One frame of every tween; the engine system calls this in phase Tweens.
    static void Update();
    // Installs the engine system now. Otherwise it comes with the first tween, and a tween made
    // in the middle of a frame then misses that frame's step (the system joins after the frame).
    static void Install();

private:
    static int KillTarget(const void* key, bool complete);
    static bool IsTweeningKey(const void* key);
};

}  // namespace plat
