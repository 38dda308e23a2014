// Stockings and their flights on fixed chains: a run beside a stocking throws three flights left
// to right with its three colours and the stocking goes 37 logic frames after the hit; each
// flight brings one candy-wrapped ball into the chain at its spot (none between two touching
// bulbs, none without a spot); a level file giving a stocking or an egg box fewer than three
// colours is refused by field.
#include <gtest/gtest.h>

#include <algorithm>

#include "FixedBallsFile.h"
#include "ObstacleBallFixture.h"
#include "level/LevelInfo.h"
#include "level/balls/kinds/ChristmasBall.h"
#include "level/elements/ResultElement.h"
#include "shooter/skills/SocksFly.h"

namespace {
using S = BallStyle;

class StockingTest : public ObstacleBallFixture {
protected:
    // Logic frames of the balls and of the skill objects.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            data->m_SkillObjectElement->UpdateLogic();
            data->m_SkillObjectElement->LateUpdateLogic();
        }
    }
    std::vector<SocksFly*> Socks() const {
        std::vector<SocksFly*> out;
        for (SkillObject* o : data->m_SkillObjectElement->SkillObjects())
            if (o->type == SkillObjectType::SocksFly) out.push_back(static_cast<SocksFly*>(o));
        return out;
    }
    // A sock from well above the track to the spot at `progress` of `p`.
    SocksFly* Throw(Path* p, float progress, S colour, bool withSpot = true) {
        BaseBallInfo spot{p, -1, progress, p->GetPositionAtDis(progress)};
        if (!withSpot) spot = {};
        const plat::Vector3 from = p->GetPositionAtDis(progress) + plat::Vector3{-300, 700, 0};
        return static_cast<SocksFly*>(
            data->m_SkillObjectElement->Create(SkillObjectType::SocksFly, {spot, from, colour}));
    }
    static int Count(Path* p) { return static_cast<int>(Styles(p).size()); }
};

TEST_F(StockingTest, ARunBesideItThrowsThreeSortedFlightsAndItGoesAfter37Frames) {
    Path* p = Row(12);
    auto* stocking = static_cast<ChristmasBall*>(Put(p, 0, S::ChristmasBall, S::ChristmasBall, {2, 3, 4, 0}));
    const int hit = GameController::g_CurLogicFrame;
    RunAt(p, 1, S::Green);
    ASSERT_TRUE(InChain(p, stocking));
    EXPECT_GE(data->m_ResultElement->m_AnimTime, hit + ChristmasBall::kDiedFrames);
    // More runs before it goes change nothing.
    Hit(stocking);
    EXPECT_EQ(stocking->deidTargetFrame, hit + ChristmasBall::kDiedFrames);
    Frames(ChristmasBall::kThrowFrames);
    const auto socks = Socks();
    ASSERT_EQ(socks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(socks[i]->m_ColorStyle), 2 + static_cast<int>(i));
        if (i > 0) {
            EXPECT_LE(socks[i - 1]->EndPosition.x, socks[i]->EndPosition.x);
        }
        EXPECT_FLOAT_EQ(socks[i]->StartPosition.y, stocking->m_LogicPosition.y + 80);
    }
    Frames(ChristmasBall::kDiedFrames - ChristmasBall::kThrowFrames - 1);
    EXPECT_TRUE(InChain(p, stocking));
    Frames(1);
    EXPECT_FALSE(InChain(p, stocking));
    EXPECT_EQ(std::count(clears.begin(), clears.end(), S::ChristmasBall), 1);
}

TEST_F(StockingTest, WithTwoBallsOrFewerOnScreenTheFlightsLandOnItsOwnTrackBetween20And60Percent) {
    Path* p = Row(2);
    BaseBall* stocking = Put(p, 1, S::ChristmasBall, S::ChristmasBall, {1, 1, 1, 0});
    Hit(stocking);
    Frames(ChristmasBall::kThrowFrames);
    const auto socks = Socks();
    ASSERT_EQ(socks.size(), 3u);
    const float total = p->TotalDistance();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(socks[i]->m_TargetInfo.path, p);
        EXPECT_GE(socks[i]->m_TargetInfo.progress, std::floor(total * 0.2f));
        EXPECT_LT(socks[i]->m_TargetInfo.progress, std::floor(total * 0.6f));
        EXPECT_FLOAT_EQ(socks[i]->StartPosition.y, stocking->m_LogicPosition.y);
        if (i > 0) {
            EXPECT_LE(socks[i - 1]->EndPosition.x, socks[i]->EndPosition.x);
        }
    }
}

