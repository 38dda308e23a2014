/*
 * Gives sprite-drawn kinds their shared parts: finding the renderer, greying, choosing a picture
 * by style and clearing themselves.
 */
#include "level/balls/kinds/PoppedBall.h"

#include <cstdio>
#include <string_view>

#include "level/GameData.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void PoppedBall::Awake() {
    // Without a "model" child the handle stays empty, and SetGrey and SetSkin then do nothing.
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* model = t->Find("model"))
            spriteRenderer = plat::MakeHandle(model->gameObject()->GetComponent<plat::SpriteRenderer>());
    BaseBall::Awake();
}

void PoppedBall::SetGrey(bool isGrey) {
    if (auto* r = spriteRenderer.Get()) r->color.a = isGrey ? 0.5f : 1.0f;
}

void PoppedBall::SetSkin(const char* suffix) {
    auto* r = spriteRenderer.Get();
    if (!IsLoaded() || !r) return;
    // Written in place and only on a real change: balls of these kinds are made all through a level.
    char path[96];
    // Style 138 with suffix "2" gives "138_2.png"; a null suffix gives "138.png".
    const int n = std::snprintf(path, sizeof path, "Assets/Arts/Textures/Scene/Ball/%d%s%s.png",
                                static_cast<int>(Style()), suffix ? "_" : "", suffix ? suffix : "");
    // snprintf returns the full length it needed, so 96 or more means the path was cut, and the
    // old picture stays.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof path) return;
    if (std::string_view(r->sprite) != std::string_view(path, static_cast<size_t>(n)))
        r->sprite.assign(path, static_cast<size_t>(n));
}

void PoppedBall::SingleClearSelf() {
    if (playerData && playerData->m_ClearElement)
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}
