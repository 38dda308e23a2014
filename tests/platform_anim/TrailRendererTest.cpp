// The trail keeps the points its object passed in its last `time` seconds, in a fixed ring.
#include <gtest/gtest.h>

#include "platform/anim/TrailRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Options o;
        o.headless = true;
        o.virtualClock = true;
        plat::Engine::Init(o);
        go = plat::GameObject::Create("trail");
        trail = go->AddComponent<plat::TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 10;
    }
    void TearDown() override { plat::GameObject::DestroyImmediate(go); }
    void MoveTo(float x) { go->transform()->SetPosition({x, 0, 0}); }
    plat::GameObject* go = nullptr;
    plat::TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsFollowTheObjectAndFadeOutAfterTheirTime) {
    trail->Update(0.1f);
    EXPECT_EQ(trail->positionCount(), 1);
    MoveTo(5);  // closer than the vertex distance: no new point
    trail->Update(0.1f);
    EXPECT_EQ(trail->positionCount(), 1);
    MoveTo(20);
    trail->Update(0.1f);
    MoveTo(40);
    trail->Update(0.1f);
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0), plat::Vector3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(2), plat::Vector3(40, 0, 0));
    // Standing still, the oldest points go once older than 0.5 s, the newest last.
    trail->Update(0.25f);
    EXPECT_EQ(trail->positionCount(), 2);
    trail->Update(0.3f);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Update(0.3f);
    EXPECT_EQ(trail->positionCount(), 1);  // a fresh point where the object stands
    EXPECT_EQ(trail->GetPosition(0), plat::Vector3(40, 0, 0));
}

TEST_F(TrailRendererTest, TheRingKeepsTheNewestPointsAndClearStartsAgain) {
    for (int i = 0; i < plat::TrailRenderer::kMaxPoints + 10; ++i) {
        MoveTo(20.0f * i);
        trail->Update(0.001f);
    }
    ASSERT_EQ(trail->positionCount(), plat::TrailRenderer::kMaxPoints);
    EXPECT_EQ(trail->GetPosition(plat::TrailRenderer::kMaxPoints - 1).x,
              20.0f * (plat::TrailRenderer::kMaxPoints + 9));
    EXPECT_EQ(trail->GetPosition(0).x, 20.0f * 10);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = false;
    trail->Update(0.01f);
    EXPECT_EQ(trail->positionCount(), 0);
}
}  // namespace
