// Boss energy, states, hit test, hurt, death and escape, on bosses made from the test's tables.
#include <cmath>

#include "BossFixture.h"
#include "actors/BossFactory.h"
#include "actors/bosses/ForgetMonster.h"
#include "app/AssetLoader.h"
#include "core/ObjectPool.h"
#include "core/TimerManager.h"
#include "core/UtilsTime.h"
#include "level/balls/UtilsCore.h"
#include "shooter/skills/RocketFly.h"

namespace {
int FramesUntil(BaseBoss* b, const char* state, int max) {
    for (int i = 1; i <= max; ++i) {
        BossFixture::Frame(b);
        if (b->StateMachine(state)) return i;
    }
    return -1;
}
}  // namespace

TEST_F(BossFixture, TheGaugeFillsOnceASecondNeverOverflowsAndAFullGaugeAttacksAtOnce) {
    BaseBoss* b = Make(0, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->StateMachine("idle"));
    // 10 a second up to 100 from empty: the first refill comes on the 52nd call, then every 50th.
    EXPECT_EQ(FramesUntil(b, "attack", 600), 502);
    EXPECT_EQ(b->energy, 0);

    BaseBoss* fast = Make(1, 1);
    fast->perSecondFill = 30;
    int most = 0;
    for (int i = 0; i < 400 && !fast->StateMachine("attack"); ++i) {
        Frame(fast);
        most = std::max(most, fast->energy);
    }
    EXPECT_TRUE(fast->StateMachine("attack"));
    EXPECT_LE(most, fast->maxEnergy);

    // initialEnergy at or above maxEnergy: the first playing frame attacks.
    BaseBoss* full = Make(2, 3);
    EXPECT_EQ(FramesUntil(full, "attack", 1), 1);
}

TEST_F(BossFixture, TheAttackCastsAfterItsDelayAndAnEmptySkillListOnlyLogs) {
    BaseBoss* forest = Make(0, 1);  // attack delay 25, one mole skill
    Track({800, 718, 636, 554, 472});
    forest->energy = forest->maxEnergy;
    Frame(forest);
    ASSERT_TRUE(forest->StateMachine("attack"));
    const int before = static_cast<int>(data->m_PathElement->Paths()[0]->GetChain()->Count());
    EXPECT_EQ(FramesUntil(forest, "idle", 100), 25);
    EXPECT_EQ(static_cast<int>(data->m_PathElement->Paths()[0]->GetChain()->Count()), before + 1);

    BaseBoss* lava = Make(3, 3);  // no skills, attack delay 0, gauge full
    Frame(lava);
    EXPECT_TRUE(lava->StateMachine("idle"));  // cast and back in the same frame
}

TEST_F(BossFixture, AHitHurtsOnceBlinksAndReturnsToIdleAfterTheHurtTime) {
    BaseBoss* b = Make(0, 1, {100, 200});
    b->Hit();
    ASSERT_TRUE(b->StateMachine("hurt"));
    EXPECT_EQ(b->hp, 2);
    ASSERT_EQ(seen.hurts.size(), 1u);
    EXPECT_EQ(seen.hurts[0].id, 1);
    EXPECT_EQ(seen.hurts[0].remainHp, 2);
    EXPECT_EQ(seen.hurts[0].position, (plat::Vector2{100, 200}));
    EXPECT_TRUE(b->colorTweener.IsActive());
    b->Hit();  // repeats while hurt change nothing
    EXPECT_EQ(b->hp, 2);
    EXPECT_EQ(FramesUntil(b, "idle", 100), UtilsTime::Seconds2Frame(0.6f));
    EXPECT_FALSE(b->colorTweener.IsActive());
}

TEST_F(BossFixture, AHitInTheAttackDelayLosesThatCastAndAGaugeFilledWhileHurtAttacks) {
    BaseBoss* b = Make(0, 1);
    Track({800, 718, 636});
    b->energy = b->maxEnergy;
    Frame(b);
    ASSERT_TRUE(b->StateMachine("attack"));
    const size_t before = data->m_PathElement->Paths()[0]->GetChain()->Count();
    b->Hit();
    EXPECT_TRUE(b->StateMachine("hurt"));
    Frame(b, 40);
    EXPECT_TRUE(b->StateMachine("idle"));
    EXPECT_EQ(b->energy, 0);
    EXPECT_EQ(data->m_PathElement->Paths()[0]->GetChain()->Count(), before);  // no mole came

    b->Hit();
    ASSERT_TRUE(b->StateMachine("hurt"));
    b->energy = b->maxEnergy;
    Frame(b);
    EXPECT_TRUE(b->StateMachine("attack"));
    EXPECT_FALSE(b->colorTweener.IsActive());
}

