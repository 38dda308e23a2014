/*
 * Dresses a ball in a wrapper of its own colour, turns the wrapper with the ball, and tears it off
 * with a burst and a sound. Awake keeps handles to the model and shadow children; the later
 * methods go through these and skip a picture that is not there. Only the model child is turned,
 * so the shadow beneath keeps its angle.
 */
#include "level/balls/covers/ExtraObstacleCandyPaper.h"

#include <algorithm>
#include <cstdio>

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ExtraObstacleCandyPaper::Awake() {
    SpriteRenderer = plat::MakeHandle(ChildSprite("model"));
    SpriteShadow = plat::MakeHandle(ChildSprite("shadow"));
    if (plat::Transform* t = transform.Get()) modelTrans = MakeTransformHandle(t->Find("model"));
}

void ExtraObstacleCandyPaper::Draw() {
    if (auto* r = SpriteRenderer.Get()) {
        r->gameObject()->SetActive(type == ExtraObstacleType::CandyPaper);
        // The wrapper picture of the ball's colour, written in place.
        if (owner) {
            // Clamped to the range of wrapper pictures: a style of 9 would use picture 6, and a
            // negative one picture 0.
            const int colour = std::clamp(static_cast<int>(owner->ClearStyle()), 0, 6);
            char path[80];
            const int n = std::snprintf(path, sizeof path,
                                        "Assets/Arts/Textures/Scene/ExtraObstacle/Extra_7_%d.png", colour);
            // A failed or cut-off path is dropped and the previous picture stays.
            if (n > 0 && static_cast<size_t>(n) < sizeof path) r->sprite.assign(path, static_cast<size_t>(n));
        }
    }
    ExtraObstacleBase::Draw();
}

void ExtraObstacleCandyPaper::UpdateRenderPosition(float) {
    // The wrapper turns with its ball, so it rolls along the track.
    if (owner)
        if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles(owner->ModelEulerAngles());
}

void ExtraObstacleCandyPaper::OnClear(ClearType) {
    if (owner) {
        const int colour = static_cast<int>(owner->ClearStyle());
        // Here a colour outside 0 to 6 gets no burst instead of a clamped one; colour 3 plays
        // effect 10163.
        if (colour >= 0 && colour <= 6) PlayAtOwner(10160 + colour);
    }
    SoundManager::PlayAudioEffect("Match_Candy");
    Release();
}

void ExtraObstacleCandyPaper::SetLayer(int layer_) {
    ExtraObstacleBase::SetLayer(layer_);
    ApplyTo(SpriteRenderer.Get());
    if (auto* s = SpriteShadow.Get()) {
        ApplyTo(s);
        // Must follow ApplyTo, which has just set the shadow to the wrapper's own order: at layer
        // 20 the shadow ends up at 19, behind the wrapper.
        s->sortingOrder = layer - 1;
    }
}

void ExtraObstacleCandyPaper::SetMask(bool isMask_) {
    ExtraObstacleBase::SetMask(isMask_);
    ApplyTo(SpriteRenderer.Get());
    if (auto* s = SpriteShadow.Get()) {
        ApplyTo(s);
        s->sortingOrder = layer - 1;
    }
}

void ExtraObstacleCandyPaper::Release() {
    ExtraObstacleBase::Release();
    ObjectPool<ExtraObstacleCandyPaper>::Release(this);
}
