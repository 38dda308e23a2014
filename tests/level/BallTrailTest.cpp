// Shot balls fly with the trail of the shooter's skin, and a ball a colour flight picks glows in
// its clear colour while it pulses; both end with the flight or the pick.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "app/PlayerDataMgr.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/TrailRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/TowerSkinDataMgr.h"

namespace {
class BallTrailTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
    }
    void TearDown() override {
        TowerSkinDataMgr::Instance()->useSkin = 0;
        PlayerDataMgr::Instance()->SDK_sub_state = 0;
        SkillObjectFixture::TearDown();
    }
    NormalBall* Shot(BallStyle style) {
        BaseBall* b = UtilsCore::GetBallObj(style);
        b->Init(data, nullptr, 0);
        b->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr, BallStyle::None,
                    BallStyle::None, nullptr);
        auto* n = dynamic_cast<NormalBall*>(b);
        EXPECT_NE(n, nullptr);
        return n;
    }
    static plat::GameObject* Child(BaseBall* b, const char* name) {
        plat::Transform* t = b->GetTransform() ? b->GetTransform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(BallTrailTest, AShotFliesWithTheTrailOfItsSkinAndLandsWithoutIt) {
    struct Case {
        int skin, sub;
        const char* shown;  // the object that carries the trail in flight
        bool defaultToo;    // whether the plain trail shows beside it
    };
    const Case cases[] = {
        {0, 0, "tail", true},
        {1, 0, "tail_qingwa_3", false},  // one trail per ball colour (red is style 3)
        {3, 0, "tail_laoying", false},   // an extra object instead of the plain trail
        {6, 0, "tail_hudie", false},
        {0, 1, "tail_hudie", false},     // subscribers fly the butterfly trail
        {1, 1, "tail_qingwa_3", false},  // a skin's own trail comes before the subscription's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TowerSkinDataMgr::Instance()->useSkin = c.skin;
        PlayerDataMgr::Instance()->SDK_sub_state = c.sub;
        NormalBall* b = Shot(BallStyle::Red);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->IsLoaded());
        b->TransitionState("shooting");
        plat::GameObject* shown = c.defaultToo ? Child(b, "tail") : nullptr;
        if (!shown)
            for (plat::Transform* ch : b->GetTransform()->children())
                if (ch->gameObject()->name().rfind(c.shown, 0) == 0) shown = ch->gameObject();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_EQ(Child(b, "tail")->activeSelf(), c.defaultToo);
        // The plain trail always takes the ball's colour.
        const plat::TrailRenderer* plain = Child(b, "tail")->GetComponent<plat::TrailRenderer>();
        ASSERT_NE(plain, nullptr);
        EXPECT_FLOAT_EQ(plain->startColor.g, 0.3255f);
        EXPECT_FLOAT_EQ(plain->endColor.b, 0.2941f);
        b->TransitionState("died");
        EXPECT_FALSE(shown->activeSelf());
        EXPECT_FALSE(Child(b, "tail")->activeSelf());
    }
}

TEST_F(BallTrailTest, ASkinTrailIsMadeOnceAndKeptWithThePooledBall) {
    TowerSkinDataMgr::Instance()->useSkin = 2;
    NormalBall* b = Shot(BallStyle::Blue);
    b->SetTailActive(true);
    plat::GameObject* first = b->tailRenderer_2to5[0].Get();
    ASSERT_NE(first, nullptr);
    b->SetTailActive(false);
    b->SetTailActive(true);
    EXPECT_EQ(b->tailRenderer_2to5[0].Get(), first);
    size_t extras = 0;
    for (plat::Transform* ch : b->GetTransform()->children())
        extras += ch->gameObject()->name() == first->name();
    EXPECT_EQ(extras, 1u);
}

TEST_F(BallTrailTest, APickedBallGlowsInItsClearColourAndPulsesUntilLetGo) {
    NormalBall* b = Shot(BallStyle::Green);
    ASSERT_TRUE(b->IsLoaded());
    b->SetLayer(40);
    b->SetLight(false);  // nothing to put out yet: no glow is made
    EXPECT_EQ(b->LightObj.Get(), nullptr);
    b->SetLight(true);
    plat::GameObject* glow = b->LightObj.Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
    ASSERT_FALSE(b->particleSystems.empty());
    EXPECT_FLOAT_EQ(b->particleSystems[0]->startColor.r, 0.125f);
    EXPECT_FLOAT_EQ(b->particleSystems[0]->startColor.b, 0.152f);
    EXPECT_EQ(b->particleSystems[0]->sortingOrder, 39);
    plat::Animator* pulse = b->m_animator.Get();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->enabled());
    EXPECT_EQ(pulse->currentStateName(), "NormalBall_Scale");
    b->GetTransform()->SetLocalScale({1.1f, 1.1f, 1});
    b->SetLight(false);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(pulse->enabled());
    EXPECT_EQ(b->GetTransform()->localScale(), plat::Vector3(1, 1, 1));
    // Lit again, the same glow is used.
    b->SetLight(true);
    EXPECT_EQ(b->LightObj.Get(), glow);
}

// A glow put out goes to whichever ball is lit next, in that ball's colour and layer, so lighting
// other balls later in a level makes no new glow; two balls lit at once each wear their own.
TEST_F(BallTrailTest, AGlowPutOutLightsTheNextBallInsteadOfANewOne) {
    NormalBall* a = Shot(BallStyle::Green);
    NormalBall* b = Shot(BallStyle::Red);
    ASSERT_TRUE(a->IsLoaded() && b->IsLoaded());
    a->SetLight(true);
    plat::GameObject* glow = a->LightObj.Get();
    ASSERT_NE(glow, nullptr);
    const size_t freeBefore = NormalBall::FreeGlowCount();
    a->SetLight(false);
    EXPECT_EQ(a->LightObj.Get(), nullptr);
    EXPECT_EQ(NormalBall::FreeGlowCount(), freeBefore + 1);

    b->SetLayer(20);
    b->SetLight(true);
    ASSERT_EQ(b->LightObj.Get(), glow);
    EXPECT_EQ(NormalBall::FreeGlowCount(), freeBefore);
    EXPECT_EQ(glow->transform()->parent(), b->GetTransform());
    EXPECT_TRUE(glow->activeSelf());
    ASSERT_FALSE(b->particleSystems.empty());
    EXPECT_EQ(b->particleSystems[0]->sortingOrder, 19);
    EXPECT_TRUE(a->particleSystems.empty());
    EXPECT_EQ(b->particleSystems[0]->startColor, NormalBall::LightColor(BallStyle::Red));

    // While b glows, a lit again gets a glow of its own.
    a->SetLight(true);
    ASSERT_NE(a->LightObj.Get(), nullptr);
    EXPECT_NE(a->LightObj.Get(), glow);
    EXPECT_EQ(a->LightObj.Get()->transform()->parent(), a->GetTransform());
    a->SetLight(false);
    b->SetLight(false);
}
}  // namespace
