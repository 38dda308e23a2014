// The mole boss, the pirate barrel and the stone tablet placed in a playing level and driven
// frame by frame: when they act, what they put in the chain or count, and what they refuse.
#include <functional>
#include <vector>

#include "LevelRunFixture.h"
#include "actors/BaseAdornment.h"
#include "app/configs/DiglettSkillConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/DiglettAdornment.h"
#include "level/scene/ScenePirateBucket.h"
#include "level/scene/SceneStele.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "shooter/skills/KnifeFly.h"

namespace {
// Runs a real level up to a full chain and then stops ticking it. From there a test places one
// adornment, sets the logic frame itself and steps only that object, so the chain stands still and
// each due frame can be hit exactly. Clears are sent as events or handed to the barrel's callback,
// knives are flown by LandKnives, and the results are read from the chain, the result element or
// the object.
class SceneTargetObjects : public LevelRun {
protected:
    // Level 1 playing; from here the test steps the adornment itself on frames it sets.
    void Playing() {
        // Waits in two stages because the playing state begins before the balls are out. Twelve
        // balls leave room behind the deepest place a numbered scope names here, so a throw at the
        // tail cannot be mistaken for one at a given index.
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
        ASSERT_TRUE(
            TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
        ASSERT_TRUE(TickUntil([&] { return Chain0Length() >= 12; }, 60 * 30));
    }
    AdornmentElement* Adornments() { return Data()->m_AdornmentElement.get(); }
    // Fixes the arguments the tests do not vary. The styles used are 1022 for the mole boss, 1023
    // for the tablet and 1024 for the barrel; `sets` matters to the tablet alone.
    BaseAdornment* Place(int style, int param1, const std::vector<ParamList>* sets = nullptr) {
        return Adornments()->CreateAdornment(style, 5, 0, param1, 0, false, nullptr, 100, 200, 0, 0, sets);
    }
    Path* Track0() { return Data()->m_PathElement->Paths()[0]; }
    int Chain0Length() {
        int n = 0;
        for (BaseBall* b = Track0()->GetChain()->Head(); b; b = b->next) ++n;
        return n;
    }
    // Position of the first elite mole from the head of track 0 (0 = the head), -1 for none.
    int EliteIndex() {
        int i = 0;
        for (BaseBall* b = Track0()->GetChain()->Head(); b; b = b->next, ++i)
            if (b->Style() == BallStyle::DiglettEliteBall) return i;
        return -1;
    }
    // Only writes the counter. Nothing else in the level is stepped, so frames may be skipped or,
    // as in the mole boss cases, run through again.
    static void Frame(int f) { GameController::g_CurLogicFrame = f; }
    // Steps `a` on each frame from..to (inclusive).
    static void Step(BaseAdornment* a, int from, int to) {
        for (int f = from; f <= to; ++f) {
            Frame(f);
            a->UpdateLogic();
        }
    }
    // Steps the skill objects until no knife is in the air; the frames it took.
    int LandKnives() {
        int n = 0;
        while (Data()->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::KnifeFly) > 0 && n < 1000) {
            ++GameController::g_CurLogicFrame;
            Data()->m_SkillObjectElement->UpdateLogic();
            Data()->m_SkillObjectElement->LateUpdateLogic();
            ++n;
        }
        return n;
    }
    // Announces a clear without touching the chain: listeners react as if a ball of this colour
    // had gone, while the chain keeps its length.
    static void Clear(BallStyle style) {
        TypeEventSystem::Send(
            EventType::ClearBall{ClearType::Normal, style, style, plat::Vector2{0, 0}, 0, 0});
    }
};

// Both times are in seconds and become 50 logic frames each, so a frequency of 6 means 300 frames.
// A scope with one entry is a fixed place, and one with two entries is a range with both ends
// included.
DiglettSkillConfigData Row(int firstArise, int frequency, std::vector<int> scope) {
    DiglettSkillConfigData r;
    r.firstArise = firstArise;
    r.frequency = frequency;
    r.speed = 300;
    r.scope = std::move(scope);
    return r;
}
}  // namespace

