// Tween handles: the fluent settings, playback control and the factories of each kind.
#include "platform/tween/Tween.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Drawing.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace plat {

using namespace tween_detail;

// Remembers the generation of the record as well as its address. A null record makes a handle that
// is never live, which is how a failed factory still returns something that can be chained.
TweenRef::TweenRef(TweenData* d) : m_Data(d), m_Gen(d ? d->gen : 0) {}

// The one validity test behind the handle's methods. A changed generation means the record no
// longer belongs to this handle, even though the pointer is the same, so a pointer from here
// should be fetched anew for each operation.
TweenData* TweenRef::Live() const {
    if (!m_Data || m_Data->gen != m_Gen || Dead(*m_Data)) return nullptr;
    return m_Data;
}

// Playback calls go through here and not through Live, because a nested tween takes its time from
// its sequence. The settings use Live and do reach nested tweens. An ended tween gives null
// without a warning.
TweenData* TweenRef::Controllable(const char* op) const {
    TweenData* t = Live();
    if (t && t->parent) {
        Debug::LogWarning(std::string("Tween: ") + op +
                          " on a tween nested in a sequence is ignored; control the sequence");
        return nullptr;
    }
    return t;
}

bool TweenRef::IsActive() const {
    return Live() != nullptr;
}

bool TweenRef::IsPlaying() const {
    TweenData* t = Live();
    if (!t || t->complete) return false;
    // The walk begins at the tween itself and goes up through its sequences, as a pause on any of
    // them holds it still.
    for (TweenData* p = t; p; p = p->parent)
        if (p->paused) return false;
    return true;
}

bool TweenRef::IsNested() const {
    TweenData* t = Live();
    return t && t->parent;
}

// The delay is left out in both forms. Duration 2 with 3 loops gives 6, or 2 without loops;
// endless loops give -1 and an ended tween gives 0.
float TweenRef::Duration(bool includeLoops) const {
    TweenData* t = Live();
    if (!t) return 0;
    if (!includeLoops) return t->duration;
    return t->loops < 0 ? -1.0f : t->duration * static_cast<float>(t->loops);
}

float TweenRef::Elapsed() const {
    TweenData* t = Live();
    // The tween's clock includes the delay, which is taken off here: time 1.5 with delay 1 gives
    // 0.5, and 0 is returned while the delay runs.
    return t && t->time > t->delay ? static_cast<float>(t->time - t->delay) : 0.0f;
}

int TweenRef::CompletedLoops() const {
    TweenData* t = Live();
    return t ? t->completedLoops : 0;
}

void TweenRef::Pause() {
    if (TweenData* t = Controllable("Pause")) t->paused = true;
}

void TweenRef::Play() {
    if (TweenData* t = Controllable("Play")) t->paused = false;
}

void TweenRef::Restart(bool includeDelay) {
    TweenData* t = Controllable("Restart");
    if (!t) return;
    BusyScope busy;
    // A position on the clock that includes the delay, so skipping the delay means starting at its
    // end and not at 0.
    double to = includeDelay ? 0.0 : static_cast<double>(t->delay);
    // A tween that has started has to be moved back through GotoElapsed; one that has not only
    // needs its clock set.
    if (t->started) {
        // The old flag is put back afterwards, so a Restart made while the tween is already
        // updating does not clear the flag for the outer update.
        bool wasIn = t->inUpdate;
        t->inUpdate = true;
        GotoElapsed(*t, to, false);
        t->inUpdate = wasIn;
    } else {
        t->time = to;
    }
    // Cleared after the move, so a finished or paused tween runs again whatever state it was in.
    t->complete = false;
    t->paused = false;
}

void TweenRef::Complete(bool withCallbacks) {
    TweenData* t = Controllable("Complete");
    if (!t) return;
    BusyScope busy;
    CompleteData(*t, withCallbacks);
}

void TweenRef::Kill(bool complete) {
    TweenData* t = Controllable("Kill");
    if (!t) return;
    BusyScope busy;
    // Completion with callbacks comes first. If it leaves pendingComplete set, this call stops
    // there and does not run KillData itself.
    if (complete) {
        CompleteData(*t, true);
        if (t->pendingComplete) return;
    }
    KillData(*t, false);
}