TEST_F(BossFixture, TheLastHitPausesTheLevelThenAFinalBossDiesAndAnotherEscapes) {
    struct Case {
        int id;
        bool final;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.id);
        seen = {};
        GameController::SetGameState(GameState::Playing);
        BaseBoss* b = Make(0, c.id);
        b->hp = 1;
        int pauses = 0;
        TypeEventUnregister<EventType::GamePause> watch = TypeEventSystem::Register<EventType::GamePause>(
            this,
            std::function<void(const EventType::GamePause&)>([&](const EventType::GamePause&) { ++pauses; }));
        b->Hit();
        ASSERT_EQ(seen.hurts.size(), 1u);
        EXPECT_EQ(seen.hurts[0].remainHp, 0);
        EXPECT_TRUE(b->isDied);
        EXPECT_TRUE(b->StateMachine(c.final ? "died" : "escape"));
        EXPECT_GE(pauses, 1);
        EXPECT_EQ(seen.died, 1);
        // Without a level scene the exit sequence ends at once: the level goes on, the boss is pooled.
        EXPECT_EQ(GameController::g_GameState, GameState::Playing);
        EXPECT_FALSE(b->IsLive());
        EXPECT_TRUE(data->m_BossElement->IsDied());
        b->Hit();
        EXPECT_EQ(seen.hurts.size(), 1u);  // a finished boss is not hurt again
        data->m_BossElement->Release();
    }
}

TEST_F(BossFixture, OnlyTheFirstShotBallInReachIsStoppedOnTheRim) {
    BaseBoss* b = Make(0, 1);
    TestBall* first = Shot({-300, 0}, {-120, 0});
    TestBall* second = Shot({0, -300}, {0, -130});
    Frame(b);
    EXPECT_TRUE(b->StateMachine("hurt"));
    EXPECT_EQ(b->hp, 2);
    EXPECT_NEAR(first->m_LogicPosition.x, -141.0f, 1e-3f);
    EXPECT_NEAR(first->m_LogicPosition.y, 0.0f, 1e-3f);
    EXPECT_EQ(second->m_LogicPosition, (plat::Vector3{0, -130, 0}));
    // In "hurt" no hit test runs: the second ball flies on.
    Frame(b);
    EXPECT_EQ(b->hp, 2);

    // A ball on a slanted line lands where that line enters the circle of 141.
    data->m_BallElement->shootBalls.clear();
    Frame(b, 40);
    ASSERT_TRUE(b->StateMachine("idle"));
    TestBall* slant = Shot({-200, 100}, {-90, 100});
    Frame(b);
    const float x = -std::sqrt(141.0f * 141.0f - 100.0f * 100.0f);
    EXPECT_NEAR(slant->m_LogicPosition.x, x, 1e-2f);
    EXPECT_NEAR(slant->m_LogicPosition.y, 100.0f, 1e-3f);
}

TEST_F(BossFixture, ARocketOverlappingForManyFramesHurtsOnceAndTheStormBirdOnlyWhenDefenceless) {
    BaseBoss* b = Make(0, 1);
    data->m_SkillObjectElement->Create(SkillObjectType::RocketFly,
                                       {plat::Vector2{50, 0}, plat::Vector3{0, 0, 0}, 0.0f});
    ASSERT_EQ(data->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::RocketFly), 1);
    Frame(b, 5);
    EXPECT_EQ(b->hp, 2);
    data->m_SkillObjectElement->Release();

    BaseBoss* bird = Make(7, 1);
    Shot({-300, 0}, {-120, 0});
    Frame(bird, 3);
    EXPECT_EQ(bird->hp, 3);  // idle: shot balls pass the storm bird
    bird->TransitionState("NoDefense", {true});
    Frame(bird);
    EXPECT_TRUE(bird->StateMachine("hurt"));
    EXPECT_EQ(bird->hp, 2);
    // After its hurt it is defenceless again until the window's end frame, then idle.
    EXPECT_EQ(FramesUntil(bird, "NoDefense", 100), UtilsTime::Seconds2Frame(0.6f));
    data->m_BallElement->shootBalls.clear();
    EXPECT_GT(FramesUntil(bird, "idle", 400), 200);
}

TEST_F(BossFixture, AnEntryWithoutATableRowOrStyleIsRefusedAndReleaseGivesEverythingBack) {
    const int live = BossFactory::Instance().LiveCount();
    EXPECT_EQ(Make(0, 77), nullptr);
    EXPECT_EQ(Make(12, 1), nullptr);
    EXPECT_EQ(BossFactory::Instance().LiveCount(), live);

    BaseBoss* b = Make(6, 4);  // skills 1 and 2; row 99 does not exist and adds nothing
    EXPECT_EQ(b->skills.size(), 2u);
    EXPECT_EQ(BossFactory::Instance().LiveCount(), live + 1);
    data->m_BossElement->Release();
    data->m_BossElement->Release();
    EXPECT_EQ(BossFactory::Instance().LiveCount(), live);
    EXPECT_TRUE(b->skills.empty());
    EXPECT_EQ(b->hp, 0);
    BaseBoss* again = Make(6, 4);
    EXPECT_EQ(again->hp, 5);
    EXPECT_EQ(again->skills.size(), 2u);
    EXPECT_TRUE(again->StateMachine("idle"));
}

