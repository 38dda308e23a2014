// Skill objects of a level: the factory and its register, the streak rockets, the boomerangs and
// the colour bomb, on fixed chains with logic frames advanced by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SkillObjectFixture.h"
#include "core/ObjectPool.h"
#include "level/balls/kinds/ColoursBall.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "shooter/skills/BallFly.h"
#include "shooter/skills/BoomerangFly.h"
#include "shooter/skills/ColorFly.h"
#include "shooter/skills/ColorsSkill.h"
#include "shooter/skills/RocketFly.h"

namespace {
using SkillObjectTest = SkillObjectFixture;

// Follows the register through a whole life: objects are created, counted by kind, end in their
// own step, come back from the pool and are swept away when the level ends. The start frame is 100
// rather than 0, so lifetimes must count from the frame of creation.
TEST_F(SkillObjectTest, TheRegisterCountsByKindAndAFlightEndingInItsStepSkipsNoOther) {
    SkillObjectElement& e = *data->m_SkillObjectElement;
    GameController::g_CurLogicFrame = 100;
    // Two rockets that end after 55 frames and a boomerang made between them that lives longer.
    SkillObject* r1 =
        e.Create(SkillObjectType::RocketFly, {plat::Vector2{0, 9000}, plat::Vector3{1, 0, 0}, 0.0f});
    SkillObject* b = e.Create(SkillObjectType::BoomerangFly, {plat::Vector2{0, 9000}, 0.0f});
    SkillObject* r2 =
        e.Create(SkillObjectType::RocketFly, {plat::Vector2{0, 9000}, plat::Vector3{-1, 0, 0}, 0.0f});
    ASSERT_TRUE(r1 && b && r2);
    EXPECT_EQ(e.HasSkillObjectCount(SkillObjectType::RocketFly), 2);
    EXPECT_EQ(e.HasSkillObjectCount(SkillObjectType::BoomerangFly), 1);
    EXPECT_FALSE(e.HasSkillObject(SkillObjectType::Drill));
    // A kind without a class makes nothing and registers nothing.
    EXPECT_EQ(e.Create(SkillObjectType::LaserFly, {}), nullptr);
    EXPECT_EQ(e.SkillObjects().size(), 3u);

    float before = b->m_LogicPosition.x;
    // Frame 155 is reached, the rockets' last. A boomerang lasts 183 frames, as the spiral test
    // counts, so it is the one object left.
    for (int i = 0; i < 55; ++i) Frame();
    // Both rockets ended in the same frame; the boomerang between them still moved in it.
    EXPECT_EQ(e.HasSkillObjectCount(SkillObjectType::RocketFly), 0);
    ASSERT_EQ(e.SkillObjects().size(), 1u);
    EXPECT_NE(b->m_LogicPosition.x, before);

    // The pool hands the same rocket out again for a new life, flags cleared.
    SkillObject* again =
        e.Create(SkillObjectType::RocketFly, {plat::Vector2{0, 0}, plat::Vector3{0, 1, 0}, 0.0f});
    // Both rockets went back to the pool, and the test does not depend on which of them is handed
    // out first.
    EXPECT_TRUE(again == r1 || again == r2);
    EXPECT_FALSE(again->awaitDide);
    EXPECT_FALSE(again->m_IsKilled);

    // The level's end takes every object that keeps the base behaviour.
    TypeEventSystem::Send(EventType::GameOver{false, 1});
    EXPECT_TRUE(e.SkillObjects().empty());
    e.Release();  // an empty register stays empty
    EXPECT_TRUE(e.SkillObjects().empty());
}

TEST_F(SkillObjectTest, AStreakRocketWaitsHiddenThenFliesFiftyUnitsAFrameUntilItsEnd) {
    // Set before Create, because the wait and the lifetime are counted from the frame in which the
    // rocket is made.
    GameController::g_CurLogicFrame = 0;
    auto* r = static_cast<RocketFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::RocketFly, {plat::Vector2{10, 20}, plat::Vector3{0, 1, 0}, 90.0f}));
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_FALSE(r->IsFly());
    EXPECT_FLOAT_EQ(r->m_LogicPosition.y, 20);
    Frame();  // frame 12: shown, first step
    EXPECT_TRUE(r->IsFly());
    EXPECT_FLOAT_EQ(r->m_LogicPosition.y, 70);
    // Runs frames 13 to 54, which is 42 steps. With the step of frame 12 that makes 43, so y ends
    // at 20 + 2150 = 2170.
    for (int i = 13; i < 55; ++i) Frame();
    EXPECT_FLOAT_EQ(r->m_LogicPosition.y, 20 + 43 * 50);  // 43 steps, 2150 units
    EXPECT_EQ(Live(SkillObjectType::RocketFly), 1);
    Frame();  // frame 55: gone
    EXPECT_EQ(Live(SkillObjectType::RocketFly), 0);
}

