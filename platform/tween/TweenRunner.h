#pragma once
// Internals shared by the tween library's source files: the pool, the update step and
// the path maths. Game code uses Tween.h.
#include "platform/tween/TweenData.h"

namespace plat::tween_detail {

// Held while tweens are updated or callbacks run: tweens killed meanwhile are released to the
// pool only when the outermost scope ends.
struct BusyScope {
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
bool Dead(const TweenData& t);

// A fresh tween from the pool, registered as running (first update in the next tween phase).
TweenData* Acquire(Kind kind, float duration);
// Moves the tween to `elapsed` seconds (delay included), applying values and, when
// callbacks is set, calling its callbacks. Works forwards and backwards.
void GotoElapsed(TweenData& t, double elapsed, bool callbacks);
// Ends a tween: OnKill unless silent; its nested tweens go with it.
void KillData(TweenData& t, bool silent);
void CompleteData(TweenData& t, bool withCallbacks);
// Applies the start value now (for From tweens): reads the target's current value first.
void ApplyFrom(TweenData& t, bool relative);
// Unlinks a fresh top-level tween from the running list; a sequence takes it.
void Adopt(TweenData& seq, TweenData& child);

// Reads the animated value of the target (transform, graphic) into v.
bool ReadCurrent(const TweenData& t, V4& v);
bool TargetAlive(const TweenData& t);

// Paths: builds the curve and its length table from the start position; evaluates a point at
// a fraction of the total length.
void BuildPath(TweenData& t, Vector3 startPos);
Vector3 PathPoint(const TweenData& t, float fraction);

// Punches and shakes: offset from the start value at eased progress e (zero at both ends).
bool IsPunchOrShake(Kind k);
void BuildShake(TweenData& t);
Vector3 PunchOrShakeOffset(const TweenData& t, float e);

}  // namespace plat::tween_detail
