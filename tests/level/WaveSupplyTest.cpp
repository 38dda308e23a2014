// Wave building (queues, colour lists, guide panels, the shooter's body, ranking tier draws) and
// the supply rule of collect levels, with the level's generator on a fixed seed.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "app/DataManager.h"
#include "app/configs/ActivityConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/PathElement.h"
#include "level/waves/BallWaves.h"
#include "level/waves/CollectSupply.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"

namespace {
// The tests build waves through BallElement and read back its queues, colour lists and counters,
// then check tier draws and the collect supply rule. Load sets the playing level first and then
// sends LevelLoaded, which makes the element build its first wave; GenerateAllBallVo asks for the
// next one. The generator is seeded in SetUp, and tests that compare or repeat runs seed it again.
// GameData and LevelManager are global, so they are reset on both sides of each test.
BallInfoList Wave(std::vector<BallInfo> balls) {
    BallInfoList w;
    w.ballInfos = std::move(balls);
    return w;
}

class WaveSupplyTest : public TrackFixture {
protected:
    void SetUp() override {
        // The sink swallows log output during the test; TearDown removes it again.
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameData::g_Random = SRandom(1234);
        // Taken only after ResetAll, so that both pointers belong to this test's fresh game data.
        data = GameData::MyGameData();
        balls = data->m_BallElement.get();
    }
    void TearDown() override {
        // Tracks added by OnTrack leave the element's list before the game data is reset.
        data->m_PathElement->m_Paths.clear();
        // The levels are locals of the tests and no longer exist here, so the pointer must go
        // before the resets run.
        LevelManager::Instance().playingLevelConfig = nullptr;
        GameData::ResetAll();
        LevelManager::ResetForTests();
        plat::Debug::SetSink(nullptr);
    }
    // The manager keeps only the address, so the level has to outlive its use in the test. The
    // pointer is set before the event because the wave is built from it.
    void Load(LevelInfo& level) {
        LevelManager::Instance().playingLevelConfig = &level;
        TypeEventSystem::Send(EventType::LevelLoaded{});
    }
    // Puts balls of the given styles on a track of the player.
    void OnTrack(const std::vector<BallStyle>& styles) {
        // Each call adds one more track and leaves earlier ones in place, so tests can raise the
        // totals step by step.
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, 40));
        Path* p = MakePath(info, data);
        data->m_PathElement->m_Paths.push_back(p);
        // Progress falls by 1 per ball, so the first style in the list is the head.
        float pr = 100;
        for (BallStyle s : styles) {
            TestBall* b = MakeBall(p, pr, s);
            p->GetChain()->AddLast(b);
            pr -= 1;
        }
    }
    static LevelInfo MultiwaveLevel() {
        LevelInfo level;
        level.levelTargetInfos = {{6, 0, 3}};
        PathInfo p;
        // Each pair is a style and a count. This plan gives 4 + 4 = 8 balls; the two lists below
        // give 5 and 3 + 3 = 6, which makes three waves.
        p.ballInfos = {{3, 4}, {2, 4}};
        p.ballInfoList = {Wave({{4, 5}}), Wave({{1, 3}, {5, 3}})};
        level.pathInfos.push_back(p);
        return level;
    }
    static int Queued(const BallElement& b) {
        int n = 0;
        for (const auto& q : b.ballVoPool) n += static_cast<int>(q.size());
        return n;
    }
    GameData* data = nullptr;
    BallElement* balls = nullptr;
};

