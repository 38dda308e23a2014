// The track-side cat and ball pot and the drift ship placed in a playing level and stepped on
// frames the test sets: when they act, what they change in the chain, and what they count.
#include <functional>
#include <vector>

#include "LevelRunFixture.h"
#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/CatTapTheBall.h"
#include "level/scene/DriftStone.h"
#include "level/scene/SceneDriftShip.h"
#include "level/scene/SpotOutBall.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
// The tests place scene objects in a running level and drive them frame by frame. Playing loads
// level 1 and ticks the engine until a chain is on the track; after that Step alone sets the logic
// frame and updates the one object, so deadlines can be checked to the exact frame while the chain
// is not ticked. Two tests need no level, since they check static functions for text rotation,
// hint colour and ship layout.
class TrackSide : public LevelRun {
protected:
    void Playing() {
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
        ASSERT_TRUE(
            TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
        // Twelve balls guarantee that the places the tests ask Nth for exist.
        ASSERT_TRUE(TickUntil([&] { return Count([](BaseBall*) { return true; }) >= 12; }, 60 * 30));
    }
    AdornmentElement* Adornments() { return Data()->m_AdornmentElement.get(); }
    Path* Track0() { return Data()->m_PathElement->Paths()[0]; }
    // Counts from the head, starting at 0, and gives null when the chain is shorter.
    BaseBall* Nth(int n) {
        BaseBall* b = Track0()->GetChain()->Head();
        for (int i = 0; b && i < n; ++i) b = b->next;
        return b;
    }
    int Count(const std::function<bool(BaseBall*)>& pred) {
        int n = 0;
        for (BaseBall* b = Track0()->GetChain()->Head(); b; b = b->next) n += pred(b) ? 1 : 0;
        return n;
    }
    BaseAdornment* OnTrack(int style, float progress, int param2, int param3, int param4) {
        return Adornments()->CreateAdornment(style, 21, 30, Track0(), 0, param2, param3, 100, 100, progress,
                                             param4);
    }
    // Both ends are included, so a following call has to start at to + 1 or a frame would run
    // twice. The global frame stays at the last one stepped.
    static void Step(BaseAdornment* a, int from, int to) {
        for (int f = from; f <= to; ++f) {
            GameController::g_CurLogicFrame = f;
            a->UpdateLogic();
        }
    }
};
}  // namespace

TEST_F(TrackSide, TheCatWrapsTheBallAtItsPointEveryEightSecondsAndOnlyRenewsAWoolBall) {
    Playing();
    BaseBall* target = Nth(3);
    ASSERT_NE(target, nullptr);
    // Read before the tap, because the wool ball takes this ball's place in the chain.
    const BallStyle wrapped = target->Style();
    const int f0 = GameController::g_CurLogicFrame;
    auto* cat = static_cast<CatTapTheBall*>(OnTrack(136, target->progress, 0, 0, 0));
    ASSERT_EQ(cat->ClassName(), "CatTapTheBall");
    EXPECT_TRUE(cat->isOne);
    auto wool = [](BaseBall* b) { return b->Style() == BallStyle::WoolBall; };
    Step(cat, f0, f0);
    EXPECT_FALSE(cat->isOne) << "the level plays: the timer starts";
    // 400 frames of 0.02 s are the eight seconds.
    EXPECT_EQ(cat->nextFrame, f0 + 400);
    Step(cat, f0 + 1, f0 + 399);
    EXPECT_EQ(Count(wool), 0);
    // The hit animation starts at frame 400 and the wrap follows ten frames later, so up to 409
    // the chain must be unchanged.
    Step(cat, f0 + 400, f0 + 409);
    EXPECT_STREQ(cat->Animation(), "hit");
    EXPECT_EQ(Count(wool), 0) << "the tap lands into the hit animation";
    Step(cat, f0 + 410, f0 + 410);
    ASSERT_EQ(Count(wool), 1) << "one ball lies within 41 units of the point";
    // Fetched again by place, since the earlier pointer belongs to the ball that was replaced.
    BaseBall* w = Nth(3);
    ASSERT_TRUE(wool(w));
    EXPECT_EQ(w->Vo().variantStyle, wrapped) << "the wool remembers the ball it replaced";
    EXPECT_EQ(cat->ballCount, 99998);
    // The second tap starts at 800 and lands at 810. It finds the wool ball and still takes one
    // off the count, from 99998 to 99997.
    Step(cat, f0 + 411, f0 + 810);
    EXPECT_EQ(Count(wool), 1) << "a wool ball tapped again is not wrapped twice";
    EXPECT_EQ(cat->ballCount, 99997);
    EXPECT_EQ(cat->nextFrame, f0 + 1200);
}

