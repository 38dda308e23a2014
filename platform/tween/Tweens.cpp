// The tween runner: the pool of tween objects, the per-frame update and the queries and kills
// across running tweens. Tweens are only released back to the pool between updates, so a
// callback may kill any tween (itself included) without freeing memory still in use.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Drawing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace tween_detail {
namespace {

// Holds the pool and the running list, and moves tweens through time. Each frame Update passes a
// new elapsed time to GotoElapsed, which works out loops and callbacks; ApplyAt then eases the
// place inside the loop and writes it to the target or, for a sequence, moves the timeline, which
// calls GotoElapsed again for the nested tweens. A kill only marks a tween: Compact takes it off
// the running list and returns it to the pool once no BusyScope is open. Code that runs callbacks
// therefore holds a scope and checks Dead after them.
struct Runner {
    std::vector<std::unique_ptr<TweenData>> all;
    std::vector<TweenData*> free;
    std::vector<TweenData*> running;  // top-level tweens in start order; may hold dead entries
    std::vector<TweenData*> releasing;
    // Active tweens without a parent. running can be longer, as killed and adopted entries stay in
    // it until Compact.
    int activeCount = 0;
    int systemId = 0;
    int busy = 0;  // depth of updates and callbacks in progress; no release while > 0
    // Set by a kill or an adoption: running holds entries for Compact to take out.
    bool dirty = false;
    bool hooked = false;
};
Runner& R() {
    // Never destroyed: singletons that hold tween handles (pooled scene objects, views) may kill
    // them while the process exits, after the function-local statics made later are gone.
    static Runner& r = *new Runner;
    return r;
}

// Nested tweens are released through their sequence, since Compact drops them from running without
// releasing them.
void Release(TweenData* t) {
    for (SeqItem& item : t->items)
        if (item.tween) Release(item.tween);
    t->items.clear();
    t->onStart = nullptr;
    t->onUpdate = nullptr;
    t->onStepComplete = nullptr;
    t->onComplete = nullptr;
    t->onKill = nullptr;
    t->setFloat = nullptr;
    t->setVector2 = nullptr;
    t->setVector3 = nullptr;
    t->setColor = nullptr;
    t->customEase = nullptr;
    t->target = {};
    t->object = nullptr;
    t->parent = nullptr;
    t->state = State::Free;
    t->gen++;
    R().free.push_back(t);
}

void Compact() {
    auto& r = R();
    if (r.busy > 0 || !r.dirty) return;
    // Raised so that a scope closing inside a released capture cannot start a second compaction.
    // Whatever is killed there sets dirty again and waits for the next one.
    r.busy++;
    r.dirty = false;
    size_t kept = 0;
    for (size_t i = 0; i < r.running.size(); ++i) {
        TweenData* t = r.running[i];
        // Tested before the state: a nested tween goes back to the pool with its sequence, so
        // releasing it here as well would put it in the free list twice.
        if (t->parent) continue;  // adopted by a sequence
        if (t->state == State::Killed)
            r.releasing.push_back(t);
        else
            r.running[kept++] = t;
    }
    // The list is complete again before the first release, because Release clears parent links and
    // captures may append new tweens.
    r.running.resize(kept);
    // Releasing drops callbacks, whose captures may call back into the runner (even start tweens).
    for (size_t i = 0; i < r.releasing.size(); ++i) Release(r.releasing[i]);
    r.releasing.clear();
    r.busy--;
}

}  // namespace

BusyScope::BusyScope() {
    R().busy++;
}
BusyScope::~BusyScope() {
    R().busy--;
    Compact();
}

namespace {
using Busy = BusyScope;

void ResetAll() {
    auto& r = R();
    // Compact does nothing while this count is above 0.
    r.busy = 0;
    // Dropping callbacks may start tweens again; a few rounds catch those too.
    for (int round = 0; round < 4 && !r.running.empty(); ++round) {
        // Marked directly instead of through KillData, so OnKill is not called on a reset.
        for (TweenData* t : r.running)
            if (t->state == State::Active && !t->parent) t->state = State::Killed;
        r.dirty = true;
        Compact();
    }
    r.running.clear();
    r.activeCount = 0;
    r.systemId = 0;  // the engine drops its systems on reset
}

// The reset handler is registered once, while the update system is added again after each reset,
// when systemId is back at 0.
void EnsureSystem() {
    auto& r = R();
    if (!r.hooked) {
        r.hooked = true;
        Engine::OnReset([] { ResetAll(); });
    }
    if (r.systemId == 0) r.systemId = Engine::AddSystem(FramePhase::Tweens, [] { Tweens::Update(); });
}

}  // namespace