TEST_F(WaveSupplyTest, MultiwaveLevelBuildsEachWaveFromItsOwnListAndResetsOnTheNextLevel) {
    LevelInfo level = MultiwaveLevel();
    // Each wave sends one event, the first one included, so the count reaches 3 at the last wave.
    int waveEvents = 0;
    auto reg = TypeEventSystem::Register<EventType::ButterflyMultiwaveChange>(
        this,
        std::function<void(const EventType::ButterflyMultiwaveChange&)>([&](const auto&) { ++waveEvents; }));
    Load(level);
    EXPECT_EQ(BallWaves::WaveCount(level), 3);
    EXPECT_EQ(balls->generateIndex, 0);  // the first wave is the track's own plan
    EXPECT_EQ(balls->initStyleList, (std::vector<BallStyle>{BallStyle::Red, BallStyle::Blue}));
    EXPECT_EQ(Queued(*balls), 8);
    EXPECT_FALSE(balls->IsLastWave());

    // Generating appends to the queues, so they are emptied first and Queued shows the new wave
    // alone.
    balls->ClearBallPool();
    balls->GenerateAllBallVo(false);
    EXPECT_EQ(balls->generateIndex, 1);
    EXPECT_EQ(balls->initStyleList, (std::vector<BallStyle>{BallStyle::Green}));
    EXPECT_EQ(balls->loopStyleList, (std::vector<BallStyle>{BallStyle::Green}));
    EXPECT_EQ(Queued(*balls), 5);
    // The total is that of the current wave, not 8 + 5.
    EXPECT_EQ(balls->ballTotalCount, 5);

    balls->ClearBallPool();
    balls->GenerateAllBallVo(false);
    // The index counts from 0, so 2 is the last of three waves.
    EXPECT_EQ(balls->generateIndex, 2);
    EXPECT_TRUE(balls->IsLastWave());
    EXPECT_EQ(balls->initStyleList, (std::vector<BallStyle>{BallStyle::Yellow, BallStyle::Purple}));
    EXPECT_EQ(waveEvents, 3);

    // A later level starts again at its first wave.
    balls->ClearBallPool();
    // The index stood at 2, so this shows that loading sets it back and does not count on.
    Load(level);
    EXPECT_EQ(balls->generateIndex, 0);
    EXPECT_EQ(Queued(*balls), 8);
}

TEST_F(WaveSupplyTest, TheSameSeedBuildsTheSameQueueAndARefillKeepsTheLists) {
    LevelInfo level;
    level.levelTargetInfos = {{1, 0, 60}};  // living: endless supply
    PathInfo p;
    p.ballInfos = {{3, 6}, {2, 6}, {4, 6}};
    level.pathInfos.push_back(p);
    auto queue = [&] {
        // Seeded before Load, as the queue is drawn during loading. Emptying the pool keeps balls
        // of the earlier run out of the comparison.
        GameData::g_Random = SRandom(77);
        balls->ClearBallPool();
        Load(level);
        std::vector<int> out;
        for (const auto& vo : balls->ballVoPool[0]) out.push_back(static_cast<int>(vo.style));
        return out;
    };
    std::vector<int> a = queue();
    std::vector<int> b = queue();
    EXPECT_EQ(a, b);
    ASSERT_FALSE(a.empty());
    const int first = Queued(*balls);

    // These are copies, so the comparisons below would notice a change made by the refill.
    auto init = balls->initStyleList;
    auto loop = balls->loopStyleList;
    auto guide = balls->GuideBallList;
    // The pool is left full this time. The index still moves to 1, although the level has only its
    // own plan to draw on.
    balls->GenerateAllBallVo(false);
    EXPECT_EQ(balls->generateIndex, 1);
    EXPECT_GT(Queued(*balls), first);  // the refill appends
    EXPECT_EQ(balls->initStyleList, init);
    EXPECT_EQ(balls->loopStyleList, loop);
    EXPECT_EQ(balls->GuideBallList, guide);
}