TEST_F(TrackSide, ThePotThrowsItsCountEveryFiveSecondsInItsColourAndBreaksAfterTheLast) {
    Playing();
    const int f0 = GameController::g_CurLogicFrame;
    // A thrown ball is on its way (the pot's flight) or already in the chain.
    auto thrown = [&] {
        // Adding both places keeps the sum steady when a ball lands, so it grows only by throws.
        return Count([](BaseBall*) { return true; }) +
               Data()->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::SpotOutFly);
    };
    const int before = thrown();
    // The 4 is the colour and the 2 is the number of balls to throw.
    auto* pot = static_cast<SpotOutBall*>(OnTrack(135, Nth(2)->progress, 0, 4, 2));
    ASSERT_EQ(pot->ClassName(), "SpotOutBall");
    EXPECT_EQ(pot->ballCount, 2);
    Step(pot, f0, f0);
    // 250 frames are five seconds; the effect starts 100 frames before the throw.
    EXPECT_EQ(pot->nextFrame, f0 + 250);
    EXPECT_EQ(pot->effFrame, f0 + 150);
    // The colour is already settled at the effect frame, before any ball has left the pot.
    Step(pot, f0 + 1, f0 + 150);
    EXPECT_EQ(pot->ballStyle, static_cast<BallStyle>(3)) << "colour 4 throws clear colour 3";
    Step(pot, f0 + 151, f0 + 260);
    EXPECT_EQ(pot->ballCount, 1);
    EXPECT_EQ(thrown(), before + 1);
    EXPECT_EQ(pot->nextFrame, f0 + 500);
    Step(pot, f0 + 261, f0 + 510);
    // An empty pot stays alive until its break frame: 500 + 35 = 535.
    EXPECT_EQ(pot->ballCount, 0);
    EXPECT_EQ(pot->nextFrame, f0 + 535) << "after the last throw the break is 35 frames away";
    EXPECT_EQ(thrown(), before + 2);
    EXPECT_FALSE(pot->m_IsKilled);
    Step(pot, f0 + 511, f0 + 535);
    EXPECT_TRUE(pot->m_IsKilled) << "the pot breaks";
    // A broken pot must also be gone from the element's list; only the pointers are compared.
    for (BaseAdornment* a : Adornments()->m_Adornments) EXPECT_NE(a, pot);
}

TEST_F(TrackSide, ThePotsCountTextTurnsWithTheRotationAndItsHintTakesTheThrownColour) {
    // The cases sit on the edges of the bands. From 60 to 120 and from 181 to 300 the turn is 90 -
    // r, for example 90 - 181 = -91; the other cases give a fixed 90 or 270.
    struct Case {
        int r;
        float turn;
    } cases[] = {{0, 90},    {59, 90},   {60, 30},    {120, -30}, {121, 270},
                 {180, 270}, {181, -91}, {300, -210}, {301, 90}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SpotOutBall::TextRotation(c.r), c.turn) << c.r;
    const plat::Vector3 red = SpotOutBall::HintColour(static_cast<BallStyle>(3));
    EXPECT_FLOAT_EQ(red.x, 1);
    EXPECT_FLOAT_EQ(red.y, 0);
    const plat::Vector3 other = SpotOutBall::HintColour(static_cast<BallStyle>(9));
    EXPECT_FLOAT_EQ(other.y, 1);
}

