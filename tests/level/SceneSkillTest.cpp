// The level's scene skills (butterflies launched from below the screen, ninja dogs standing on a
// stretch of track) and the butterfly's own flight, on straight test tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SkillObjectFixture.h"
#include "core/Log.h"
#include "level/elements/BallElement.h"
#include "level/elements/SceneSkillElement.h"
#include "level/scene/skills/SceneButterflySkill.h"
#include "level/scene/skills/ScenePathNinjaDogSkill.h"
#include "level/track/Path.h"
#include "platform/engine/Debug.h"
#include "shooter/skills/SceneButterFly.h"

namespace {

// Builds one butterfly entry as level data holds it: the type is stored as an int, so the
// enumerator is cast. Tracks and waves both carry a list of such entries, so the same helper
// serves either.
ExtraObstacleInfo Butterflies(int count) {
    ExtraObstacleInfo e;
    e.type = static_cast<int>(ExtraObstacleType::Butterfly);
    e.count = count;
    return e;
}

// Collects the error lines logged while it lives.
struct ErrorLog {
    // The switch is remembered in the initialiser, before the body turns logging on, so the
    // destructor can put back what the test found. The sink captures `this`, so the object must
    // stay at the address where it was built for as long as the sink is set.
    ErrorLog() : logging(Log::IsEnabled()) {
        Log::SetEnabled(true);
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level == plat::LogLevel::Error) lines.push_back(line);
        });
    }
    // The sink goes first because it points into this object. It is set to none, not to an earlier
    // sink, so two of these must not overlap.
    ~ErrorLog() {
        plat::Debug::SetSink(nullptr);
        Log::SetEnabled(logging);
    }
    bool logging;
    std::vector<std::string> lines;
};

// Drives the scene skills without a running level. A test fills `level.pathInfos` and calls the
// element's InitData, which makes the butterfly skill, or builds a track with NodeTrack, whose
// first node can make a ninja dog skill. SkillFrame then advances the shared frame counter that
// the skills compare with their due frames, and events sent through TypeEventSystem change the
// counts between frames.
class SceneSkillTest : public SkillObjectFixture {
protected:
    // The element is released while `data` is still there, and the target type is put back because
    // LevelManager is a singleton: a test that left Multiwave behind would change how the next one
    // counts its butterflies.
    void TearDown() override {
        data->m_SceneSkillElement->Release();
        LevelManager::Instance().targetType = TargetType::ClearAll;
        SkillObjectFixture::TearDown();
    }
    SceneSkillElement& Element() { return *data->m_SceneSkillElement; }
    // Finds the skill by its style, which is what makes the downcast valid. Returns null when the
    // level made none, so callers must know that butterflies were configured.
    SceneButterflySkill* ButterflySkill() {
        for (auto& s : Element().SkillObjects())
            if (s->Style() == SceneSkillStyle::ButterSkill) return static_cast<SceneButterflySkill*>(s.get());
        return nullptr;
    }
    // A butterfly skill with `count` butterflies to launch.
    SceneButterflySkill* Launcher(int count) {
        // Replaces whatever tracks the level had by one fresh track, so `count` is the whole
        // supply. The level data must be complete before InitData, which works out the number from
        // it.
        level.pathInfos.assign(1, PathInfo{});
        level.pathInfos[0].extraObstacleInfos.push_back(Butterflies(count));
        Element().InitData();
        return ButterflySkill();
    }
    // A straight track of `segments` segments of 300 units (nodes 1..segments+1), no balls yet.
    Path* NodeTrack(int segments, NodeInfo first = {}, float y = 0) {
        // Each segment takes three steps of 100 units, with one extra point to close the line: 12
        // segments give 37 points, from 0 to 3600, and 13 nodes.
        std::vector<plat::Vector2> pts;
        for (int i = 0; i <= 3 * segments; ++i) pts.push_back({100.0f * static_cast<float>(i), y});
        NodeGroup g = MakeGroup(pts);
        // The caller's node replaces the generated one as a whole, so it first takes over the
        // generated coordinates. Without this a node that only sets a type and parameters would
        // bring its own position and bend the track.
        first.x = g.nodeInfos[0].x;
        first.y = g.nodeInfos[0].y;
        g.nodeInfos[0] = first;
        PathInfo info;
        info.nodeGroups.push_back(g);
        Path* p = MakePath(info, data);
        data->m_PathElement->m_Paths.push_back(p);
        return p;
    }
    // The counter moves first, so a skill due on frame N runs when the counter reads N. The scene
    // skills are stepped before the skill objects, so a launch happens ahead of the object updates
    // of the same frame, and both late updates follow both updates.
    void SkillFrame() {
        ++GameController::g_CurLogicFrame;
        Element().UpdateLogic();
        data->m_SkillObjectElement->UpdateLogic();
        data->m_SkillObjectElement->LateUpdateLogic();
        Element().LateUpdateLogic();
    }
};