// Settings.

template <typename Self>
Self& TweenBuilder<Self>::SetEase(Ease ease) {
    // Passes the defaults on, so an overshoot or period from an earlier SetEase is reset and not
    // kept.
    return SetEase(ease, Easing::kDefaultOvershoot, Easing::kDefaultPeriod);
}

template <typename Self>
Self& TweenBuilder<Self>::SetEase(Ease ease, float overshoot, float period) {
    // Dropping the custom curve makes the latest SetEase win, whichever overload was used before.
    if (TweenData* t = Live()) {
        t->ease = ease;
        t->overshoot = overshoot;
        t->period = period;
        t->customEase = nullptr;
    }
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetEase(EaseFunction curve) {
    // The stored Ease value stays as it was. An empty function leaves customEase in the same state
    // as the other overloads do.
    if (TweenData* t = Live()) t->customEase = std::move(curve);
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetDelay(float seconds) {
    // Negative values and NaN both fail the comparison and become 0.
    if (TweenData* t = Live()) t->delay = seconds > 0 ? seconds : 0;
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetLoops(int count, LoopType type) {
    // Counts are normalised so that -1 is the only endless value: -5 becomes -1, 0 becomes 1 and 3
    // stays 3. Duration and Sequence::Add test for a negative count.
    if (TweenData* t = Live()) {
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetRelative(bool relative) {
    // Refused once valuesReady is set, since changing the flag then would not match the values
    // already taken.
    if (TweenData* t = Live()) {
        if (t->valuesReady)
            Debug::LogWarning("Tween: SetRelative after the tween has taken its values is ignored");
        else
            t->relative = relative;
    }
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetUpdate(bool unscaledTime) {
    if (TweenData* t = Live()) t->unscaled = unscaledTime;
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetId(int id) {
    // The number and the string have separate flags, so a tween can carry both, and 0 or an empty
    // string is still a real id.
    if (TweenData* t = Live()) {
        t->hasIntId = true;
        t->intId = id;
    }
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetId(std::string id) {
    if (TweenData* t = Live()) {
        t->hasStringId = true;
        t->stringId = std::move(id);
    }
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::SetTargetKey(const void* key, std::shared_ptr<LifeToken> life) {
    // Replaces the key and lifetime token that a factory recorded, but not the object being
    // animated. A Value tween gets neither from its factory, so this is how to tie one to an
    // owner.
    if (TweenData* t = Live()) {
        t->target.key = key;
        t->target.life = std::move(life);
    }
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::OnStart(std::function<void()> fn) {
    // Each event holds one function: a second call replaces the first and does not add to it. The
    // other event setters below work the same way.
    if (TweenData* t = Live()) t->onStart = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenData* t = Live()) t->onUpdate = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::OnStepComplete(std::function<void()> fn) {
    if (TweenData* t = Live()) t->onStepComplete = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::OnComplete(std::function<void()> fn) {
    if (TweenData* t = Live()) t->onComplete = std::move(fn);
    return self();
}

template <typename Self>
Self& TweenBuilder<Self>::OnKill(std::function<void()> fn) {
    if (TweenData* t = Live()) t->onKill = std::move(fn);
    return self();
}

// The template bodies live in this source file, so other files can link to them only through these
// two instantiations. A new handle type built on TweenBuilder needs its own line here.
template class TweenBuilder<Tween>;
template class TweenBuilder<Sequence>;

// Factories.

namespace {
// Shared start of the transform factories. A null transform is logged under the name in what and
// yields null, so callers must test the result before writing more fields. The meaning of given
// depends on the kind: an end value, an angle, or a punch or shake strength.
TweenData* MakeOnTransform(Kind kind, Transform* tr, Vector3 given, float duration, const char* what) {
    if (!tr) {
        Debug::LogError(std::string("Tween: ") + what + " needs a transform");
        return nullptr;
    }
    TweenData* t = Acquire(kind, duration);
    t->object = tr;
    t->target.key = TargetKey(tr);
    t->target.life = TargetLife(tr);
    t->given = {{given.x, given.y, given.z, 0}};
    return t;
}

// Same steps as MakeOnTransform for the other target types. It is a template so that TargetKey and
// TargetLife receive the pointer with its own type G.
template <typename G>
TweenData* MakeOnGraphic(Kind kind, G* g, V4 given, float duration, const char* what) {
    if (!g) {
        Debug::LogError(std::string("Tween: ") + what + " needs a target");
        return nullptr;
    }
    TweenData* t = Acquire(kind, duration);
    t->object = g;
    t->target.key = TargetKey(g);
    t->target.life = TargetLife(g);
    t->given = given;
    return t;
}

// The start value is known at once here, whereas the object factories record only what they were
// given. There is no target to reject, so the Value factories use the result without a null test.
TweenData* MakeValue(V4 from, V4 to, float duration) {
    TweenData* t = Acquire(Kind::Value, duration);
    t->start = from;
    t->given = to;
    return t;
}

// These overloads pack values of one to four numbers into one layout, with unused places set to 0,
// so that the factories can share code.
V4 Of(float x) {
    return {{x, 0, 0, 0}};
}
V4 Of(Vector2 v) {
    return {{v.x, v.y, 0, 0}};
}
V4 Of(Vector3 v) {
    return {{v.x, v.y, v.z, 0}};
}
V4 Of(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
}  // namespace

Tween Tween::Move(Transform* t, Vector3 to, float duration) {
    return Tween(MakeOnTransform(Kind::Position, t, to, duration, "Move"));
}
Tween Tween::LocalMove(Transform* t, Vector3 to, float duration) {
    return Tween(MakeOnTransform(Kind::LocalPosition, t, to, duration, "LocalMove"));
}
Tween Tween::MoveX(Transform* t, float to, float duration) {
    return Tween(MakeOnTransform(Kind::PositionX, t, {to, 0, 0}, duration, "MoveX"));
}
// Single-axis kinds carry their number in the first component, Y included; the kind, not the
// position in the vector, says which axis is meant.
Tween Tween::MoveY(Transform* t, float to, float duration) {
    return Tween(MakeOnTransform(Kind::PositionY, t, {to, 0, 0}, duration, "MoveY"));
}
Tween Tween::LocalMoveX(Transform* t, float to, float duration) {
    return Tween(MakeOnTransform(Kind::LocalPositionX, t, {to, 0, 0}, duration, "LocalMoveX"));
}
Tween Tween::LocalMoveY(Transform* t, float to, float duration) {
    return Tween(MakeOnTransform(Kind::LocalPositionY, t, {to, 0, 0}, duration, "LocalMoveY"));
}
Tween Tween::Scale(Transform* t, Vector3 to, float duration) {
    return Tween(MakeOnTransform(Kind::Scale, t, to, duration, "Scale"));
}
// Uses the same kind as the vector overload, with the number repeated on all three axes.
Tween Tween::Scale(Transform* t, float uniform, float duration) {
    return Tween(MakeOnTransform(Kind::Scale, t, {uniform, uniform, uniform}, duration, "Scale"));
}
Tween Tween::Rotate(Transform* t, float zDegrees, float duration, RotateMode mode) {
    TweenData* d = MakeOnTransform(Kind::Rotation, t, {zDegrees, 0, 0}, duration, "Rotate");
    // The result is null when the transform was null, so the mode is set only on a real record.
    // The angle itself travels in the first component.
    if (d) d->rotateMode = mode;
    return Tween(d);
}
Tween Tween::LocalRotate(Transform* t, float zDegrees, float duration, RotateMode mode) {
    TweenData* d = MakeOnTransform(Kind::LocalRotation, t, {zDegrees, 0, 0}, duration, "LocalRotate");
    if (d) d->rotateMode = mode;
    return Tween(d);
}

Tween Tween::Fade(IColorTarget* g, float alpha, float duration) {
    return Tween(MakeOnGraphic(Kind::Alpha, g, Of(alpha), duration, "Fade"));
}
Tween Tween::ColorTo(IColorTarget* g, Color to, float duration) {
    return Tween(MakeOnGraphic(Kind::Color, g, Of(to), duration, "ColorTo"));
}
Tween Tween::Fill(IFillTarget* g, float amount, float duration) {
    return Tween(MakeOnGraphic(Kind::Fill, g, Of(amount), duration, "Fill"));
}

Tween Tween::AnchorPos(RectTransform* r, Vector2 to, float duration) {
    return Tween(MakeOnGraphic(Kind::AnchorPos, r, Of(to), duration, "AnchorPos"));
}
Tween Tween::AnchorPosX(RectTransform* r, float to, float duration) {
    return Tween(MakeOnGraphic(Kind::AnchorPosX, r, Of(to), duration, "AnchorPosX"));
}
Tween Tween::AnchorPosY(RectTransform* r, float to, float duration) {
    return Tween(MakeOnGraphic(Kind::AnchorPosY, r, Of(to), duration, "AnchorPosY"));
}
Tween Tween::SizeDelta(RectTransform* r, Vector2 to, float duration) {
    return Tween(MakeOnGraphic(Kind::SizeDelta, r, Of(to), duration, "SizeDelta"));
}
// A canvas group has a kind of its own, GroupAlpha, separate from the Alpha used for colour
// targets, although both are called Fade.
Tween Tween::Fade(CanvasGroup* g, float alpha, float duration) {
    return Tween(MakeOnGraphic(Kind::GroupAlpha, g, Of(alpha), duration, "Fade"));
}

// Fills just the setter that matches the value type; the other overloads do the same with theirs.
// The record is in hand before the setter is moved in, so the function is stored once and not
// copied from the argument.
Tween Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
    TweenData* t = MakeValue(Of(from), Of(to), duration);
    t->setFloat = std::move(setter);
    return Tween(t);
}
Tween Tween::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    TweenData* t = MakeValue(Of(from), Of(to), duration);
    t->setVector2 = std::move(setter);
    return Tween(t);
}
Tween Tween::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter) {
    TweenData* t = MakeValue(Of(from), Of(to), duration);
    t->setVector3 = std::move(setter);
    return Tween(t);
}
Tween Tween::Value(Color from, Color to, float duration, std::function<void(Color)> setter) {
    TweenData* t = MakeValue(Of(from), Of(to), duration);
    t->setColor = std::move(setter);
    return Tween(t);
}

namespace {
TweenData* MakePath(Kind kind, Transform* tr, const std::vector<Vector3>& points, float duration,
                    PathType type, int resolution) {
    // The vector passed as given is zero because a path's goal is in its waypoints.
    TweenData* t = MakeOnTransform(kind, tr, {}, duration, "Path");
    if (!t) return nullptr;
    // The points are copied, so the caller's vector may change or go away once the factory
    // returns.
    t->waypoints.assign(points.begin(), points.end());
    t->pathType = type;
    t->resolution = resolution;
    return t;
}
TweenData* MakeJump(Kind kind, Transform* tr, Vector3 end, float power, int jumps, float duration) {
    TweenData* t = MakeOnTransform(kind, tr, end, duration, "Jump");
    if (!t) return nullptr;
    t->jumpPower = power;
    // At least one jump is kept, so a count of 0 or less becomes 1.
    t->numJumps = jumps < 1 ? 1 : jumps;
    return t;
}
}  // namespace

Tween Tween::Path(Transform* t, const std::vector<Vector3>& points, float duration, PathType type,
                  int resolution) {
    return Tween(MakePath(Kind::Path, t, points, duration, type, resolution));
}
Tween Tween::LocalPath(Transform* t, const std::vector<Vector3>& points, float duration, PathType type,
                       int resolution) {
    return Tween(MakePath(Kind::LocalPath, t, points, duration, type, resolution));
}
Tween Tween::Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Tween(MakeJump(Kind::Jump, t, end, jumpPower, numJumps, duration));
}
Tween Tween::LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    return Tween(MakeJump(Kind::LocalJump, t, end, jumpPower, numJumps, duration));
}

namespace {
// Here given holds the strength of the punch, not a value to end on. Vibrato is raised to at least
// 1 and elasticity is limited to 0..1, so an elasticity of 1.5 is stored as 1.
TweenData* MakePunch(Kind kind, Transform* tr, Vector3 punch, float duration, int vibrato, float elasticity,
                     const char* op) {
    TweenData* t = MakeOnTransform(kind, tr, punch, duration, op);
    if (!t) return nullptr;
    // Written after Acquire to fix Linear as the starting choice; a SetEase chained on the
    // returned tween still replaces it.
    t->ease = Ease::Linear;
    t->vibrato = vibrato < 1 ? 1 : vibrato;
    t->elasticity = Mathf::Clamp01(elasticity);
    return t;
}
// Like MakePunch, but strength fills given, and randomness is limited to 0..180, so 200 is stored
// as 180. The seed is stored with the tween unchanged.
TweenData* MakeShake(Kind kind, Transform* tr, float duration, Vector3 strength, int vibrato,
                     float randomness, bool fadeOut, uint32_t seed, const char* op) {
    TweenData* t = MakeOnTransform(kind, tr, strength, duration, op);
    if (!t) return nullptr;
    t->ease = Ease::Linear;
    t->vibrato = vibrato < 1 ? 1 : vibrato;
    t->randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    t->fadeOut = fadeOut;
    t->seed = seed;
    return t;
}
}  // namespace

Tween Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween(MakePunch(Kind::PunchPosition, t, punch, duration, vibrato, elasticity, "PunchPosition"));
}
Tween Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween(MakePunch(Kind::PunchScale, t, punch, duration, vibrato, elasticity, "PunchScale"));
}
// One angle is enough, so it goes in the first component as in Rotate, with the other two left at
// 0.
Tween Tween::PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato, float elasticity) {
    return Tween(MakePunch(Kind::PunchRotation, t, {punchDegrees, 0, 0}, duration, vibrato, elasticity,
                           "PunchRotation"));
}
Tween Tween::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut, uint32_t seed) {
    return Tween(MakeShake(Kind::ShakePosition, t, duration, strength, vibrato, randomness, fadeOut, seed,
                           "ShakePosition"));
}
Tween Tween::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut, uint32_t seed) {
    return Tween(
        MakeShake(Kind::ShakeScale, t, duration, strength, vibrato, randomness, fadeOut, seed, "ShakeScale"));
}
// The strength is a single angle here, unlike the vector taken by the position and scale shakes,
// and is packed into the first component.
Tween Tween::ShakeRotation(Transform* t, float duration, float strengthDegrees, int vibrato, float randomness,
                           bool fadeOut, uint32_t seed) {
    return Tween(MakeShake(Kind::ShakeRotation, t, duration, {strengthDegrees, 0, 0}, vibrato, randomness,
                           fadeOut, seed, "ShakeRotation"));
}

// Must be chained before the tween starts or takes its values. Punches, shakes and paths are
// turned away because their factories store a strength or waypoints and no single end value to
// swap. A refusal only warns, and the tween then runs as it was set up.
Tween& Tween::From(bool relative) {
    TweenData* t = Live();
    if (!t) return *this;
    if (IsPunchOrShake(t->kind)) {
        Debug::LogWarning("Tween: From is not available on punches and shakes");
    } else if (t->kind == Kind::Path || t->kind == Kind::LocalPath) {
        Debug::LogWarning("Tween: From is not available on path tweens");
    } else if (t->started || t->valuesReady) {
        Debug::LogWarning("Tween: From after the tween has started is ignored");
    } else {
        ApplyFrom(*t, relative);
    }
    return *this;
}

// Unlike From, this does not check whether the tween has started, so the flag can be changed on a
// running path tween. Other kinds get a warning and stay unchanged.
Tween& Tween::SetOrientToPath(bool on) {
    TweenData* t = Live();
    if (!t) return *this;
    if (t->kind == Kind::Path || t->kind == Kind::LocalPath)
        t->orientToPath = on;
    else
        Debug::LogWarning("Tween: SetOrientToPath applies to path tweens only");
    return *this;
}

}  // namespace plat
