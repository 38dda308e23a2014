/*
 * Runs a gun through loading, up to three shots and an exit, all timed by one frame number,
 * dieFrame, that each phase sets anew. While targetCount is above zero, UpdateLogic picks targets
 * and creates bullets; after that it reports the gun ball and either releases the gun or plays the
 * exit. The bullets do the clearing, so the gun doesn't wait for them to land.
 */
#include "shooter/skills/GunSkill.h"

#include <cmath>
#include <cstdio>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/AnimatorEvent.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

void GunSkill::OnInit() {
    RegisterAnimatorEventComponent();
    SetAssetAddress("Scene/SkillObject/GunSkill");
}

// Turns the direction into degrees counter-clockwise from up, within (0, 360], and rounds to the
// nearest twelfth. Left (-1, 0) is 90 degrees and gives 3; right (1, 0) is 270 and gives 9. A zero
// vector counts as straight up and gives 12.
int GunSkill::AimIndex(plat::Vector2 d, float* angleOut) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    float h = 0;
    if (len >= 1e-15f) {
        float c = d.y / len;
        c = c > 1 ? 1 : (c < -1 ? -1 : c);
        h = std::acos(c) * plat::Mathf::Rad2Deg;
    }
    float a = d.x < 0 ? h : -h;
    if (d.x >= 0 && a <= 0) a += 360;
    if (angleOut) *angleOut = a;
    const int q = static_cast<int>(std::floor(a / 30));
    const float r = std::fmod(a, 30.0f);
    // At 340 degrees q is 11 and r is 10, giving 11; at 350 r is 20, giving 12. Exactly 15 rounds
    // down, and angles up to 15 show as 12 because no frame 0 exists.
    if (r > 15) return q + 1;
    return q < 1 ? 12 : q;
}

void GunSkill::PlayState(const char* name) {
    plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr;
    if (auto* anim = model ? model->GetComponent<plat::Animator>() : nullptr) anim->Play(name, -1, 0);
}

void GunSkill::InitData() {
    isDide = false;
    index = 1;
    PlayState("gun_in");
    SoundManager::PlayAudioEffect("GunLoad");
    dieFrame = GameController::g_CurLogicFrame + 40;
    targetCount = 3;
    startPosition = args.Get<plat::Vector3>(0);
    startPosition.z = 0;
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    m_Counting = false;
    if (playerData && playerData->m_BallElement) {
        playerData->m_BallElement->flashCount += 1;
        // Remembers that the count was raised, so that it is lowered once and only by a gun that
        // raised it.
        m_Counting = true;
    }
}

void GunSkill::UpdateLogic() {
    const int now = GameController::g_CurLogicFrame;
    if (targetCount > 0) {
        // The test is strict, so a gun made at frame 100 fires at 141, 162 and 183, reports at 204
        // and, if it plays its exit, goes at 240.
        if (now <= dieFrame) return;
        targetCount -= 1;
        dieFrame = now + 20;
        BaseBall* target =
            playerData && playerData->m_SkillElement
                ? playerData->m_SkillElement->NewSelectTargetBall(false, static_cast<BallStyle>(-1))
                : nullptr;
        if (!target) {
            targetCount = 0;
            // Puts the deadline in the past, so the report follows on the next logic frame instead
            // of after another pause.
            dieFrame = now - 1;
        } else {
            SoundManager::PlayAudioEffect("GunShot");
            const plat::Vector3 to = target->m_LogicPosition;
            index = AimIndex({to.x - startPosition.x, to.y - startPosition.y}, &angle);
            char state[12];
            std::snprintf(state, sizeof state, "gun_%d", index);
            PlayState(state);
            // GunBulletFly reads these arguments by position, with the ball third. playerData
            // can't be null here, since the target came through it.
            playerData->m_SkillObjectElement->Create(SkillObjectType::GunBulletFly,
                                                     {startPosition, plat::Vector3{to.x, to.y, 0}, target});
        }
        return;
    }
    if (!isDide && now > dieFrame) {
        // Carries the last aiming frame, or 1 if the gun never fired.
        const EventType::ClearBall gone{ClearType::Normal,
                                        BallStyle::GunBall,
                                        BallStyle::GunBall,
                                        plat::Vector2{startPosition.x, startPosition.y},
                                        index,
                                        0};
        if (m_Counting && playerData && playerData->m_BallElement) playerData->m_BallElement->flashCount -= 1;
        m_Counting = false;
        const bool collected = playerData && playerData->m_ResultElement &&
                               playerData->m_ResultElement->BallStyleIsNeed(BallStyle::GunBall);
        if (collected) {
            TypeEventSystem::Send(gone);
            Release();
            return;
        }
        // Keeps the report from being sent again while the exit plays.
        isDide = true;
        dieFrame = now + 35;
        PlayState("gun_out");
        TypeEventSystem::Send(gone);
        return;
    }
    if (isDide && now > dieFrame) Release();
}

void GunSkill::Release() {
    isDide = false;
    SkillObject::Release();
    ObjectPool<GunSkill>::Release(this);
}
