/*
 * Adds a target ball to the plain bullet flight: InitData takes the ball from the third argument,
 * and Hit gives back its reservation and clears it if it still qualifies.
 */
#include "shooter/skills/GunBulletFly.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "level/elements/TargetPicker.h"

void GunBulletFly::InitData() {
    BulletFly::InitData();
    baseBall = args.Get<BaseBall*>(2);
}

void GunBulletFly::Hit() {
    BaseBall* ball = baseBall;
    baseBall = nullptr;
    if (ball && !ball->m_IsKilled) {
        const bool riding = ball->StateEquals("going") || ball->Style() == BallStyle::CycloneNinjaDog;
        // Runs for a ball that isn't cleared too; otherwise it would stay reserved after the
        // bullet has gone.
        TargetPicker::Unreserve(ball);
        if (riding && !ball->MoveStateEquals("generate") && playerData && playerData->m_ClearElement) {
            EffectManager::Instance().Play(10362, ball->m_LogicPosition);
            playerData->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Sprite);
        }
    }
    Release();
}

void GunBulletFly::Release() {
    baseBall = nullptr;
    SkillObject::Release();
    ObjectPool<GunBulletFly>::Release(this);
}