// True when the tween or any sequence it is nested in has been killed.
bool Dead(const TweenData& t) {
    // A kill marks just the tween itself; this walk up the parents is what makes the tweens nested
    // in a killed sequence count as ended.
    for (const TweenData* p = &t; p; p = p->parent)
        if (p->state != State::Active) return true;
    return false;
}

namespace {

// Kinds not listed count as transform kinds, and ReadCurrent then casts object to Transform. A new
// kind with another type of object has to be added to the list.
bool IsTransformKind(Kind k) {
    switch (k) {
        case Kind::AnchorPos:
        case Kind::AnchorPosX:
        case Kind::AnchorPosY:
        case Kind::SizeDelta:
        case Kind::GroupAlpha:
        case Kind::Alpha:
        case Kind::Color:
        case Kind::Fill:
        case Kind::Value:
        case Kind::Sequence:
        case Kind::None:
            return false;
        default:
            return true;
    }
}

// The result may leave 0..1 with an overshooting ease. Plain values follow it past their end,
// while sequence positions and path points are clamped where they are used.
float EaseValue(const TweenData& t, float u) {
    if (t.customEase) return t.customEase(u);
    return Easing::Evaluate(t.ease, u, t.overshoot, t.period);
}

Vector3 ToVec3(const V4& v) {
    return {v.v[0], v.v[1], v.v[2]};
}

void SetTransformPosition(Transform* tr, bool local, Vector3 p) {
    if (local)
        tr->SetLocalPosition(p);
    else
        tr->SetPosition(p);
}

void ApplyValue(TweenData& t, float e, int increments) {
    if (!TargetAlive(t)) return;
    V4 v;
    // Incremental loops add the whole change once per earlier cycle: with start 10 and change 5,
    // loop index 2 at e = 0.5 gives k = 2.5 and the value 22.5.
    float k = e + static_cast<float>(increments);
    for (int i = 0; i < 4; ++i) v.v[i] = t.start.v[i] + t.change.v[i] * k;
    auto* tr = static_cast<Transform*>(t.object);
    if (IsPunchOrShake(t.kind)) {
        // The offset is added to the stored start, not to the present value, so nothing builds up
        // from frame to frame.
        Vector3 at = ToVec3(t.start) + PunchOrShakeOffset(t, e);
        if (t.kind == Kind::PunchPosition || t.kind == Kind::ShakePosition) {
            tr->SetLocalPosition(at);
        } else if (t.kind == Kind::PunchScale || t.kind == Kind::ShakeScale) {
            tr->SetLocalScale(at);
        } else {
            // Rotation kinds carry their z angle in the first component; the x and y angles are
            // read back and kept.
            Vector3 r = tr->localEulerAngles();
            r.z = at.x;
            tr->SetLocalEulerAngles(r);
        }
        return;
    }
    switch (t.kind) {
        case Kind::Position:
            tr->SetPosition(ToVec3(v));
            break;
        case Kind::LocalPosition:
            tr->SetLocalPosition(ToVec3(v));
            break;
        case Kind::PositionX: {
            // The other axes are read afresh on each update, so a second tween or game code can
            // move them at the same time.
            Vector3 p = tr->position();
            p.x = v.v[0];
            tr->SetPosition(p);
            break;
        }
        case Kind::PositionY: {
            Vector3 p = tr->position();
            p.y = v.v[0];
            tr->SetPosition(p);
            break;
        }
        case Kind::LocalPositionX: {
            Vector3 p = tr->localPosition();
            p.x = v.v[0];
            tr->SetLocalPosition(p);
            break;
        }
        case Kind::LocalPositionY: {
            Vector3 p = tr->localPosition();
            p.y = v.v[0];
            tr->SetLocalPosition(p);
            break;
        }
        case Kind::Scale:
            tr->SetLocalScale(ToVec3(v));
            break;
        case Kind::Rotation: {
            Vector3 r = tr->eulerAngles();
            r.z = v.v[0];
            tr->SetEulerAngles(r);
            break;
        }
        case Kind::LocalRotation: {
            Vector3 r = tr->localEulerAngles();
            r.z = v.v[0];
            tr->SetLocalEulerAngles(r);
            break;
        }
        case Kind::Alpha: {
            // A cast from void* makes no adjustment for base classes, so object has to be stored
            // as this same interface pointer, not as a pointer to the class behind it.
            auto* g = static_cast<IColorTarget*>(t.object);
            plat::Color c = g->GetColor();
            c.a = v.v[0];
            g->SetColor(c);
            break;
        }
        case Kind::Color:
            static_cast<IColorTarget*>(t.object)->SetColor({v.v[0], v.v[1], v.v[2], v.v[3]});
            break;
        case Kind::Fill:
            static_cast<IFillTarget*>(t.object)->SetFillAmount(v.v[0]);
            break;
        case Kind::Value:
            if (t.setFloat)
                t.setFloat(v.v[0]);
            else if (t.setVector2)
                t.setVector2({v.v[0], v.v[1]});
            else if (t.setVector3)
                t.setVector3(ToVec3(v));
            else if (t.setColor)
                t.setColor({v.v[0], v.v[1], v.v[2], v.v[3]});
            break;
        case Kind::Path:
        case Kind::LocalPath: {
            bool local = t.kind == Kind::LocalPath;
            // PathPoint covers the first pass; each Incremental cycle is shifted by the distance
            // from the start to the last point.
            Vector3 shift = ToVec3(t.change) * static_cast<float>(increments);
            Vector3 p = PathPoint(t, e) + shift;
            SetTransformPosition(tr, local, p);
            if (t.orientToPath) {
                // Direction of the path here: towards a point a little further along.
                Vector3 dir = e < 0.99f ? PathPoint(t, e + 0.01f) - PathPoint(t, e)
                                        : PathPoint(t, e) - PathPoint(t, e - 0.01f);
                // Coinciding points give no usable direction, so the object keeps the angle it
                // has.
                if (dir.SqrMagnitude() > 1e-12f) {
                    float z = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
                    Vector3 r = local ? tr->localEulerAngles() : tr->eulerAngles();
                    r.z = z;
                    if (local)
                        tr->SetLocalEulerAngles(r);
                    else
                        tr->SetEulerAngles(r);
                }
            }
            break;
        }
        case Kind::Jump:
        case Kind::LocalJump: {
            Vector3 p = ToVec3(v);
            float u = Mathf::Clamp01(e);
            float hops = u * static_cast<float>(t.numJumps);
            // f is the place within the current hop, and 4f(1 - f) rises from 0 to 1 at its middle
            // and back. With 3 jumps, u = 0.5 gives hops 1.5 and f 0.5, the full jumpPower above
            // the straight line; at u = 1 the height is 0.
            float f = u >= 1.0f ? 0.0f : hops - std::floor(hops);
            p.y += t.jumpPower * 4.0f * f * (1.0f - f);
            SetTransformPosition(tr, t.kind == Kind::LocalJump, p);
            break;
        }
        case Kind::AnchorPos:
            static_cast<RectTransform*>(t.object)->SetAnchoredPosition({v.v[0], v.v[1]});
            break;
        case Kind::AnchorPosX: {
            auto* r = static_cast<RectTransform*>(t.object);
            r->SetAnchoredPosition({v.v[0], r->anchoredPosition().y});
            break;
        }
        case Kind::AnchorPosY: {
            auto* r = static_cast<RectTransform*>(t.object);
            r->SetAnchoredPosition({r->anchoredPosition().x, v.v[0]});
            break;
        }
        case Kind::SizeDelta:
            static_cast<RectTransform*>(t.object)->SetSizeDelta({v.v[0], v.v[1]});
            break;
        case Kind::GroupAlpha:
            static_cast<CanvasGroup*>(t.object)->alpha = v.v[0];
            break;
        case Kind::PunchPosition:
        case Kind::PunchScale:
        case Kind::PunchRotation:
        case Kind::ShakePosition:
        case Kind::ShakeScale:
        case Kind::ShakeRotation:
        case Kind::Sequence:
        case Kind::None:
            break;
    }
}

// Shortest turn for Fast rotations to an absolute angle.
void ResolveRotation(TweenData& t) {
    if ((t.kind == Kind::Rotation || t.kind == Kind::LocalRotation) && t.rotateMode == RotateMode::Fast) {
        // The difference is wrapped into -180..180: from 350 to 10 it becomes +20, so the end is
        // stored as 370 and the tween does not turn back through 340 degrees.
        float delta = Mathf::Repeat360(t.end.v[0] - t.start.v[0] + 180.0f) - 180.0f;
        t.end.v[0] = t.start.v[0] + delta;
    }
}

void ResolveChange(TweenData& t) {
    for (int i = 0; i < 4; ++i) t.change.v[i] = t.end.v[i] - t.start.v[i];
}

// Sorts a sequence's timeline by start time, keeping insertion order on ties (no allocation).
void SortTimeline(std::vector<SeqItem>& items) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && items[j].start < items[j - 1].start; --j)
            std::swap(items[j], items[j - 1]);
}