// --- the element: how many butterflies a level has ---

TEST_F(SceneSkillTest, TheButterflySkillCountsTheTracksAndTheirWavesUnlessTheLevelIsMultiWave) {
    // `own` butterflies sit directly on track 0 and `inWaves` are spread over the two waves of
    // track 1, so a sum has to cross both tracks and both places to come out right.
    struct Case {
        const char* name;
        int own, inWaves;
        TargetType target;
        bool made;
        float count;
    };
    const Case cases[] = {
        {"own and waves", 3, 4, TargetType::ClearAll, true, 7},
        {"multi-wave counts the track's own", 3, 4, TargetType::Multiwave, true, 3},
        {"multi-wave with all in waves still gets the skill", 0, 4, TargetType::Multiwave, true, 0},
        {"no butterflies", 0, 0, TargetType::ClearAll, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level.pathInfos.assign(2, PathInfo{});
        if (c.own) level.pathInfos[0].extraObstacleInfos.push_back(Butterflies(c.own));
        ExtraObstacleInfo other;
        // With this entry wrongly included, the first case would give 16 instead of 7.
        other.type = 2;
        other.count = 9;
        level.pathInfos[0].extraObstacleInfos.push_back(other);  // not a butterfly: not counted
        level.pathInfos[1].ballInfoList.resize(2);
        if (c.inWaves) {
            // The number is split so that reading just one wave shows up: 4 becomes 3 and 1, and
            // the first case expects 3 + 3 + 1 = 7.
            level.pathInfos[1].ballInfoList[0].extraObstacleInfos.push_back(Butterflies(c.inWaves - 1));
            level.pathInfos[1].ballInfoList[1].extraObstacleInfos.push_back(Butterflies(1));
        }
        // Has to be set before InitData, because the same level data gives 7 or 3 depending on the
        // target.
        LevelManager::Instance().targetType = c.target;
        Element().InitData();
        ASSERT_EQ(Element().SkillObjects().size(), c.made ? 1u : 0u);
        if (c.made) {
            EXPECT_FLOAT_EQ(ButterflySkill()->butterflyCount, c.count);
        }
        // Empties the element so the size check of the next case sees only the skill made for that
        // case.
        Element().Release();
    }
}

// Release drops the skill but leaves the level data alone, so a second InitData finds the same two
// butterflies and makes exactly one new skill. The counter is set by hand to 3: the event takes it
// to 2 while the skill listens, and after the skill's own Release it reads 0 and the event no
// longer moves it below that.
TEST_F(SceneSkillTest, ARestartedLevelGetsOneButterflySkillAgainAndAReleasedOneHearsNothing) {
    Launcher(2);
    Element().Release();
    EXPECT_TRUE(Element().SkillObjects().empty());
    Element().InitData();
    ASSERT_EQ(Element().SkillObjects().size(), 1u);
    SceneButterflySkill* s = ButterflySkill();
    s->seceneButterfly = 3;
    TypeEventSystem::Send(EventType::ButterflyValueChange{});
    EXPECT_EQ(s->seceneButterfly, 2);
    s->Release();
    TypeEventSystem::Send(EventType::ButterflyValueChange{});
    EXPECT_EQ(s->seceneButterfly, 0);
}

// --- the butterfly skill's launches ---

TEST_F(SceneSkillTest, TheFirstBatchLaunchesTwoOrThreeAtOnceThenOneEveryFewSeconds) {
    Track(Evenly(2000, 8));
    // A fixed seed makes the batch size, the start positions and the gap repeat on each run, yet
    // the checks use ranges, so they hold for other draws as well.
    GameData::g_Random = SRandom(7);
    SceneButterflySkill* s = Launcher(10);
    SkillFrame();
    const int first = Live(SkillObjectType::Butterfly);
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 3);
    EXPECT_EQ(s->seceneButterfly, first);
    // Launched butterflies move from the supply to the scene count: a first batch of 3 leaves 7 of
    // 10.
    EXPECT_FLOAT_EQ(s->butterflyCount, static_cast<float>(10 - first));
    // Taken right after the first batch, when the next due frame has just been set. At 50 logic
    // frames a second the allowed range is 5 s to just under 16 s.
    const int wait = s->nextFlyFrame - GameController::g_CurLogicFrame;
    EXPECT_GE(wait, 250);
    EXPECT_LT(wait, 800);
    // Each starts just below the bottom edge, within 200 units of the middle.
    const float bottom = -SceneButterFly::ScreenHalfSize().y - 41;
    for (SkillObject* o : data->m_SkillObjectElement->SkillObjects()) {
        EXPECT_FLOAT_EQ(o->m_LastPosition.y, bottom);
        EXPECT_LT(std::abs(o->m_LastPosition.x), 201.0f);
    }
    int launched = first;
    // Stops one frame short: with a wait of 250 the loop runs 249 frames, and the single frame
    // after it is the due one. From then on a launch adds one butterfly, not a batch.
    for (int i = 0; i < wait - 1; ++i) SkillFrame();
    EXPECT_EQ(s->seceneButterfly, launched);  // nothing before the gap is over
    SkillFrame();
    EXPECT_EQ(s->seceneButterfly, launched + 1);
}