TEST_F(SkillObjectTest, ARocketClearsEveryRidingBallItTouchesAndFliesOn) {
    // A track along y = 0; the rocket crosses it upwards at x = 1000 and flies on.
    Path* p = Track(Evenly(1164, 5));  // balls at x 1164, 1082, 1000, 918, 836
    // The rocket is hidden until frame 12 and moves 50 units a frame, so it stands at y = 0 on
    // frame 25 and at y = 750 after frame 40. The neighbours at x 1082 and 918 are 82 units off
    // its line, beyond the reach of 61.5.
    GameController::g_CurLogicFrame = 0;
    auto* r = static_cast<RocketFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::RocketFly, {plat::Vector2{1000, -700}, plat::Vector3{0, 1, 0}, 0.0f}));
    for (int i = 0; i < 40; ++i) Frame();
    // Reach 41 + 20.5 = 61.5: only the ball at x 1000 lay under its path.
    EXPECT_EQ(Chain(p), (std::vector<float>{1164, 1082, 918, 836}));
    EXPECT_EQ(clears.size(), 1u);
    EXPECT_GT(r->m_LogicPosition.y, 500);
}

TEST_F(SkillObjectTest, BoomerangsSpiralTwoHundredDegreesFromTheirBallAndClearWhatTheyTouch) {
    for (float a : {0.0f, -120.0f, -240.0f}) {
        // Every flight starts from frame 0, so the three counts can be compared directly.
        GameController::g_CurLogicFrame = 0;
        auto* b = static_cast<BoomerangFly*>(
            data->m_SkillObjectElement->Create(SkillObjectType::BoomerangFly, {plat::Vector2{500, 9000}, a}));
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->m_LogicPosition.x, 500, 1e-3);
        EXPECT_NEAR(b->m_LogicPosition.y, 9000, 1e-3);
        // flyPosition lies 120 units from the ball, in the direction opposite to the angle given.
        // For 0 degrees that is (380, 9000), for -120 degrees about (560, 9103.9).
        const float back = (a - 180) * plat::Mathf::Deg2Rad;
        EXPECT_NEAR(b->flyPosition.x, 500 + 120 * std::cos(back), 1e-3);
        EXPECT_NEAR(b->flyPosition.y, 9000 + 120 * std::sin(back), 1e-3);
        int frames = 0;
        // The cap of 400 turns a boomerang that never ends into a failed count instead of a test
        // that hangs.
        while (Live(SkillObjectType::BoomerangFly) > 0 && frames < 400) {
            Frame();
            ++frames;
        }
        // 182 frames of motion; the release comes in the 183rd update.
        EXPECT_EQ(frames, 183) << a;
    }
    // A boomerang made among the balls clears the ones it passes over.
    Path* p = Track(Evenly(1328, 10));
    data->m_SkillObjectElement->Create(SkillObjectType::BoomerangFly, {plat::Vector2{1000, 0}, 0.0f});
    // 200 frames cover the whole flight of 183. The check asks only that some balls went, as the
    // exact number depends on the shape of the spiral.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_LT(Chain(p).size(), 10u);
    EXPECT_FALSE(clears.empty());
}

TEST_F(SkillObjectTest, TheColourBombSparksEachTargetThenClearsThoseStillRidingAsOneGroup) {
    Path* p = Track(Evenly(2000, 6));
    int groups = 0, groupBalls = 0;
    // The handler refers to locals of the test. The registration is declared after them, so it is
    // destroyed first and cannot call into dead variables.
    auto reg = TypeEventSystem::Register<EventType::ClearGroupBall>(
        this, std::function<void(const EventType::ClearGroupBall&)>([&](const EventType::ClearGroupBall& g) {
            ++groups;
            groupBalls += g.baseCount + g.obstacleCount;
            // A position averaged over no balls would be NaN; the check runs for each group that
            // is announced.
            EXPECT_TRUE(std::isfinite(g.position.x) && std::isfinite(g.position.y));
        }));
    std::vector<BaseBall*> targets = {At(p, 0), At(p, 2), At(p, 4)};
    // The targets carry the mark of a chosen ball before the bomb is made, as the test creates the
    // bomb directly.
    for (BaseBall* b : targets) b->isColorSelect = true;
    GameController::g_CurLogicFrame = 0;
    auto* bomb = static_cast<ColorsSkill*>(data->m_SkillObjectElement->Create(
        SkillObjectType::ColorsSkill, {BallStyle::Red, &targets, plat::Vector3{0, 0, 0}}));
    ASSERT_NE(bomb, nullptr);
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::ColorFly), 0);
    Frame();  // frame 10: the first spark
    EXPECT_EQ(Live(SkillObjectType::ColorFly), 1);
    // Sparks leave five frames apart. All three are still alive on frame 20, so the first has been
    // flying for ten frames without arriving.
    for (int i = 0; i < 10; ++i) Frame();  // frames 15 and 20: the other two
    EXPECT_EQ(Live(SkillObjectType::ColorFly), 3);
    // The middle target leaves its chain mid-flight: its spark ends, it is not cleared later.
    data->m_ClearElement->SingleClear(targets[1], ClearType::Normal, ClearAudioType::Normal);
    // The single clear above was reported too. Resetting here leaves only what the bomb itself
    // does to be counted.
    groups = groupBalls = 0;
    clears.clear();
    int frames = 0;
    while (Live(SkillObjectType::ColorsSkill) > 0 && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Live(SkillObjectType::ColorFly), 0);
    EXPECT_EQ(groups, 1);
    // Of the three targets the first and the last are still riding. Six balls less the one cleared
    // by hand and these two leave three in the chain.
    EXPECT_EQ(groupBalls, 2);
    EXPECT_EQ(clears.size(), 2u);
    EXPECT_EQ(Chain(p).size(), 3u);
}

