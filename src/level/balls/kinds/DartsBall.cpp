/*
 * Decides what a flying dart does on each kind of contact: a ball is cleared and ends the dart, a
 * tree hole or wood ends it with a miss effect, and anything else lets it fly on. The tail is
 * looked up once in Awake and switched through SetTailActive.
 */
#include "level/balls/kinds/DartsBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/ClearElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void DartsBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void DartsBall::Awake() {
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* tail = t->Find("tail")) tailRenderer = MakeTransformHandle(tail);
    BaseBall::Awake();
}

void DartsBall::SetTailActive(bool active) {
    plat::Transform* tail = tailRenderer.Get();
    // Does nothing until the object is loaded and its tail has been found.
    if (!IsLoaded() || !tail) return;
    // Hidden first, so a new flight starts its trail afresh.
    tail->gameObject()->SetActive(false);
    if (active) tail->gameObject()->SetActive(true);
}

void DartsBall::OnShooted(ICollision* collision) {
    if (!collision) return;
    switch (collision->CollisionType()) {
        // The ball's style is not checked here, so the caller decides which balls a dart may hit.
        // ClearAudioType::None keeps the dartboard's own break sound silent, leaving only the
        // dart's.
        case ::CollisionType::Ball: {
            auto* board = static_cast<BaseBall*>(collision);
            if (GameData* data = playerData; data && data->m_ClearElement)
                data->m_ClearElement->SingleClear(board, ClearType::Normal, ClearAudioType::None);
            TransitionState("died");
            SoundManager::PlayAudioEffect("Shuriken_TargetBreak");
            return;
        }
        case ::CollisionType::TreeHole:
        case ::CollisionType::Wood:
            EffectManager::Instance().Play(kMissEffect, m_LogicPosition);
            TransitionState("died");
            SoundManager::PlayAudioEffect("Shuriken_NotTarget");
            return;
        default:
            // Bosses, tentacles and the cyclone do not stop a dart.
            return;
    }
}

void DartsBall::Release() {
    BaseBall::Release();
    ObjectPool<DartsBall>::Release(this);
}
