#include "level/balls/kinds/PoppedBall.h"

#include <string>

#include "level/GameData.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void PoppedBall::Awake() {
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
    std::string path = "Assets/Arts/Textures/Scene/Ball/" + std::to_string(static_cast<int>(Style()));
    if (suffix) path += std::string("_") + suffix;
    path += ".png";
    // Only a real change touches the renderer (it caches the frame path).
    if (r->sprite != path) r->sprite = std::move(path);
}

void PoppedBall::SingleClearSelf() {
    if (playerData && playerData->m_ClearElement)
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}
