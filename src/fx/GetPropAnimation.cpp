/*
 * Runs two flights of an interface object to a target, both as routines that hold handles and look
 * the object up again after each frame wait. Dash backs away and rushes in on a straight line; Hop
 * pops up in place and follows a five-point Bezier with its scale tied to height. Both finish by
 * hiding the object, playing a sound and an effect, calling completeFunc and then Arrive. If the
 * object is lost on the way, the routine ends without any of these.
 */
#include "fx/GetPropAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Utils.h"
#include "fx/EffectManager.h"
#include "fx/EffectMgr.h"
#include "fx/FlyXinXinAnimation.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIRoot.h"

namespace {
constexpr float kBackOff = 55;  // interface units; the interface's world units are its own
// A quarter sine wave, fast first and slow at the end: 0.5 gives about 0.71.
float OutSine(float t) {
    return std::sin(t * 1.5707963f);
}
float InQuad(float t) {
    return t * t;
}
plat::Vector2 ArcAt(const plat::Vector2 p[5], float u) {
    // The weights 1, 4, 6, 4, 1 are built once and shared by all calls.
    static const std::vector<int> row = FlyXinXinAnimation::CountPascalTriangle(5);
    return FlyXinXinAnimation::GetBesierPoint(&row, {p[0], p[1], p[2], p[3], p[4]}, u);
}
void PlayPress(plat::GameObject* go) {
    auto* a = go ? go->GetComponent<plat::Animator>() : nullptr;
    if (!a || !go->activeInHierarchy() || !a->HasState("Level_btn_jiya")) return;
    a->SetEnabled(true);
    a->Play("Level_btn_jiya", 0, 0);
}
}  // namespace

// From (0, 0) to (10, 5) the inner points are (2, 0.4), (5, 0.5) and (8, 0.6). Their heights
// follow the start alone, so the hump does not grow with the distance.
void GetPropAnimation::ArcPoints(plat::Vector2 s, plat::Vector2 t, plat::Vector2 out[5]) {
    const float dx = t.x - s.x;
    out[0] = s;
    out[1] = {s.x + 0.2f * dx, s.y + 0.4f};
    out[2] = {s.x + 0.5f * dx, s.y + 0.5f};
    out[3] = {s.x + 0.8f * dx, s.y + 0.6f};
    out[4] = t;
}

// Climbs in hundredths and stops at the first drop. An arc that falls from the outset gives the
// start's height; one that climbs all the way gives the height at 0.99.
float GetPropAnimation::ApexY(const plat::Vector2 points[5]) {
    float apex = ArcAt(points, 0).y;
    for (int i = 1; i < 100; ++i) {
        const float y = ArcAt(points, static_cast<float>(i) / 100).y;
        if (y < apex) break;
        apex = y;
    }
    return apex;
}

float GetPropAnimation::HeightScale(float y, float targetY, float apex, float targetScale) {
    const float span = apex - targetY;
    // With targetY 0, apex 10 and targetScale 0.6, height 5 gives 0.9 and height 10 gives 1.2. A
    // zero span would divide by zero, so it counts as the top. The clamp holds heights outside the
    // span to the two end scales.
    const float k = span != 0 ? std::clamp((y - targetY) / span, 0.0f, 1.0f) : 1.0f;
    return targetScale + (1.2f - targetScale) * k;
}

plat::GameObject* GetPropAnimation::Host(plat::GameObject* obj) {
    // The flights run on the interface root: the flown object is hidden before the flight ends.
    UIRoot* ui = UIRoot::Instance();
    plat::GameObject* root = ui ? ui->gameObject() : nullptr;
    return root && root->activeInHierarchy() ? root : obj;
}

// The vibration comes even when the target is gone. PlayPress accepts null, so a target without a
// parent needs no check of its own.
void GetPropAnimation::Arrive(plat::GameObject* target, bool parentAnimator) {
    Utils::Vibrate(1);
    if (!target) return;
    if (!parentAnimator) {
        PlayPress(target);
        return;
    }
    plat::Transform* parent = target->transform()->parent();
    PlayPress(parent ? parent->gameObject() : nullptr);
}

void GetPropAnimation::PlayGetPropAnimation(plat::Transform* transform, plat::Transform* targetTrans,
                                            std::function<void()> completeFunc, float targetScale,
                                            float domove) {
    // With either transform missing nothing starts, and completeFunc is not called.
    if (!transform || !targetTrans) return;
    plat::GameObject* obj = transform->gameObject();
    plat::Routines::Start(Host(obj), Dash(obj->handle(), targetTrans->gameObject()->handle(),
                                          std::move(completeFunc), targetScale, domove));
}

void GetPropAnimation::PlayGetPropAnimation2(plat::Transform* transform, plat::Transform* targetTrans,
                                             std::function<void()> completeFunc, float targetScale,
                                             float timeScale) {
    if (!transform || !targetTrans) return;
    plat::GameObject* obj = transform->gameObject();
    // Handles are passed instead of pointers because both objects may be destroyed while the
    // routine waits.
    plat::Routines::Start(Host(obj), Hop(obj->handle(), targetTrans->gameObject()->handle(),
                                         std::move(completeFunc), targetScale, timeScale));
}