void Startup(TweenData& t) {
    if (t.kind == Kind::Sequence) {
        // Items may have been inserted in any order, and the backward pass in MoveTimeline relies
        // on them being sorted by start.
        SortTimeline(t.items);
        return;
    }
    // Already set for From tweens: the target shows their start value by now, and reading it again
    // would replace the values ApplyFrom worked out.
    if (t.valuesReady) return;
    V4 cur;
    // For Value tweens this hands back the start given by the caller, so the assignment below
    // leaves it unchanged.
    ReadCurrent(t, cur);
    t.start = cur;
    if (t.kind == Kind::Path || t.kind == Kind::LocalPath) {
        BuildPath(t, ToVec3(cur));
        Vector3 last = t.curve.empty() ? ToVec3(cur) : t.curve.back();
        t.end = {{last.x, last.y, last.z, 0}};
    } else if (IsPunchOrShake(t.kind)) {
        t.end = cur;  // a punch or shake comes back to where it started
        BuildShake(t);
    } else {
        for (int i = 0; i < 4; ++i) t.end.v[i] = t.relative ? cur.v[i] + t.given.v[i] : t.given.v[i];
        // Just absolute angles take the shorter way: a relative turn of 270 has to stay 270 and
        // not become -90.
        if (!t.relative) ResolveRotation(t);
    }
    ResolveChange(t);
    t.valuesReady = true;
}