TEST_F(SceneTargetObjects, TheMoleBossWindsUpOnItsTimerAndThrowsBehindTheBallItsScopeNames) {
    Playing();
    const int t0 = GameController::g_CurLogicFrame;
    auto* mole = static_cast<DiglettAdornment*>(Place(1022, 0));
    ASSERT_EQ(Adornments()->m_MoleBossAdornment, mole);
    EXPECT_TRUE(mole->m_IsKilled) << "no skill named: inactive";
    struct Case {
        std::vector<int> scope;
        // Scope 3 means behind the third ball, which is index 3 counted from 0 at the head. A
        // scope longer than the chain, such as 999, falls back to the tail.
        int expectIndex;  // -1: behind the tail
    } cases[] = {{{3}, 3}, {{1}, 1}, {{999}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope[0]);
        // Takes a real row first (activates the figure), then stands a row of the case in.
        mole->UpdateSkill(2, true);
        ASSERT_NE(mole->skill, nullptr);
        const DiglettSkillConfigData row = Row(10, 6, c.scope);
        // The figure keeps a pointer to the row, not a copy, so the row has to live as long as the
        // steps below use it.
        mole->skill = &row;
        // Replaces the due frame UpdateSkill worked out. The wind-up then starts at +500 and lasts
        // 25 frames, so the ball appears at +525 and no earlier.
        mole->nextFrame = t0 + 500;
        Step(mole, t0, t0 + 499);
        EXPECT_FALSE(mole->attack);
        Step(mole, t0 + 500, t0 + 500);
        EXPECT_TRUE(mole->attack) << "wind-up starts on its due frame";
        EXPECT_STREQ(mole->Animation(), "shoot");
        // Taken before the throw, so it doubles as the index a ball at the tail will have: with 12
        // balls the new one gets index 12.
        const int before = Chain0Length();
        Step(mole, t0 + 501, t0 + 524);
        EXPECT_EQ(EliteIndex(), -1) << "nothing thrown during the wind-up";
        Step(mole, t0 + 525, t0 + 525);
        ASSERT_EQ(Chain0Length(), before + 1);
        EXPECT_EQ(EliteIndex(), c.expectIndex < 0 ? before : c.expectIndex);
        EXPECT_EQ(mole->nextFrame, t0 + 525 + 300) << "next wind-up one frequency after the throw";
        EXPECT_FALSE(mole->attack);
        // Take the thrown ball out again for the next case.
        for (BaseBall* b = Track0()->GetChain()->Head(); b; b = b->next)
            if (b->Style() == BallStyle::DiglettEliteBall) {
                Track0()->GetChain()->DeleteNode(b);
                b->Release();
                break;
            }
    }
}

TEST_F(SceneTargetObjects, AMoleBossWithoutASkillRowNeverThrowsAndARangedScopeDrawsWithinIt) {
    Playing();
    const int t0 = GameController::g_CurLogicFrame;
    auto* mole = static_cast<DiglettAdornment*>(Place(1022, 0));
    // An id without a row is still stored in param1, but it leaves no skill and an inactive
    // figure. The 2000 frames stepped next are far more than a wind-up takes, so a throw would
    // have shown.
    mole->UpdateSkill(12345, true);
    EXPECT_EQ(mole->skill, nullptr);
    EXPECT_TRUE(mole->m_IsKilled);
    EXPECT_EQ(mole->param1, 12345);
    Step(mole, t0, t0 + 2000);
    EXPECT_EQ(EliteIndex(), -1);

    // A row with a range: every throw lands behind the 2nd..5th ball.
    mole->UpdateSkill(2, true);
    const DiglettSkillConfigData row = Row(0, 1, {2, 5});
    mole->skill = &row;
    int f = t0 + 2001;
    // Each round covers one whole throw: the wind-up starts at f, the ball comes at f + 25 and the
    // next round begins at f + 26. Setting the due frame by hand at the end of the round skips the
    // wait of 50 frames that the row would ask for.
    mole->nextFrame = f;
    for (int i = 0; i < 20; ++i) {
        Step(mole, f, f + 25);
        f += 26;
        EXPECT_GE(mole->scope, 2);
        EXPECT_LE(mole->scope, 5);
        // The place drawn for a throw stays readable in `scope`, so the ball's index is compared
        // with the draw itself and not just with the range.
        EXPECT_EQ(EliteIndex(), mole->scope);
        for (BaseBall* b = Track0()->GetChain()->Head(); b; b = b->next)
            if (b->Style() == BallStyle::DiglettEliteBall) {
                Track0()->GetChain()->DeleteNode(b);
                b->Release();
                break;
            }
        mole->nextFrame = f;
    }
}