plat::Routine GetPropAnimation::Dash(plat::Handle<plat::GameObject> obj,
                                     plat::Handle<plat::GameObject> target,
                                     std::function<void()> completeFunc, float targetScale, float domove) {
    plat::GameObject* o = obj.Get();
    if (!o || !target.Get()) co_return;
    const plat::Vector3 e = target.Get()->transform()->position();
    const plat::Vector3 start = o->transform()->position();
    const float s0 = o->transform()->localScale().x;
    plat::Vector2 away{start.x - e.x, start.y - e.y};
    const float len = std::sqrt(away.x * away.x + away.y * away.y);
    // An object at (30, 40) with its target at (0, 0) is 50 away, so it backs off by (33, 44) to
    // (63, 84). Nearly coinciding points have no usable direction and give no back-off.
    away = len > 1e-5f ? plat::Vector2{away.x / len * kBackOff, away.y / len * kBackOff} : plat::Vector2{};
    const plat::Vector3 back{start.x + away.x, start.y + away.y, start.z};
    // Back off (with a 0.25 s dip of the scale beside it), then dash in while the scale shrinks.
    for (float t = 0; t < domove;) {
        co_await plat::WaitFrames(1);
        t += plat::Time::deltaTime();
        if (!(o = obj.Get())) co_return;
        const float f = OutSine(std::min(t / domove, 1.0f));
        o->transform()->SetPosition(
            {start.x + (back.x - start.x) * f, start.y + (back.y - start.y) * f, start.z});
        // The dip runs on its own 0.25 s scale of the same clock, whatever domove is.
        const float k = OutSine(std::min(t / 0.25f, 1.0f));
        const float s = s0 + (0.95f * s0 - s0) * k;
        o->transform()->SetLocalScale({s, s, s0});
    }
    // Read back and not assumed to be 0.95 * s0, since a domove below 0.25 ends the loop in
    // mid-dip.
    const float sFrom = o->transform()->localScale().x;
    for (float t = 0; t < 0.3f;) {
        co_await plat::WaitFrames(1);
        t += plat::Time::deltaTime();
        if (!(o = obj.Get())) co_return;
        const float f = InQuad(std::min(t / 0.3f, 1.0f));
        o->transform()->SetPosition({back.x + (e.x - back.x) * f, back.y + (e.y - back.y) * f, start.z});
        // Here targetScale multiplies the starting scale: s0 of 2 and targetScale of 0.5 end at 1.
        // Hop takes it as the final scale itself.
        const float s = sFrom + (targetScale * s0 - sFrom) * f;
        o->transform()->SetLocalScale({s, s, s0});
    }
    o->SetActive(false);
    if (plat::GameObject* tg = target.Get())
        EffectMgr::Play(10201, tg->transform()->position(), {0, 0, 0}, tg->transform()->parent());
    SoundManager::PlayAudioEffect("DiamondIn");
    if (completeFunc) completeFunc();
    // Looked up once more, because completeFunc may have destroyed the target.
    Arrive(target.Get(), false);
}

plat::Routine GetPropAnimation::Hop(plat::Handle<plat::GameObject> obj, plat::Handle<plat::GameObject> target,
                                    std::function<void()> completeFunc, float targetScale, float timeScale) {
    plat::GameObject* o = obj.Get();
    if (!o || !target.Get()) co_return;
    const plat::Vector3 sw = o->transform()->position();
    const plat::Vector3 tw = target.Get()->transform()->position();
    plat::Vector2 p[5];
    ArcPoints({sw.x, sw.y}, {tw.x, tw.y}, p);
    const float apex = ApexY(p);
    // This plain pointer is kept across the waits and used only after the object is found alive,
    // so the CanvasGroup must stay on the object during the flight.
    auto* group = o->GetComponent<plat::CanvasGroup>();
    if (group) group->alpha = 0;
    o->transform()->SetLocalScale({0, 0, 0});
    // The pop grows to the scale the arc prescribes at its start, so the size does not jump when
    // the flight takes over.
    const float popScale = HeightScale(sw.y, tw.y, apex, targetScale);
    for (float t = 0; t < 0.1f;) {
        co_await plat::WaitFrames(1);
        t += plat::Time::deltaTime();
        if (!(o = obj.Get())) co_return;
        const float f = OutSine(std::min(t / 0.1f, 1.0f));
        o->transform()->SetLocalScale({popScale * f, popScale * f, popScale * f});
        // The fade is paced over 0.15 s but the pop lasts 0.1 s, so alpha is only about 0.87 when
        // this loop ends. The flight loop adds the rest at a steady rate.
        if (group) group->alpha = OutSine(std::min(t / 0.15f, 1.0f));
    }
    // A larger timeScale means a slower flight: 1 gives 0.8 s and 2 gives 1.6 s.
    const float length = timeScale * 0.8f;
    for (float t = 0; t < length;) {
        co_await plat::WaitFrames(1);
        t += plat::Time::deltaTime();
        if (!(o = obj.Get())) co_return;
        if (group) group->alpha = std::min(1.0f, group->alpha + plat::Time::deltaTime() / 0.15f);
        const plat::Vector2 b = ArcAt(p, std::min(t / length, 1.0f));
        o->transform()->SetPosition({b.x, b.y, 0});
        const float s = HeightScale(b.y, tw.y, apex, targetScale);
        o->transform()->SetLocalScale({s, s, 1});
    }
    SoundManager::PlayAudioEffect("DiamondIn");
    o->SetActive(false);
    // Uses the position saved at the start, so the effect plays even if the target is gone by now.
    EffectManager::Instance().PlayByWorldPos(10508, tw, {0, 0});
    if (completeFunc) completeFunc();
    Arrive(target.Get(), true);
}