TEST_F(WaveSupplyTest, GuidePanelsAndTheShootersBody) {
    LevelInfo level;
    level.levelTargetInfos = {{0, 0, 0}};
    PathInfo p;
    p.ballInfos = {{3, 5}, {106, 1}};  // a colour and a style without a panel
    // In order: darts, gold, a red ball under snow, stone. The panels come out in this order, 61,
    // 29, 5 and 2, and the ice from the extra obstacles follows as 20. The order also decides the
    // shooter's body.
    p.fixedBallInfos = {FixedBallInfo(182, 182, -1, 0), FixedBallInfo(132, 132, -1, 0),
                        FixedBallInfo(3, 3, 2, 0), FixedBallInfo(101, 101, -1, 0)};
    ExtraObstacleInfo ice;
    ice.type = 5;
    ice.count = 1;
    p.extraObstacleInfos = {ice};
    level.pathInfos.push_back(p);
    // Set on purpose: loading has to clear it, or the shooter would keep the claw.
    LevelManager::Instance().isMiner = true;  // left over from an earlier level
    Load(level);
    // Darts first, so the later gold ball does not give the claw.
    EXPECT_EQ(LevelManager::Instance().towerShootState, TowerShootState::Darts);
    EXPECT_FALSE(LevelManager::Instance().isMiner);
    // Darts, gold, snow (the covered red ball), stone, ice; no panel for red or the mini bomb.
    EXPECT_EQ(balls->GuideBallList, (std::vector<int>{61, 29, 5, 2, 20}));
    EXPECT_EQ(BallWaves::StylePanel(106), BallWaves::NoPanel);
    EXPECT_EQ(BallWaves::StylePanel(10014), 53);
}

TEST_F(WaveSupplyTest, TierDrawsClimbThenAlternateAndASingleTierStaysInRange) {
    // Both levels of a tier carry the tier's number, so the result shows which tier was drawn,
    // whichever entry the generator picks.
    auto tiers = [](int n) {
        std::vector<std::vector<LevelInfo>> t(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            t[static_cast<size_t>(i)].resize(2);
            for (auto& l : t[static_cast<size_t>(i)]) l.levelIndex = i;
        }
        return t;
    };
    auto three = tiers(3);
    int d = 0, count = 0;
    std::vector<int> picked;
    // DrawTier moves d on for the next call. It climbs 0, 1, 2, then steps back to 1 and up to 2
    // in turn, and never returns to 0.
    for (int i = 0; i < 6; ++i) picked.push_back(BallWaves::DrawTier(three, d, count)->levelIndex);
    EXPECT_EQ(picked, (std::vector<int>{0, 1, 2, 1, 2, 1}));
    EXPECT_EQ(count, 6);

    auto one = tiers(1);
    d = 0;
    // With one tier there is nowhere to climb or step back to, so d must stay 0 and remain a valid
    // index.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(BallWaves::DrawTier(one, d, count), nullptr);
        EXPECT_EQ(d, 0);
    }
    // A first mole entry takes entry 0; later draws never do.
    d = 0;
    EXPECT_EQ(BallWaves::DrawTier(three, d, count, true), &three[0][0]);
    // Without entry 0 a tier of two has only entry 1 left, so the outcome is fixed even though the
    // draw is random. d is set back each time because a draw moves it.
    for (int i = 0; i < 10; ++i) {
        d = 0;
        EXPECT_EQ(BallWaves::DrawTier(three, d, count, false, 1), &three[0][1]);
    }
    // An index past the last tier gives null, and so does a tier without levels.
    d = 7;
    EXPECT_EQ(BallWaves::DrawTier(three, d, count), nullptr);
    std::vector<std::vector<LevelInfo>> empty(1);
    d = 0;
    EXPECT_EQ(BallWaves::DrawTier(empty, d, count), nullptr);
}

TEST_F(WaveSupplyTest, CollectSupplyStopsOnceTargetsAreInReachAfterTheExtraBalls) {
    LevelInfo level;
    level.levelTargetInfos = {{3, 3, 3}};
    level.stepCount = 30;
    Load(level);
    ResultElement* re = data->m_ResultElement.get();
    ASSERT_EQ(re->targetType, TargetType::Collect);
    // Replaces what loading put there, so three reds are the only target.
    re->collectBallDict = {{BallStyle::Red, 3}};
    OnTrack({BallStyle::Red, BallStyle::Red});
    // These are the extra balls still to be supplied once the targets are in reach. While the
    // track is short of reds they are not used up.
    balls->randomBallCount = 2;
    EXPECT_TRUE(CollectSupply::IsContinue(*balls));  // two reds for three: short
    EXPECT_EQ(balls->randomBallCount, 2);

    // The second track brings the reds to 2 + 3 = 5, enough for three. The next two calls use up
    // the extra balls, 2 to 1 to 0, and the third one stops.
    OnTrack({BallStyle::Red, BallStyle::Red, BallStyle::Red});
    EXPECT_TRUE(CollectSupply::IsContinue(*balls));
    EXPECT_TRUE(CollectSupply::IsContinue(*balls));
    EXPECT_EQ(balls->randomBallCount, 0);
    EXPECT_FALSE(CollectSupply::IsContinue(*balls));
    // Still 5 after several calls: the tally is counted anew each time and covers both tracks.
    EXPECT_EQ(balls->targetBallDict[BallStyle::Red], 5);

    // A lone cupid bow keeps the supply going for its partner.
    OnTrack({BallStyle::CupidBow});
    EXPECT_TRUE(CollectSupply::IsContinue(*balls));
    EXPECT_EQ(balls->cupidBow, 1);
}

