// The ball base class: its place on the track (end tests, layers, node actions, leaving the track),
// the size it takes in its chain, the attachment rules and the classification queries.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBallStates.h"
#include "level/elements/BallElement.h"
#include "level/track/NodeAction.h"
#include "platform/engine/Engine.h"

namespace {

// Tests of single balls and short chains on paths built by hand, without a playing level. Balls
// are placed by writing their progress directly, then one check is called at a time.
class BallBaseTest : public TrackFixture {
protected:
    // The covers these tests lay load their templates as in a level: a cover made without one
    // would go back to its pool and be handed, template-less, to a later test of this process.
    void SetUp() override { plat::Application::SetDataPath(GAME_DATA_DIR); }
    // The data path is global to the process, so it is emptied again for the tests that follow.
    void TearDown() override { plat::Application::SetDataPath(""); }
    // A straight track whose total distance is `total` (points every 10 units plus the end node).
    Path* Track(float total, std::vector<NodeLayerRecord> layers = {}) {
        // The group is made 20 shorter than the wanted total because the finished path comes out
        // 20 longer: 980 gives 1000. The expectation guards that relation, as the tests below rely
        // on exact distances.
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, total - 20));
        Path* p = MakePath(info);
        EXPECT_FLOAT_EQ(p->TotalDistance(), total);
        records = std::move(layers);
        return p;
    }
    std::vector<NodeLayerRecord> records;
};

TEST_F(BallBaseTest, TheEndIsReachedWithinATenthOfABallOrAtTheTemporaryEnd) {
    Path* p = Track(1000);
    // A ball is 82 wide, so a tenth is 8.2 and the end counts as reached from 1000 - 8.2 = 991.8.
    TestBall* b = MakeBall(p, 991.7f);
    EXPECT_FALSE(b->IsToEnd());
    b->progress = 991.8f;
    EXPECT_TRUE(b->IsToEnd());
    EXPECT_FALSE(b->IsToTempEnd());
    p->isOpenTempTotalD = true;
    // The temporary end uses half a ball instead of a tenth: 600 - 41 = 559 is reached, 558 is
    // not. IsToEnd answers true for it as well, far from the real end.
    p->tempTotalDistance = 600;
    b->progress = 558;
    EXPECT_FALSE(b->IsToEnd());
    b->progress = 559;
    EXPECT_TRUE(b->IsToEnd());
    EXPECT_TRUE(b->IsToTempEnd());
    // A ball without a track is never at an end, however large its progress.
    TestBall* loose = MakeBall(nullptr, 5000);
    EXPECT_FALSE(loose->IsToEnd());
}

// Layer 2 applies from the moment the ball's front touches the first record until its back reaches
// the second. With a half width of 41 that is from r0 - 41 up to, but not including, r1 + 41;
// elsewhere the layer is 5.
TEST_F(BallBaseTest, LayerRecordsSwitchWithTheBallsFrontAndBack) {
    PathInfo info;
    NodeGroup g = MakeGroup(
        {{0, 0}, {100, 0}, {200, 0}, {400, 0}, {500, 0}, {700, 0}, {800, 0}, {900, 0}, {1000, 0}, {1100, 0}});
    g.nodeInfos[3].layer = 2;  // anchor at 400
    g.nodeInfos[6].layer = 5;  // anchor at 800
    info.nodeGroups.push_back(g);
    Path* p = MakePath(info);
    ASSERT_EQ(p->NodeLayerRecordList().size(), 2u);
    ASSERT_NEAR(p->NodeLayerRecordList()[0].progress, 400, 0.5f);
    ASSERT_NEAR(p->NodeLayerRecordList()[1].progress, 800, 0.5f);
    // The measured distances may differ from 400 and 800 by up to half a unit, while the cases lie
    // one unit apart, so the cases are built on the path's own values.
    const float r0 = p->NodeLayerRecordList()[0].progress, r1 = p->NodeLayerRecordList()[1].progress;
    TestBall* b = MakeBall(p, 0);
    struct Case {
        float progress;
        int layer;
    };
    for (Case c : {Case{r0 - 42, 5}, Case{r0 - 41, 2}, Case{r1 + 40, 2}, Case{r1 + 41, 5}, Case{0, 5}}) {
        b->progress = c.progress;
        b->RefreshLayer();
        EXPECT_EQ(b->Layer(), c.layer) << c.progress;
    }
    // While inserting the layer is left to the insertion.
    b->TransitionMoveState("insert");
    b->progress = r0;
    // At r0 a refresh would normally choose layer 2, so keeping 20 shows that the refresh did
    // nothing.
    b->SetLayer(20);
    b->RefreshLayer();
    EXPECT_EQ(b->Layer(), 20);
}