// A launched butterfly reserves its ball through isButterflySelect, and a reserved ball is no
// candidate. The only ball is taken by the first launch, so the rest of the batch finds nothing
// and the scene count ends at 1 instead of 2 or 3.
TEST_F(SceneSkillTest, OneCandidateBallTakesOneButterflyOfTheFirstBatch) {
    Path* p = Track({500});
    GameData::g_Random = SRandom(3);
    SceneButterflySkill* s = Launcher(5);
    SkillFrame();
    EXPECT_EQ(Live(SkillObjectType::Butterfly), 1);
    EXPECT_TRUE(At(p, 0)->isButterflySelect);
    EXPECT_EQ(s->seceneButterfly, 1);
}

TEST_F(SceneSkillTest, NoBatchRunsWhileFiveAreInTheSceneOrNoneAreLeftOrNoBallFits) {
    Path* p = Track(Evenly(2000, 8));
    SceneButterflySkill* s = Launcher(4);
    struct Case {
        const char* name;
        float count;
        int inScene;
        bool ballsFit;
    };
    // The first two cases are turned down by the counts alone, before any random number is drawn.
    // The third passes the counts and fails on the balls, which leaves the due frame at 0 so that
    // the search is repeated on the next frame.
    const Case cases[] = {
        {"five in the scene", 4, 5, true},
        {"all used up", 0, 1, true},
        {"no ball fits (all chosen)", 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->butterflyCount = c.count;
        s->seceneButterfly = c.inScene;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->isButterflySelect = !c.ballsFit;
        // Comparing the generator's state shows whether anything was drawn, which matters because
        // an extra draw would shift every later random result of a recorded run.
        const uint64_t before = GameData::g_Random.State();
        SkillFrame();
        EXPECT_EQ(Live(SkillObjectType::Butterfly), 0);
        EXPECT_EQ(s->seceneButterfly, c.inScene);
        if (c.ballsFit) {
            EXPECT_EQ(GameData::g_Random.State(), before);  // nothing drawn
        } else {
            EXPECT_EQ(s->nextFlyFrame, 0);  // tried again next frame
        }
    }
    // One leaving the screen lets the next batch run.
    s->butterflyCount = 4;
    // The event lowers 5 to 4, which is under the limit, and the batch of the next frame then adds
    // at least one again.
    s->seceneButterfly = 5;
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->isButterflySelect = false;
    TypeEventSystem::Send(EventType::ButterflyValueChange{});
    SkillFrame();
    EXPECT_GE(s->seceneButterfly, 5);
}

// The wave counter is one ahead of the list index: generateIndex 1 reads ballInfoList[0] with its
// 3 butterflies, and 2 reads the empty second entry. The count is replaced, not added to, so the
// single butterfly of the launcher does not turn up in the 3, and the second wave brings it down
// to 0.
TEST_F(SceneSkillTest, ANewWaveSetsTheCountFromItsOwnButterfliesAndRestartsTheWait) {
    SceneButterflySkill* s = Launcher(1);
    LevelManager::Instance().targetType = TargetType::Multiwave;
    level.pathInfos[0].ballInfoList.resize(2);
    level.pathInfos[0].ballInfoList[0].extraObstacleInfos.push_back(Butterflies(3));
    level.pathInfos.push_back(PathInfo{});  // a track without waves adds nothing
    data->m_BallElement->generateIndex = 1;
    GameController::g_CurLogicFrame = 1000;
    TypeEventSystem::Send(EventType::ButterflyMultiwaveChange{});
    EXPECT_FLOAT_EQ(s->butterflyCount, 3);
    // gapTime is in seconds, so a gap of 5 would put the next launch at frame 1250. The wait
    // counts from the event, whatever was due before it.
    EXPECT_EQ(s->nextFlyFrame, 1000 + 50 * s->gapTime);
    data->m_BallElement->generateIndex = 2;  // the second wave has none
    TypeEventSystem::Send(EventType::ButterflyMultiwaveChange{});
    EXPECT_FLOAT_EQ(s->butterflyCount, 0);
    data->m_BallElement->generateIndex = 0;
}

// --- the ninja dog's skill ---

TEST_F(SceneSkillTest, ANinjaDogNodeMakesOneSkillPerTrackWithItsStretchAndWaits) {
    NodeInfo dog;
    dog.type = 5;
    // The stretch is packed as first node times 100 plus last node: 310 means nodes 3 to 10. Node
    // numbers start at 1 and NodeProgressList at 0, hence the entries 2 and 9 below.
    dog.param3 = 310;  // waits 0 and 0 mean 5 s each
    Path* p = NodeTrack(12, dog);
    // No InitData call comes before this: building the track is enough to make the skill.
    ASSERT_EQ(Element().SkillObjects().size(), 1u);
    auto* s = static_cast<ScenePathNinjaDogSkill*>(Element().SkillObjects()[0].get());
    EXPECT_EQ(s->Style(), SceneSkillStyle::NinjaDog);
    EXPECT_EQ(s->firstTime, 5);
    EXPECT_EQ(s->gapTime, 5);
    EXPECT_FLOAT_EQ(s->minProgress, p->NodeProgressList()[2]);
    EXPECT_FLOAT_EQ(s->maxProgress, p->NodeProgressList()[9]);
    EXPECT_EQ(s->m_Path, p);
}

TEST_F(SceneSkillTest, NodeNumbersTheTrackLacksAreRefusedWithAnError) {
    // Unpacked as first and last node these are 0-0, 0-5, 3-0, 3-14, 14-3 and 99-99. Each pair
    // names a node below 1 or above the 13 the track has.
    for (int param3 : {0, 5, 300, 314, 1403, 9999}) {
        SCOPED_TRACE(param3);
        ErrorLog log;
        NodeInfo dog;
        dog.type = 5;
        dog.param3 = param3;
        // Each further track lies 300 units higher, so the tracks of the loop do not lie on top of
        // each other.
        NodeTrack(12, dog, 300.0f * static_cast<float>(paths.size()));  // nodes 1..13
        EXPECT_TRUE(Element().SkillObjects().empty());
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("忍者狗") != std::string::npos; }),
                  1);
    }
    EXPECT_TRUE(ScenePathNinjaDogSkill::Make(5, 5, 102, nullptr) == nullptr);
}