TEST_F(BossFixture, TheMineBossGaugeAndClockStandStillWhileAMoleRuns) {
    Path* p = Track({900, 818, 736});
    BaseBoss* mine = Make(5, 1);
    const float clock = mine->timeCount;
    MakeChain(p, {654}, BallStyle::Mole);
    Frame(mine, 600);
    EXPECT_EQ(mine->energy, 0);
    EXPECT_EQ(mine->timeCount, clock);
    EXPECT_TRUE(mine->StateMachine("idle"));
    // The mole gone, the gauge fills again.
    p->GetChain()->DeleteNode(p->GetChain()->Tail());
    Frame(mine, 60);
    EXPECT_EQ(mine->energy, 10);
}

TEST_F(BossFixture, TheForgottenRealmBossLightsAsManyFlamesAsItHasAndItsFirstSkillAsks) {
    // The boss's own template (five flames) in the test's data folder.
    const std::filesystem::path tmpl = root / "Assets/Arts/Prefabs/Scene/Boss";
    std::filesystem::create_directories(tmpl);
    std::filesystem::copy_file(
        std::filesystem::path(GAME_DATA_DIR) / "Assets/Arts/Prefabs/Scene/Boss/ForgetMonster.prefab.json",
        tmpl / "ForgetMonster.prefab.json");
    WriteTable("BossSkillConfig", R"([
        {"id": 21, "type": 6, "buffID": 0, "value1": 3},
        {"id": 22, "type": 6, "buffID": 0, "value1": 9}
    ])");
    WriteTable("BossConfig", R"([
        {"id": 21, "maxHp": 3, "maxEnergy": 100, "skills": [21]},
        {"id": 22, "maxHp": 3, "maxEnergy": 100, "skills": [22]},
        {"id": 23, "maxHp": 3, "maxEnergy": 100, "skills": []}
    ])");
    ConfigRegistry::UnloadAll();
    AssetLoader::Reset();  // earlier tests found no template under this address
    // Their idle bosses play on without one (a pool reuses them), so this test makes new ones.
    ObjectPool<ForgetMonster>::Clear();
    struct Case {
        int id, lit;
    };
    for (const Case& c : {Case{21, 3}, Case{22, 5}, Case{23, 0}}) {
        SCOPED_TRACE(c.id);
        auto* boss = static_cast<ForgetMonster*>(Make(6, c.id));
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->guihuo.size(), 5u);
        // The fires follow one another on logic frames.
        auto frames = [](int n) {
            for (int i = 0; i < n; ++i) {
                ++GameController::g_CurLogicFrame;
                TimerManager::Instance().LogicUpdate();
            }
        };
        TypeEventSystem::Send(EventType::ForgetFire{true, false, 0});
        frames(30);
        int lit = 0;
        for (auto& f : boss->guihuo) lit += f.Get() && f.Get()->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        // The fire skill puts them out (each becomes a flight at the shooter).
        TypeEventSystem::Send(EventType::ForgetFire{false, true, 0});
        frames(30);
        for (auto& f : boss->guihuo) EXPECT_FALSE(f.Get()->activeSelf());
        data->m_BossElement->Release();
    }
}

// In the storm bird level a lightning ball strips the idle boss of its defence and fires no bolt;
// one cleared while the boss is already defenceless strikes a ball, and neither holds the result.
TEST_F(BossFixture, ALightningBallTurnsTheStormBirdDefencelessAndOnlyThenFiresABolt) {
    BaseBoss* bird = Make(7, 1);
    ASSERT_TRUE(bird->StateMachine("idle"));
    auto clearOne = [&] {
        BaseBall* ball = UtilsCore::GetBallObj(BallStyle::FlashBall);
        ball->Init(data, nullptr, 0);
        ball->InitData(BallStyle::FlashBall, BallStyle::Red, ExtraObstacleType::None,
                       SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
        ball->TransitionState("going");
        ball->OnClear(ClearType::Normal, 0, ClearAudioType::Normal);
    };
    clearOne();
    EXPECT_TRUE(bird->StateMachine("NoDefense"));
    EXPECT_EQ(data->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::LightningBolt), 0);
    clearOne();
    EXPECT_EQ(data->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::LightningBolt), 1);
    EXPECT_EQ(data->m_BallElement->flashCount, 0);
}