TEST_F(StockingTest, PlacedWithoutColoursItTakesThreeOfTheLevelsColours) {
    Path* p = Row(3);
    BaseBall* stocking = Put(p, 1, S::ChristmasBall);
    const BallParams& params = stocking->Vo().extraParams;
    ASSERT_TRUE(params);
    ASSERT_EQ(params->size(), 4u);
    const auto& colours = data->m_BallElement->initStyleList;
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(std::find(colours.begin(), colours.end(), static_cast<S>((*params)[i])), colours.end());
    EXPECT_EQ((*params)[3], 0);
}

TEST_F(StockingTest, ASockOnABallBringsACandyWrappedBallBesideItBeforeTheLanding) {
    Path* p = Row(6);
    SocksFly* sock = Throw(p, At(p, 2)->progress, S::Purple);
    const float flight = sock->m_time;
    int made = -1;
    for (int f = 0; f < 200 && Live(SkillObjectType::SocksFly) > 0; ++f) {
        Frames(1);
        if (made < 0 && Count(p) == 7) made = f + 1;
    }
    ASSERT_GT(made, 0);
    // Within the last 0.06 s of the arc, and the flight stays 0.8 s after it.
    EXPECT_GE(static_cast<float>(made) * 0.02f, flight - SocksFly::kEarly - 0.021f);
    EXPECT_LE(static_cast<float>(made) * 0.02f, flight + 0.001f);
    EXPECT_EQ(Live(SkillObjectType::SocksFly), 0);
    int purple = 0;
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next)
        if (b->Style() == S::Purple) {
            ++purple;
            EXPECT_EQ(b->GetExtraObstacleType(), ExtraObstacleType::CandyPaper);
        }
    EXPECT_EQ(purple, 1);
}

TEST_F(StockingTest, ASockOnAFreeSpotStartsASegmentThere) {
    Path* p = Row(3, 1000);
    SocksFly* sock = Throw(p, 2500, S::Blue);
    (void)sock;
    Frames(120);
    ASSERT_EQ(Count(p), 4);
    BaseBall* head = p->GetChain()->Head();
    EXPECT_EQ(head->Style(), S::Blue);
    EXPECT_TRUE(head->isBreak);  // a gap behind the new one-ball segment
    EXPECT_FLOAT_EQ(head->progress, 2500);
}

TEST_F(StockingTest, BetweenTwoTouchingBulbsOrWithoutASpotNoBallIsMade) {
    Path* p = Row(6);
    Put(p, 2, S::BuldBall);
    Put(p, 3, S::BuldBall);
    clears.clear();
    // Right between the two bulbs.
    Throw(p, (At(p, 2)->progress + At(p, 3)->progress) / 2, S::Red);
    Throw(p, 0, S::Red, false);
    Frames(120);
    EXPECT_EQ(Count(p), 6);
    EXPECT_EQ(std::count(clears.begin(), clears.end(), S::Red), 1);
    EXPECT_EQ(Live(SkillObjectType::SocksFly), 0);
}

TEST(StockingLevelFile, StockingsAndEggBoxesWithFewerThanThreeColoursAreRefused) {
    struct Case {
        std::string fixed;
        bool accepted;
    } cases[] = {
        {R"({"style":167,"extraParams":[1,2]})", false},
        {R"({"style":151,"extraParams":[3]})", false},
        {R"({"style":167,"extraParams":[1,2,3,0]})", true},
        {R"({"style":151,"extraParams":[1,2,3]})", true},
        {R"({"style":151})", true},
    };
    for (const Case& c : cases) ExpectFixedBallsRead("festive.json", c.fixed, c.accepted);
}
}  // namespace