TEST_F(SceneTargetObjects, TheMoleBossTakesTheLevelsSkillIdAndReleasesClean) {
    Playing();
    // Must be set before the figure is placed, since the id is picked during set-up. The 1 passed
    // to Place loses against it.
    Adornments()->MoleSkillId = 2;
    const int now = GameController::g_CurLogicFrame;
    auto* mole = static_cast<DiglettAdornment*>(Place(1022, 1));
    ASSERT_NE(mole->skill, nullptr);
    EXPECT_EQ(mole->param1, 2) << "the drawn plan's id wins over the file's";
    EXPECT_FALSE(mole->m_IsKilled);
    EXPECT_EQ(mole->nextFrame, now + 150) << "first wind-up firstArise (3 s) after set-up";
    // A later row swap keeps the due frame.
    mole->UpdateSkill(1, false);
    EXPECT_EQ(mole->nextFrame, now + 150);
    EXPECT_EQ(mole->speed, 300);
    mole->Release();
    EXPECT_EQ(mole->skill, nullptr);
    EXPECT_FALSE(mole->attack);
}

// Entry k is the chance out of 100 that knife k + 1 opens the barrel, and each row ends in 100, so
// the fifth knife opens it at the latest. The third knife has 50 at difficulty 0 but 35 at 1. A
// difficulty outside the table, such as 7, gets the row of difficulty 1.
TEST_F(SceneTargetObjects, ThePirateBarrelsChanceTableFollowsTheDifficulty) {
    using A = std::array<int, 5>;
    EXPECT_EQ(ScenePirateBucket::ProbabilityFor(0), (A{10, 20, 50, 70, 100}));
    EXPECT_EQ(ScenePirateBucket::ProbabilityFor(1), (A{5, 10, 35, 70, 100}));
    EXPECT_EQ(ScenePirateBucket::ProbabilityFor(2), (A{5, 10, 25, 50, 100}));
    EXPECT_EQ(ScenePirateBucket::ProbabilityFor(3), (A{5, 10, 20, 40, 100}));
    EXPECT_EQ(ScenePirateBucket::ProbabilityFor(7), (A{5, 10, 35, 70, 100}));
}