void MoveTimeline(TweenData& seq, float target, bool callbacks);

void RewindTimeline(TweenData& seq) {
    MoveTimeline(seq, 0.0f, false);
    // Needed after the move as well: when the timeline already stands at 0, the move takes the
    // forward branch and marks callbacks at 0 as fired without calling them.
    for (SeqItem& item : seq.items) item.fired = false;
}

void MoveTimeline(TweenData& seq, float target, bool callbacks) {
    float cur = seq.seqPos;
    if (target < cur) {
        // Backwards: rewind nested tweens latest first so the earliest start value wins; no callbacks.
        for (size_t i = seq.items.size(); i-- > 0;) {
            SeqItem& item = seq.items[i];
            if (!item.tween) {
                // Callbacks at or after the new position are armed again for the next forward
                // pass.
                if (item.start >= target) item.fired = false;
                continue;
            }
            TweenData& c = *item.tween;
            float e = Mathf::Clamp(target - item.start, 0.0f, item.end - item.start);
            // A nested tween that was not reached yet has time 0 and is skipped here, so rewinding
            // does not make it take its start values too early.
            if (static_cast<double>(e) != c.time) GotoElapsed(c, e, false);
        }
        seq.seqPos = target;
        return;
    }
    // Forwards in steps that stop at every start and end inside the move, so callbacks and
    // nested tweens fire in timeline order even when one frame spans several of them.
    do {
        // Finds the nearest start or end after cur. Moving from 0.9 to 1.3 with a tween ending at
        // 1.0 and a callback at 1.2 stops at 1.0, 1.2 and 1.3. The body runs at least once, so
        // items at 0 begin even if the position has not moved.
        float next = target;
        for (const SeqItem& item : seq.items) {
            if (item.start > cur && item.start < next) next = item.start;
            if (item.end > cur && item.end < next) next = item.end;
        }
        for (size_t i = 0; i < seq.items.size(); ++i) {
            SeqItem& item = seq.items[i];
            if (next < item.start) continue;
            if (!item.tween) {
                if (item.fired) continue;
                item.fired = true;
                if (callbacks && item.callback) {
                    item.callback();
                    if (Dead(seq)) return;
                }
                continue;
            }
            TweenData& c = *item.tween;
            float e = std::min(next - item.start, item.end - item.start);
            // A nested tween that has reached its end keeps the same local time and is not run
            // again at later stops. The started test lets one begin at local time 0, where the
            // times are already equal.
            if (static_cast<double>(e) != c.time || !c.started) {
                GotoElapsed(c, e, callbacks);
                if (Dead(seq)) return;
            }
        }
        cur = next;
        seq.seqPos = cur;
    } while (cur < target);
}

