/*
 * Turns elapsed time into eased values and starts the tweens that carry an effect object to its
 * target. The easing functions keep no state: they limit the time, scale it to the span their
 * curve needs and return the begin value plus a share of the change. The flights hand a Transform
 * to the tween library and return at once; the two arc styles share one routine that picks a
 * random side point, and the two pick-up styles build a sequence that switches the object off at
 * its end. The random generator is the one thing kept between calls, so a flight that draws from
 * it changes the numbers the next one gets.
 */
#include "ui/UtilsTween.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// An elastic ease's swing for a change `c` over `d`: an unset period `p` is `period` of the
// duration; an unset amplitude `a`, or one below the change, is the change. Returns the phase.
float ElasticShape(float c, float d, float period, float& a, float& p) {
    // a and p are references: the callers' wave formulas read the values filled in here, so this
    // has to run before either is used.
    if (p == 0) p = d * period;
    // Taking c itself, not its absolute value, lets the wave follow a negative change. The early
    // return also keeps an a of 0 out of the division below. With d = 1 and period 0.3, p is 0.3
    // and the phase 0.075, a quarter wave.
    if (a == 0 || a < std::fabs(c)) {
        a = c;
        return p / 4;
    }
    // The phase makes the wave cancel the change exactly at its undamped end: with c = 10 and a =
    // 20, asin(0.5) gives p / 12, where the sine is half and 20 * 0.5 is 10.
    return p / kTwoPi * std::asin(c / a);
}
}  // namespace

// Caps the upper end only; a negative time passes through. Once time reaches d the result is d
// itself, which the exact end tests below depend on. Callers divide by d, so it must not be 0.
float UtilsTween::GetTime(float time, float d) {
    return std::min(time, d);
}

// With b = 10, c = 20, d = 2 a time of 3 is cut to 2 and gives 30, the end value.
float UtilsTween::Linear(float time, float b, float c, float d) {
    return c * GetTime(time, d) / d + b;
}

float UtilsTween::Quad::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    return c * t * t + b;
}
float UtilsTween::Quad::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    return -c * t * (t - 2) + b;
}
// Dividing by half the duration makes t run 0..2, one unit for each half. Both halves give c / 2
// at t = 1, so the curve has no step there.
float UtilsTween::Quad::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / (d / 2);
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float UtilsTween::Cubic::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    return c * t * t * t + b;
}
// t runs -1..0 here, so the cube runs -1..0 and the + 1 lifts it to 0..1.
float UtilsTween::Cubic::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / d - 1;
    return c * (t * t * t + 1) + b;
}
float UtilsTween::Cubic::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / (d / 2);
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float UtilsTween::Quart::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    return c * t * t * t * t + b;
}
// An even power loses the sign of t, so unlike the cubic and quintic forms this one flips the
// curve with -c: t = -1 gives 0 and t = 0 gives c.
float UtilsTween::Quart::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / d - 1;
    return -c * (t * t * t * t - 1) + b;
}
float UtilsTween::Quart::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / (d / 2);
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float UtilsTween::Quint::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    return c * t * t * t * t * t + b;
}
float UtilsTween::Quint::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float UtilsTween::Quint::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / (d / 2);
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float UtilsTween::Sine::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d);
    return -c * std::cos(t / d * kHalfPi) + c + b;
}
float UtilsTween::Sine::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d);
    return c * std::sin(t / d * kHalfPi) + b;
}
float UtilsTween::Sine::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d);
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

// The power never reaches 0: at t = 0 it is still 2^-10, so without the test the start would be
// off by c / 1024.
float UtilsTween::Expo::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d);
    return t == 0 ? b : c * std::pow(2.0f, 10 * (t / d - 1)) + b;
}
// The mirror case: at t = d the formula stops at 1023/1024 of the change, so the end is returned
// exactly.
float UtilsTween::Expo::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d);
    return t == d ? b + c : c * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float UtilsTween::Expo::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d);
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + b;
}

// The capped time keeps 1 - t * t from going negative, which would make the root NaN.
float UtilsTween::Circ::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float UtilsTween::Circ::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float UtilsTween::Circ::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / (d / 2);
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

