/*
 * Runs a pooled rocket from launch to hit in two logic steps: UpdateLogic refreshes the aim point
 * and moves, then LateUpdateLogic tests the distance and either clears the ball or just ends the
 * flight. UpdateRender reads that state to turn and size the model, and plays the launch sound.
 * isMiss is the latch between them: once set, the ball is no longer followed, cleared or unmarked
 * until InitData restarts the object.
 */
#include "shooter/skills/Rocket.h"

#include <algorithm>
#include <cmath>

#include "core/EngineRandom.h"
#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/FlightTurn.h"

namespace {
// From the unit vector `from` towards the unit vector `to` by the fraction t of the angle.
plat::Vector3 Slerp(plat::Vector3 from, plat::Vector3 to, float t) {
    // A t above 1 is cut to 1, so a caller may pass a growing time and the result ends on `to`.
    t = std::clamp(t, 0.0f, 1.0f);
    const float lenTo = std::sqrt(to.x * to.x + to.y * to.y);
    if (lenTo < 1e-5f) return {from.x * (1 - t), from.y * (1 - t), 0};
    // Signed angle from cross and dot product, at most half a turn, so the turn takes the shorter
    // side: up to right gives -90 degrees, and t = 0.5 then yields 45 degrees clockwise of up.
    const float angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    const float a = angle * t, c = std::cos(a), s = std::sin(a);
    return {from.x * c - from.y * s, from.x * s + from.y * c, 0};
}
plat::Vector3 Normalised(plat::Vector3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len < 1e-5f ? plat::Vector3{} : plat::Vector3{v.x / len, v.y / len, v.z / len};
}
}  // namespace

void Rocket::OnInit() {
    SetAssetAddress("Scene/SkillObject/Rocket");
}

plat::GameObject* Rocket::Model() {
    return IsLoaded() ? GetGameObject("rocket") : nullptr;
}

bool Rocket::IsLive(const BaseBall* b) {
    return b && !b->m_IsKilled && b->StateEquals("going") && b->OwnerPath();
}

void Rocket::InitData() {
    targetBall = args.Get<BaseBall*>(0);
    targetPosition = targetBall ? targetBall->m_LogicPosition : kStart;
    // Up turned clockwise by the seeded angle.
    const float a = static_cast<float>(GameData::g_Random.Range(-75, 75)) * 0.017453292f;
    startDirection = Normalised({std::sin(a), std::cos(a), 0});
    direction = startDirection;
    m_LogicPosition = m_LastPosition = kStart;
    SetLocalPosition(kStart);
    if (targetBall) targetBall->SetMark(BallMarkType::Aim);
    isMiss = false;
    flyTimeCount = 0;
    startDis.reset();
    // The launch sound only shows: its delay and variant come from the engine's generator.
    m_SoundAt = plat::Time::unscaledTimeAsDouble() + EngineRandom::Range(0, 1000) / 1000.0;
    m_SoundIndex = EngineRandom::Range(1, 3);
}

void Rocket::Draw() {
    SetLocalPosition(m_LogicPosition);
    if (plat::GameObject* model = Model()) {
        model->transform()->SetLocalScale({1, 1, 1});
        model->transform()->SetLocalEulerAngles({0, 0, 0});
    }
}

void Rocket::UpdateRender() {
    if (m_SoundAt >= 0 && plat::Time::unscaledTimeAsDouble() >= m_SoundAt) {
        m_SoundAt = -1;
        SoundManager::PlayAudioEffect(m_SoundIndex == 1 ? "PropRocket01" : "PropRocket02");
    }
    plat::GameObject* model = Model();
    if (!model) return;
    model->transform()->SetUp(direction);
    const float dx = targetPosition.x - m_LogicPosition.x, dy = targetPosition.y - m_LogicPosition.y;
    const float s = dx * dx + dy * dy;
    // The first call with a loaded model fixes the reference. Both values are squared distances,
    // so with half the distance left f is 0.25 and the scale 0.8 + 0.7 * 0.25 = 0.975.
    if (!startDis) startDis = s;
    const float f = *startDis > 0 ? s / *startDis : 0;
    const float scale = minScale + (maxScale - minScale) * f;
    model->transform()->SetLocalScale({scale, scale, 1});
}

void Rocket::UpdateLogic() {
    if (!isMiss && IsLive(targetBall))
        targetPosition = targetBall->m_LogicPosition;
    else
        isMiss = true;
    // At count 0 the rocket still heads along startDirection, at 10 it has turned 40% of the
    // angle. The blend starts from startDirection each time, not from the last direction.
    direction = Normalised(Slerp(startDirection, flight::UnitToward(m_LogicPosition, targetPosition),
                                 static_cast<float>(flyTimeCount) * 0.02f * 2));
    const float step = 0.02f * flySpeed;
    m_LogicPosition = {m_LogicPosition.x + direction.x * step, m_LogicPosition.y + direction.y * step,
                       m_LogicPosition.z + direction.z * step};
    ++flyTimeCount;
}

void Rocket::LateUpdateLogic() {
    const float dx = targetPosition.x - m_LogicPosition.x, dy = targetPosition.y - m_LogicPosition.y;
    const float dz = targetPosition.z - m_LogicPosition.z;
    // A step is 16 units at speed 800, well inside the trigger radius, so the rocket cannot jump
    // over a resting aim point.
    if (dx * dx + dy * dy + dz * dz > triggerRange * triggerRange) return;
    if (!isMiss && IsLive(targetBall)) {
        EffectManager::Instance().Play(10059, m_LogicPosition);
        BaseBall* ball = targetBall;
        ball->SetMark(BallMarkType::None);
        // Dropped before the clear, so the Release below no longer touches the ball.
        targetBall = nullptr;
        if (playerData && playerData->m_ClearElement)
            playerData->m_ClearElement->SingleClear(ball, ClearType::Prop, ClearAudioType::Rocket);
        ball->isSpriteSelect = false;
    }
    Release();
}

void Rocket::Release() {
    if (!isMiss && IsLive(targetBall)) targetBall->SetMark(BallMarkType::None);
    targetBall = nullptr;
    m_SoundAt = -1;
    SkillObject::Release();
    // Comes last, since the pool may hand the object out again from here on.
    ObjectPool<Rocket>::Release(this);
}