void ApplyAt(TweenData& t, int loopIndex, float local, bool callbacks) {
    float u = t.duration > 0 ? local / t.duration : 1.0f;
    // Odd loops are mirrored before easing, so the way back retraces the way out: at a quarter of
    // loop 1, u is 0.75.
    if (t.loopType == LoopType::Yoyo && (loopIndex % 2) == 1) u = 1.0f - u;
    if (t.kind == Kind::Sequence) {
        float pos = Mathf::Clamp01(EaseValue(t, u)) * t.duration;
        if (loopIndex != t.seqLoop) {
            // Restart and Incremental begin each loop from a silent rewind. Yoyo carries on from
            // where the timeline stands and moves backwards, which calls no callbacks.
            if (t.loopType != LoopType::Yoyo) RewindTimeline(t);
            t.seqLoop = loopIndex;
        }
        MoveTimeline(t, pos, callbacks);
        return;
    }
    int increments = t.loopType == LoopType::Incremental ? loopIndex : 0;
    ApplyValue(t, EaseValue(t, u), increments);
}

// Converts an absolute time into loops played and a time inside the current loop, plays out the
// loops finished since the last call, then places the tween. Each callback is followed by a Dead
// check, because it may have killed the tween or its sequence. toEnd finishes the tween whatever
// the time says.
void GotoElapsedImpl(TweenData& t, double elapsed, bool callbacks, bool toEnd) {
    t.time = elapsed;
    if (!toEnd && elapsed < t.delay) {
        // Moved back into the delay: the start value is shown again, but started stays set, so the
        // start values are kept and OnStart is not repeated.
        if (t.started) {
            t.completedLoops = 0;
            t.complete = false;
            ApplyAt(t, 0, 0.0f, false);
        }
        return;
    }
    if (!t.started) {
        t.started = true;
        Startup(t);
        if (callbacks && t.onStart) {
            t.onStart();
            if (Dead(t)) return;
        }
    }
    bool infinite = t.loops < 0;
    int loops = infinite ? 1 : t.loops;
    int done;
    float local;
    bool finished;
    double active = elapsed - static_cast<double>(t.delay);
    if (toEnd || t.duration <= 0.0f) {
        // A tween looping for ever ends with its current loop: after 3 completed loops, done is 4.
        done = toEnd && infinite ? t.completedLoops + 1 : loops;
        local = t.duration;
        finished = true;
    } else {
        // A loop counts as played a hair before its exact end, so float rounding of frame
        // steps and nested timelines cannot push an end one frame late.
        double q = active / static_cast<double>(t.duration);
        // With a duration of 0.5 and 1.25 seconds played, q is 2.5: two loops are done and local
        // is 0.25.
        done = q <= 0 ? 0 : static_cast<int>(std::floor(q + 1e-5));
        if (!infinite && done >= loops) {
            done = loops;
            finished = true;
            local = t.duration;
        } else {
            finished = false;
            local = static_cast<float>(active - static_cast<double>(done) * t.duration);
            // Counting a loop slightly early can leave a tiny negative remainder.
            if (local < 0) local = 0;
        }
    }
    if (done > t.completedLoops) {
        // A long frame can finish several loops: going from 1 to 3 completed plays indices 1 and 2
        // to their ends, each with its own OnStepComplete.
        for (int k = t.completedLoops; k < done; ++k) {
            ApplyAt(t, k, t.duration, callbacks);
            if (Dead(t)) return;
            t.completedLoops = k + 1;
            if (callbacks && t.onStepComplete) {
                t.onStepComplete();
                if (Dead(t)) return;
            }
        }
    } else if (done < t.completedLoops) {
        t.completedLoops = done;  // moved backwards
    }
    t.completedLoops = done;
    // A finished tween already got its end value in the loop above; index done would belong to a
    // cycle that does not exist, which Yoyo could show as the wrong end.
    if (!finished) {
        t.complete = false;
        ApplyAt(t, done, local, callbacks);
        if (Dead(t)) return;
    }
    if (callbacks && t.onUpdate) {
        t.onUpdate();
        if (Dead(t)) return;
    }
    // The flag keeps a nested tween that rests at its end from completing again; moving it back
    // clears the flag.
    if (finished && !t.complete) {
        t.complete = true;
        if (callbacks && t.onComplete) {
            t.onComplete();
            if (Dead(t)) return;
        }
        // Nested tweens stay alive after completing, because their sequence may rewind and play
        // them again.
        if (!t.parent) KillData(t, false);
    }
}

}  // namespace

