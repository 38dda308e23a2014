// What the drill shows while the player decides: the preview lines over the stretch it will
// sweep and the arrow ghost racing back along it; and the win-streak ball's drawn flight. All of
// it is drawn only: it reads the level and changes nothing in it.
#include <cmath>

#include "LevelRunFixture.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "fx/WinStreakBall.h"
#include "fx/WinStreakBallAnimation.h"
#include "level/elements/SkillElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "level/track/PathRenderer.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/DrillSkill.h"
#include "shooter/skills/Ghost.h"

namespace {
class DrillPreview : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        AssetDataMgr::GetAssetData(AssetType::Drill).SetCount(1);
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(3, error)) << error;
        ASSERT_TRUE(TickUntil([this] { return Data()->IsPlaying(); }, 4000));
        Data()->m_SkillElement->PickDrill(false);
        const auto& live = Data()->m_SkillObjectElement->SkillObjects();
        ASSERT_FALSE(live.empty());
        drill = static_cast<DrillSkill*>(live.back());
        ASSERT_EQ(drill->type, SkillObjectType::Drill);
        ghost = drill->GetGhost();
        ASSERT_NE(ghost, nullptr);
    }
    void TearDown() override {
        AssetDataMgr::GetAssetData(AssetType::Drill).SetCount(0);
        LevelRun::TearDown();
    }
    static float Dist(plat::Vector3 a, plat::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Where the ghost puts a sprite at track distance `at`.
    plat::Vector3 World(float at) const {
        plat::Vector3 p = drill->pathData->GetPositionAtDis(at);
        return drill->GetTransform()->parent()->TransformPoint(p);
    }
    DrillSkill* drill = nullptr;
    Ghost* ghost = nullptr;
};

TEST_F(DrillPreview, LinesCoverTheTrackFromItsMiddleToItsEndAndGoOnConfirmation) {
    Path* path = drill->pathData;
    ASSERT_NE(path, nullptr);
    const auto& lines = drill->LineRenderers();
    ASSERT_FALSE(lines.empty());
    // The first line starts near the middle of the track (its lead point lies 5 before it);
    // the last one ends where the track ends.
    const plat::LineRenderer* first = lines.front()->lineRenderer.Get();
    const plat::LineRenderer* last = lines.back()->lineRenderer.Get();
    ASSERT_TRUE(first && last);
    ASSERT_GE(first->positionCount(), 3);
    EXPECT_LT(Dist(first->GetPosition(1), path->GetPositionAtDis(drill->endProgress)), 100);
    EXPECT_LT(
        Dist(last->GetPosition(last->positionCount() - 1), path->GetPositionAtDis(path->TotalDistance())), 1);
    EXPECT_EQ(first->material, PathRenderer::MaterialPath(DrillSkill::kPreviewStyle));
    for (const auto& h : lines) EXPECT_TRUE(h->gameObject()->activeInHierarchy());
    // The arrow runs on the same stretch, once the drill's "in" clip has played.
    EXPECT_FALSE(ghost->gameObject()->activeInHierarchy());
    EXPECT_TRUE(TickUntil([this] { return ghost->gameObject()->activeInHierarchy(); }, 60));
    EXPECT_EQ(ghost->path, path);
    EXPECT_FLOAT_EQ(ghost->startProgress, drill->satrProgress);
    EXPECT_FLOAT_EQ(ghost->endProgress, drill->endProgress);
    // The engine runs it on its drawn frames, and the level stays where it was.
    EXPECT_TRUE(TickUntil([this] { return ghost->progress > 0; }, 10));
    EXPECT_TRUE(Data()->StateEquals("skill"));

    // Drawing the preview again reuses the hidden lines.
    const size_t n = lines.size();
    drill->DrawPreview();
    EXPECT_EQ(lines.size(), n);

    Data()->m_SkillElement->ReleaseSkill(SkillType::Drill, {}, false);
    EXPECT_GT(drill->ReadyFramesLeft(), 0);
    EXPECT_TRUE(drill->LineRenderers().empty());
    EXPECT_FALSE(ghost->gameObject()->activeSelf());
}