// Four parabolas of the same steepness, split at 4/11, 8/11 and 10/11 of the time. Each piece
// meets its neighbour at the full change: at 4/11 the first gives 7.5625 * 16/121 = 1, and the
// second gives 0.25 + 0.75 = 1. Between those points the value drops back to 0.75, 0.9375 and
// 0.984375 of c.
float UtilsTween::Bounce::easeOut(float t, float b, float c, float d) {
    t = GetTime(t, d) / d;
    if (t < 0.36363637f) return c * (7.5625f * t * t) + b;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 0.90909094f) {
        t -= 0.8181818f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 0.95454544f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
// easeOut played backwards and turned upside down. It is asked for a begin of 0 so that b is added
// only once.
float UtilsTween::Bounce::easeIn(float t, float b, float c, float d) {
    t = GetTime(t, d);
    return c - easeOut(d - t, 0, c, d) + b;
}
// Each half runs a whole bounce at double speed and half height. With d = 2, t = 0.5 reads easeIn
// at 1 and t = 1.5 reads easeOut at 1, raised by c / 2.
float UtilsTween::Bounce::easeInOut(float t, float b, float c, float d) {
    t = GetTime(t, d);
    if (t < d / 2) return easeIn(t * 2, 0, c, d) * 0.5f + b;
    return easeOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

// The damping leaves up to 1/1024 of the amplitude at t = 0, hence the exact return there.
float UtilsTween::Elastic::easeIn(float t, float b, float c, float d, float a, float p) {
    t = GetTime(t, d);
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const float s = ElasticShape(c, d, 0.3f, a, p);
    t -= 1;
    // t * d goes back to time units, because s and p are measured in the unit of d.
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
}
float UtilsTween::Elastic::easeOut(float t, float b, float c, float d, float a, float p) {
    t = GetTime(t, d);
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const float s = ElasticShape(c, d, 0.3f, a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * kTwoPi / p) + c + b;
}
float UtilsTween::Elastic::easeInOut(float t, float b, float c, float d, float a, float p) {
    t = GetTime(t, d);
    if (t == 0) return b;
    t /= d / 2;
    // The time is counted in half durations, so the end is 2, not 1.
    if (t == 2) return b + c;
    const float s = ElasticShape(c, d, 0.45f, a, p);
    t -= 1;
    // With the default amplitude both branches give c / 2 at t = 0, where the growing swing turns
    // into the fading one.
    if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
    return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5f + c + b;
}

// s sets how far the curve pulls back before it starts; 0 selects the default, which dips about
// 10% of c below b near t = 0.42.
float UtilsTween::Back::easeIn(float t, float b, float c, float d, float s) {
    if (s == 0) s = 1.70158f;
    t = GetTime(t, d) / d;
    return c * t * t * ((s + 1) * t - s) + b;
}
float UtilsTween::Back::easeOut(float t, float b, float c, float d, float s) {
    if (s == 0) s = 1.70158f;
    t = GetTime(t, d) / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
float UtilsTween::Back::easeInOut(float t, float b, float c, float d, float s) {
    if (s == 0) s = 1.70158f;
    // Each half covers only c / 2, so a larger s is needed to keep the overshoot near 10% of the
    // whole change.
    s *= 1.525f;
    t = GetTime(t, d) / (d / 2);
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

// The clamp comes before the division, so the full curve is run with d = 1; with d = 2, t = 1
// gives only 0.875 of c.
float UtilsTween::CubicEaseOut(float t, float b, float c, float d) {
    t = std::clamp(t, 0.0f, 1.0f) / d - 1;
    return c * (t * t * t + 1) + b;
}
float UtilsTween::CubicEaseIn(float t, float b, float c, float d) {
    t = std::clamp(t, 0.0f, 1.0f) / d;
    return c * t * t * t + b;
}
float UtilsTween::SineEaseIn(float t, float b, float c, float d) {
    t = std::clamp(t, 0.0f, 1.0f) / d;
    return c - c * std::cos(t * kHalfPi) + b;
}

// Takes the point at fraction f of the straight line, then shifts x by sigma * k and y by the
// opposite of that times the slope; z gets no shift. From (0, 0) to (100, 50) with f = 0.5, sigma
// = 1, k = 10 the result is (60, 20).
plat::Vector3 UtilsTween::ArcControlPoint(plat::Vector3 s, plat::Vector3 e, float f, float sigma, float k) {
    float dx = e.x - s.x;
    // Start and end straight above each other: the side offset goes on x only.
    float slope = dx == 0 ? 0 : (e.y - s.y) / dx;
    return {s.x + dx * f + sigma * k, s.y + (e.y - s.y) * f - sigma * k * slope, s.z + (e.z - s.z) * f};
}

namespace {
// Flights only vary their look: a generator of their own keeps the level's draws untouched, so a
// run plays the same with or without a window.
int VisualRange(int min, int max) {
    // Created on first use with a fixed seed, so each run of the program draws the same series.
    static std::minstd_rand gen(7741);
    // max is excluded: (0, 2) gives 0 or 1. max must be above min, as equal bounds would mean a
    // remainder by 0.
    return min + static_cast<int>(gen() % static_cast<unsigned>(max - min));
}

// Draws fraction, side and offset in that order; reordering the draws changes every later flight.
// The offset arrives in tenths, so 1000..2000 means 100 to 199.9. With a null object nothing
// starts and the callback is not called.
void ArcFlight(plat::GameObject* go, plat::Vector3 endPos, float duration, std::function<void()> callback,
               int kMin, int kMax) {
    if (!go) return;
    plat::Transform* t = go->transform();
    float f = std::clamp(static_cast<float>(VisualRange(20, 80)) / 100.0f, 0.0f, 1.0f);
    int side = VisualRange(0, 2);
    float k = static_cast<float>(VisualRange(kMin, kMax)) / 10.0f;
    plat::Vector3 c = UtilsTween::ArcControlPoint(t->localPosition(), endPos, f, side == 1 ? 1.0f : -1.0f, k);
    // The end point comes first, then the side point as both control points. A cubic curve with
    // two equal controls is pulled towards them but does not touch them: halfway it has three
    // quarters of the side offset.
    auto tw = plat::Tween::LocalPath(t, {endPos, c, c}, duration, plat::PathType::CubicBezier, 10);
    tw.SetEase(plat::Ease::InSine);
    if (callback) tw.OnComplete(std::move(callback));
}
}  // namespace

void UtilsTween::Linear(plat::GameObject* go, plat::Vector3 endPos, float duration,
                        std::function<void()> callback) {
    if (!go) return;
    auto tw = plat::Tween::LocalMove(go->transform(), endPos, duration);
    tw.SetEase(plat::Ease::Linear);
    if (callback) tw.OnComplete(std::move(callback));
}

void UtilsTween::RandomArc(plat::GameObject* go, plat::Vector3 endPos, float duration,
                           std::function<void()> callback) {
    ArcFlight(go, endPos, duration, std::move(callback), 1000, 2000);
}

void UtilsTween::SpriteAttack(plat::GameObject* go, plat::Vector3 endPos, float duration,
                              std::function<void()> callback) {
    ArcFlight(go, endPos, duration, std::move(callback), 2000, 4000);
}

// The object grows from 0.3 to full size while its image fades in, then flies. The flight starts
// at 0.5 to 0.9 and takes 0.5, and the last scale step ends at 1.05, so the whole lasts between
// 1.05 and 1.4.
void UtilsTween::CollectCoin(plat::GameObject* go, plat::Vector3 endPos, float,
                             std::function<void()> callback) {
    if (!go) return;
    plat::Transform* t = go->transform();
    t->SetLocalScale({0.3f, 0.3f, 0.3f});
    auto seq = plat::Sequence::Create();
    seq.Insert(0, plat::Tween::Scale(t, 1.0f, 0.5f));
    if (auto* img = go->GetComponentInChildren<plat::Image>(true)) {
        // Starts fully transparent, and sets the tint to white as well.
        img->SetColor({1, 1, 1, 0});
        seq.Insert(0, plat::Tween::Fade(img, 1.0f, 0.4f));
    }
    float delay = 0.5f + static_cast<float>(VisualRange(0, 5)) / 10.0f;
    // x and y are separate tweens with different eases, which bends the path slightly; z keeps its
    // value.
    seq.Insert(delay, plat::Tween::LocalMoveX(t, endPos.x, 0.5f).SetEase(plat::Ease::InSine));
    seq.Insert(delay, plat::Tween::LocalMoveY(t, endPos.y, 0.5f).SetEase(plat::Ease::InQuad));
    seq.Insert(0.5f, plat::Tween::Scale(t, 1.1f, 0.25f).SetEase(plat::Ease::OutQuad));
    seq.Insert(0.8f, plat::Tween::Scale(t, 1.0f, 0.25f).SetEase(plat::Ease::OutQuad));
    // The object may be gone when the sequence ends, so a handle is captured and asked again then;
    // the callback runs either way.
    plat::Handle<plat::GameObject> h = go->handle();
    seq.OnComplete([h, callback = std::move(callback)] {
        // Switched off before the callback, so a callback that shows the object again is not
        // undone.
        if (plat::GameObject* g = h.Get()) g->SetActive(false);
        if (callback) callback();
    });
}

// Like CollectCoin without the scaling and fading. The delay is 0.3 to 0.7, so the moves end at
// 0.8 to 1.2.
void UtilsTween::Collect(plat::GameObject* go, plat::Vector3 endPos, float, std::function<void()> callback) {
    if (!go) return;
    plat::Transform* t = go->transform();
    float delay = 0.3f + static_cast<float>(VisualRange(0, 5)) / 10.0f;
    auto seq = plat::Sequence::Create();
    seq.Insert(delay, plat::Tween::LocalMoveX(t, endPos.x, 0.5f).SetEase(plat::Ease::InSine));
    seq.Insert(delay, plat::Tween::LocalMoveY(t, endPos.y, 0.5f).SetEase(plat::Ease::InQuad));
    // Keeps the object at its target for a moment before it is switched off.
    seq.AppendInterval(0.1f);
    plat::Handle<plat::GameObject> h = go->handle();
    seq.OnComplete([h, callback = std::move(callback)] {
        if (plat::GameObject* g = h.Get()) g->SetActive(false);
        if (callback) callback();
    });
}