TEST_F(BallBaseTest, NodeActionsFireOnlyForBallsPassingForwardOverThem) {
    PathInfo info;
    NodeGroup g = StraightGroup(0, 1000);
    g.nodeInfos[3].type = 2;  // TowerBall: fires without effect, one of its times each
    g.nodeInfos[3].times = 10;
    info.nodeGroups.push_back(g);
    Path* p = MakePath(info);
    ASSERT_EQ(p->NodeActionList().size(), 1u);
    NodeAction* a = p->NodeActionList()[0];
    const float d = a->progress;
    TestBall* b = MakeBall(p, 0);
    struct Case {
        float from, to;
        bool fires;
    };
    // An action fires when the last progress lies strictly before it and the new one is on or past
    // it. A ball that started exactly on the node does not fire it again, and one arriving exactly
    // on it does.
    for (Case c :
         {Case{d - 5, d + 3, true}, Case{d, d + 3, false}, Case{d + 3, d - 5, false}, Case{d - 1, d, true}}) {
        float before = a->remainTimes;
        // The cooldown is cleared for each case, so that an earlier firing cannot hold back the
        // next one. The ten times given above outlast the cases.
        a->remainCD = 0;
        b->lastProgress = c.from;
        b->progress = c.to;
        b->PathNodeActionCheck();
        EXPECT_EQ(a->remainTimes < before, c.fires) << c.from << " -> " << c.to;
    }
}

TEST_F(BallBaseTest, GroupHeadsMaskTheBallFromOneBallBeforeToTwoAfter) {
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 500));
    info.nodeGroups.push_back(StraightGroup(0, 500, 400));
    Path* p = MakePath(info);
    // Index 0 is the head of the first group; index 1 is where the second group begins.
    const float h = p->GroupHeadProgressList()[1];
    // The window opens one ball width before the head, so h - 83 is still outside and h - 82 is
    // inside.
    TestBall* b = MakeBall(p, h - 83);
    b->PathIsChangeCheck();
    EXPECT_FALSE(b->isEnterWormhole);
    b->progress = h - 82;
    b->PathIsChangeCheck();
    EXPECT_TRUE(b->isEnterWormhole);
    EXPECT_TRUE(b->isMask);
    b->progress = h + 100;  // past one ball after: the flag goes back, the ball stays in the window
    b->PathIsChangeCheck();
    EXPECT_FALSE(b->isMask);
    EXPECT_TRUE(b->isEnterWormhole);
    // Two ball widths are 164, so at h + 165 the ball has left the window, and its layer is back
    // at 5.
    b->progress = h + 165;
    b->PathIsChangeCheck();
    EXPECT_FALSE(b->isEnterWormhole);
    EXPECT_EQ(b->Layer(), 5);
}

TEST_F(BallBaseTest, AnInsertingBallOpensItsPlaceGradually) {
    Path* p = Track(1000);
    TestBall* b = MakeBall(p, 100);
    EXPECT_FLOAT_EQ(b->size(), 82);
    b->TransitionMoveState("insert");
    auto* insert = static_cast<StateMoveInsert*>(b->GetMoveState("insert"));
    ASSERT_NE(insert, nullptr);
    // Alone on the track the place is open at once.
    EXPECT_FLOAT_EQ(b->size(), 82);
    // Entering "insert" replaces the "normal" move state; a ball does not hold both.
    EXPECT_EQ(b->GetMoveState("normal"), nullptr);
}