TEST_F(DrillPreview, CancellingHidesTheLinesAndTheArrow) {
    std::vector<plat::Handle<PathRenderer>> shown = drill->LineRenderers();
    ASSERT_FALSE(shown.empty());
    Data()->m_SkillElement->CancelDrill();
    for (const auto& h : shown)
        if (h) {
            EXPECT_FALSE(h->gameObject()->activeSelf());
        }
    EXPECT_EQ(ghost->path, nullptr);
    EXPECT_TRUE(ghost->ghosts.empty());
}

TEST_F(DrillPreview, TheGhostDropsAfterimagesAtItsSpacingAndRestartsAfterItsPause) {
    ASSERT_TRUE(TickUntil([this] { return ghost->gameObject()->activeInHierarchy(); }, 60));
    Path* path = drill->pathData;
    const float spacing = ghost->createDistance;
    ASSERT_GT(spacing, 0);
    ASSERT_GT(path->TotalDistance(), 1200);

    // A run shorter than the spacing makes no afterimage and stays at its end.
    ghost->initialize(path, 1000, 1000 - spacing / 2, {});
    ghost->Step(1);
    ghost->Step(1);
    EXPECT_TRUE(ghost->ghosts.empty());
    EXPECT_FLOAT_EQ(ghost->progress, spacing / 2);
    EXPECT_LT(Dist(ghost->transform()->position(), World(1000 - spacing / 2)), 0.01f);
    // Equal start and end: it stands still at the start.
    ghost->initialize(path, 1000, 1000, {});
    ghost->Step(0.5f);
    EXPECT_FLOAT_EQ(ghost->progress, 0);
    EXPECT_LT(Dist(ghost->transform()->position(), World(1000)), 0.01f);

    // One long frame over several spacings drops them all, spacing apart.
    ghost->initialize(path, 1000, 400, {});
    const float frame = 4.5f * spacing / Ghost::kSpeed;
    ghost->Step(frame);
    ASSERT_EQ(ghost->ghosts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        plat::GameObject* g = ghost->ghosts[i].Get();
        ASSERT_NE(g, nullptr);
        EXPECT_LT(Dist(g->transform()->position(), World(1000 - spacing * static_cast<float>(i + 1))), 0.01f)
            << i;
        EXPECT_EQ(g->GetComponent<Ghost>(), nullptr);  // an afterimage is a plain picture
    }
    EXPECT_FLOAT_EQ(ghost->preProgress, 4 * spacing);

    // The run ends when the next afterimage would pass the end: the ghost hides and pauses.
    for (int i = 0; i < 100 && ghost->progress <= ghost->Total(); ++i) ghost->Step(0.016f);
    EXPECT_GT(ghost->progress, ghost->Total());
    EXPECT_FLOAT_EQ(ghost->spriteRenderer->color.a, 0);
    EXPECT_FLOAT_EQ(ghost->time, ghost->life);
    ghost->Step(ghost->life * 0.5f);
    EXPECT_GT(ghost->progress, ghost->Total());
    ghost->Step(ghost->life);
    EXPECT_LE(ghost->progress, ghost->Total());
    EXPECT_FLOAT_EQ(ghost->spriteRenderer->color.a, 1);

    // Disabling takes every afterimage back and forgets the track.
    const size_t live = ghost->ghosts.size();
    ghost->gameObject()->SetActive(false);
    EXPECT_TRUE(ghost->ghosts.empty());
    EXPECT_GE(ghost->ghostPool.size(), live);
    EXPECT_EQ(ghost->path, nullptr);
    for (const auto& h : ghost->ghostPool)
        if (h) {
            EXPECT_FALSE(h->activeSelf());
        }
}

