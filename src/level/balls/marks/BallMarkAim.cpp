/*
 * Finds its sprite and particle parts in Awake, then Draw loads the sprite for the owner's clear
 * colour and tints the particles. The base class calls SetLayer and Draw together, once the object
 * is loaded and has an owner.
 */
#include "level/balls/marks/BallMarkAim.h"

#include <algorithm>

#include "app/AssetLoader.h"
#include "app/Global.h"
#include "core/ObjectPool.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void BallMarkAim::Awake() {
    if (plat::Transform* t = transform.Get()) {
        if (plat::Transform* m = t->Find("model"))
            spriteRenderer = plat::MakeHandle(m->gameObject()->GetComponent<plat::SpriteRenderer>());
        if (plat::Transform* p = t->Find("prop"))
            particleSystem = plat::MakeHandle(p->gameObject()->GetComponent<plat::ParticleSystem>());
    }
}

std::string BallMarkAim::SpriteAddress(BallStyle clearStyle) {
    // The clamp keeps the number within the existing sprites: a style of 9 gives "aim_6", a
    // negative one "aim_0". The path must contain "{0}", or replace throws.
    const int colour = std::clamp(static_cast<int>(clearStyle), 0, 6);
    std::string path = Global::BallMarkSpritePath;
    path.replace(path.find("{0}"), 3, "aim_" + std::to_string(colour));
    return path;
}

void BallMarkAim::Draw() {
    if (!owner) return;
    // The callback keeps its own handle instead of this mark, and checks it when the sprite
    // arrives.
    plat::Handle<plat::SpriteRenderer> target = spriteRenderer;
    AssetLoader::LoadSpriteAsync(
        SpriteAddress(owner->ClearStyle()),
        [target](SpriteRef sprite) {
            if (auto* r = target.Get(); r && sprite) r->sprite = sprite->path;
        },
        false);
    SetParticleColor(particleSystem.Get());
}

void BallMarkAim::SetLayer(int layer_) {
    layer = layer_;
    if (!IsLoaded()) return;
    if (auto* r = spriteRenderer.Get()) r->sortingOrder = layer;
    if (auto* p = particleSystem.Get()) p->sortingOrder = layer;
}

void BallMarkAim::Release() {
    BallMarkBase::Release();
    ObjectPool<BallMarkAim>::Release(this);
}
