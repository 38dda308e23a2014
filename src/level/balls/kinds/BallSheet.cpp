#include "level/balls/kinds/BallSheet.h"

#include "app/AssetPreload.h"
#include "platform/anim/SpriteRenderer.h"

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
