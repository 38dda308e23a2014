// The flights that bring a ball to a track show the kind's own picture in the ball's colour with a
// trail while they fly, and hide both once the ball has taken over.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "core/ObjectPool.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/BadFoodFly.h"
#include "shooter/skills/BallMakeFly.h"
#include "shooter/skills/DiamondsFly.h"
#include "shooter/skills/EggBallFly.h"
#include "shooter/skills/SocksFly.h"

namespace {
class FlightLookTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        plat::RegisterAnimComponents();
        // Flights pooled by earlier tests may hold objects made before the renderers were known.
        ObjectPool<DiamondsFly>::Clear();
        ObjectPool<EggBallFly>::Clear();
        ObjectPool<BadFoodFly>::Clear();
        ObjectPool<SocksFly>::Clear();
        SkillObjectFixture::SetUp();
    }
    LandingBallFly* Throw(SkillObjectType type, Path* p, float progress, BallStyle style) {
        BaseBallInfo spot{p, 0, progress, p->GetPositionAtDis(progress)};
        return static_cast<LandingBallFly*>(data->m_SkillObjectElement->Create(
            type, {spot, p->GetPositionAtDis(progress) + plat::Vector3{0, -600, 0}, style}));
    }
    static plat::GameObject* Part(LandingBallFly* f, const char* name) {
        plat::Transform* t = f->GetTransform() ? f->GetTransform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The first playing particle system under the flight, or none.
    static const plat::ParticleSystem* Trail(LandingBallFly* f) {
        std::vector<plat::ParticleSystem*> all;
        f->GetGameObjectRaw()->GetComponentsInChildren<plat::ParticleSystem>(all, false);
        for (auto* p : all)
            if (p->isEmitting()) return p;
        return nullptr;
    }
};

TEST_F(FlightLookTest, EachKindFliesWithItsPictureAndTrailUntilItsBallTakesOver) {
    struct Case {
        SkillObjectType type;
        BallStyle style;
        const char* picture;
        bool tinted;
    };
    const Case cases[] = {
        {SkillObjectType::DiamondsFly, BallStyle::Green, "Kinds/DiamondsBall.png", true},
        {SkillObjectType::EggFly, BallStyle::Blue, "Kinds/DinosaurEggBall.png", true},
        {SkillObjectType::BadFoodFly, BallStyle::BadCakeBall, "Kinds/BadFoodBall.png", false},
        {SkillObjectType::SocksFly, BallStyle::Red, "Kinds/ChristmasBall.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Path* p = Track({1082, 1000, 918});
        LandingBallFly* f = Throw(c.type, p, 1000, c.style);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->IsLoaded());
        plat::GameObject* model = Part(f, "ball");
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->activeSelf());
        EXPECT_TRUE(Part(f, "ball_shadow")->activeSelf());
        const auto* sr = model->GetComponent<plat::SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        EXPECT_NE(sr->sprite.find(c.picture), std::string::npos) << sr->sprite;
        if (c.tinted) {
            EXPECT_NE(sr->color, plat::Color::white());
        }
        EXPECT_NE(Trail(f), nullptr);
        // Past the landing the ball rides the chain: the flight's picture and trail are gone.
        for (int i = 0; i < 55; ++i) Frame();
        ASSERT_EQ(Live(c.type), 1);
        ASSERT_NE(Part(f, "ball_shadow"), nullptr);
        EXPECT_FALSE(Part(f, "ball")->activeSelf());
        EXPECT_FALSE(Part(f, "ball_shadow")->activeSelf());
        EXPECT_EQ(Trail(f), nullptr);
        for (int i = 0; i < 60; ++i) Frame();
        data->m_PathElement->m_Paths.clear();
    }
}

TEST_F(FlightLookTest, ASockLiesAlongTheTrackAtItsSpot) {
    Path* p = Track({});  // along +x: from "down" a quarter turn counter-clockwise
    LandingBallFly* f = Throw(SkillObjectType::SocksFly, p, 1000, BallStyle::Yellow);
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->GetTransform()->localEulerAngles().z, 90);
    f->Release();
}
}  // namespace
