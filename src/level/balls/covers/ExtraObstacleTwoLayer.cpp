/*
 * Takes a cover off layer by layer, with the types, effect and sound supplied by the derived class
 * through m_Look. The current type is the layer count, so Draw shows the picture that matches it.
 */
#include "level/balls/covers/ExtraObstacleTwoLayer.h"

#include "fx/SoundManager.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void ExtraObstacleTwoLayer::Awake() {
    oneSpriteRenderer = plat::MakeHandle(ChildSprite("one"));
    twoSpriteRenderer = plat::MakeHandle(ChildSprite("two"));
}

void ExtraObstacleTwoLayer::Draw() {
    if (auto* r = oneSpriteRenderer.Get()) r->gameObject()->SetActive(type == m_Look.oneLayer);
    if (auto* r = twoSpriteRenderer.Get()) r->gameObject()->SetActive(type == m_Look.twoLayer);
    ExtraObstacleBase::Draw();
}

void ExtraObstacleTwoLayer::OnClear(ClearType) {
    // A two-layer vine turns into VineOneLayer and is redrawn, keeping its owner; the next clear
    // finds one layer and releases the cover.
    if (type == m_Look.twoLayer) {
        type = m_Look.oneLayer;
        Draw();
        PlayAtOwner(m_Look.effectId);
        SoundManager::PlayAudioEffect(m_Look.sound);
        return;
    }
    PlayAtOwner(m_Look.effectId);
    SoundManager::PlayAudioEffect(m_Look.sound);
    Release();
}

void ExtraObstacleTwoLayer::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    ApplyTo(oneSpriteRenderer.Get());
    ApplyTo(twoSpriteRenderer.Get());
}

void ExtraObstacleTwoLayer::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(oneSpriteRenderer.Get());
    ApplyTo(twoSpriteRenderer.Get());
}
