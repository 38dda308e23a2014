/*
 * Times a knife's flight in logic ticks while the drawn flight runs separately. InitData resets
 * the countdowns, UpdateLogic waits, begins the arc and later reports the landing to the barrel,
 * and UpdateRender steps the arc until it is inactive. Both sides share m_Arc, but the landing
 * depends on flyTime alone, so a missing picture does not stop it.
 */
#include "shooter/skills/KnifeFly.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/ScenePirateBucket.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/SmallComponents.h"

void KnifeFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/KnifeFly");
    m_IsTween = true;  // drawn by its fly animation, not interpolated from logic positions
}

void KnifeFly::Awake() {
    if (plat::GameObject* ball = GetGameObject("ball"))
        spriteRenderer = plat::MakeHandle(ball->GetComponent<plat::SpriteRenderer>());
    if (plat::GameObject* shadow = GetGameObject("ball/ball_shadow"))
        MyShadow = plat::MakeHandle(shadow->GetComponent<::MyShadow>());
    if (plat::GameObject* fly = GetGameObject("FlyXinXin")) {
        SimpleFlyStarAnimation* anim = fly->GetComponent<SimpleFlyStarAnimation>();
        if (!anim) anim = fly->AddComponent<SimpleFlyStarAnimation>();
        flyAnimation = plat::MakeHandle(anim);
    }
    if (plat::GameObject* root = GetGameObjectRaw())
        m_Animator = plat::MakeHandle(root->GetComponent<plat::Animator>());
}

void KnifeFly::SetShadowHigh(float high) {
    shadowHigh = high;
    if (::MyShadow* s = MyShadow.Get()) s->SetHigh(high);
}

void KnifeFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    targetPosition = args.Get<plat::Vector3>(1);
    targetPosition.y -= kTargetDrop;
    ballStyle = args.Get<BallStyle>(2);
    ballIndex = args.Get<int>(3);
    kneePoint = args.Get<plat::Vector2>(5);
    isFlyStart = false;
    if (plat::Animator* anim = m_Animator.Get()) {
        anim->Play("KnifeFly_In", -1, 0);
        // A zero-length update applies the clip's first frame now, so a reused knife does not show
        // its old pose.
        anim->Update(0);
    }
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    flyTime = kFlyTime;
    delay = kDelay;
    SetShadowHigh(kFlyTime);
}

void KnifeFly::UpdateLogic() {
    if (!isFlyStart) {
        // At 0.02 a tick, 0.35 s takes 18 ticks to run out, and the flight can start on the next
        // one.
        if (delay > 0) {
            delay -= 0.02f;
            return;
        }
        // The flight's countdown holds here until the template has loaded.
        if (!IsLoaded()) return;
        SetLocalPosition(startPosition);
        if (plat::Transform* t = GetTransform(); t && flyAnimation.Get())
            m_Arc = SimpleFlyStarAnimation::BeginArc(t, kneePoint, targetPosition, 1);
        isFlyStart = true;
    }
    if (flyTime <= 0) {
        // Copied before Release, because this object is back in the pool by the time the barrel is
        // looked up.
        GameData* data = playerData;
        Release();
        ScenePirateBucket* bucket =
            data && data->m_AdornmentElement ? data->m_AdornmentElement->m_PrirateBucket : nullptr;
        if (bucket) {
            bucket->KnifeFlyEnd();
            SoundManager::PlayAudioEffect("SwordInBarrel");
        }
        return;
    }
    // The shadow's height is simply the flight time left, so it sinks from 0.75 towards 0 as the
    // knife nears the barrel.
    SetShadowHigh(flyTime);
    flyTime -= 0.02f;
}

void KnifeFly::UpdateRender() {
    if (!m_Arc.active) return;
    plat::Transform* t = GetTransform();
    const SimpleFlyStarAnimation* fly = flyAnimation.Get();
    // Losing either object ends only the drawn arc; UpdateLogic still counts down and lands the
    // knife.
    if (!t || !fly) {
        m_Arc.active = false;
        return;
    }
    fly->StepArc(t, m_Arc);
}

void KnifeFly::Release() {
    m_Arc.active = false;
    // The picture returns to its neutral place and size so that the next knife from the pool does
    // not inherit them.
    if (plat::SpriteRenderer* s = spriteRenderer.Get()) {
        s->transform()->SetLocalPosition({0, 0, 0});
        s->transform()->SetLocalScale({1, 1, 1});
    }
    SkillObject::Release();
    ObjectPool<KnifeFly>::Release(this);
}
