// Effect components of templates: the particle looper's first play and interval, the prop
// picture cycle and its restart, the vortex colour schemes and the texture swap's bounds.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "fx/EffectMaterialTexture.h"
#include "fx/Effect_XuanWo.h"
#include "fx/GameObjectEffectLooper.h"
#include "fx/RetryPropLooper.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"

namespace {
// Runs the effect components against the headless clock and compares what is playing, visible or
// tinted at chosen moments. The two loopers are filled in while their object is inactive, since
// switching it on is what starts their timing, and switching it off and on starts them over. The
// vortex and texture swap need neither clock nor scene: they are made as plain values and their
// material fields are read after each call.
class EffectLoopers : public UIFixture {
protected:
    // 60 frames a second in the headless clock.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

plat::Color Html(const char* s) {
    plat::Color c;
    plat::ParseHexColor(s, c);
    return c;
}
}  // namespace

TEST_F(EffectLoopers, TheLooperPlaysItsEffectsAfterAFifthThenEveryInterval) {
    plat::GameObject* go = plat::GameObject::Create("looper", root->ViewRoot());
    go->SetActive(false);
    plat::GameObject* fx = plat::GameObject::Create("fx", go->transform());
    auto* p = plat::GameObject::Create("p", fx->transform())->AddComponent<plat::ParticleSystem>();
    // Left off so that a playing system can be the looper's doing alone. With 0.1 s of emission
    // and 0.1 s of particle life, a play is over well before the next one.
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.1f;
    p->startLifetime = 0.1f;
    auto* looper = go->AddComponent<GameObjectEffectLooper>();
    looper->m_effect = {fx->handle()};
    looper->m_Time = 1;
    go->SetActive(true);
    ASSERT_EQ(looper->Particles().size(), 1u);
    // The checks fall at 0.1, 0.25, 0.75 and 1.35 s, around plays at 0.2 and 1.2 s.
    Seconds(0.1f);
    EXPECT_FALSE(p->isPlaying());
    Seconds(0.15f);
    EXPECT_TRUE(p->isPlaying()) << "first play 0.2 s after switch-on";
    Seconds(0.5f);
    EXPECT_FALSE(p->isPlaying());
    Seconds(0.6f);
    EXPECT_TRUE(p->isPlaying()) << "again one interval later";
    go->SetActive(false);
    go->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(p->isPlaying()) << "restarted: waits its 0.2 s again";
}

TEST_F(EffectLoopers, PropPicturesCycleOneAtATimeAndStartOverWhenSwitchedOnAgain) {
    plat::GameObject* go = plat::GameObject::Create("retry", root->ViewRoot());
    go->SetActive(false);
    go->AddComponent<plat::Animator>()->AddState("shake", 0.3f);
    auto* looper = go->AddComponent<RetryPropLooper>();
    std::vector<plat::Image*> imgs;
    for (int i = 0; i < 6; ++i) {
        auto* img =
            plat::GameObject::Create("img" + std::to_string(i), go->transform())->AddComponent<plat::Image>();
        // Hidden pictures are scaled to zero. A scale other than 1 shows that the looper brings
        // back the picture's own size.
        img->transform()->SetLocalScale({0.8f, 0.8f, 1});
        imgs.push_back(img);
        looper->propImgs.push_back(plat::MakeHandle(img));
    }
    looper->propShakeAnimator = plat::MakeHandle(go->GetComponent<plat::Animator>());
    go->SetActive(true);
    // Gives the index of the one visible picture, or -1 when none or several are visible, so a
    // comparison with an index also checks that the others are hidden.
    auto shown = [&] {
        int n = 0, at = -1;
        for (int i = 0; i < 6; ++i)
            if (imgs[static_cast<size_t>(i)]->transform()->localScale().x > 0) ++n, at = i;
        return n == 1 ? at : -1;
    };
    EXPECT_EQ(shown(), 0);
    Seconds(1.05f);
    EXPECT_EQ(shown(), 1);
    EXPECT_FLOAT_EQ(imgs[1]->transform()->localScale().x, 0.8f) << "the template's own scale";
    EXPECT_EQ(go->GetComponent<plat::Animator>()->currentStateName(), "shake");
    // The first change comes at 1.0 s and the next ones 0.8 s apart. By 5.05 s there were six, the
    // last at 5.0 s, which leads back to picture 0; two more by 6.65 s lead to picture 2.
    Seconds(0.8f * 5);
    EXPECT_EQ(shown(), 0) << "six pictures wrap around";
    Seconds(1.6f);
    EXPECT_EQ(shown(), 2);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(shown(), 0);
    Seconds(0.9f);
    EXPECT_EQ(shown(), 0) << "a restart waits 1 s before the next change";
    Seconds(0.2f);
    EXPECT_EQ(shown(), 1);
}

TEST(EffectColours, VortexSchemesAndTextureBounds) {
    Effect_XuanWo v;
    v.diTextures = {"a.png", "b.png", "c.png", "d.png", "e.png"};
    v.SetType(2);
    EXPECT_EQ(v.di.mainTexture, "c.png");
    EXPECT_EQ(v.xuanwo.GetColor(Effect_XuanWo::kTint), Html("#429EFF"));
    EXPECT_EQ(v.liang2.GetColor(Effect_XuanWo::kTint), Html("#B7B7B780"));
    EXPECT_EQ(v.xz.GetColor(Effect_XuanWo::kTint), Html("#78787880"));
    // A fresh object, because the first one already carries the xz tint written by scheme 2.
    Effect_XuanWo zero;
    zero.diTextures = v.diTextures;
    zero.SetType(0);
    ASSERT_EQ(zero.xzColorOverLifetime.size(), 3u);
    EXPECT_FLOAT_EQ(zero.xzColorOverLifetime[1].first, 42.1f);
    EXPECT_EQ(zero.xz.colors.count(Effect_XuanWo::kTint), 0u) << "scheme 0 leaves xz's tint alone";
    // Past the schemes only the picture changes; past the pictures nothing does.
    Effect_XuanWo four;
    four.diTextures = v.diTextures;
    four.SetType(4);
    EXPECT_EQ(four.di.mainTexture, "e.png");
    EXPECT_TRUE(four.lz.colors.empty());
    // Five pictures have indices 0 to 4, so 7 is ignored and the picture set before stays.
    four.SetType(7);
    EXPECT_EQ(four.di.mainTexture, "e.png");

    EffectMaterialTexture t;
    t.m_TextureList = {"x.png", "y.png"};
    t.SetTexture(1);
    EXPECT_EQ(t.material.mainTexture, "y.png");
    // Two is the first index past the list and -1 lies below it; both leave "y.png" in place.
    t.SetTexture(2);
    t.SetTexture(-1);
    EXPECT_EQ(t.material.mainTexture, "y.png");
}
