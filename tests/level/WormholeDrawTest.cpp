// The holes of a wormhole pair and the moving shooter's track take the looks of their level.
#include <gtest/gtest.h>

#include "ShooterLevelFixture.h"
#include "core/ObjectPool.h"
#include "level/LevelManager.h"
#include "level/scene/TowerPath.h"
#include "level/scene/WormholeGroup.h"
#include "level/scene/WormholeHole.h"
#include "level/track/PathRenderer.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/Effect.h"

namespace {
class WormholeDraw : public ShooterLevel {
protected:
    // Registers the component types used by the holes and the track before a test takes pooled
    // objects, since the checks look up SpriteRenderer and LineRenderer on them.
    void SetUp() override {
        ShooterLevel::SetUp();
        plat::RegisterAnimComponents();
        RegisterTrackComponents();
    }
    // The pools are emptied before the base tear-down, so no group or track of this test reaches
    // the next one. The track test points playingLevelConfig at a LevelInfo on its own stack, so
    // the pointer must be dropped here or it would dangle.
    void TearDown() override {
        ObjectPool<WormholeGroup>::Clear();
        ObjectPool<TowerPath>::Clear();
        LevelManager::Instance().playingLevelConfig = nullptr;
        ShooterLevel::TearDown();
    }
    // Gives null both when the group has no transform and when the named child is absent, so
    // callers assert the result before using it.
    static WormholeHole* Hole(WormholeGroup* w, const char* part) {
        plat::Transform* t = w->GetTransform() ? w->GetTransform()->Find(part) : nullptr;
        return t ? t->gameObject()->GetComponent<WormholeHole>() : nullptr;
    }
};

TEST_F(WormholeDraw, EachPairWearsTheColourOfItsIndexAndItsEffectTurnsWithTheHole) {
    // red0 and alpha0 belong to the effect's first particle system, blue1 to its second. Channels
    // are bytes scaled to 0..1, so 35 becomes about 0.137.
    struct Case {
        int index;
        const char* sprite;
        float red0, alpha0, blue1;
    };
    const Case cases[] = {
        {0, "Assets/Arts/Textures/Scene/Path/wormhole_0.png", 35 / 255.f, 181 / 255.f, 243 / 255.f},
        {1, "Assets/Arts/Textures/Scene/Path/wormhole_1.png", 36 / 255.f, 181 / 255.f, 70 / 255.f},
        {2, "Assets/Arts/Textures/Scene/Path/wormhole_2.png", 131 / 255.f, 181 / 255.f, 242 / 255.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        WormholeGroup* w = ObjectPool<WormholeGroup>::Get();
        // The checks find the first position on the enter hole and -120 on the exit hole; the 30
        // comes back as the turn of the enter hole's effect.
        w->InitData(nullptr, c.index, {100, 200, 0}, {-50, 40, 0}, 30, -120, 0, 90);
        ASSERT_TRUE(w->IsLoaded());
        WormholeHole* enter = Hole(w, "enter");
        WormholeHole* exit = Hole(w, "exit");
        ASSERT_NE(enter, nullptr);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(enter->transform()->localPosition(), plat::Vector3(100, 200, 0));
        EXPECT_FLOAT_EQ(exit->transform()->localEulerAngles().z, -120);
        EXPECT_EQ(enter->spriteRenderer->sprite, c.sprite);
        EXPECT_EQ(exit->spriteRenderer->sprite, c.sprite);
        Effect* fx = enter->effect.Get();
        ASSERT_NE(fx, nullptr);
        ASSERT_EQ(fx->Count(), 2);
        EXPECT_TRUE(fx->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(fx->Particle(0)->startColor.r, c.red0);
        EXPECT_FLOAT_EQ(fx->Particle(0)->startColor.a, c.alpha0);
        EXPECT_FLOAT_EQ(fx->Particle(1)->startColor.b, c.blue1);
        // Radians, the opposite sense of the hole's own turn.
        EXPECT_NEAR(fx->Particle(0)->startRotation, -30 * 0.017453292f, 1e-6f);
        // The sign flips here too: a hole at -120 degrees gives its effect +120 degrees, about
        // 2.094 radians.
        EXPECT_NEAR(exit->effect->Particle(0)->startRotation, 120 * 0.017453292f, 1e-6f);
        // Released inside the loop, so the next index may be set up on a group that has already
        // worn another colour.
        w->Release();
    }
}

TEST_F(WormholeDraw, AnIndexPastTheColoursKeepsTheTemplatesColours) {
    WormholeGroup* w = ObjectPool<WormholeGroup>::Get();
    w->InitData(nullptr, 0, {}, {}, 0, 0, 0, 90);
    ASSERT_TRUE(w->IsLoaded());
    WormholeHole* enter = Hole(w, "enter");
    ASSERT_NE(enter, nullptr);
    // Greys both systems first, so that a colour written by Draw(3) would show. Index 3 has no
    // colour of its own, yet the sprite name still follows the index.
    enter->effect->SetStartColor(plat::Color{0.5f, 0.5f, 0.5f, 1});
    enter->Draw(3);
    EXPECT_FLOAT_EQ(enter->effect->Particle(0)->startColor.r, 0.5f);
    EXPECT_FLOAT_EQ(enter->effect->Particle(1)->startColor.g, 0.5f);
    EXPECT_EQ(enter->spriteRenderer->sprite, "Assets/Arts/Textures/Scene/Path/wormhole_3.png");
    // Past the end, one system's colour or turn is ignored.
    enter->effect->SetStartRotation(5, 1);
    // A negative index is the other end of the range. Nothing is read back afterwards: both calls
    // just have to return.
    enter->effect->SetStartColor(-1, plat::Color{});
    w->Release();
}

TEST_F(WormholeDraw, TheShooterTrackTakesItsLevelsPathStyle) {
    LevelInfo level;
    level.pathStyle = 2;
    // Must be set before InitData, which takes the style from the level being played; pathStyle 2
    // becomes the "2_" in the material and cap names.
    LevelManager::Instance().playingLevelConfig = &level;
    const std::vector<plat::Vector3> points = {{-300, -500, 0}, {0, -400, 0}, {300, -500, 0}};
    TowerPath* path = ObjectPool<TowerPath>::Get();
    path->InitData(data, &points);
    ASSERT_TRUE(path->IsLoaded());
    auto* line = path->GetComponent<plat::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->material, "Assets/Arts/Textures/Scene/TowerPath/2_mat.mat");
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_FLOAT_EQ(line->startWidth, 37);
    plat::Transform* l = path->GetTransform()->Find("l_head");
    plat::Transform* r = path->GetTransform()->Find("r_head");
    ASSERT_NE(l, nullptr);
    ASSERT_NE(r, nullptr);
    for (plat::Transform* cap : {l, r})
        EXPECT_EQ(cap->gameObject()->GetComponent<plat::SpriteRenderer>()->sprite,
                  "Assets/Arts/Textures/Scene/TowerPath/2_h_tex.png");
    // Each cap points its x axis at its neighbouring point.
    EXPECT_EQ(l->localPosition(), points[0]);
    // From (-300, -500) to (0, -400) is a step of (300, 100), so the left cap turns about 18.43
    // degrees.
    EXPECT_NEAR(l->localEulerAngles().z, std::atan2(100.f, 300.f) * plat::Mathf::Rad2Deg, 1e-3f);
    EXPECT_EQ(r->localPosition(), points[2]);
    // The right cap looks back from (300, -500) to (0, -400), a step of (-300, 100), which is
    // about 161.57 degrees.
    EXPECT_NEAR(r->localEulerAngles().z, std::atan2(100.f, -300.f) * plat::Mathf::Rad2Deg, 1e-3f);
    // One point draws nothing new.
    const std::vector<plat::Vector3> one = {{0, 0, 0}};
    // A single point makes no segment, so the line keeps the three positions of the earlier call.
    path->InitData(data, &one);
    EXPECT_EQ(line->positionCount(), 3);
}
}  // namespace
