/*
 * Shows a sprite on its ball and reports to the level's result when that ball is cleared. InitData
 * stores the owner, type and layer, and the drawing waits for loading, when Start repeats it.
 * OnClear and a plain removal both end in Release, which unties the ball and pools the object.
 */
#include "level/balls/props/SpecialCollect.h"

#include "core/ObjectPool.h"
#include "fx/PopTextManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void SpecialCollect::Awake() {
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* m = t->Find("model"))
            renderer = plat::MakeHandle(m->gameObject()->GetComponent<plat::SpriteRenderer>());
}

std::string SpecialCollect::SpritePath(SpecialCollectType t) {
    return "Assets/Arts/Textures/Scene/SpecialCollect/" + std::to_string(static_cast<int>(t)) + ".png";
}

void SpecialCollect::InitData(BaseBall* ownerBall, SpecialCollectType type_, int layer_) {
    owner = ownerBall;
    type = type_;
    layer = layer_;
    BaseDraw();
}

void SpecialCollect::BaseDraw() {
    if (!IsLoaded()) return;
    SetLayer(layer);
    Draw();
}

void SpecialCollect::SetLayer(int layer_) {
    // Stored even before loading, because Apply does nothing until then and BaseDraw passes the
    // stored layer on later.
    layer = layer_;
    Apply();
}

void SpecialCollect::SetMask(bool isMask_) {
    isMask = isMask_;
    Apply();
}

void SpecialCollect::Apply() {
    if (!IsLoaded()) return;
    if (auto* r = renderer.Get()) {
        r->sortingOrder = layer;
        r->maskInteraction =
            isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
    }
}

void SpecialCollect::Draw() {
    if (!owner) return;
    // The transform is reset because a pooled object can still carry values from its last use.
    SetLocalPosition(plat::Vector3{0, 0, 0});
    SetLocalEulerAngles(plat::Vector3{0, 0, 0});
    SetLocalScale(plat::Vector3{1, 1, 1});
    RefreshSkin();
}

void SpecialCollect::RefreshSkin() {
    if (!IsLoaded()) return;
    if (auto* r = renderer.Get()) r->sprite = SpritePath(type);
}

// The count and the pop text both need the owner, so they come before Release, which empties it.
// Without an owner nothing is counted, but the object still goes back to the pool.
void SpecialCollect::OnClear() {
    if (owner) {
        if (owner->playerData && owner->playerData->m_ResultElement)
            owner->playerData->m_ResultElement->specialCollectCount += 1;
        plat::Vector3 at = owner->FixPosition();
        // The text appears 100 units above the ball.
        at.y += 100;
        PopTextManager::ShowPopText(PopTextType::Sprite, {100, 0, 1}, at);
    }
    Release();
}

void SpecialCollect::Release() {
    if (BaseBall* ball = owner) {
        // Emptied before the ball's slot is changed, so this object no longer points at the ball
        // during that call. The slot is left alone if it already holds another collectable.
        owner = nullptr;
        if (ball->GetSpecialCollect() == this) ball->SetSpecialCollect(SpecialCollectType::None);
    }
    isMask = false;
    type = SpecialCollectType::None;
    GameRoot* root = GameRoot::Instance();
    SetParent(root ? root->PoolRoot.Get() : nullptr, false);
    ObjectPool<SpecialCollect>::Release(this);
}