TEST_F(WaveSupplyTest, CollectSupplyCountsRelatedKinds) {
    LevelInfo level;
    level.levelTargetInfos = {{3, 3, 3}};
    level.stepCount = 30;
    Load(level);
    ResultElement* re = data->m_ResultElement.get();
    OnTrack({BallStyle::Lava, BallStyle::Lava2, BallStyle::EggBox, BallStyle::Owl1, BallStyle::Owl3});
    // With no extra balls left, the answer depends on the targets alone.
    balls->randomBallCount = 0;
    // The needs lie on both sides of what the track holds. Lava and Lava2 count as two lava, Owl1
    // and Owl3 as two owls, and one egg box as three eggs: a need of 3 is met, a need of 4 is not.
    struct Case {
        BallStyle key;
        int need;
        bool keepsSupplying;
    } cases[] = {
        {BallStyle::Lava, 2, false},       {BallStyle::Lava, 3, true},  {BallStyle::DinosaurEgg, 3, false},
        {BallStyle::DinosaurEgg, 4, true}, {BallStyle::Owl3, 2, false}, {BallStyle::Owl3, 3, true},
        {BallStyle::Blue, 0, false},  // nothing left to collect
    };
    for (const Case& c : cases) {
        // The whole dictionary is replaced, so no target of an earlier case remains.
        re->collectBallDict = {{c.key, c.need}};
        EXPECT_EQ(CollectSupply::IsContinue(*balls), c.keepsSupplying)
            << static_cast<int>(c.key) << " x" << c.need;
    }
}

TEST_F(WaveSupplyTest, OtherLevelsAlwaysSupplyAndZeroTheTallies) {
    LevelInfo level;
    level.levelTargetInfos = {{0, 0, 0}};
    Load(level);
    OnTrack({BallStyle::CupidBow, BallStyle::MagnetRed, BallStyle::GoldBall});
    // Stale values that must be cleared. The sum of 0 also shows that the three balls on the track
    // are not counted in this kind of level.
    balls->cupidBow = balls->MagnetRed = balls->goldBall = 4;
    EXPECT_TRUE(CollectSupply::IsContinue(*balls));
    EXPECT_EQ(balls->cupidBow + balls->MagnetRed + balls->goldBall, 0);
}

