// The ginger man on fixed chains: three hits remove it, it casts every 600 logic frames while it
// lives (polling every 50 when no ball can be aimed at, and not at all when its level says so),
// and its spell turns a bare colour ball, before any covered one, into a ginger ball.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleBallFixture.h"
#include "level/balls/kinds/GingerBall.h"
#include "level/balls/kinds/GingerManBall.h"
#include "shooter/skills/GingerMagicFly.h"

namespace {
using S = BallStyle;

class GingerManTest : public ObstacleBallFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            data->m_SkillObjectElement->UpdateLogic();
            data->m_SkillObjectElement->LateUpdateLogic();
        }
    }
    int Spells() const { return Live(SkillObjectType::GingerMagicFly); }
    // Frames until the first spell is in the air, at most `limit`.
    int UntilSpell(int limit) {
        for (int f = 1; f <= limit; ++f) {
            Frames(1);
            if (Spells() > 0) return f;
        }
        return -1;
    }
};

TEST_F(GingerManTest, ThreeHitsRemoveItAndRunsBesideItCount) {
    Path* p = Row(8);
    auto* man = static_cast<GingerManBall*>(Put(p, 0, S::GingerManBall));
    EXPECT_EQ(man->SurplusClear(), 3);
    RunAt(p, 1, S::Green);
    EXPECT_EQ(man->ClearCount, 1);
    EXPECT_EQ(man->SurplusClear(), 2);
    Hit(man);
    EXPECT_TRUE(InChain(p, man));
    EXPECT_EQ(man->SurplusClear(), 1);
    Hit(man);
    EXPECT_FALSE(InChain(p, man));
}

TEST_F(GingerManTest, ItCastsAfter600FramesAndTheSpellTurnsABareBallBeforeACoveredOne) {
    Path* p = Row(3);
    Put(p, 0, S::GingerManBall);
    // One bare red ball (1) and one covered one (2).
    BaseBall* covered = UtilsCore::GetBallObj(S::Blue);
    covered->SetParent(data->BallRoot(), false);
    covered->Init(data, p, 0);
    covered->InitData(S::Blue, S::Blue, ExtraObstacleType::CandyPaper, SpecialCollectType::None, nullptr,
                      S::None, S::None, nullptr);
    BaseBall* old = At(p, 2);
    p->GetChain()->Replace(old, covered);
    covered->SetProgress(old->progress);
    old->TransitionState("died");
    Ride(covered);
    BaseBall* bare = At(p, 1);

    const int cast = UntilSpell(GingerManBall::kCastFrames + 40);
    EXPECT_EQ(cast, GingerManBall::kCastFrames + 1 + GingerManBall::kSpellDelayFrames);
    auto* spell = First<GingerMagicFly>(SkillObjectType::GingerMagicFly);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->targetBall, bare);
    EXPECT_TRUE(bare->isSpriteSelect);
    clears.clear();
    for (int f = 0; f < 200 && Spells() > 0; ++f) Frames(1);
    EXPECT_EQ(Spells(), 0);
    EXPECT_EQ(At(p, 1)->Style(), S::GingerBall);
    EXPECT_TRUE(static_cast<GingerBall*>(At(p, 1))->isMagic);
    EXPECT_EQ(At(p, 2), covered);
    EXPECT_EQ(std::count(clears.begin(), clears.end(), S::Red), 1);
}

TEST_F(GingerManTest, WithNothingToAimAtItPollsAndCastsAFullTimeAfterATargetAppears) {
    Path* p = Row(1);
    auto* man = static_cast<GingerManBall*>(Put(p, 0, S::GingerManBall));
    Frames(GingerManBall::kCastFrames + 1);
    EXPECT_TRUE(man->isCheck);
    EXPECT_EQ(Spells(), 0);
    // A colour ball comes within reach; the next poll finds it and the cast waits 600 more.
    Row(2);
    const int found = GameController::g_CurLogicFrame;
    Frames(GingerManBall::kPollFrames + 1);
    EXPECT_FALSE(man->isCheck);
    EXPECT_GT(man->targetFrame, found + GingerManBall::kCastFrames - 1);
    EXPECT_EQ(Spells(), 0);
    EXPECT_GT(UntilSpell(GingerManBall::kCastFrames + 40),
              GingerManBall::kCastFrames - GingerManBall::kPollFrames);
}

TEST_F(GingerManTest, ALevelCanSayItNeverCastsAndItsStateSurvivesATripOut) {
    Path* p = Row(4);
    auto* man = static_cast<GingerManBall*>(Put(p, 0, S::GingerManBall, S::GingerManBall, {1, 30, 1}));
    EXPECT_EQ(man->ClearCount, 1);
    EXPECT_FALSE(man->isMagic);
    Frames(GingerManBall::kCastFrames * 2);
    EXPECT_EQ(Spells(), 0);
    man->RefreshVo();
    EXPECT_EQ(*man->Vo().extraParams, (std::vector<int>{1, 30 - GingerManBall::kCastFrames * 2, 1}));
    // Made from a list naming 30 frames, it casts 30 frames on.
    Path* q = Row(4);
    Put(q, 0, S::GingerManBall, S::GingerManBall, {0, 30, 0});
    EXPECT_EQ(UntilSpell(100), 31 + GingerManBall::kSpellDelayFrames);
}
}  // namespace
