/*
 * Drives the parts of a rocket model through handles that Bind fills and that are checked on use,
 * so a missing part is skipped. Start belongs before the first ShowFrame of a flight: it forgets
 * the frame last shown and switches on again what StopEff switched off. The picture's sorting
 * order and the smoke's are set separately.
 */
#include "shooter/skills/RocketLook.h"

#include <algorithm>

#include "core/VornObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/GWSprite.h"

namespace {
constexpr const char* kTrailLayers[4] = {"point", "474", "ParticleSystem", "yan"};
// Shares its index with kTrailLayers and particleSystems, so the three must be reordered together.
// SetLayer(200) gives 198, 199, 199 and 197.
constexpr int kTrailOffsets[4] = {-2, -1, -1, -3};
}  // namespace

void RocketLook::Bind(plat::Transform* root) {
    plat::Transform* model = root ? root->Find("model") : nullptr;
    if (!model) return;
    spriteGW = plat::MakeHandle(model->gameObject()->GetComponent<GWSprite>());
    spriteRenderer = plat::MakeHandle(model->gameObject()->GetComponent<plat::SpriteRenderer>());
    plat::Transform* eff = model->Find("effect_daodantuowei");
    effTrans = MakeTransformHandle(eff);
    for (size_t i = 0; i < particleSystems.size(); ++i)
        if (plat::Transform* layer = eff ? eff->Find(kTrailLayers[i]) : nullptr)
            particleSystems[i] = plat::MakeHandle(layer->gameObject()->GetComponent<plat::ParticleSystem>());
}

void RocketLook::Start(bool flipY) {
    // ShowFrame clamps to 0 or more, so -1 matches no frame and a reused rocket draws even if it
    // starts on the frame it ended with.
    m_Shown = -1;
    m_Flip = 1;
    if (auto* r = spriteRenderer.Get()) {
        r->SetEnabled(true);
        r->flipY = flipY;
    }
    for (auto& h : particleSystems)
        if (auto* ps = h.Get()) ps->Play();
}

void RocketLook::ShowFrame(int d, float flip) {
    d = std::clamp(d, 0, kLastFrame);
    if (d == m_Shown && flip == m_Flip) return;
    m_Shown = d;
    m_Flip = flip;
    const GWSprite* frames = spriteGW.Get();
    if (!frames) return;
    if (auto* r = spriteRenderer.Get()) {
        const std::string& sprite = frames->GetGWSprite(d);
        // A frame without a sprite name keeps the picture before it.
        if (!sprite.empty() && r->sprite != sprite) r->sprite = sprite;
    }
    if (plat::Transform* eff = effTrans.Get()) {
        const plat::Vector3 at = frames->GetVector3(d);
        // With flip -1 an offset of (10, 5) becomes (-10, -5), while z stays.
        eff->SetLocalPosition({at.x * flip, at.y * flip, at.z});
    }
}

void RocketLook::SetSpriteOrder(int order) {
    if (auto* r = spriteRenderer.Get()) r->sortingOrder = order;
}

int RocketLook::SpriteOrder() const {
    const auto* r = spriteRenderer.Get();
    return r ? r->sortingOrder : 0;
}

int RocketLook::LayerOrder(int i) const {
    const auto* ps = i >= 0 && i < 4 ? particleSystems[static_cast<size_t>(i)].Get() : nullptr;
    return ps ? ps->sortingOrder : 0;
}

void RocketLook::SetLayer(int layer) {
    for (size_t i = 0; i < particleSystems.size(); ++i)
        if (auto* ps = particleSystems[i].Get()) ps->sortingOrder = layer + kTrailOffsets[i];
}

void RocketLook::StopEff() {
    if (auto* r = spriteRenderer.Get()) r->SetEnabled(false);
    for (auto& h : particleSystems)
        if (auto* ps = h.Get()) ps->Stop();
}
