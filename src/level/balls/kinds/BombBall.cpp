/*
 * Turns the fired ball's contact into a blast: OnShooted has the clear element clear a circle
 * around the ball, then sends the ball itself to "died".
 */
#include "level/balls/kinds/BombBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/ClearElement.h"

void BombBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void BombBall::RefreshSkin() {
    if (IsLoaded()) SetColor(plat::Color::FromName(ClassName()));
}

void BombBall::OnShooted(ICollision*) {
    GameData* data = playerData;
    const plat::Vector2 at{m_LogicPosition.x, m_LogicPosition.y};
    EffectManager::Instance().Play(kBlastEffect, m_LogicPosition);
    // Without level data nothing is blasted, but the ball still plays its effect and dies.
    if (data)
        data->m_ClearElement->CircleClear(at, kBlastRadius, ClearType::Prop, ClearAudioType::Normal,
                                          BallStyle::None, true);
    TransitionState("died");
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    SoundManager::PlayAudioEffect("BombBlowup");
}

void BombBall::Release() {
    // The base clean-up comes before the pool gets the object, since the pool may hand it out
    // again.
    BaseBall::Release();
    ObjectPool<BombBall>::Release(this);
}
