/*
 * Counts logic frames from InitData until the badge either expires or is cleared with its ball.
 * UpdateLogic drives the show effect, the blink and the expiry, which goes straight to Release.
 * OnClear grants the buff, cuts the badge loose from its ball and hands it to the level's
 * ExtraPropElement, after which StepHide counts down to Release. Release resets the state and
 * returns the badge to the pool, so it must not be used afterwards.
 */
#include "level/balls/props/ExtraProp.h"

#include <cstdio>
#include <cstdlib>

#include "app/ConfigLimits.h"
#include "app/configs/GlobalConfig.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ExtraPropElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void ExtraProp::Awake() {
    if (plat::Transform* t = transform.Get()) {
        renderer = plat::MakeHandle(t->gameObject()->GetComponent<plat::SpriteRenderer>());
        animator = plat::MakeHandle(t->gameObject()->GetComponent<plat::Animator>());
        effectGo = MakeTransformHandle(t->Find("effect"));
    }
}

int ExtraProp::BuffId(ExtraPropType t) {
    switch (t) {
        case ExtraPropType::Slow:
            return 10001;
        case ExtraPropType::Stop:
            return 10002;
        case ExtraPropType::Back:
            return 10003;
        default:
            // 0 means no buff, and OnClear then skips AddBuff.
            return 0;
    }
}

void ExtraProp::InitData(BaseBall* ownerBall, ExtraPropType type_, int layer_) {
    owner = ownerBall;
    type = type_;
    layer = layer_;
    const int seconds = ConfigLimits::GlobalInt(Global_Key::Prop_Duration);
    // Seconds become logic frames at 50 a second. With 10 seconds the badge lasts 500 frames and
    // blinks from frame |10 - 3| * 50 = 350, three seconds before its end.
    duration = seconds * 50;
    blinkAdvance = std::abs(seconds - 3) * 50;
    frameCount = 0;
    SoundManager::PlayAudioEffect("SpecialBall");
    // Does nothing until the object is loaded; Start then draws with the owner, type and layer
    // stored above.
    BaseDraw();
    SetMask(false);
}

void ExtraProp::BaseDraw() {
    if (!IsLoaded()) return;
    SetLayer(layer);
    Draw();
}

void ExtraProp::SetLayer(int layer_) {
    layer = layer_;
    ApplyLayerAndMask();
}

void ExtraProp::SetMask(bool isMask_) {
    isMask = isMask_;
    ApplyLayerAndMask();
}

void ExtraProp::ApplyLayerAndMask() {
    if (!IsLoaded()) return;
    // Both values are applied together from the stored fields, so a layer or mask set before
    // loading takes effect at the first draw.
    auto mode = isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
    if (auto* r = renderer.Get()) {
        r->sortingOrder = layer;
        r->maskInteraction = mode;
    }
}

void ExtraProp::Draw() {
    if (!owner) return;
    SetLocalPosition(plat::Vector3{0, 0, 0});
    SetLocalEulerAngles(plat::Vector3{0, 0, 0});
    SetLocalScale(plat::Vector3{1, 1, 1});
    RefreshSkin();
    PlayShow();
}

void ExtraProp::RefreshSkin() {
    if (!IsLoaded() || !owner) return;
    auto* r = renderer.Get();
    if (!r) return;
    // Written in place: the picture changes every time a badge is set, without an allocation.
    char path[96];
    const int n = std::snprintf(path, sizeof path, "Assets/Arts/Textures/Scene/ExtraProp/%d_%d.png",
                                static_cast<int>(type), static_cast<int>(owner->Style()));
    // snprintf returns the length it needed, so a path that did not fit is dropped and the old
    // picture stays.
    if (n > 0 && static_cast<size_t>(n) < sizeof path) r->sprite.assign(path, static_cast<size_t>(n));
}

void ExtraProp::UpdateLogic() {
    // Release sets both of these, so a released badge no longer counts.
    if (duration < 1 || type == ExtraPropType::None) return;
    // The effect is switched on at the 18th call after PlayShow, and the count then rests at 0.
    if (showFrames > 0 && --showFrames == 0)
        if (plat::Transform* e = effectGo.Get()) e->gameObject()->SetActive(true);
    if (frameCount == blinkAdvance) PlayBlink();
    if (frameCount >= duration) {
        // Expired: the badge goes without any effect.
        Release();
        // Leaves at once, so the frame count that Release has just reset stays 0.
        return;
    }
    ++frameCount;
}

void ExtraProp::OnClear() {
    if (owner && owner->playerData && owner->playerData->m_BuffElement)
        if (const int buff = BuffId(type)) owner->playerData->m_BuffElement->AddBuff(buff);
    SoundManager::PlayAudioEffect("GetSpecialBall");
    // It stays where the ball was while it fades.
    GameRoot* root = GameRoot::Instance();
    // The world position is kept here, unlike in Release, because the badge still has to be seen
    // fading where it was.
    SetParent(root ? root->PoolRoot.Get() : nullptr, true);
    // Taken while the owner is still known, since the next step drops it.
    ExtraPropElement* fading =
        owner && owner->playerData ? owner->playerData->m_ExtraPropElement.get() : nullptr;
    owner = nullptr;
    // A badge that is not loaded has nothing to fade, and without the element nobody would step
    // the fade, so both go straight to the pool.
    if (!IsLoaded() || !fading) {
        Release();
        return;
    }
    if (auto* r = renderer.Get()) r->sortingOrder = 199;
    PlayHide();
    fading->Fade(this);
}

bool ExtraProp::StepHide() {
    // PlayHide sets 20, so the first 19 calls return false and the 20th releases. After true the
    // caller must drop its pointer.
    if (--hideFrames > 0) return false;
    Release();
    return true;
}

void ExtraProp::PlayBlink() {
    Log::I("附加道具 闪烁");
    PlayState("blink");
}

void ExtraProp::PlayState(const char* state) {
    if (auto* a = animator.Get()) {
        a->SetEnabled(true);
        a->Play(state, -1, 0);
    }
}

void ExtraProp::PlayShow() {
    // The effect appears once the badge has shown itself.
    if (plat::Transform* e = effectGo.Get()) e->gameObject()->SetActive(false);
    PlayState("show");
    showFrames = kShowFrames;
}

void ExtraProp::PlayHide() {
    if (plat::Transform* e = effectGo.Get()) e->gameObject()->SetActive(false);
    PlayState("hide");
    // A show count still running is cancelled, so it cannot switch the effect back on during the
    // fade.
    showFrames = 0;
    hideFrames = kHideFrames;
}

void ExtraProp::Release() {
    type = ExtraPropType::None;
    duration = 0;
    frameCount = 0;
    showFrames = 0;
    hideFrames = 0;
    isMask = false;
    // Skipped after OnClear, which has already dropped the owner. On expiry the ball's slot is set
    // to none, but only if it still holds this badge.
    if (BaseBall* ball = owner) {
        owner = nullptr;
        if (ball->GetExtraProp() == this) ball->SetExtraProp(ExtraPropType::None);
    }
    GameRoot* root = GameRoot::Instance();
    SetParent(root ? root->PoolRoot.Get() : nullptr, false);
    ObjectPool<ExtraProp>::Release(this);
}
