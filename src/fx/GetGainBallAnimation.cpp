/*
 * Flies an object to a target along a three-point Bezier while a tween shrinks it, then hides it,
 * triggers the target's animation, vibration and sound, and calls completeFunc last. Both end
 * points are read once at the start, so a moving target is not followed.
 */
#include "fx/GetGainBallAnimation.h"

#include <algorithm>
#include <vector>

#include "core/Utils.h"
#include "fx/FlyXinXinAnimation.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

void GetGainBallAnimation::Points(plat::Vector2 start, plat::Vector2 target, plat::Vector2 out[3]) {
    out[0] = start;
    // The middle point depends on the target alone: for a target at (3, 4) it is (3.5, 6).
    out[1] = {target.x + 0.5f, target.y + 2};
    out[2] = target;
}

plat::Routine GetGainBallAnimation::IE_Move(float duration, plat::Handle<plat::Transform> startTrans,
                                            plat::Handle<plat::Transform> targetTrans,
                                            std::function<void()> completeFunc) {
    plat::Transform* s = startTrans.Get();
    plat::Transform* t = targetTrans.Get();
    // Ending here, or when the object vanishes in flight, skips completeFunc, so callers can't
    // count on it.
    if (!s || !t) co_return;
    plat::Tween::Scale(s, 0.5f, duration).SetEase(plat::Ease::InSine).SetTarget(s);
    plat::Vector2 p[3];
    Points({s->position().x, s->position().y}, {t->position().x, t->position().y}, p);
    const std::vector<plat::Vector2> points(p, p + 3);
    const std::vector<int> row = FlyXinXinAnimation::CountPascalTriangle(3);
    for (float time = 0;; time += plat::Time::deltaTime()) {
        s = startTrans.Get();
        if (!s) co_return;
        // A duration of zero or less gives 1 on the first pass: the object lands without waiting a
        // frame.
        const float u = duration > 0 ? std::min(time / duration, 1.0f) : 1.0f;
        const plat::Vector2 b = FlyXinXinAnimation::GetBesierPoint(&row, points, u);
        s->SetPosition({b.x, b.y, 0});
        if (u >= 1) break;
        co_await plat::WaitFrames(1);
    }
    s->gameObject()->SetActive(false);
    // A target lost during the flight costs only its animation; the sound and completeFunc still
    // follow.
    if (plat::Transform* target = targetTrans.Get())
        if (auto* a = target->gameObject()->GetComponent<plat::Animator>())
            if (a->HasState("GainBallStorage_Scale")) a->Play("GainBallStorage_Scale", 0, 0);
    Utils::Vibrate(1);
    SoundManager::PlayAudioEffect("GetEnergy");
    if (completeFunc) completeFunc();
}