bool TargetAlive(const TweenData& t) {
    // No token means there is nothing to watch, so the tween counts as alive. The token is shared,
    // so the flag can still be read after its object is gone.
    return !t.target.life || t.target.life->alive;
}

// Fills v in the layout ApplyValue writes back, with single-axis and angle kinds in the first
// component, so the two functions have to change together. Without a live target or an object, v
// stays at zeros and the result is false.
bool ReadCurrent(const TweenData& t, V4& v) {
    v = {};
    if (t.kind == Kind::Value) {
        v = t.start;
        return true;
    }
    if (!TargetAlive(t) || !t.object) return false;
    if (IsTransformKind(t.kind)) {
        auto* tr = static_cast<Transform*>(t.object);
        Vector3 p;
        switch (t.kind) {
            case Kind::Position:
            case Kind::Path:
            case Kind::Jump:
                p = tr->position();
                break;
            case Kind::LocalPosition:
            case Kind::LocalPath:
            case Kind::LocalJump:
            case Kind::PunchPosition:
            case Kind::ShakePosition:
                p = tr->localPosition();
                break;
            case Kind::PunchScale:
            case Kind::ShakeScale:
                p = tr->localScale();
                break;
            case Kind::PunchRotation:
            case Kind::ShakeRotation:
                p = {tr->localEulerAngles().z, 0, 0};
                break;
            case Kind::PositionX:
                p = {tr->position().x, 0, 0};
                break;
            case Kind::PositionY:
                p = {tr->position().y, 0, 0};
                break;
            case Kind::LocalPositionX:
                p = {tr->localPosition().x, 0, 0};
                break;
            case Kind::LocalPositionY:
                p = {tr->localPosition().y, 0, 0};
                break;
            case Kind::Scale:
                p = tr->localScale();
                break;
            case Kind::Rotation:
                p = {tr->eulerAngles().z, 0, 0};
                break;
            case Kind::LocalRotation:
                p = {tr->localEulerAngles().z, 0, 0};
                break;
            default:
                break;
        }
        v = {{p.x, p.y, p.z, 0}};
        return true;
    }
    switch (t.kind) {
        case Kind::Alpha:
            v.v[0] = static_cast<const IColorTarget*>(t.object)->GetColor().a;
            break;
        case Kind::Color: {
            plat::Color c = static_cast<const IColorTarget*>(t.object)->GetColor();
            v = {{c.r, c.g, c.b, c.a}};
            break;
        }
        case Kind::Fill:
            v.v[0] = static_cast<const IFillTarget*>(t.object)->GetFillAmount();
            break;
        case Kind::AnchorPos:
        case Kind::AnchorPosX:
        case Kind::AnchorPosY: {
            Vector2 p = static_cast<const RectTransform*>(t.object)->anchoredPosition();
            // For an anchored position of (30, 40), AnchorPos yields 30 and 40, AnchorPosX yields
            // 30 and AnchorPosY yields 40 as its first component.
            v = {{t.kind == Kind::AnchorPosY ? p.y : p.x, t.kind == Kind::AnchorPos ? p.y : 0, 0, 0}};
            break;
        }
        case Kind::SizeDelta: {
            Vector2 d = static_cast<const RectTransform*>(t.object)->sizeDelta();
            v = {{d.x, d.y, 0, 0}};
            break;
        }
        case Kind::GroupAlpha:
            v.v[0] = static_cast<const CanvasGroup*>(t.object)->alpha;
            break;
        default:
            break;
    }
    return true;
}

