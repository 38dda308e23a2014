/*
 * Holds what the cover kinds share: choosing a pooled object by type, storing the data of one
 * laying, and undoing it on release. FromPool hands out an object without setting owner or type;
 * InitData fills these and draws if the template is loaded, otherwise Start draws later from the
 * stored fields. Release here cuts the tie to the ball and parks the object, and the derived
 * Release then returns it to its own class's pool.
 */
#include "level/balls/covers/ExtraObstacleBase.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/covers/ExtraObstacleButterfly.h"
#include "level/balls/covers/ExtraObstacleCandyPaper.h"
#include "level/balls/covers/ExtraObstacleChain.h"
#include "level/balls/covers/ExtraObstacleCobweb.h"
#include "level/balls/covers/ExtraObstacleIce.h"
#include "level/balls/covers/ExtraObstacleSnow.h"
#include "level/balls/covers/ExtraObstacleVine.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

// Both layer counts of vine and chain share one class and pool, so the caller must pass the same
// type on to InitData.
ExtraObstacleBase* ExtraObstacleBase::FromPool(ExtraObstacleType t) {
    switch (t) {
        case ExtraObstacleType::VineOneLayer:
        case ExtraObstacleType::VineTowLayer:
            return ObjectPool<ExtraObstacleVine>::Get();
        case ExtraObstacleType::ChainOneLayer:
        case ExtraObstacleType::ChainTowLayer:
            return ObjectPool<ExtraObstacleChain>::Get();
        case ExtraObstacleType::Ice:
            return ObjectPool<ExtraObstacleIce>::Get();
        case ExtraObstacleType::Snow:
            return ObjectPool<ExtraObstacleSnow>::Get();
        case ExtraObstacleType::CandyPaper:
            return ObjectPool<ExtraObstacleCandyPaper>::Get();
        case ExtraObstacleType::Cobweb:
            return ObjectPool<ExtraObstacleCobweb>::Get();
        case ExtraObstacleType::Butterfly:
            return ObjectPool<ExtraObstacleButterfly>::Get();
        default:
            return nullptr;
    }
}

void ExtraObstacleBase::InitData(BaseBall* ownerBall, ExtraObstacleType type_, bool isBase_, float angle_,
                                 const StateArgs& args_) {
    owner = ownerBall;
    type = type_;
    isBase = isBase_;
    angle = angle_;
    args = args_;
    // Comes last because the Draw overrides read the type, owner, angle, isBase and args stored
    // above.
    BaseDraw();
}

void ExtraObstacleBase::BaseDraw() {
    if (IsLoaded()) Draw();
}

void ExtraObstacleBase::Start() {
    BaseDraw();
}

// Anything that needs the owner, such as an effect at its position, has to happen before this
// call.
void ExtraObstacleBase::Release() {
    if (BaseBall* ball = owner) {
        owner = nullptr;
        // The ball sees an uncovered ball from now on, also inside its own clear handling.
        if (ball->GetExtraObstacle() == this) ball->SetExtraObstacle(ExtraObstacleType::None);
    } else {
        // A release without an owner is logged, yet the reset below still runs.
        plat::Debug::LogError("BUGBUG");
    }
    type = ExtraObstacleType::None;
    isMask = false;
    args.clear();
    GameRoot* root = GameRoot::Instance();
    SetParent(root ? root->PoolRoot.Get() : nullptr, false);
}

void ExtraObstacleBase::PlayAtOwner(int effectId) const {
    if (owner) EffectManager::Instance().Play(effectId, owner->FixPosition());
}

// Reads the layer and isMask members, so SetLayer and SetMask overrides call the base setter
// first.
void ExtraObstacleBase::ApplyTo(plat::SpriteRenderer* r) const {
    if (!r) return;
    r->sortingOrder = layer;
    r->maskInteraction =
        isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
}

plat::SpriteRenderer* ExtraObstacleBase::ChildSprite(const char* path) {
    plat::Transform* t = transform.Get();
    plat::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr;
}
