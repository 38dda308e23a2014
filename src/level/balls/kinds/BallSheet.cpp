/*
 * Puts one frame of a ball-skin sheet on a renderer, and finds or toggles a named part of a ball.
 * It keeps no state between calls.
 */
#include "level/balls/kinds/BallSheet.h"

#include "app/AssetPreload.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

bool ShowBallSheet(plat::SpriteRenderer* r, const std::string& skinName, int index) {
    if (!r) return false;
    const SpriteRef frame = AssetPreload::GetBallSkinName(skinName, index);
    if (!frame) return false;
    if (r->sprite != frame->path) r->sprite = frame->path;
    r->frameIndex = frame->frameIndex;
    r->frameCount = frame->frameCount;
    r->color = {1, 1, 1, r->color.a};
    return true;
}

plat::GameObject* BallPart(plat::Transform* root, std::string_view path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

bool ShowBallPart(plat::Transform* root, std::string_view path, bool shown) {
    plat::GameObject* part = BallPart(root, path);
    // A part already in the wanted state also gives false, so a caller can start a one-off
    // animation on true without restarting it at each redraw.
    if (!part || part->activeSelf() == shown) return false;
    part->SetActive(shown);
    return shown;
}
