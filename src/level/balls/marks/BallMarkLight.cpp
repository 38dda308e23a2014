/*
 * Looks up the "prop" particles once the object is loaded, keeps their sorting order in step with
 * the mark's layer, and returns the mark to its own pool.
 */
#include "level/balls/marks/BallMarkLight.h"

#include "core/ObjectPool.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void BallMarkLight::Awake() {
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* p = t->Find("prop"))
            particleSystem = plat::MakeHandle(p->gameObject()->GetComponent<plat::ParticleSystem>());
}

void BallMarkLight::SetLayer(int layer_) {
    layer = layer_;
    if (!IsLoaded()) return;
    if (auto* p = particleSystem.Get()) p->sortingOrder = layer;
}

void BallMarkLight::Release() {
    // The base detaches the mark from its ball first, so no ball still points at it once it is
    // pooled.
    BallMarkBase::Release();
    ObjectPool<BallMarkLight>::Release(this);
}
