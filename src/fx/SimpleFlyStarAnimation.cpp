/*
 * Flies stars and daily icons to a target along a Bezier curve, in coroutines that move their
 * object once a frame. FlyStar starts one staggered MoveStar per star, and each flight ends in
 * Arrive, which raises the count and, for the last star, runs the end callback. FlyDailyIcon goes
 * through DailyEntry to MoveDailyIcon; it shares m_Eendcall with FlyStar, so a new flight of
 * either kind replaces the callback. Objects are held by handle and looked up again after a wait,
 * because they may be gone by then. Punch is a separate dip in scale.
 */
#include "fx/SimpleFlyStarAnimation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/TimerManager.h"
#include "core/Utils.h"
#include "fx/EffectManager.h"
#include "fx/FlyXinXinAnimation.h"
#include "fx/MoneyShake.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
plat::Vector2 XY(plat::Vector3 v) {
    return {v.x, v.y};
}
// Quadratic curve: u = 0 gives p0, u = 1 gives p2, and p1 only pulls the path towards itself. At u
// = 0.5 the weights are 0.25, 0.5 and 0.25, so x values of 0, 100 and 100 give 75.
plat::Vector2 Bezier(plat::Vector2 p0, plat::Vector2 p1, plat::Vector2 p2, float u) {
    const float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y};
}
// A null object or a missing child is passed over, so callers need not check for either.
void SetChildActive(plat::GameObject* go, const char* name, bool on) {
    if (!go) return;
    if (plat::Transform* t = go->transform()->Find(name)) t->gameObject()->SetActive(on);
}
// Plays an entry state and reports when its length has passed. An animator that cannot play (none,
// or its object inactive) reports at once, so that what waits on it still goes ahead.
float EntryLength(plat::GameObject* go, const char* state) {
    auto* a = go ? go->GetComponent<plat::Animator>() : nullptr;
    if (!a || !go->activeInHierarchy() || !a->HasState(state)) return 0;
    a->SetEnabled(true);
    a->Play(state, 0, 0);
    return a->GetClipLength(state);
}
}  // namespace

SimpleFlyStarAnimation::SimpleFlyStarAnimation() {
    // With these straight curves progress equals elapsed time over duration; the shadow curve
    // alone runs downwards, from 1 to 0.
    curve = plat::AnimationCurve::Linear(0, 0, 1, 1);
    scaleCurve = plat::AnimationCurve::Linear(0, 0, 1, 1);
    angleCurve = plat::AnimationCurve::Linear(0, 0, 1, 1);
    shadowCurve = plat::AnimationCurve::Linear(0, 0, 1, 0);
}

// The numbers are indices into startRTranss. One star takes anchor 1, a pair has anchors 3 and 4
// to itself, and three or more share 0 to 2, so no more than three stars fly however high the
// count is. Zero or less still gives one star.
std::vector<int> SimpleFlyStarAnimation::StarAnchors(int addStarCount) {
    if (addStarCount <= 1) return {1};
    if (addStarCount == 2) return {3, 4};
    return {0, 1, 2};
}

// Shortens the dip for an object that is already below its reference scale. With a reference of 1,
// a scale of 1 or more takes the full 0.13 s, 0.975 takes 0.065 s, and 0.95 or less takes no time.
float SimpleFlyStarAnimation::DipSeconds(float reference, float scale) {
    const float x = (reference - scale) / 0.05f;
    return x < 0 ? 0.13f : 0.13f * (1 - std::min(x, 1.0f));
}

float SimpleFlyStarAnimation::GetNum(float n, float num1, float num2) const {
    // A temporary FlyXinXinAnimation does the calculation with this object's w, so both animations
    // bend their paths by one formula.
    FlyXinXinAnimation f;
    f.w = w;
    return f.GetNum(n, num1, num2);
}

// For these three types FlyDailyIcon leaves the count text empty.
bool SimpleFlyStarAnimation::DailyShowsCount(int iconType) {
    return iconType != 301 && iconType != 303 && iconType != 304;
}