TEST_F(SceneTargetObjects, ThePirateBarrelOpensOnItsFifthKnifeCountsItsTargetAndBreaksAfterTheLast) {
    Playing();
    // Has to be there before the barrel is placed, because the number of openings is worked out
    // then, as the larger of this target and param1: 2 against 1.
    Data()->m_ResultElement->collectBallDict[BallStyle::Pirate] = 2;
    auto* bucket = static_cast<ScenePirateBucket*>(Place(1024, 1));
    ASSERT_EQ(Adornments()->m_PrirateBucket, bucket);
    EXPECT_EQ(bucket->m_BucketCount, 2) << "the target count is larger than param1";
    int pirates = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearBall>(
        this, std::function<void(const EventType::ClearBall&)>([&](const EventType::ClearBall& e) {
            if (e.ballStyle == BallStyle::Pirate) ++pirates;
        }));
    const EventType::ClearBall knife{
        ClearType::Normal, BallStyle::Red, BallStyle::Red, plat::Vector2{0, 0}, 0, 0};
    int f = GameController::g_CurLogicFrame;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // Knives 1-4 never open the barrel here; the fifth always does.
        bucket->m_Probability = {-1, -1, -1, -1, 100};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(bucket->IsFlySkillKnife());
            // Calls the barrel directly instead of sending the event, so each call stands for one
            // cleared knife ball and nothing else in the level hears it.
            bucket->ClearBallCallback(knife);
            EXPECT_EQ(bucket->m_KnifeCount, k - 1) << "the knife is still flying";
            EXPECT_GT(LandKnives(), 0);
            EXPECT_EQ(bucket->m_KnifeCount, k);
            EXPECT_FALSE(bucket->isPlayAnim);
            EXPECT_STREQ(bucket->Animation(), "hit_nothing");
        }
        int on = 0;
        for (bool b : bucket->m_IsKnifeOn) on += b ? 1 : 0;
        EXPECT_EQ(on, 4) << "each knife takes a free slot";
        // The argument is the number of knife balls already on the tracks. While the barrel waits
        // for knives it asks for another only at 0; during the opening the answer is yes even at
        // 9.
        EXPECT_TRUE(bucket->IsContinue(0));
        EXPECT_FALSE(bucket->IsContinue(1)) << "one knife ball on the tracks is enough";
        bucket->ClearBallCallback(knife);
        LandKnives();
        // LandKnives has moved the counter, so f is read again here. It is the frame the opening
        // began, and the steps below count from it.
        f = GameController::g_CurLogicFrame;
        ASSERT_TRUE(bucket->isPlayAnim);
        EXPECT_FALSE(bucket->IsFlySkillKnife()) << "no knife while it opens";
        EXPECT_TRUE(bucket->IsContinue(9));
        EXPECT_GE(Data()->m_ResultElement->m_AnimTime, f + 75) << "the result waits for the opening";
        EXPECT_STREQ(bucket->Animation(), opening == 0 ? "hit_down" : "hit_down_final");
        // The opening runs in steps: by +49 the knives are out of their slots, at +50 the target
        // is counted and the knife count goes back to 0, and by +70 the animation is over and the
        // barrel takes knives again.
        Step(bucket, f + 1, f + 49);
        EXPECT_EQ(pirates, opening) << "counted only at the opening's third step";
        for (bool b : bucket->m_IsKnifeOn) EXPECT_FALSE(b) << "knives cleared at the second step";
        Step(bucket, f + 50, f + 50);
        EXPECT_EQ(pirates, opening + 1);
        // Goes down with each opening: the target of 2 reads 1 after the first and 0 after the
        // second.
        EXPECT_EQ(Data()->m_ResultElement->CollectBallCount(BallStyle::Pirate), 1 - opening)
            << "the level counts the barrel's clear";
        EXPECT_EQ(bucket->m_KnifeCount, 0);
        EXPECT_EQ(bucket->m_BucketCount, 1 - opening);
        Step(bucket, f + 51, f + 70);
        EXPECT_FALSE(bucket->isPlayAnim);
        f += 100;
    }
    EXPECT_TRUE(bucket->m_IsKilled) << "the last opening breaks the barrel";
    // A broken barrel takes itself out of both the list and the element's direct pointer, so code
    // that looks it up has to expect null. The test's own pointer is still read after that.
    EXPECT_EQ(Adornments()->m_PrirateBucket, nullptr);
    for (BaseAdornment* a : Adornments()->m_Adornments) EXPECT_NE(a, bucket);
    EXPECT_FALSE(bucket->IsFlySkillKnife());
}