TEST_F(DrillPreview, SpritesNearAGroupHeadAreDrawnOutsideMasksBelowTheTrack) {
    Path* path = drill->pathData;
    ASSERT_FALSE(path->GroupHeadProgressList().empty());
    const float h = path->GroupHeadProgressList().back();
    ghost->initialize(path, 1000, 400, {});
    plat::SpriteRenderer* s = ghost->spriteRenderer.Get();
    ASSERT_NE(s, nullptr);
    struct Case {
        float at;
        bool masked;
    };
    for (const Case& c : {Case{h - 83, false}, Case{h - 82, true}, Case{h, true}, Case{h + 164, true},
                          Case{h + 165, false}}) {
        ghost->SetMask(c.at, s);
        EXPECT_EQ(s->sortingOrder, c.masked ? Ghost::kMaskedOrder : Ghost::kOpenOrder) << c.at - h;
        EXPECT_EQ(s->maskInteraction, c.masked ? plat::SpriteMaskInteraction::VisibleOutsideMask
                                               : plat::SpriteMaskInteraction::None)
            << c.at - h;
    }
}

TEST(WinStreakBallPose, ArcsInOvershootsAndLandsSmallWithItsShadow) {
    const plat::Vector3 start{0, -1010, 0}, target{0, -310, 0};  // 700 apart: T = 1 s
    using A = WinStreakBallAnimation;
    A::Pose p = A::PoseAt(start, target, 0);
    EXPECT_FLOAT_EQ(p.position.y, start.y);
    EXPECT_FLOAT_EQ(p.scale, 2);
    EXPECT_FLOAT_EQ(p.shadowScale, 1);
    p = A::PoseAt(start, target, 0.1f);
    EXPECT_FLOAT_EQ(p.scale, 2);  // held for the first 0.2 T
    p = A::PoseAt(start, target, 0.4f);
    EXPECT_NEAR(p.scale, 1.7f, 1e-5f);
    EXPECT_FLOAT_EQ(p.shadowScale, 1);
    // The out-back move of y passes the target before it settles.
    float highest = start.y;
    for (float t = 0; t <= 0.6f; t += 0.01f)
        highest = std::max(highest, A::PoseAt(start, target, t).position.y);
    EXPECT_GT(highest, target.y + 1);
    p = A::PoseAt(start, target, 0.6f);
    EXPECT_NEAR(p.position.y, target.y, 1e-3f);
    EXPECT_FLOAT_EQ(p.scale, 1);
    EXPECT_NEAR(p.shadowScale, 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(A::LandingTime(start, target), 0.6f);
}

TEST_F(DrillPreview, AStreakBallIsDrawnWhileItFliesAndPooledWhenItLands) {
    WinStreakBallAnimation& a = WinStreakBallAnimation::Instance();
    a.SetRoot(Data()->BallRoot());
    int landed = 0;
    const plat::Vector3 target{0, 0, 0};
    a.DelayPlay(
        0, target, 0, BallStyle::GainBomb, 0, [&landed] { ++landed; }, 0, this);
    a.Step(0.02f);
    ASSERT_EQ(a.InFlight(), 1);
    WinStreakBall* ball = a.Flights()[0].ball.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    EXPECT_EQ(
        ball->spriteRenderer->sprite,
        "Assets/Arts/Textures/Scene/Ball/" + std::to_string(static_cast<int>(BallStyle::GainBomb)) + ".png");
    // The shadow drifts off by the extra scale.
    const plat::Vector3 fly = ball->flyTrans->localPosition(), shadow = ball->shadowTrans->localPosition();
    const float k = ball->flyTrans->localScale().x - 1;
    EXPECT_NEAR(shadow.x, fly.x + k * ball->shaderOffsetX, 1e-3f);
    EXPECT_NEAR(shadow.y, fly.y - k * ball->shaderOffsetY, 1e-3f);
    for (int i = 0; i < 200 && a.InFlight(); ++i) a.Step(0.02f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    // The next flight takes the same ball again.
    a.DelayPlay(0, target, 0, BallStyle::Boomerang, 0, {}, 1, this);
    a.Step(0.02f);
    ASSERT_EQ(a.InFlight(), 1);
    EXPECT_EQ(a.Flights()[0].ball.Get(), ball);
    a.StopAll(this);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    a.SetRoot(nullptr);
}
}  // namespace