TEST_F(SkillObjectTest, AColourBombWhoseTargetsAllLeftAnnouncesNoGroup) {
    Path* p = Track(Evenly(2000, 3));
    int groups = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearGroupBall>(
        this, std::function<void(const EventType::ClearGroupBall&)>(
                  [&](const EventType::ClearGroupBall&) { ++groups; }));
    std::vector<BaseBall*> targets = {At(p, 0), At(p, 1)};
    for (BaseBall* b : targets) b->isColorSelect = true;
    data->m_SkillObjectElement->Create(SkillObjectType::ColorsSkill,
                                       {BallStyle::Red, &targets, plat::Vector3{}});
    // GroupClear gets a copy, so whatever it does to its list, the one handed to the bomb stays as
    // it was.
    std::vector<BaseBall*> gone = targets;
    data->m_ClearElement->GroupClear(gone, ClearType::Normal);
    // The clear by hand may announce a group of its own; only a group announced by the bomb counts
    // from here on.
    groups = 0;
    for (int i = 0; i < 100 && Live(SkillObjectType::ColorsSkill) > 0; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::ColorsSkill), 0);
    EXPECT_EQ(groups, 0);
}
}  // namespace

namespace {
TEST_F(SkillObjectTest, CollectFlightsStartByTheirOrderAndReportTheirLanding) {
    std::vector<BallStyle> landed;
    auto reg = TypeEventSystem::Register<EventType::BallFlyEnd>(
        this, std::function<void(const EventType::BallFlyEnd&)>(
                  [&landed](const EventType::BallFlyEnd& e) { landed.push_back(e.ballStyle); }));
    std::vector<BallFly*> flights;
    // The four flights differ only in n, their place in the order, so differences in their start
    // come from it alone.
    for (int n = 0; n < 4; ++n)
        flights.push_back(static_cast<BallFly*>(data->m_SkillObjectElement->Create(
            SkillObjectType::BallFly, {plat::Vector3{0, 0, 0}, plat::Vector3{500, 800, 0}, BallStyle::Red, 0,
                                       n, plat::Vector2{100, 900}})));
    std::vector<int> started(4, -1), reported(4, -1);
    for (int frame = 1; frame <= 120; ++frame) {
        Frame();
        for (size_t i = 0; i < 4; ++i) {
            // A flight is no longer read once its start is noted, so one that has landed and left
            // the register is not touched again.
            if (started[i] < 0 && flights[i]->isFlyStart) started[i] = frame;
            // Counts landings in the order they come: entry i is the frame by which i + 1 flights
            // had landed. It does not say which flight landed, as all four report red.
            if (reported[i] < 0 && landed.size() > i) reported[i] = frame;
        }
    }
    // Waits of 0, 5, 11 and 16 frames; each lands 51 frames after it started.
    EXPECT_EQ(started, (std::vector<int>{1, 6, 12, 17}));
    ASSERT_EQ(landed.size(), 4u);
    // Started on frame 1 and landed 51 frames later.
    EXPECT_EQ(reported[0], 52);
    EXPECT_EQ(Live(SkillObjectType::BallFly), 0);
}
}  // namespace