// The first signal ignores its path number, so both skills are armed by path 0: frame 100 plus a
// first wait of 2 s gives 200. Later signals are matched against the track's index, so path 1
// reaches only the second track, this time with the gap of 3 s: 400 + 150 = 550.
TEST_F(SceneSkillTest, TheFirstSignalArmsAnyTrackThenOnlyTheDogsOwnTrackReArms) {
    auto a = std::make_unique<ScenePathNinjaDogSkill>(2, 3, 102, NodeTrack(4));
    auto b = std::make_unique<ScenePathNinjaDogSkill>(2, 3, 102, NodeTrack(4, {}, 500));
    a->InitData(data, SceneSkillStyle::NinjaDog);
    b->InitData(data, SceneSkillStyle::NinjaDog);
    GameController::g_CurLogicFrame = 100;
    TypeEventSystem::Send(EventType::SceneNinjaDogContinue{});  // the grant state's, path 0
    EXPECT_TRUE(a->isContinue && b->isContinue);
    EXPECT_EQ(a->nextFrame, 200);
    EXPECT_EQ(b->nextFrame, 200);
    a->isContinue = b->isContinue = false;
    GameController::g_CurLogicFrame = 400;
    TypeEventSystem::Send(EventType::SceneNinjaDogContinue{1});
    EXPECT_FALSE(a->isContinue);
    EXPECT_TRUE(b->isContinue);
    EXPECT_EQ(b->nextFrame, 550);
    // These two are not owned by the element, so the teardown would not release them.
    a->Release();
    b->Release();
}