// Gives the control point of the curve, offset from the start by w along x and by h along y.
plat::Vector2 SimpleFlyStarAnimation::Middle(plat::Vector2 p0, plat::Vector2 p2) const {
    return {p0.x + GetNum(w, p0.x, p2.x), p0.y + GetNum(h, p0.y, p2.y)};
}

void SimpleFlyStarAnimation::OnDisable() {
    // A flight that was under way may have left the frame and its effect showing; both are hidden
    // here.
    if (plat::GameObject* d = dailyRTrans.Get()) {
        d->SetActive(false);
        SetChildActive(d, "effect_baoxiang_3", false);
    }
}

void SimpleFlyStarAnimation::FlyStar(int addStarCount, plat::Transform* targetRTrans, plat::Text* countText,
                                     std::function<void()> endcall) {
    nextMoneyShakeAnimation = false;
    m_Eendcall = std::move(endcall);
    m_CountText = plat::MakeHandle(countText);
    const std::vector<int> anchors = StarAnchors(addStarCount);
    auto target = targetRTrans ? targetRTrans->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    // The number of stars flown is limited by the anchors and by the star objects at hand; a star
    // or anchor that is missing is skipped.
    for (size_t i = 0; i < anchors.size() && i < xinRTranss.size(); ++i) {
        plat::GameObject* star = xinRTranss[i].Get();
        const size_t a = static_cast<size_t>(anchors[i]);
        plat::GameObject* anchor = a < startRTranss.size() ? startRTranss[a].Get() : nullptr;
        if (!star || !anchor) continue;
        // Hidden while it is placed; MoveStar shows it once its own delay has passed.
        star->SetActive(false);
        star->transform()->SetPosition(anchor->transform()->position());
        star->transform()->SetLocalEulerAngles({0, 0, 0});
        // Star i waits i times delayTime, so with a delayTime of 0.2 the third starts after 0.4 s.
        // The star at the last anchor index carries the end callback.
        plat::Routines::Start(this, MoveStar(star->handle(), target, delayTime * static_cast<float>(i),
                                             i + 1 == anchors.size()));
    }
}

plat::Routine SimpleFlyStarAnimation::MoveStar(plat::Handle<plat::GameObject> star,
                                               plat::Handle<plat::GameObject> target, float delay,
                                               bool isLast) {
    co_await plat::WaitSeconds(delay);
    plat::GameObject* s = star.Get();
    if (!s) co_return;
    s->SetActive(true);
    for (const char* c : {"xin", "effect_baoxiang_3", "tuowei"}) SetChildActive(s, c, true);
    SoundManager::PlayAudioEffect("MainStars");
    EntryLength(s, "star_In");
    // A fixed wait, not the length EntryLength returns: a star whose animator cannot play waits
    // just as long.
    co_await plat::WaitSeconds(0.533f);
    // Without a star or a target the routine ends here, before Arrive, so neither the count nor
    // the end callback is reached.
    if (!star.Get() || !target.Get()) co_return;
    // The end points are read after the waits, so a target that moved meanwhile is still met. From
    // here on they are fixed.
    const plat::Vector2 p0 = XY(star.Get()->transform()->position());
    const plat::Vector2 p2 = XY(target.Get()->transform()->position());
    const plat::Vector2 p1 = Middle(p0, p2);
    for (float t = 0;; t += plat::Time::deltaTime()) {
        s = star.Get();
        if (!s) co_return;
        const float f = t / time;
        const plat::Vector2 b = Bezier(p0, p1, p2, curve.Evaluate(f));
        s->transform()->SetPosition({b.x, b.y, s->transform()->position().z});
        const float k = std::clamp(scaleCurve.Evaluate(f), 0.0f, 1.0f);
        // Shrinks from 1 to 0.22 on the way; k = 0.5 gives 0.61.
        const float sc = 1 + (0.22f - 1) * k;
        s->transform()->SetLocalScale({sc, sc, 1});
        s->transform()->SetLocalEulerAngles(
            {0, 0, rotateAngle * std::clamp(angleCurve.Evaluate(f), 0.0f, 1.0f)});
        // Tested after the star is placed, so the last step is drawn with f just above 1; the
        // clamps keep scale and angle within their ends.
        if (t > time) break;
        co_await plat::WaitFrames(1);
    }
    Arrive(star.Get(), target.Get(), isLast);
}

