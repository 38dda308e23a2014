/*
 * Lays a snow lump on a ball and breaks it, passing its snow on to the scene. Clears and shots
 * both end in Break, which plays the sound and effect, gives the snow away and releases the lump.
 * Neither the clear type nor the shot's colour matters.
 */
#include "level/balls/covers/ExtraObstacleSnow.h"

#include "actors/adornments/SceneSnow.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ExtraObstacleSnow::Awake() {
    if (plat::Transform* t = transform.Get())
        renderer = plat::MakeHandle(t->gameObject()->GetComponent<plat::SpriteRenderer>());
}

void ExtraObstacleSnow::Draw() {
    // A lump from the level file shows complete; one laid during play starts small.
    SetLocalScale(plat::Vector3{isBase ? 1.0f : 0.6f, isBase ? 1.0f : 0.6f, 1});
    ExtraObstacleBase::Draw();
}

void ExtraObstacleSnow::Break() {
    SoundManager::PlayAudioEffect("Match_snow");
    PlayAtOwner(10057);
    // Has to come before Release: the snow flies from the owner's position and is counted in the
    // owner's level data, and without an owner nothing is sent.
    ClearSceneSnow();
    Release();
}

void ExtraObstacleSnow::OnClear(ClearType) {
    Break();
}

void ExtraObstacleSnow::OnCollision(BallStyle) {
    Break();
}

void ExtraObstacleSnow::ClearSceneSnow() {
    // The first snowman not yet full takes the piece; the flakes fly to it.
    if (owner) SceneSnow::ClearSceneSnow(owner->playerData, owner->FixPosition());
}

void ExtraObstacleSnow::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    // The base setter above has stored the layer that ApplyTo reads.
    ApplyTo(renderer.Get());
}

void ExtraObstacleSnow::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(renderer.Get());
}

void ExtraObstacleSnow::Release() {
    ExtraObstacleBase::Release();
    ObjectPool<ExtraObstacleSnow>::Release(this);
}
