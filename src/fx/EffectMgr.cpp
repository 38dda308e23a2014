/*
 * Plays effects by id under a parent transform and reuses idle ones. A play takes an effect from
 * the pool or loads one, activates and places it, then rewrites its sorting orders and layers to
 * suit the parent's canvas. Cache puts an effect into the pool and switches it off; RemoveCache
 * takes it out. The pool holds handles whose target may be gone, so GetNEffect checks each one
 * before reuse.
 */
#include "fx/EffectMgr.h"

#include <algorithm>

#include "fx/NEffect.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Drawing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/BaseView.h"
#include "ui/UIManager.h"

namespace {
constexpr int kUILayer = 5;
}

NEffect* EffectMgr::Play(int id, plat::Vector3 worldPosition, plat::Vector3 offsetPosition,
                         plat::Transform* parent) {
    if (!parent || !parent->gameObject()->activeInHierarchy()) return nullptr;
    NEffect* e = GetNEffect(id, parent);
    if (!e) return nullptr;
    plat::GameObject* go = e->gameObject();
    go->SetActive(true);
    go->transform()->SetPosition(worldPosition);
    // The offset is added after the world position is set, so it counts in the parent's local
    // units.
    const plat::Vector3 local = go->transform()->localPosition();
    go->transform()->SetLocalPosition(
        {local.x + offsetPosition.x, local.y + offsetPosition.y, local.z + offsetPosition.z});
    const auto* canvas = parent->gameObject()->GetComponentInParent<plat::Canvas>();
    const int order = canvas ? canvas->sortingOrder() : 0;
    std::vector<plat::Drawable*> drawables;
    go->GetComponentsInChildren<plat::Drawable>(drawables, true);
    // The remainder makes this repeatable on a pooled effect: order 7 under canvas 45 becomes 40 +
    // 7 = 47, and a later play under canvas 65 gives 60 + 7 = 67.
    for (plat::Drawable* d : drawables) d->sortingOrder = BandOrder(order, d->sortingOrder);
    std::vector<plat::ParticleSystem*> systems;
    go->GetComponentsInChildren<plat::ParticleSystem>(systems, true);
    for (plat::ParticleSystem* p : systems) p->gameObject()->SetLayer(kUILayer);
    return e;
}

NEffect* EffectMgr::PlayForView(const std::string& viewName, int id, plat::Vector3 worldPosition,
                                plat::Vector3 offsetPosition, plat::Transform* parent) {
    NEffect* e = Play(id, worldPosition, offsetPosition, parent);
    if (!e) return nullptr;
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpen(viewName)) {
        BaseView::CacheParticleSystems(e->transform(), kUILayer);
    } else if (BaseView* view = ui.FindView(viewName)) {
        if (plat::GameObject* go = view->GetGameObjectRaw())
            BaseView::CacheParticleSystems(go->transform(), 20);
    }
    return e;
}

NEffect* EffectMgr::GetNEffect(int id, plat::Transform* parent) {
    auto it = dict.find(id);
    // A popped handle is not put back, so dead or dying effects drop out here until a live one
    // turns up.
    while (it != dict.end() && !it->second.empty()) {
        NEffect* e = it->second.back().Get();
        it->second.pop_back();
        if (!e || e->gameObject()->isDestroying()) continue;
        e->transform()->SetParent(parent, false);
        return e;
    }
    return NEffect::Load(id, parent);
}

void EffectMgr::Cache(NEffect* nEffect) {
    if (!nEffect) return;
    auto& list = dict[nEffect->Id()];
    // An effect listed twice could be handed to two callers at once.
    if (std::any_of(list.begin(), list.end(), [nEffect](const auto& h) { return h.Get() == nEffect; }))
        return;
    // Into the pool before switching off: switching off would cache it again.
    list.push_back(plat::MakeHandle(nEffect));
    if (nEffect->gameObject()->activeSelf()) nEffect->gameObject()->SetActive(false);
}

void EffectMgr::RemoveCache(NEffect* nEffect) {
    auto it = nEffect ? dict.find(nEffect->Id()) : dict.end();
    if (it == dict.end()) return;
    // Dead handles under the same id are swept out in passing.
    std::erase_if(it->second, [nEffect](const auto& h) { return !h.Get() || h.Get() == nEffect; });
}

size_t EffectMgr::IdleCount(int id) {
    auto it = dict.find(id);
    return it == dict.end() ? 0 : it->second.size();
}
