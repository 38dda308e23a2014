// The match rule and the group records on hand-laid chains bound to a real level state.
#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/track/FeelController.h"
#include "level/track/PathElement.h"

namespace {

using S = BallStyle;

// Each test lays balls on one straight 3000-long path, calls the real clear element and reads the
// outcome twice: in the balls' own killed flags and in the copies of the group and match events
// collected here. Sending an event fills the vectors, so a test that makes several calls has to
// empty them in between.
class ClearMatchTest : public TrackFixture {
protected:
    void SetUp() override {
        // These three hold state outside the fixture, so what an earlier test left is dropped
        // before the level config is set and the game data is fetched.
        FeelController::ResetDefaults();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        level.pathInfos.emplace_back();
        LevelManager::Instance().playingLevelConfig = &level;
        data = GameData::MyGameData();
        data->m_BallElement->InitData();
        data->m_BallElement->ballVoPool.assign(3, {});
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, 3000));
        path = MakePath(info, data);
        groups.clear();
        matches.clear();
        groupReg = TypeEventSystem::Register<EventType::ClearGroupBall>(
            this, std::function<void(const EventType::ClearGroupBall&)>(
                      [this](const EventType::ClearGroupBall& e) { groups.push_back(e); }));
        matchReg = TypeEventSystem::Register<EventType::MatchClear>(
            this, std::function<void(const EventType::MatchClear&)>(
                      [this](const EventType::MatchClear& e) { matches.push_back(e); }));
    }
    void TearDown() override {
        // The callbacks capture this fixture, so both registrations end first and no event sent
        // during the rest of the teardown can reach them.
        groupReg.Dispose();
        matchReg.Dispose();
        balls.clear();
        paths.clear();
        GameData::ResetAll();
        LevelManager::ResetForTests();
    }
    // Riding balls head first, one ball apart, of the given colours.
    std::vector<TestBall*> Ride(const std::vector<S>& styles, float headProgress = 2000) {
        std::vector<TestBall*> out;
        // Index 0 gets the highest progress and is the head; a higher index lies further back. Six
        // balls from 2000 end at 2000 - 5 * 82 = 1590, still on the path.
        float p = headProgress;
        for (S s : styles) {
            TestBall* b = MakeBall(path, p, s);
            path->GetChain()->AddLast(b);
            b->TransitionState("going");
            // The tests read positions right after this without running a frame, so they have to
            // be computed here.
            b->RefreshPosition();
            out.push_back(b);
            p -= 82;
        }
        return out;
    }
    // Looks at the balls through the test's own pointers, so killed balls are counted out by their
    // flag even if the chain no longer links them.
    int Alive(const std::vector<TestBall*>& c) {
        int n = 0;
        for (auto* b : c) n += b->m_IsKilled ? 0 : 1;
        return n;
    }

    LevelInfo level;
    GameData* data = nullptr;
    Path* path = nullptr;
    std::vector<EventType::ClearGroupBall> groups;
    std::vector<EventType::MatchClear> matches;
    TypeEventUnregister<EventType::ClearGroupBall> groupReg;
    TypeEventUnregister<EventType::MatchClear> matchReg;
};