void SimpleFlyStarAnimation::Arrive(plat::GameObject* star, plat::GameObject* target, bool isLast) {
    SoundManager::PlayAudioEffect("StarIn");
    Utils::Vibrate(1);
    // Only this child goes at once; the effect and the "tuowei" child stay until the timer below
    // fires.
    SetChildActive(star, "xin", false);
    // The timer captures a handle and not the pointer, because the star may be destroyed before it
    // fires.
    auto h = star ? star->handle() : plat::Handle<plat::GameObject>{};
    TimerManager::Instance()
        .Delay(500,
               [h] {
                   SetChildActive(h.Get(), "effect_baoxiang_3", false);
                   SetChildActive(h.Get(), "tuowei", false);
               })
        .Detach();
    if (plat::Text* t = m_CountText.Get()) {
        long long v = 0;
        const std::string& s = t->text();
        // Reads the leading digits: "12" becomes 13. Text that does not start with a number leaves
        // v at 0 and becomes 1.
        std::from_chars(s.data(), s.data() + s.size(), v);
        t->SetText(std::to_string(v + 1));
    }
    if (target) {
        EffectManager::Instance().Play(10053, target->transform()->position());
        plat::Transform* parent = target->transform()->parent();
        if (auto* a = parent ? parent->gameObject()->GetComponent<plat::Animator>() : nullptr) {
            // An enabled animator counts as a shake still running: only the request for another is
            // set, instead of starting a second routine on it.
            if (a->enabled())
                nextMoneyShakeAnimation = true;
            else
                plat::Routines::Start(this, RepeatMoneyShakeAnimation(plat::MakeHandle(a)));
        }
    }
    if (isLast && m_Eendcall) {
        // Called through a copy, since the callback may start a new flight, which assigns
        // m_Eendcall and would destroy the function while it runs.
        auto call = m_Eendcall;
        call();
        if (star) star->SetActive(false);
    }
}

plat::Routine SimpleFlyStarAnimation::RepeatMoneyShakeAnimation(plat::Handle<plat::Animator> animator) {
    // Not a coroutine itself: it hands on the routine that fx::RepeatMoneyShake creates.
    return fx::RepeatMoneyShake(std::move(animator), nextMoneyShakeAnimation);
}

void SimpleFlyStarAnimation::FlyDailyIcon(int iconTyoe, int addStarCount, plat::Transform* targetRTrans,
                                          std::function<void()> endcall) {
    m_Eendcall = std::move(endcall);
    plat::Image* icon = dailyIconImg.Get();
    plat::GameObject* frame = dailyRTrans.Get();
    // If any of the three is missing, nothing is shown and the callback just stored is not run.
    if (!icon || !frame || !targetRTrans) return;
    icon->SetSprite("Assets/Arts/Textures/Single/DailyTask/" + std::to_string(iconTyoe) + ".png");
    if (plat::Text* t = dailyCountText.Get()) {
        t->SetText(DailyShowsCount(iconTyoe) ? std::to_string(addStarCount) : "");
        // Seen again in full after the fade of the last flight.
        plat::Tweens::Kill(t);
        // Only alpha is raised; the text keeps its own colour. A fade still running would lower it
        // again, so it is stopped first.
        plat::Color c = t->color();
        c.a = 1;
        t->SetColor(c);
    }
    frame->SetActive(true);
    SetChildActive(frame, "effect_baoxiang_3", true);
    // The last flight left the icon at its target, so it goes back to the frame before each new
    // one.
    icon->transform()->SetPosition(frame->transform()->position());
    Utils::Vibrate(1);
    plat::Routines::Start(this,
                          DailyEntry(icon->gameObject()->handle(), targetRTrans->gameObject()->handle()));
}