TEST_F(TrackSide, TheDriftShipsStoneRowFollowsItsSailingTimeAndDirection) {
    auto near = [](plat::Vector2 a, plat::Vector2 b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
    };
    // Type 0 runs along x, type 1 up and type 2 down. Too short a time leaves no stone and the box
    // at its nearest place. For type 2 the stones lie 40.25 apart, and two of them move the box
    // from -113 to -193.5.
    struct Case {
        float time;
        int type;
        std::vector<plat::Vector2> stones;
        plat::Vector2 box;
    } cases[] = {{2, 0, {{107, 0}}, {183, 0}},
                 {0.02f, 0, {}, {107, 0}},
                 {2, 1, {{12, 134.5f}, {12, 94.25f}}, {5, 207.5f}},
                 {2, 2, {{12, -98}, {12, -138.25f}}, {5, -193.5f}},
                 {0, 1, {}, {5, 113}},
                 {0, 2, {}, {5, -113}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " s, type " << c.type);
        const auto layout = SceneDriftShip::Layout(c.time, c.type);
        ASSERT_EQ(layout.stones.size(), c.stones.size());
        for (size_t i = 0; i < c.stones.size(); ++i) EXPECT_TRUE(near(layout.stones[i], c.stones[i])) << i;
        EXPECT_TRUE(near(layout.box, c.box)) << layout.box.x << ", " << layout.box.y;
    }
    EXPECT_TRUE(SceneDriftShip::Layout(2, 5).stones.empty()) << "an unknown direction lays out nothing";
    // The ship stops 100 short of the box: 183 - 100 = 83.
    EXPECT_TRUE(near(SceneDriftShip::Layout(2, 0).sailEnd, {83, 0}));
}

TEST_F(TrackSide, TheDriftShipCountsUpToItsTargetSailsAndOpensTheBoxOnce) {
    Playing();
    // The opening of the box is observed through the ClearBall event it sends.
    int boxes = 0;
    auto reg = TypeEventSystem::Register<EventType::ClearBall>(
        this, std::function<void(const EventType::ClearBall&)>([&](const EventType::ClearBall& e) {
            if (e.ballStyle == BallStyle::ShipBox) ++boxes;
        }));
    auto* ship = static_cast<SceneDriftShip*>(
        Adornments()->CreateAdornment(1029, 5, 0, 2, 0, false, nullptr, 0, 100, 4, 0, nullptr));
    ASSERT_EQ(Adornments()->m_SceneDriftShip.back(), ship);
    EXPECT_FLOAT_EQ(ship->sailingTime, 2);
    ASSERT_EQ(ship->Stones().size(), 1u);
    EXPECT_EQ(Adornments()->GetFlyDriftShip(), ship);
    const EventType::ClearBall bottle{
        ClearType::Normal, BallStyle::DriftBottle, BallStyle::DriftBottle, plat::Vector2{-200, -300}, 0, 0};
    // The callback is called directly, without clearing a real bottle. It raises the promised
    // number, GetNum; showNum counts arrivals and is raised later.
    ship->ClearBallCallback(bottle);
    EXPECT_EQ(ship->GetNum(), 1);
    ship->ClearBallCallback(bottle);
    EXPECT_FALSE(ship->isFly) << "every bottle it needs is promised";
    EXPECT_EQ(Adornments()->GetFlyDriftShip(), nullptr);
    // Three arrive (one promised earlier than the count was reached): the count stops at two.
    for (int i = 0; i < 3; ++i) ship->KnifeFlyEnd();
    int f = GameController::g_CurLogicFrame + 1;
    int full = -1, boxAt = -1;
    // The loop stops at the frame the box opens and gives up after 400. Its last step leaves f one
    // past that frame, so the later Step runs no frame twice.
    for (int i = 0; i < 400 && boxAt < 0; ++i, ++f) {
        Step(ship, f, f);
        if (full < 0 && ship->showNum == 2) full = f;
        if (boxes > 0) boxAt = f;
    }
    EXPECT_EQ(ship->showNum, 2);
    ASSERT_GE(full, 0);
    ASSERT_GE(boxAt, 0);
    // 100 of these 157 frames are the two seconds of sailing. The upper bound allows eight frames
    // more.
    EXPECT_GE(boxAt - full, 40 + 100 + 17) << "the box opens only after the sailing";
    EXPECT_LE(boxAt - full, 40 + 100 + 17 + 8);
    EXPECT_TRUE(ship->Stones()[0]->Sailed());
    EXPECT_FALSE(ship->BoxShown());
    EXPECT_NEAR(ship->ShipPosition().x, 83, 1) << "sailed to 100 short of the box";
    // Another 200 frames must not open the box a second time.
    Step(ship, f, f + 200);
    EXPECT_EQ(boxes, 1);
    ship->Release();
    EXPECT_TRUE(ship->Stones().empty());
}