TEST_F(SceneSkillTest, ADogStandsOnTheStretchAheadOfTheChainAndWaitsWhileItCannot) {
    // Nodes every 300 units on a 3600-unit track.
    Path* p = NodeTrack(12);
    for (TestBall* b : MakeChain(p, {1500})) Ride(b);
    ScenePathNinjaDogSkill s(1, 1, 211, p);  // nodes 2 (300) .. 11 (3000)
    s.InitData(data, SceneSkillStyle::NinjaDog);
    TypeEventSystem::Send(EventType::SceneNinjaDogContinue{});
    // Jumps straight to the due frame, so one update is enough to place the dog.
    GameController::g_CurLogicFrame = s.nextFrame;
    s.UpdateLogic();
    EXPECT_FALSE(s.isContinue);
    EXPECT_TRUE(p->isOpenTempTotalD);
    // Kept 410 ahead of the chain's front ball and inside the stretch.
    EXPECT_GE(p->tempTotalDistance, 1500.0f + 410);
    EXPECT_LE(p->tempTotalDistance, s.maxProgress);
    BaseBall* dog = data->m_BallElement->otherBalls.back();
    EXPECT_EQ(dog->Style(), BallStyle::CycloneNinjaDog);
    EXPECT_FLOAT_EQ(dog->progress, p->tempTotalDistance);
    EXPECT_TRUE(dog->StateEquals("grab"));
    // While it stands nothing more is placed; a front too near the stretch's end places nothing.
    s.isContinue = true;
    // Armed again by hand, so it is the standing dog, not a missing signal, that keeps the count
    // at one.
    s.UpdateLogic();
    EXPECT_EQ(data->m_BallElement->otherBalls.size(), 1u);
    dog->OnClear(ClearType::Result, 0, ClearAudioType::Normal);
    p->isOpenTempTotalD = false;
    // 2700 + 410 = 3110 lies past the stretch's end at 3000, so there is no room. The skill stays
    // armed and can try again once the chain is further back.
    p->GetChain()->Head()->progress = 2700;
    EXPECT_EQ(s.CreateNinja(), nullptr);
    EXPECT_TRUE(s.isContinue);
    data->m_BallElement->otherBalls.clear();
    s.Release();
}

// --- the butterfly's flight ---