plat::Routine SimpleFlyStarAnimation::DailyEntry(plat::Handle<plat::GameObject> icon,
                                                 plat::Handle<plat::GameObject> target) {
    // The frame's entry plays first; a frame whose animator cannot play lets the icon go at once.
    const float wait = EntryLength(dailyRTrans.Get(), "DaliyProps_An");
    if (wait > 0) co_await plat::WaitSeconds(wait);
    // The count fades out over 1 s as the icon leaves.
    if (plat::Text* t = dailyCountText.Get()) plat::Tween::Fade(t, 0, 1);
    // Awaited, so this routine lasts until the icon has landed. The icon ends at a scale of 1.2.
    co_await MoveDailyIcon(icon, target, 1.2f);
}

plat::Routine SimpleFlyStarAnimation::MoveDailyIcon(plat::Handle<plat::GameObject> icon,
                                                    plat::Handle<plat::GameObject> target,
                                                    float targetScale) {
    plat::GameObject* i = icon.Get();
    if (!i || !target.Get()) co_return;
    const plat::Vector2 p0 = XY(i->transform()->position());
    const plat::Vector2 p2 = XY(target.Get()->transform()->position());
    const plat::Vector2 p1 = Middle(p0, p2);
    // The scale starts from whatever the icon has now: from 1 to a target of 1.2, halfway gives
    // 1.1.
    const float from = i->transform()->localScale().x;
    for (float t = 0;; t += plat::Time::deltaTime()) {
        i = icon.Get();
        if (!i) co_return;
        const float f = t / time;
        const plat::Vector2 b = Bezier(p0, p1, p2, curve.Evaluate(f));
        i->transform()->SetPosition({b.x, b.y, i->transform()->position().z});
        const float s = from + (targetScale - from) * std::clamp(scaleCurve.Evaluate(f), 0.0f, 1.0f);
        i->transform()->SetLocalScale({s, s, 1});
        if (t > time) break;
        co_await plat::WaitFrames(1);
    }
    // The frame stays up during the flight and goes on landing; if it is already gone, the sound
    // and the callback still follow.
    if (plat::GameObject* d = dailyRTrans.Get()) d->SetActive(false);
    SoundManager::PlayAudioEffect("StarIn");
    Utils::Vibrate(1);
    if (m_Eendcall) {
        auto call = m_Eendcall;
        call();
    }
}

plat::Routine SimpleFlyStarAnimation::Move(plat::Transform* trans, plat::Transform* targetRTrans,
                                           float targetScale, std::function<void()> moveComplete) {
    if (!trans || !targetRTrans) co_return;
    // The raw pointers are used only up to the first wait; after it the handles show whether the
    // objects still exist.
    auto obj = trans->gameObject()->handle();
    auto target = targetRTrans->gameObject()->handle();
    const plat::Vector2 p0 = XY(trans->position());
    const plat::Vector2 p2 = XY(targetRTrans->position());
    const plat::Vector2 p1 = Middle(p0, p2);
    const float from = trans->localScale().x;
    for (float t = 0;; t += plat::Time::deltaTime()) {
        plat::GameObject* o = obj.Get();
        if (!o) co_return;
        const float f = t / time;
        const plat::Vector2 b = Bezier(p0, p1, p2, curve.Evaluate(f));
        o->transform()->SetPosition({b.x, b.y, o->transform()->position().z});
        const float s = from + (targetScale - from) * std::clamp(scaleCurve.Evaluate(f), 0.0f, 1.0f);
        o->transform()->SetLocalScale({s, s, 1});
        if (t > time) break;
        co_await plat::WaitFrames(1);
    }
    // A target that has gone skips only this call; moveComplete still runs. If the moving object
    // itself has gone, the loop above has already returned without it.
    if (plat::GameObject* tg = target.Get()) DaJi(tg->transform());
    if (moveComplete) moveComplete();
}