// Snowflakes of the seasonal event ride on a new main level's balls from the 15th level on while
// the event's collection is open; each track gets its share of the planned count, handed to the
// first uncovered colour ball due.
TEST_F(WaveSupplyTest, SnowflakesArePlannedOnANewLevelWhileTheEventCollects) {
    const ActivityConfigData* row = ActivityConfig::GetData(Activity_Key::Christmas);
    ASSERT_NE(row, nullptr);
    // Entries 1 and 2 of specialCollect are the least and greatest planned count, and the last
    // progress value is the event's end; all are read below.
    ASSERT_GE(row->specialCollect.size(), 3u);
    ASSERT_FALSE(row->progress.empty());
    auto item = std::make_shared<plat::OpsItemState>();
    item->node = "ps_mainLeft_1";
    item->ID = "1";
    item->infos = {{"UI", "christmas"}};
    // The window runs from 0 to 2^40, so the current time falls inside it and only the list of
    // items decides whether the event is open.
    item->startTime = 0;
    item->endTime = item->outsideEndTime = int64_t{1} << 40;
    LevelInfo level;
    level.levelTargetInfos = {{0, 0, 0}};
    PathInfo p;
    p.ballInfos = {{3, 30}};
    p.fixedBallInfos = {FixedBallInfo(3, 3, 2, 0)};  // a covered ball comes first
    level.pathInfos.push_back(p);
    LevelManager& lm = LevelManager::Instance();
    // The first case meets all conditions; each of the others breaks one of them. A level is new
    // when passed equals its 0-based number: 14 of 14 is new, while 15 means it was already
    // played.
    struct Case {
        const char* name;
        LevelType type;
        int level;     // 0-based in the first chapter
        int passed;    // levels passed in it
        int progress;  // the event's saved progress
        bool open;
        bool planned;
    } cases[] = {
        {"15th new level", LevelType::Theme, 14, 14, 0, true, true},
        {"14th level", LevelType::Theme, 13, 13, 0, true, false},
        {"played before", LevelType::Theme, 14, 15, 0, true, false},
        {"event's last step reached", LevelType::Theme, 14, 14, row->progress.back(), true, false},
        {"event closed", LevelType::Theme, 14, 14, 0, false, false},
        {"not a main level", LevelType::Clown, 14, 14, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::PublisherSdk::SetItems(
            "ps_mainLeft_1", c.open ? std::vector{item} : std::vector<std::shared_ptr<plat::OpsItemState>>{});
        DataManager::SaveIntData(DataInt::ChristmasProgress, c.progress);
        lm.playingLevelType = c.type;
        lm.playingTheme = 0;
        lm.playingLevel = c.level;
        LevelManager::GetLevelThemeData(0).passLevel = c.passed;
        GameData::g_Random = SRandom(99);
        // Clears the queue and the plan of the case before, so an empty plan below really comes
        // from this load.
        balls->Release();
        Load(level);
        const auto& planned = balls->specialCollectVos[0];
        if (!c.planned) {
            EXPECT_TRUE(planned.empty());
            continue;
        }
        // planned refers to the element's own list, so its size is taken before GetBallVo starts
        // handing balls out. The queue length is taken early for the same reason.
        const int n = static_cast<int>(planned.size());
        EXPECT_GE(n, row->specialCollect[1]);
        EXPECT_LE(n, row->specialCollect[2]);
        const int queued = static_cast<int>(balls->ballVoPool[0].size());
        for (size_t i = 0; i < planned.size(); ++i) {
            EXPECT_EQ(planned[i].type, SpecialCollectType::Snowflake);
            EXPECT_GE(planned[i].index, 0);
            EXPECT_LT(planned[i].index, queued);
            // Equal neighbours are allowed. The order is falling, so the entry at the back is the
            // next one due.
            if (i > 0) EXPECT_LE(planned[i].index, planned[i - 1].index) << "the lowest index on top";
        }
        // Handed out in order; the covered ball first in the queue never carries one.
        int carried = 0;
        // Draws exactly the queued balls, so no refill is needed and every planned snowflake has
        // to find its ball among them.
        for (int k = 0; k < queued; ++k) {
            OptionalBallVo vo = balls->GetBallVo(0);
            ASSERT_TRUE(vo.has_value());
            if (vo->specialCollectType != SpecialCollectType::Snowflake) continue;
            ++carried;
            EXPECT_EQ(vo->extraObstacleType, ExtraObstacleType::None);
            EXPECT_GT(k, 0);
        }
        // A snowflake due on a covered ball passes to a later one and is not lost, so the full
        // number must arrive.
        EXPECT_EQ(carried, n);
    }
    // The items, the saved progress and the passed levels are global and were changed by the
    // cases, so they are set back for later tests.
    plat::PublisherSdk::SetItems("ps_mainLeft_1", {});
    DataManager::SaveIntData(DataInt::ChristmasProgress, 0);
    LevelManager::GetLevelThemeData(0).passLevel = 0;
}
}  // namespace