TweenData* Acquire(Kind kind, float duration) {
    auto& r = R();
    EnsureSystem();
    TweenData* t;
    if (!r.free.empty()) {
        t = r.free.back();
        r.free.pop_back();
        // Back to defaults, keeping the containers' capacity for the next path or sequence.
        uint32_t gen = t->gen;
        auto waypoints = std::move(t->waypoints);
        auto curve = std::move(t->curve);
        auto lengths = std::move(t->lengths);
        auto items = std::move(t->items);
        auto stringId = std::move(t->stringId);
        *t = TweenData{};
        // The counter has to survive the reset; starting again from 1 could make a handle from an
        // earlier use match.
        t->gen = gen;
        t->waypoints = std::move(waypoints);
        t->waypoints.clear();
        t->curve = std::move(curve);
        t->curve.clear();
        t->lengths = std::move(lengths);
        t->lengths.clear();
        t->items = std::move(items);
        t->items.clear();
        t->stringId = std::move(stringId);
        t->stringId.clear();
    } else {
        // Each tween is allocated on its own, so pointers to it stay valid when the vector grows.
        r.all.push_back(std::make_unique<TweenData>());
        t = r.all.back().get();
    }
    t->state = State::Active;
    t->kind = kind;
    // Negative and NaN durations become 0, which finishes the tween on its first step after the
    // delay.
    t->duration = duration > 0 ? duration : 0;
    // Nested tweens bring their own easing; the timeline itself runs at an even rate unless told
    // otherwise.
    if (kind == Kind::Sequence) t->ease = Ease::Linear;
    r.running.push_back(t);
    r.activeCount++;
    return t;
}

void GotoElapsed(TweenData& t, double elapsed, bool callbacks) {
    GotoElapsedImpl(t, elapsed, callbacks, false);
}

void KillData(TweenData& t, bool silent) {
    // The state changes before OnKill runs, so a second kill, even from inside that callback, does
    // nothing.
    if (t.state != State::Active) return;
    auto& r = R();
    t.state = State::Killed;
    // Adopt has already taken nested tweens out of the count.
    if (!t.parent) r.activeCount--;
    r.dirty = true;
    if (!silent && t.onKill) {
        // Keeps the tween out of the pool while its own callback runs. If this is the outermost
        // scope, the tween is released as it closes, so a caller that still needs it must hold a
        // scope of its own.
        Busy busy;
        t.onKill();
    }
}

void CompleteData(TweenData& t, bool withCallbacks) {
    if (Dead(t)) return;
    if (t.inUpdate) {
        // Asked from inside its own update: finish once that update is over.
        t.pendingComplete = true;
        t.pendingCompleteCallbacks = withCallbacks;
        return;
    }
    Busy busy;
    // A callback that completes this tween again now just sets the pending flag instead of
    // recursing.
    t.inUpdate = true;
    // With a delay of 1, a duration of 0.5 and 2 loops completed, an endless tween is taken to 1 +
    // 0.5 * 3 = 2.5 seconds.
    int loops = t.loops < 0 ? t.completedLoops + 1 : t.loops;
    GotoElapsedImpl(t, static_cast<double>(t.delay) + static_cast<double>(t.duration) * loops, withCallbacks,
                    true);
    t.inUpdate = false;
    if (!Dead(t) && !t.parent) KillData(t, false);
}