// Works in local coordinates with a bend point given by the caller, where the other Move uses
// world positions and works out its own.
plat::Routine SimpleFlyStarAnimation::Move(plat::Transform* trans, plat::Vector2 kneePoint,
                                           plat::Vector3 targetPoint, float targetScale,
                                           std::function<void()> completeFunc) {
    if (!trans) co_return;
    auto obj = trans->gameObject()->handle();
    Arc arc = BeginArc(trans, kneePoint, targetPoint, targetScale);
    for (;;) {
        plat::GameObject* o = obj.Get();
        if (!o) co_return;
        if (!StepArc(o->transform(), arc)) break;
        co_await plat::WaitFrames(1);
    }
    if (completeFunc) completeFunc();
}

SimpleFlyStarAnimation::Arc SimpleFlyStarAnimation::BeginArc(const plat::Transform* trans,
                                                             plat::Vector2 kneePoint,
                                                             plat::Vector3 targetPoint, float targetScale) {
    Arc arc;
    arc.from = XY(trans->localPosition());
    arc.knee = kneePoint;
    arc.target = targetPoint;
    arc.fromScale = trans->localScale().x;
    arc.targetScale = targetScale;
    arc.active = true;
    return arc;
}

// Places the object first and advances the clock afterwards, so the first call shows the pose for
// the arc's current time. Returns true while more steps are due. Each call adds one frame's time,
// so it must be called once a frame.
bool SimpleFlyStarAnimation::StepArc(plat::Transform* trans, Arc& arc) const {
    if (!arc.active || !trans) return arc.active = false;
    // A duration of zero counts as finished, which puts the object at its end point and avoids
    // dividing by zero.
    const float f = time > 0 ? arc.t / time : 1;
    const plat::Vector2 b = Bezier(arc.from, arc.knee, {arc.target.x, arc.target.y}, curve.Evaluate(f));
    trans->SetLocalPosition({b.x, b.y, trans->localPosition().z});
    const float s =
        arc.fromScale + (arc.targetScale - arc.fromScale) * std::clamp(scaleCurve.Evaluate(f), 0.0f, 1.0f);
    trans->SetLocalScale({s, s, 1});
    if (arc.t > time) return arc.active = false;
    arc.t += plat::Time::deltaTime();
    return true;
}

void SimpleFlyStarAnimation::Punch(plat::Transform* trans, float reference, float dip, float rest) {
    if (!trans) return;
    plat::GameObject* go = trans->gameObject();
    // A new punch replaces a running one (its routine stops with it).
    plat::Routines::StopAll(go);
    // The routine belongs to the punched object, not to this component, which is what lets StopAll
    // above find it. The scale is read now, so a punch that cuts into an earlier dip gets a
    // shorter dip of its own.
    plat::Routines::Start(
        go, PunchRoutine(go->handle(), dip, rest, DipSeconds(reference, trans->localScale().x)));
}

plat::Routine SimpleFlyStarAnimation::PunchRoutine(plat::Handle<plat::GameObject> go, float dip, float rest,
                                                   float seconds) {
    // Phase 0 goes down to dip, phase 1 back to rest. Each starts from the scale the object has at
    // that moment.
    for (int phase = 0; phase < 2; ++phase) {
        plat::GameObject* g = go.Get();
        if (!g) co_return;
        const float from = g->transform()->localScale().x;
        const float to = phase == 0 ? dip : rest;
        const float length = phase == 0 ? seconds : 0.13f;
        // A length of zero skips the loop, so the dip scale is set directly below.
        for (float t = 0; t < length;) {
            co_await plat::WaitFrames(1);
            t += plat::Time::deltaTime();
            g = go.Get();
            if (!g) co_return;
            // From 1 to a dip of 0.8 over 0.13 s, the scale at 0.065 s is 0.9. The min stops a
            // long frame from overshooting.
            const float s = from + (to - from) * std::min(t / length, 1.0f);
            g->transform()->SetLocalScale({s, s, 1});
        }
        if (plat::GameObject* gg = go.Get()) gg->transform()->SetLocalScale({to, to, 1});
    }
}
