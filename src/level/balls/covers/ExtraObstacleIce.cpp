/*
 * Shows the ice and breaks it with an effect and a sound, whatever the type of clear.
 */
#include "level/balls/covers/ExtraObstacleIce.h"

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void ExtraObstacleIce::Awake() {
    oneSpriteRenderer = plat::MakeHandle(ChildSprite("one"));
}

void ExtraObstacleIce::Draw() {
    if (auto* r = oneSpriteRenderer.Get()) r->gameObject()->SetActive(type == ExtraObstacleType::Ice);
    ExtraObstacleBase::Draw();
}

void ExtraObstacleIce::OnClear(ClearType) {
    // Played before Release, which clears the owner that gives the position.
    PlayAtOwner(10120);
    SoundManager::PlayAudioEffect("Match_iceball");
    Release();
}

void ExtraObstacleIce::OnCollision(BallStyle ballStyle) {
    // A matching shot takes the same path as a clear; a shot of another colour leaves the ice
    // whole.
    if (owner && ballStyle == owner->Style()) OnClear(ClearType::Normal);
}

void ExtraObstacleIce::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    ApplyTo(oneSpriteRenderer.Get());
}

void ExtraObstacleIce::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(oneSpriteRenderer.Get());
}

void ExtraObstacleIce::Release() {
    ExtraObstacleBase::Release();
    ObjectPool<ExtraObstacleIce>::Release(this);
}