void ApplyFrom(TweenData& t, bool relative) {
    V4 cur;
    if (!ReadCurrent(t, cur)) return;
    // The values below are resolved to absolute ones, so an offset must not be added a second
    // time.
    t.relative = false;
    if (t.kind == Kind::Value) {
        // A value tween From plays from its end back to its start.
        t.end = t.start;
        for (int i = 0; i < 4; ++i) t.start.v[i] = relative ? t.end.v[i] + t.given.v[i] : t.given.v[i];
    } else {
        t.end = cur;
        // With a current value of 5 and a given value of 2, the tween starts at 2, or at 7 when
        // relative, and ends at 5 either way.
        for (int i = 0; i < 4; ++i) t.start.v[i] = relative ? cur.v[i] + t.given.v[i] : t.given.v[i];
        if ((t.kind == Kind::Rotation || t.kind == Kind::LocalRotation) && t.rotateMode == RotateMode::Fast) {
            float delta = Mathf::Repeat360(t.end.v[0] - t.start.v[0] + 180.0f) - 180.0f;
            t.end.v[0] = t.start.v[0] + delta;
        }
    }
    ResolveChange(t);
    t.valuesReady = true;
    // Written at once, so the target does not show its old value while the delay runs.
    ApplyValue(t, 0.0f, 0);
}

// The child stays in the running list until the next compaction; the loops over that list skip
// entries with a parent, so it is not stepped twice.
void Adopt(TweenData& seq, TweenData& child) {
    auto& r = R();
    child.parent = &seq;
    r.activeCount--;
    r.dirty = true;
}

}  // namespace tween_detail

using namespace tween_detail;

void Tweens::Install() {
    EnsureSystem();
}

void Tweens::Update() {
    auto& r = R();
    {
        Busy busy;
        // The count is fixed and entries are reached by index: a callback may start tweens, which
        // can move the vector's storage, and those wait for the next frame.
        for (size_t i = 0, n = r.running.size(); i < n; ++i) {
            TweenData* t = r.running[i];
            if (t->state != State::Active || t->parent || t->paused) continue;
            if (!TargetAlive(*t)) {
                // Checked before the step, so neither callbacks nor a value setter run for a
                // destroyed target.
                KillData(*t, true);
                continue;
            }
            double dt = t->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            t->inUpdate = true;
            GotoElapsed(*t, t->time + dt, true);
            t->inUpdate = false;
            // A callback asked for completion during the step. inUpdate has to be cleared first,
            // or CompleteData would merely set the flag again.
            if (t->pendingComplete && t->state == State::Active) {
                t->pendingComplete = false;
                CompleteData(*t, t->pendingCompleteCallbacks);
            }
        }
    }
}

namespace {
// Ends the matching top-level tweens that exist at the time of the call; those started by
// callbacks along the way are left alone.
template <typename Pred>
int KillWhere(bool complete, Pred pred) {
    auto& r = R();
    int count = 0;
    Busy busy;
    for (size_t i = 0, n = r.running.size(); i < n; ++i) {
        TweenData* t = r.running[i];
        if (t->state != State::Active || t->parent || !pred(*t)) continue;
        ++count;
        if (complete) {
            CompleteData(*t, true);
            // The tween is inside its own update, which will complete it afterwards; killing it
            // now would lose that completion.
            if (t->pendingComplete) continue;
        }
        KillData(*t, false);
    }
    return count;
}
}  // namespace

int Tweens::KillTarget(const void* key, bool complete) {
    // Tweens without a target have a null key and would otherwise all match.
    if (!key) return 0;
    // A new object may get the address of a destroyed one, so the liveness test keeps tweens of
    // the old object from matching.
    return KillWhere(complete, [key](const TweenData& t) { return t.target.key == key && TargetAlive(t); });
}

int Tweens::KillById(int id, bool complete) {
    // intId is 0 by default; without the flag, id 0 would also match tweens that were given no id.
    return KillWhere(complete, [id](const TweenData& t) { return t.hasIntId && t.intId == id; });
}

int Tweens::KillById(std::string_view id, bool complete) {
    return KillWhere(complete, [id](const TweenData& t) { return t.hasStringId && t.stringId == id; });
}

int Tweens::KillAll(bool complete) {
    return KillWhere(complete, [](const TweenData&) { return true; });
}

bool Tweens::IsTweeningKey(const void* key) {
    if (!key) return false;
    for (TweenData* t : R().running)
        if (t->state == State::Active && !t->parent && t->target.key == key && TargetAlive(*t)) return true;
    return false;
}

int Tweens::ActiveCount() {
    return R().activeCount;
}
int Tweens::PooledCount() {
    // The pool does not shrink, so a number that keeps rising means tweens are started faster than
    // they are released.
    return static_cast<int>(R().all.size());
}

}  // namespace plat