TEST_F(BallBaseTest, CoversAndPropsAreNeverReplacedAndOnlyGoOnColourBalls) {
    TestBall* b = MakeBall(nullptr, 0, BallStyle::Blue);
    b->SetExtraObstacle(ExtraObstacleType::Ice);
    // The second cover is dropped silently, not swapped in. Only setting None removes a cover,
    // which is also what makes the ball able to take a prop again.
    b->SetExtraObstacle(ExtraObstacleType::Snow);
    EXPECT_EQ(b->GetExtraObstacleType(), ExtraObstacleType::Ice);
    EXPECT_FALSE(b->IsCanAddProp());
    b->SetExtraObstacle(ExtraObstacleType::None);
    EXPECT_TRUE(b->IsNoneObstacle());
    EXPECT_TRUE(b->IsCanAddProp());
    b->SetExtraProp(ExtraPropType::Stop);
    b->SetExtraProp(ExtraPropType::Back);
    EXPECT_EQ(b->GetExtraPropType(), ExtraPropType::Stop);
    EXPECT_FALSE(b->IsCanAddProp());

    TestBall* stone = MakeBall(nullptr, 0, BallStyle::Stone);
    // On a stone ball both calls are ignored without an error, so callers must query the ball to
    // learn whether anything was attached.
    stone->SetExtraObstacle(ExtraObstacleType::Ice);
    stone->SetExtraProp(ExtraPropType::Slow);
    EXPECT_TRUE(stone->IsNoneObstacle());
    EXPECT_TRUE(stone->IsNoneProp());

    // A fresh description drops what an earlier life carried.
    BallVo vo;
    vo.style = vo.clearStyle = BallStyle::Green;
    vo.extraObstacleType = ExtraObstacleType::Cobweb;
    // The ball still carries the Stop prop here. InitData takes the cover from the description
    // and, as that names no prop, leaves the ball with none.
    b->InitData(vo);
    EXPECT_EQ(b->GetExtraObstacleType(), ExtraObstacleType::Cobweb);
    EXPECT_EQ(b->GetExtraPropType(), ExtraPropType::None);
}

// Ice and snow keep a red ball from being clearable by matching, yet IsClear stays true for it,
// while a one-layer vine changes neither answer. An inserted red ball clears a covered red one but
// not a covered blue one, and it clears cloud and jelly balls whatever its colour match.
TEST_F(BallBaseTest, ClassificationQueries) {
    struct Case {
        BallStyle style;
        ExtraObstacleType cover;
        bool canClear, roll, clear, insertClearByRed;
    };
    using S = BallStyle;
    using O = ExtraObstacleType;
    for (Case c :
         {Case{S::Red, O::None, true, false, true, false}, Case{S::Red, O::Ice, false, false, true, true},
          Case{S::Blue, O::Ice, false, false, true, false},
          Case{S::Red, O::VineOneLayer, true, false, true, false},
          Case{S::Red, O::Snow, false, false, true, true}, Case{S::Stone, O::None, false, true, false, false},
          Case{S::Cloud, O::None, false, false, true, true},
          Case{S::JellyBall, O::None, false, true, true, true}}) {
        TestBall* b = MakeBall(nullptr, 0, c.style);
        b->SetExtraObstacle(c.cover);
        EXPECT_EQ(b->IsCanClear(), c.canClear) << static_cast<int>(c.style);
        EXPECT_EQ(b->IsRollBall(), c.roll) << static_cast<int>(c.style);
        EXPECT_EQ(b->IsClear(), c.clear) << static_cast<int>(c.style);
        EXPECT_EQ(b->IsInsertClear(S::Red), c.insertClearByRed) << static_cast<int>(c.style);
    }
    TestBall* noColour = MakeBall(nullptr, 0, BallStyle::None);
    // A ball of style None is not normal for either value of the argument.
    EXPECT_FALSE(noColour->IsNormal(true));
    EXPECT_FALSE(noColour->IsNormal(false));
}