TEST_F(SceneTargetObjects, AKnifeWaitsFliesIntoTheBarrelAndCountsOnlyWhenItLands) {
    Playing();
    Data()->m_ResultElement->collectBallDict[BallStyle::Pirate] = 1;
    auto* bucket = static_cast<ScenePirateBucket*>(Place(1024, 1));
    // With -1 for the first four knives, neither of the two thrown here can open the barrel and
    // reset its count.
    bucket->m_Probability = {-1, -1, -1, -1, 100};
    const EventType::ClearBall knife{
        ClearType::Normal, BallStyle::Pirate, BallStyle::Red, plat::Vector2{-300, 500}, 0, 0};
    bucket->ClearBallCallback(knife);
    SkillObjectElement* skills = Data()->m_SkillObjectElement.get();
    ASSERT_EQ(skills->HasSkillObjectCount(SkillObjectType::KnifeFly), 1);
    KnifeFly* fly = nullptr;
    for (SkillObject* o : skills->SkillObjects())
        if (o->type == SkillObjectType::KnifeFly) fly = static_cast<KnifeFly*>(o);
    ASSERT_NE(fly, nullptr);
    const plat::Vector3 barrel = bucket->logicPosition;
    EXPECT_FLOAT_EQ(fly->targetPosition.x, barrel.x);
    EXPECT_NEAR(fly->targetPosition.y, barrel.y - 176.9f, 1e-3f) << "it lands below the barrel's middle";
    // The bend of the path lies halfway between the clear point and the barrel in x, and 200 below
    // the lower of the two in y: with the barrel at y 200 it would be at 0, since 200 is less than
    // 500.
    EXPECT_FLOAT_EQ(fly->kneePoint.x, (barrel.x - 300) / 2);
    EXPECT_FLOAT_EQ(fly->kneePoint.y, std::min(500.0f, barrel.y) - 200);
    EXPECT_FLOAT_EQ(fly->shadowHigh, 0.75f);
    // The wait, then the flight; the shadow's height follows the time left, the logic position
    // stays at the clear point, and the barrel counts nothing before the landing.
    int frames = 0;
    float lastHigh = fly->shadowHigh;
    while (skills->HasSkillObjectCount(SkillObjectType::KnifeFly) > 0 && frames < 200) {
        ++GameController::g_CurLogicFrame;
        skills->UpdateLogic();
        skills->LateUpdateLogic();
        ++frames;
        // On the landing frame the knife is already finished, so the checks for a knife in the air
        // are left out for that frame.
        if (fly->m_IsKilled) break;
        EXPECT_LE(fly->shadowHigh, lastHigh);
        lastHigh = fly->shadowHigh;
        EXPECT_FLOAT_EQ(fly->m_LogicPosition.x, -300);
        EXPECT_EQ(bucket->m_KnifeCount, 0);
    }
    EXPECT_LT(lastHigh, 0.05f);
    // 18 frames of waiting and 37 to 39 of flight, so the knife lands 55 to 57 frames after the
    // clear.
    EXPECT_GE(frames, 18 + 37);
    EXPECT_LE(frames, 18 + 39);
    EXPECT_EQ(bucket->m_KnifeCount, 1) << "the landing is counted once";

    // A knife still in the air when the level ends is released and never counted.
    bucket->ClearBallCallback(knife);
    // Thirty frames are past the wait of 18 but well short of the landing at 55, so the level ends
    // with the knife in mid-flight.
    for (int i = 0; i < 30; ++i) {
        ++GameController::g_CurLogicFrame;
        skills->UpdateLogic();
    }
    TypeEventSystem::Send(EventType::GameOver{false, 0});
    EXPECT_EQ(skills->HasSkillObjectCount(SkillObjectType::KnifeFly), 0);
    EXPECT_EQ(bucket->m_KnifeCount, 1);
}