TEST_F(ClearMatchTest, RunsOfThreeClearAndShorterOrBrokenRunsDoNot) {
    struct Case {
        const char* name;
        std::vector<S> styles;
        int shot;     // index of the checked ball
        int breakAt;  // ball with a gap behind it, or -1
        bool clears;
        int remaining;
    };
    // A break at index i cuts between i and i + 1. With four reds, shot 1 and break 1, the run is
    // balls 0 and 1, too short. Shot 2 and break 2 leaves 0 to 2, which clears and spares ball 3.
    // Shot 1 and break 0 leaves 1 to 3, which clears and spares ball 0.
    const Case cases[] = {
        {"two equal", {S::Blue, S::Red, S::Red, S::Blue}, 1, -1, false, 4},
        {"three equal", {S::Blue, S::Red, S::Red, S::Red, S::Blue}, 2, -1, true, 2},
        {"gap behind the shot", {S::Red, S::Red, S::Red, S::Red}, 1, 1, false, 4},
        {"gap behind, enough in front", {S::Red, S::Red, S::Red, S::Red}, 2, 2, true, 1},
        {"gap in front", {S::Red, S::Red, S::Red, S::Red}, 1, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        path->GetChain()->Release();
        auto chain = Ride(c.styles);
        if (c.breakAt >= 0) chain[c.breakAt]->SetIsBreak(true);
        // With the last argument true the call only answers. The same chain can therefore be
        // cleared for real afterwards, and both answers must agree.
        EXPECT_EQ(data->m_ClearElement->ClearCheck(chain[c.shot], false, true), c.clears);
        EXPECT_EQ(Alive(chain), static_cast<int>(chain.size())) << "a check changes nothing";
        groups.clear();
        EXPECT_EQ(data->m_ClearElement->ClearCheck(chain[c.shot], false, false), c.clears);
        EXPECT_EQ(Alive(chain), c.remaining);
        EXPECT_EQ(groups.size(), c.clears ? 1u : 0u);
    }
}

TEST_F(ClearMatchTest, AnUnclearableBallOfTheSameColourEndsTheRun) {
    auto chain = Ride({S::Red, S::Red, S::Red, S::Red});
    // Four reds would clear. The iced ball 1 cuts ball 0 off as well, leaving 2 and 3, one short
    // of a run.
    chain[1]->SetExtraObstacle(ExtraObstacleType::Ice);
    EXPECT_FALSE(data->m_ClearElement->ClearCheck(chain[2], false, false));
    EXPECT_EQ(Alive(chain), 4);
}

TEST_F(ClearMatchTest, TheGroupRecordCarriesTheKindAndTheMeanPosition) {
    auto chain = Ride({S::Blue, S::Red, S::Red, S::Red, S::Green});
    // The run sits at progress 1918, 1836 and 1754, so its mean is the middle ball's place. It is
    // read before the clear.
    const float mid = chain[2]->m_LogicPosition.x;
    // The second argument marks the shot as a combo, which the group record shows as its clear
    // type.
    ASSERT_TRUE(data->m_ClearElement->ClearCheck(chain[2], true, false));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].clearType, ClearType::Combo);
    EXPECT_EQ(groups[0].baseCount, 3);
    EXPECT_NEAR(groups[0].position.x, mid, 0.01f);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].clearStyle, S::Red);
    // The previous ball is the survivor on the head side, the next ball the one on the tail side.
    EXPECT_EQ(matches[0].prevBall, chain[0]);
    EXPECT_EQ(matches[0].nextBall, chain[4]);
}

TEST_F(ClearMatchTest, AShotThroughAGapClearsAsSpaceBeyondTwoBalls) {
    for (float away : {165.0f, 164.0f}) {
        path->GetChain()->Release();
        groups.clear();
        auto chain = Ride({S::Red, S::Red, S::Red});
        // Two ball distances are 2 * 82 = 164. The limit itself still counts as a normal clear;
        // 165 is the first whole step beyond it.
        chain[1]->spaceProgress = chain[1]->progress + away;
        ASSERT_TRUE(data->m_ClearElement->ClearCheck(chain[1], false, false));
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0].clearType, away > 164 ? ClearType::Space : ClearType::Normal) << away;
    }
}

TEST_F(ClearMatchTest, NeighboursAcrossAGapAreNotReportedAndEmptyGroupsAreNotSent) {
    auto chain = Ride({S::Blue, S::Red, S::Red, S::Red, S::Green});
    // Gaps now lie between balls 0 and 1 and between 3 and 4. The reds still clear as a full run,
    // but neither outer ball touches it.
    chain[0]->SetIsBreak(true);
    chain[3]->SetIsBreak(true);
    ASSERT_TRUE(data->m_ClearElement->ClearCheck(chain[2], false, false));
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].prevBall, nullptr);
    EXPECT_EQ(matches[0].nextBall, nullptr);

    // A circle that reaches no ball clears nothing and announces no group (no NaN position).
    groups.clear();
    data->m_ClearElement->CircleClear({-5000, -5000}, 10, ClearType::Prop, ClearAudioType::Normal, S::None,
                                      false);
    EXPECT_TRUE(groups.empty());
}

TEST_F(ClearMatchTest, AdjoinClearStopsAtGapsAndSparesAGuardedCrown) {
    auto chain = Ride({S::Red, S::GuardBall, S::CrownBall, S::GuardBall, S::Blue, S::Green});
    chain[4]->SetIsBreak(true);
    // Counting two each way from ball 3 reaches 1 to 5. Ball 5 is within the count, so the gap
    // alone spares it. The crown stays although both its guards fall in this same call.
    data->m_ClearElement->AdjoinClear(chain[3], 2, ClearType::Prop, ClearAudioType::Normal);
    EXPECT_FALSE(chain[0]->m_IsKilled);  // beyond the count
    EXPECT_TRUE(chain[1]->m_IsKilled);
    EXPECT_FALSE(chain[2]->m_IsKilled);  // crown between two guards
    EXPECT_TRUE(chain[3]->m_IsKilled);
    EXPECT_TRUE(chain[4]->m_IsKilled);
    EXPECT_FALSE(chain[5]->m_IsKilled);  // behind the gap
}

}  // namespace