TEST_F(SceneSkillTest, AButterflyRisesTurnsToItsBallAndLandsThereAsItsCover) {
    Path* p = Track({1000}, 5000, 300);
    BaseBall* ball = At(p, 0);
    ball->isButterflySelect = true;
    // The arguments are the start position, the target ball, the hops already made and the heading
    // in degrees, where 0 is straight up.
    auto* fly = static_cast<SceneButterFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::Butterfly, {plat::Vector3{1000, 0, 0}, ball, 1, 0.0f}));
    ASSERT_TRUE(fly);
    Frame();
    EXPECT_FLOAT_EQ(fly->m_LogicPosition.y, 6);  // straight up on the first frame, 6 units
    int frames = 1;
    // The bound of 200 keeps a butterfly that never arrives from hanging the test. The climb of
    // 300 units at 6 a frame should take about 50 frames.
    while (!fly->finishFlyFrame && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(fly->finishFlyFrame);
    EXPECT_NEAR(static_cast<float>(frames), 300.0f / 6, 3);
    for (int i = 0; i < SceneButterFly::kLandFrames; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::Butterfly), 0);
    EXPECT_EQ(ball->GetExtraObstacleType(), ExtraObstacleType::Butterfly);
    // The reservation ends with the landing; from here on the cover itself marks the ball as
    // taken.
    EXPECT_FALSE(ball->isButterflySelect);
    ball->SetExtraObstacle(ExtraObstacleType::None);
}

// With two hops behind it the butterfly no longer heads for the ball it was given, but keeps its
// heading of 90 degrees until it is past the edge. It must report this exactly once, since each
// report lowers the butterfly skill's scene count by one.
TEST_F(SceneSkillTest, AButterflyThatHoppedTwiceFliesAwayAndReportsLeavingTheScreen) {
    Path* p = Track({1000});
    int left = 0;
    auto reg = TypeEventSystem::Register<EventType::ButterflyValueChange>(
        this, std::function<void(const EventType::ButterflyValueChange&)>(
                  [&left](const EventType::ButterflyValueChange&) { ++left; }));
    auto* fly = static_cast<SceneButterFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::Butterfly, {plat::Vector3{0, 0, 0}, At(p, 0), 2, 90.0f}));
    Frame();
    EXPECT_NEAR(fly->m_LogicPosition.x, -6, 1e-3);  // along its heading, to the left
    const float edge = fly->x + 40;
    // One frame has already been flown and the division rounds down, so two more are added: an
    // edge at 1000 gives 168 frames, which ends at 1014.
    const int frames = static_cast<int>(edge / 6) + 2;
    for (int i = 0; i < frames; ++i) Frame();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Live(SkillObjectType::Butterfly), 0);
    EXPECT_EQ(At(p, 0)->GetExtraObstacleType(), ExtraObstacleType::None);
}

TEST_F(SceneSkillTest, ALostTargetDuringTheLandingGivesWayToTheFirstCandidateOfTheWalk) {
    Path* p = Track({1000, 918, 836});
    BaseBall* ball = At(p, 2);
    ball->isButterflySelect = true;
    // Started on top of its target, so the first frame already ends the flight and the test begins
    // inside the landing.
    auto* fly = static_cast<SceneButterFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::Butterfly, {ball->m_LogicPosition, ball, 0, 0.0f}));
    Frame();
    ASSERT_TRUE(fly->finishFlyFrame);
    ball->SetExtraObstacle(ExtraObstacleType::VineOneLayer);  // no longer a bare colour ball
    const uint64_t before = GameData::g_Random.State();
    Frame();
    EXPECT_NE(GameData::g_Random.State(), before);  // one draw, though it cannot change the pick
    // The replacement is the first fitting ball counted from the head, not the nearest one. The
    // butterfly moves over to it at once, and the reservation on the old ball is lifted so that it
    // does not stay blocked.
    EXPECT_EQ(fly->targetBall, At(p, 0));
    EXPECT_FALSE(ball->isButterflySelect);
    EXPECT_EQ(fly->m_LogicPosition.x, At(p, 0)->m_LogicPosition.x);
    for (int i = 0; i < SceneButterFly::kLandFrames; ++i) Frame();
    EXPECT_EQ(At(p, 0)->GetExtraObstacleType(), ExtraObstacleType::Butterfly);
    At(p, 0)->SetExtraObstacle(ExtraObstacleType::None);
    ball->SetExtraObstacle(ExtraObstacleType::None);
}

}  // namespace