TEST_F(SceneTargetObjects, TheStoneTabletLightsOneFacePerColourAndFrameAndCountsACompleteSet) {
    Playing();
    std::vector<ParamList> sets(2);
    // Each number is the colour one face asks for. The repeated 1 gives two faces the same colour,
    // which is what the rule of one face per colour and frame needs to be seen.
    sets[0].extraParams = {1, 1, 2};
    sets[1].extraParams = {3, 4};
    int counted = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearBall>(
        this, std::function<void(const EventType::ClearBall&)>([&](const EventType::ClearBall& e) {
            if (e.ballStyle == BallStyle::Stele) ++counted;
        }));
    int f = GameController::g_CurLogicFrame;
    auto* stele = static_cast<SceneStele*>(Place(1023, 0, &sets));
    EXPECT_FALSE(stele->LockShown());
    EXPECT_FALSE(stele->StyleIsNeed(BallStyle::Yellow)) << "no set shown yet";
    Step(stele, f, f + 149);
    EXPECT_FALSE(stele->LockShown());
    f += 150;
    Step(stele, f, f);
    ASSERT_TRUE(stele->LockShown()) << "the first set shows 3 s after set-up";
    EXPECT_TRUE(stele->StyleIsNeed(BallStyle::Yellow));
    // From here f is the frame of the first clears, and the later offsets count from it.
    f += 50;
    Frame(f);
    Clear(static_cast<BallStyle>(1));
    EXPECT_TRUE(stele->Face(0).isHappy);
    Clear(static_cast<BallStyle>(1));
    EXPECT_FALSE(stele->Face(1).isHappy) << "one face per colour and logic frame";
    Clear(static_cast<BallStyle>(100));
    Clear(static_cast<BallStyle>(2));
    EXPECT_TRUE(stele->Face(2).isHappy);
    // The frame has to change before the second face of colour 1 can light. This third face
    // completes the set at f + 1, so the count is due 15 frames later, at f + 16.
    Frame(f + 1);
    Clear(static_cast<BallStyle>(1));
    EXPECT_TRUE(stele->Face(1).isHappy);
    EXPECT_FALSE(stele->StyleIsNeed(static_cast<BallStyle>(1)));
    Step(stele, f + 1, f + 15);
    EXPECT_EQ(counted, 0) << "the last face lit takes 0.3 s to take part";
    Step(stele, f + 16, f + 16);
    EXPECT_EQ(counted, 3) << "each face of the set counts one";
    EXPECT_FALSE(stele->LockShown());
    EXPECT_EQ(stele->m_Index, 1);
    // The pause of 50 frames runs from the count, not from the last clear: f + 16 + 50 = f + 66.
    Step(stele, f + 17, f + 65);
    EXPECT_FALSE(stele->LockShown());
    Step(stele, f + 66, f + 66);
    ASSERT_TRUE(stele->LockShown()) << "the next set 1 s later";
    EXPECT_TRUE(stele->Face(0).Shown());
    EXPECT_FALSE(stele->Face(2).Shown()) << "a set of two shows two faces";

    // A face lit and left alone warns at +256 and goes out at +400.
    const int lit = f + 200;
    Frame(lit);
    Clear(static_cast<BallStyle>(3));
    ASSERT_TRUE(stele->Face(0).isHappy);
    Step(stele, lit, lit + 255);
    EXPECT_FALSE(stele->Face(0).isPlayBack);
    Step(stele, lit + 256, lit + 256);
    EXPECT_TRUE(stele->Face(0).isPlayBack);
    Step(stele, lit + 257, lit + 399);
    EXPECT_TRUE(stele->Face(0).isHappy);
    Step(stele, lit + 400, lit + 400);
    EXPECT_FALSE(stele->Face(0).isHappy);

    // Completing the last set leaves the tablet empty.
    Frame(lit + 401);
    // The face that went out has to be lit again. Two different colours may light on the same
    // frame, so the set is complete at lit + 401 and counts 15 frames later, bringing the total to
    // 3 + 2 = 5.
    Clear(static_cast<BallStyle>(3));
    Clear(static_cast<BallStyle>(4));
    Step(stele, lit + 401, lit + 416);
    EXPECT_EQ(counted, 5);
    EXPECT_FALSE(stele->HasSet());
    EXPECT_TRUE(stele->SteleData().empty());
    EXPECT_FALSE(stele->StyleIsNeed(static_cast<BallStyle>(3)));
}

TEST_F(SceneTargetObjects, RandomTabletColoursDifferUntilTheLoopIsUsedUpAndAFileWithoutSetsShowsNothing) {
    Playing();
    BallElement* balls = Data()->m_BallElement.get();
    balls->loopStyleList = {BallStyle::Red, BallStyle::Blue};
    std::vector<ParamList> sets(1);
    // The 7 is not kept as a colour: each such face gets one drawn from loopStyleList. With two
    // colours in the loop and two faces, both must be used, one each.
    sets[0].extraParams = {7, 7};
    int f = GameController::g_CurLogicFrame;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before the tablet is placed makes each round repeatable, and eight seeds try the
        // rule on different draws.
        EngineRandom::InitState(static_cast<uint32_t>(seed));
        auto* stele = static_cast<SceneStele*>(Place(1023, 0, &sets));
        // One step is enough, because the set shows on the first update at or after its due frame.
        // From the second round on the tablet is placed 50 frames before f, so it is due at f +
        // 100 and the step at f + 150 still finds it.
        Step(stele, f + 150, f + 150);
        ASSERT_TRUE(stele->LockShown());
        EXPECT_NE(stele->Face(0).needStyle, stele->Face(1).needStyle);
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(stele->Face(i).needStyle == BallStyle::Red ||
                        stele->Face(i).needStyle == BallStyle::Blue);
        // Taken out of the element's list before it is released, so the list does not keep a
        // released tablet while the next one is placed.
        Adornments()->DeleteAdornment(stele);
        stele->Release();
        f += 200;
    }
    // Without sets there is nothing to show, however long it is stepped: 400 frames is well past
    // the 150 after which a first set would appear.
    auto* empty = static_cast<SceneStele*>(Place(1023, 0, nullptr));
    Step(empty, f, f + 400);
    EXPECT_FALSE(empty->LockShown());
    EXPECT_FALSE(empty->StyleIsNeed(BallStyle::Red));
}