TEST_F(ClearMatchTest, ARayClearsTheBallsBehindItsStartWithinItsWidth) {
    struct Case {
        const char* name;
        int from;                   // the ball the start is measured from
        plat::Vector2 startOffset;  // from that ball
        plat::Vector2 direction;
        float width;
        int remaining;
    };
    // Balls opposite to the direction are hit, the starting ball included: from ball 2 towards +x,
    // balls 2 and 3 go and two remain. At 60 beside the line a width of 30 is enough, so the width
    // is not simply the largest allowed distance to a ball's centre.
    const Case cases[] = {
        {"along the chain, pointing away from it", 0, {300, 0}, {1, 0}, 0, 0},
        {"pointing at the chain", 0, {300, 0}, {-1, 0}, 0, 4},
        {"across the chain", 0, {300, 0}, {0, 1}, 0, 4},
        {"beside the line, too narrow", 0, {300, 60}, {1, 0}, 0, 4},
        {"beside the line, wide enough", 0, {300, 60}, {1, 0}, 30, 0},
        {"from a ball of the chain", 2, {0, 0}, {1, 0}, 0, 2},
    };
    // The area clears walk the level's tracks.
    data->m_PathElement->m_Paths.assign(1, path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        path->GetChain()->Release();
        // Four different colours, so no colour run can explain a clear.
        auto chain = Ride({S::Red, S::Blue, S::Green, S::Yellow});
        const plat::Vector3 head = chain[static_cast<size_t>(c.from)]->m_LogicPosition;
        groups.clear();
        data->m_ClearElement->RayClear({head.x + c.startOffset.x, head.y + c.startOffset.y}, c.direction,
                                       c.width, ClearType::Prop);
        EXPECT_EQ(Alive(chain), c.remaining);
        // However many balls one ray takes, they are announced as a single group; a miss announces
        // none.
        EXPECT_EQ(groups.size(), c.remaining == 4 ? 0u : 1u);
        if (!groups.empty()) {
            EXPECT_EQ(groups[0].clearType, ClearType::Prop);
        }
    }
    // The teardown destroys the fixture's paths before it resets the game data, so the level must
    // not keep this pointer.
    data->m_PathElement->m_Paths.clear();
}

TEST_F(ClearMatchTest, DyeingGivesTheNeighboursUpToAGapTheBallsColour) {
    auto chain = Ride({S::Red, S::Blue, S::Green, S::Yellow, S::Blue, S::Purple});
    chain[3]->SetIsBreak(true);  // a gap behind the yellow ball
    auto& counts = data->m_BallElement->styleCountList;
    // Overwrites whatever laying the chain counted, so every colour starts from 5 and the changes
    // below are the dyeing's alone.
    counts.assign(counts.size() < 8 ? 8 : counts.size(), 5);
    const int greenBefore = counts[static_cast<size_t>(S::Green)];
    data->m_ClearElement->DyeingBall(chain[2], 2);
    // Two each way from the green ball 2 would reach 0 to 4, but the gap behind ball 3 keeps ball
    // 4 blue.
    const S expected[] = {S::Green, S::Green, S::Green, S::Green, S::Blue, S::Purple};
    for (size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chain[i]->ClearStyle(), expected[i]);
        EXPECT_EQ(chain[i]->Style(), expected[i]);
    }
    // Three balls change colour; the green source is not counted again, so green goes from 5 to 8.
    // Red, blue and yellow each lose the one ball that was dyed.
    EXPECT_EQ(counts[static_cast<size_t>(S::Green)], greenBefore + 3);
    EXPECT_EQ(counts[static_cast<size_t>(S::Red)], 4);
    EXPECT_EQ(counts[static_cast<size_t>(S::Blue)], 4);
    EXPECT_EQ(counts[static_cast<size_t>(S::Yellow)], 4);
    EXPECT_EQ(Alive(chain), 6) << "dyeing clears nothing";
}
