/*
 * Moves a sprite towards a target with routines that take one step per frame. IE_Fly asks the path
 * sampler for each position, starting from the place stored by OnEnable, while IE_XiLi keeps a
 * velocity in vec and bends it towards targetTrans. The two Bezier helpers at the end compute a
 * point from their arguments and the height and offset settings, without moving anything.
 */
#include "fx/SpriteFlyAnimation.h"

#include <algorithm>
#include <cmath>

#include "fx/FlyXinXinAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"

void SpriteFlyAnimation::OnEnable() {
    // Later switch-ons keep the first position, even if the sprite has moved since. The copy
    // constructor doesn't carry the flag over, so a copy takes its own start.
    if (m_Started) return;
    m_Started = true;
    const plat::Vector3 p = transform()->position();
    startPosition = {p.x, p.y};
}

bool SpriteFlyAnimation::Near(plat::Transform* self, plat::Transform* target) {
    const plat::Vector3 a = self->localPosition(), b = target->position();
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // The limit is inclusive and counts all three axes: gaps of 6, 8 and 0 give exactly 10 and end
    // the flight.
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= 10;
}

plat::Routine SpriteFlyAnimation::IE_Fly(plat::Handle<plat::Transform> target) {
    newSpriteFlyAnimation.Reset();
    while (true) {
        // Read anew each frame, so a moving target is followed and a lost one ends the flight.
        plat::Transform* t = target.Get();
        if (!t || Near(transform(), t)) co_return;
        const plat::Vector3 tp = t->position();
        const plat::Vector2 p =
            newSpriteFlyAnimation.Fly(startPosition, {tp.x, tp.y}, _heightDir, plat::Time::deltaTime());
        transform()->SetLocalPosition({p.x, p.y, 0});
        co_await plat::WaitFrames(1);
    }
}

plat::Routine SpriteFlyAnimation::FollowFixed(plat::Handle<plat::Transform> target) {
    newSpriteFlyAnimation.Reset();
    while (true) {
        plat::Transform* t = target.Get();
        if (!t || Near(transform(), t)) co_return;
        transform()->SetLocalPosition({1, 1, 0});
        co_await plat::WaitFrames(1);
    }
}

plat::Routine SpriteFlyAnimation::IE_NextFly(plat::Handle<plat::Transform> target) {
    return FollowFixed(std::move(target));
}

plat::Routine SpriteFlyAnimation::IE_SecondFly(plat::Handle<plat::Transform> target) {
    return FollowFixed(std::move(target));
}

void SpriteFlyAnimation::StartAttraction() {
    vec = {0, 300, 0};
    allure = 1200;
    plat::Routines::Start(this, IE_XiLi());
}

plat::Routine SpriteFlyAnimation::IE_XiLi() {
    while (true) {
        const float dt = plat::Time::deltaTime();
        plat::Vector3 d{0, 0, 0};
        if (plat::Transform* t = targetTrans.Get()) {
            const plat::Vector3 a = transform()->position(), b = t->position();
            const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
            const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
            // On top of the target there is no direction to normalise, so d stays zero and the
            // sprite coasts.
            if (len >= 0.00001f) d = {dx / len, dy / len, dz / len};
        }
        // Velocity changes before position: with dt 0.02 and the target straight below, 300
        // becomes 276 and the sprite still rises 5.52.
        vec = {vec.x + d.x * allure * dt, vec.y + d.y * allure * dt, vec.z + d.z * allure * dt};
        const plat::Vector3 p = transform()->position();
        transform()->SetPosition({p.x + vec.x * dt, p.y + vec.y * dt, p.z + vec.z * dt});
        co_await plat::WaitFrames(1);
    }
}

std::vector<plat::Vector2> SpriteFlyAnimation::GetBesierControlPoints(plat::Vector2 s, plat::Vector2 t,
                                                                      float heightDir) const {
    // The offset's sign mirrors the curve for targets to the left. From (0, 0) to (100, 0) with
    // offsetX 20, height 50 and heightDir 1, the middle points are (-20, 50) and (140, 50): the
    // path backs off first, then swings past the target.
    const float o = t.x >= s.x ? offsetX : -offsetX;
    const float y = s.y + height * heightDir;
    return {s, {s.x - o, y}, {t.x + 2 * o, y}, t};
}

plat::Vector3 SpriteFlyAnimation::GetCurFlyPosion(plat::Vector2 s, plat::Vector2 t, float progress,
                                                  float heightDir) const {
    const plat::Vector2 p = FlyXinXinAnimation::GetBesierPoint(
        nullptr, GetBesierControlPoints(s, t, heightDir), std::clamp(progress, 0.0f, 1.0f));
    return {p.x, p.y, 0};
}