namespace {
TEST_F(SkillObjectTest, KindsMadeWithMissingOrWrongArgumentsEndOnTheirOwn) {
    const SkillObjectType kinds[] = {SkillObjectType::RocketFly,     SkillObjectType::BoomerangFly,
                                     SkillObjectType::ColorsSkill,   SkillObjectType::ColorFly,
                                     SkillObjectType::RocketPropFly, SkillObjectType::Drill,
                                     SkillObjectType::DiamondsFly,   SkillObjectType::EggFly,
                                     SkillObjectType::BadFoodFly,    SkillObjectType::BallFly};
    for (SkillObjectType k : kinds) {
        // Each kind is made twice, first with no arguments and then with values whose types do not
        // suit it. The results are not kept, since what matters is that nothing stays in the
        // register.
        data->m_SkillObjectElement->Create(k, {});
        data->m_SkillObjectElement->Create(k, {1.5f, BallStyle::Red, 7, plat::Vector2{}});
    }
    // Stops as soon as the register is empty. 400 frames are more than twice the 183 of a full
    // boomerang flight.
    for (int i = 0; i < 400 && !data->m_SkillObjectElement->SkillObjects().empty(); ++i) Frame();
    // Names the kind of each object that is still alive, which a bare check for an empty register
    // would not.
    for (SkillObject* o : data->m_SkillObjectElement->SkillObjects())
        ADD_FAILURE() << static_cast<int>(o->type);
    // Get answers a wrong type or an index past the end with a zero value instead of failing, so a
    // kind made with bad arguments still has values to work with.
    SkillArgs a{1, 2.0f};
    EXPECT_EQ(a.Get<int>(0), 1);
    EXPECT_EQ(a.Get<int>(1), 0);  // a float is no int
    EXPECT_EQ(a.Get<float>(5), 0.0f);
}
}  // namespace

TEST_F(SkillObjectTest, AColourBombSparkWearsItsTargetsColourAndShowsItsHitOnArrival) {
    // Yellow and Bomb are both white and differ only in alpha, 0.5 against 1, so the fourth
    // channel has to be compared as well.
    const struct {
        BallStyle style;
        plat::Color colour;
    } cases[] = {{BallStyle::Red, {1, 0.0078f, 0, 1}},
                 {BallStyle::Yellow, {1, 1, 1, 0.5f}},
                 {BallStyle::Purple, {0.6431f, 0, 1, 1}},
                 {BallStyle::Bomb, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        const plat::Color got = ColorFly::TrailColour(c.style);
        EXPECT_FLOAT_EQ(got.r, c.colour.r);
        EXPECT_FLOAT_EQ(got.g, c.colour.g);
        EXPECT_FLOAT_EQ(got.b, c.colour.b);
        EXPECT_FLOAT_EQ(got.a, c.colour.a);
    }

    plat::RegisterAnimComponents();  // the spark's template carries particle trails
    Path* p = Track(Evenly(2000, 3));
    BaseBall* target = At(p, 1);
    target->isColorSelect = true;
    // Made directly, without a bomb: the arguments are the start, the end point and the ball it
    // flies to.
    auto* spark = static_cast<ColorFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::ColorFly, {plat::Vector3{0, 0, 0}, target->m_LogicPosition, target}));
    ASSERT_NE(spark, nullptr);
    // The spark's game object may not exist straight after Create, so up to three frames are
    // allowed for it to appear.
    for (int i = 0; i < 3 && !spark->GetGameObjectRaw(); ++i) Frame();
    ASSERT_NE(spark->GetGameObjectRaw(), nullptr);
    auto* trail = spark->GetComponent<plat::ParticleSystem>("effect_caiqiu_tuowei/Trail_1");
    ASSERT_NE(trail, nullptr);
    // The expected colour is taken from the target's own ClearStyle, so the test holds whatever
    // style the track's plain balls have.
    EXPECT_FLOAT_EQ(trail->startColor.r, ColorFly::TrailColour(target->ClearStyle()).r);
    EXPECT_FLOAT_EQ(trail->startColor.b, ColorFly::TrailColour(target->ClearStyle()).b);
    plat::GameObject* hitEffect = spark->GetGameObject("effect_caiqiu_jizhong");
    ASSERT_NE(hitEffect, nullptr);
    EXPECT_FALSE(hitEffect->activeSelf());
    // The loop stops on the frame of arrival, which is when the hit effect must already be shown
    // while the trail is still visible.
    for (int i = 0; i < 12 && !spark->hit; ++i) Frame();
    ASSERT_TRUE(spark->hit);
    EXPECT_TRUE(hitEffect->activeSelf());
    EXPECT_TRUE(spark->GetGameObject("effect_caiqiu_tuowei")->activeSelf());
    // Nothing is created after the spark ends, so the pool cannot have given the object a new life
    // and the pointer still shows its last state.
    for (int i = 0; i < 30 && !spark->awaitDide; ++i) Frame();
    EXPECT_FALSE(spark->GetGameObject("effect_caiqiu_tuowei")->activeSelf())
        << "the trail goes when it is done";
}
