// The animation-event relay: the clip that enables the animation remembers the shown picture and
// switches to "gun_idle", the idle clip puts the remembered picture back.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "fx/AnimatorEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

namespace {
// Builds one object holding a picture, an animator with three clips and the relay, then steps the
// clips by hand and reads which picture the sprite shows. A clip's event reaches the relay by
// name, and the relay keeps the picture in an optional that stays empty until the first enable
// event. The object is switched on last, so its states, events and relay are complete by then.
class AnimatorEventTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        go = plat::GameObject::Create("gun", root->ViewRoot());
        go->SetActive(false);
        sprite = go->AddComponent<plat::SpriteRenderer>();
        sprite->sprite = "first.png";
        anim = go->AddComponent<plat::Animator>();
        anim->AddState("gun_in", 0.2f);
        // Event times are fractions of the clip, not seconds: 1.0 of this 0.2 s clip falls at 0.2
        // s, which a Play of 0.25 s passes.
        anim->AddEvent("gun_in", {1.0f, "AnimEnabledEvent", {}});
        anim->AddState("gun_idle", 1.0f, true);
        anim->AddState("gun_out", 0.2f);
        anim->AddEvent("gun_out", {0.0f, "AnimIdleEvent", {}});
        relay = go->AddComponent<AnimatorEvent>();
        go->SetActive(true);
    }
    void Play(const char* state, float seconds) {
        anim->Play(state, -1, 0);
        anim->Evaluate(0);
        anim->Evaluate(seconds);
    }
    plat::GameObject* go = nullptr;
    plat::SpriteRenderer* sprite = nullptr;
    plat::Animator* anim = nullptr;
    AnimatorEvent* relay = nullptr;
};

TEST_F(AnimatorEventTest, TheIdleClipBeforeAnyEnableLeavesThePicture) {
    Play("gun_out", 0.1f);
    EXPECT_EQ(sprite->sprite, "first.png");
    EXPECT_FALSE(relay->m_sprite.has_value());
}

TEST_F(AnimatorEventTest, TheEnableClipRemembersThePictureAndTheIdleClipPutsItBack) {
    Play("gun_in", 0.25f);
    EXPECT_EQ(anim->currentStateName(), "gun_idle");
    ASSERT_TRUE(relay->m_sprite.has_value());
    EXPECT_EQ(*relay->m_sprite, "first.png");
    sprite->sprite = "aiming.png";
    Play("gun_out", 0.1f);
    EXPECT_EQ(sprite->sprite, "first.png");

    // A second enable remembers the picture shown at that moment.
    sprite->sprite = "second.png";
    Play("gun_in", 0.25f);
    sprite->sprite = "aiming.png";
    Play("gun_out", 0.1f);
    EXPECT_EQ(sprite->sprite, "second.png");
}

TEST_F(AnimatorEventTest, OtherEventsAndADestroyedRelayChangeNothing) {
    anim->AddEvent("gun_out", {0.5f, "SomethingElse", {}});
    // Called directly so that the relay holds "first.png". With nothing remembered, the idle event
    // would leave the picture alone even if it still reached the relay.
    relay->AnimEnabledEvent();
    sprite->sprite = "aiming.png";
    go->RemoveComponent(relay);
    Play("gun_out", 0.15f);
    EXPECT_EQ(sprite->sprite, "aiming.png");
}
}  // namespace