TEST_F(BallBaseTest, AClearRemovesTheBallFromItsChainUnlessACoverTakesTheHit) {
    Path* p = Track(1000);
    // The balls stand 82 apart, exactly one ball width, so the chain starts without a gap.
    auto c = MakeChain(p, {500, 418, 336});
    int cleared = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearBall>(
        this, std::function<void(const EventType::ClearBall&)>([&](const EventType::ClearBall& e) {
            EXPECT_EQ(e.ballStyle, BallStyle::Red);
            ++cleared;
        }));
    c[1]->SetExtraObstacle(ExtraObstacleType::Ice);
    // The first clear is spent on the ice: no event is sent, the links stay, and only the cover is
    // gone. The second, identical call then removes the ball.
    c[1]->OnClear(ClearType::Normal, 0, ClearAudioType::Normal);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(c[0]->next, c[1]);
    EXPECT_TRUE(c[1]->IsNoneObstacle());
    c[1]->OnClear(ClearType::Normal, 0, ClearAudioType::Normal);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(c[0]->next, c[2]);
    // With the middle ball gone, its neighbours are linked directly although 500 - 336 = 164 lies
    // between them, which is two widths instead of one, so the front ball reports a break.
    EXPECT_TRUE(c[0]->IsBreak());
    EXPECT_EQ(c[1]->releaseCount, 1);
}

// Adds a level configuration and game data, needed where balls go back to their queue or a path
// places its holes.
class BallBaseLevelTest : public TrackFixture {
protected:
    void SetUp() override {
        LevelManager::ResetForTests();
        GameData::ResetAll();
        level.pathInfos.emplace_back();
        // The configuration is put in place before MyGameData is called, and it points at a member
        // of the fixture, so the manager is reset again in TearDown.
        LevelManager::Instance().playingLevelConfig = &level;
        data = GameData::MyGameData();
        data->m_BallElement->InitData();
        // Starts with three empty queues, so a count of 1 later can only come from the ball under
        // test.
        data->m_BallElement->ballVoPool.assign(3, {});
    }
    void TearDown() override {
        // Balls and paths are dropped first, while the game data that the paths were bound to
        // still exists.
        balls.clear();
        paths.clear();
        GameData::ResetAll();
        LevelManager::ResetForTests();
    }
    LevelInfo level;
    GameData* data = nullptr;
};

TEST_F(BallBaseLevelTest, ABallPushedBehindTheStartGoesBackToTheFrontOfItsQueue) {
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 1000));
    Path* p = MakePath(info, data);
    // The second ball sits just behind the start, at -1, and is purple so that its description can
    // be recognised when it comes out of the queue.
    auto c = MakeChain(p, {81, -1}, BallStyle::Purple);
    EXPECT_TRUE(c[1]->ProgressChecking());
    EXPECT_EQ(c[1]->releaseCount, 1);
    EXPECT_EQ(p->GetChain()->Tail(), c[0]);
    EXPECT_EQ(data->m_BallElement->PoolCount(0), 1);
    // The ball object was released, but its description went back to queue 0 and is the next one
    // handed out, with its colour kept.
    OptionalBallVo next = data->m_BallElement->GetBallVo(0);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->style, BallStyle::Purple);
    // Beyond the end outside "result" the ball stays where it is, reported as handled.
    c[0]->progress = p->TotalDistance() + 1;
    EXPECT_TRUE(c[0]->ProgressChecking());
    EXPECT_EQ(c[0]->releaseCount, 0);
    // Inside the track nothing needs handling, so the check answers false; true does not by itself
    // mean that the ball was released, as the case above shows.
    c[0]->progress = 10;
    EXPECT_FALSE(c[0]->ProgressChecking());
}

}  // namespace

namespace {

TEST_F(BallBaseLevelTest, ABoundTrackPlacesItsStartAndEndHoles) {
    PathInfo info;
    // The points rise along y from 0 to 300, so the start hole must turn to face up and the end
    // hole must lie at y = 300.
    info.nodeGroups.push_back(MakeGroup({{0, 0}, {0, 100}, {0, 200}, {0, 300}}));
    Path* p = MakePath(info, data);
    if (!p->IsLoaded()) GTEST_SKIP() << "track template not found";
    ASSERT_NE(p->getExitHole(), nullptr);
    ASSERT_NE(p->EnterHole(), nullptr);
    EXPECT_EQ(p->getExitHole()->style, 3);
    EXPECT_EQ(p->getExitHole()->layer, 80);
    // The track leaves upward: from "down" to "up" is half a turn.
    EXPECT_EQ(std::abs(p->getExitHole()->r), 180);
    EXPECT_EQ(p->EnterHole()->style, 4);
    EXPECT_EQ(p->EnterHole()->r, 0);  // only path style 11 turns the end hole
    EXPECT_NEAR(p->EnterHole()->logicPosition.y, 300, 1e-3f);
}

}  // namespace
