// The magic hat and the cat box on fixed chains: what brings the rabbit or the cat out, when the
// rabbit goal counts, how a hat and a box come back from their parameters, and how a touching
// group of open boxes goes together while holding the result.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleBallFixture.h"
#include "core/UtilsTime.h"
#include "level/balls/kinds/MagicHatBall.h"
#include "level/balls/kinds/PeekabooBall.h"
#include "level/elements/ResultElement.h"

namespace {
using S = BallStyle;
using Hat = MagicHatBall::HatType;

class HatAndCatBoxTest : public ObstacleBallFixture {
protected:
    void SetUp() override {
        ObstacleBallFixture::SetUp();
        m_Styles = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>(
                      [this](const EventType::ClearBall& e) { cleared.push_back(e.ballStyle); }));
    }
    void TearDown() override {
        m_Styles = {};
        ObstacleBallFixture::TearDown();
    }
    int Count(S style) const { return static_cast<int>(std::count(cleared.begin(), cleared.end(), style)); }
    static MagicHatBall* AsHat(BaseBall* b) { return static_cast<MagicHatBall*>(b); }
    static PeekabooBall* AsBox(BaseBall* b) { return static_cast<PeekabooBall*>(b); }
    // A red shot ball touching `hit` from behind (towards the tail).
    BaseBall* ShootFromBehind(BaseBall* hit) {
        BaseBall* shot = UtilsCore::GetBallObj(S::Red);
        shot->Init(data, nullptr, 0);
        shot->InitData(S::Red, S::Red, ExtraObstacleType::None, SpecialCollectType::None, nullptr, S::None,
                       S::None, nullptr);
        shot->TransitionState("shooting");
        shot->m_LogicPosition = hit->m_LogicPosition - plat::Vector3{30, 0, 0};
        shot->m_LastPosition = shot->m_LogicPosition - plat::Vector3{0, 40, 0};
        shot->OnShooted(hit);
        return shot;
    }
    std::vector<S> cleared;

private:
    TypeEventUnregister<EventType::ClearBall> m_Styles;
};

TEST_F(HatAndCatBoxTest, TheRabbitComesOutIsCaughtAtTheSecondBeatAndTheClosedHatGoes) {
    for (S run : {S::Green, S::Blue}) {  // any colour beside it
        Path* p = Row(5);
        MagicHatBall* hat = AsHat(Put(p, 0, S::MagicHatBall));
        EXPECT_EQ(hat->SurplusClear(), 2);
        RunAt(p, 1, run);
        ASSERT_TRUE(InChain(p, hat));
        EXPECT_EQ(hat->m_Type, Hat::Rabbit);
        EXPECT_EQ(hat->SurplusClear(), 1);

        cleared.clear();
        const int caught = GameController::g_CurLogicFrame;
        hat->isSpriteSelect = true;
        Hit(hat);
        EXPECT_FALSE(hat->isSpriteSelect);
        EXPECT_TRUE(InChain(p, hat));
        EXPECT_GE(data->m_ResultElement->m_AnimTime, caught + MagicHatBall::kCatchFrames);
        // The goal counts the rabbit when the catch finishes, not at the hit.
        Step(MagicHatBall::kSecondBeat - 1);
        EXPECT_EQ(Count(S::Rabbit), 0);
        EXPECT_EQ(hat->m_Type, Hat::Rabbit);
        Step(1);
        EXPECT_EQ(Count(S::Rabbit), 1);
        EXPECT_EQ(hat->m_Type, Hat::Invert);
        // A closed hat does not open again; its hit removes it, and no second rabbit counts.
        Step(MagicHatBall::kRabbitFrames);
        EXPECT_EQ(hat->m_Type, Hat::Invert);
        Hit(hat);
        EXPECT_FALSE(InChain(p, hat));
        EXPECT_EQ(Count(S::MagicHatBall), 1);
        EXPECT_EQ(Count(S::Rabbit), 1);
    }
}

TEST_F(HatAndCatBoxTest, ARabbitLeftAloneHidesAndComesOutAgainForAFullTime) {
    Path* p = Row(3);
    MagicHatBall* hat = AsHat(Put(p, 1, S::MagicHatBall));
    Hit(hat);
    Step(MagicHatBall::kRabbitFrames - 1);
    EXPECT_EQ(hat->m_Type, Hat::Rabbit);
    Step(1);
    EXPECT_EQ(hat->m_Type, Hat::HatNone);
    Hit(hat);
    EXPECT_EQ(hat->m_Type, Hat::Rabbit);
    EXPECT_EQ(hat->targetFrame, GameController::g_CurLogicFrame + MagicHatBall::kRabbitFrames);
    EXPECT_EQ(Count(S::Rabbit), 0);
}

TEST_F(HatAndCatBoxTest, AHatMadeFromItsParametersStartsAsTheyAndTheClockSay) {
    const int now = GameController::g_CurLogicFrame;
    struct Case {
        std::vector<int> params;
        Hat type;
    } cases[] = {
        {{}, Hat::HatNone},           {{0, now + 50}, Hat::HatNone},
        {{1, now + 50}, Hat::Rabbit}, {{1, now}, Hat::HatNone},  // its frame has come: the rabbit is back in
        {{2, 0}, Hat::Invert},        {{7}, Hat::Invert},
    };
    for (const Case& c : cases) {
        Path* p = Row(3);
        MagicHatBall* hat = AsHat(Put(p, 1, S::MagicHatBall, S::MagicHatBall, c.params));
        EXPECT_EQ(hat->m_Type, c.type) << c.params.size();
        EXPECT_EQ(MagicHatBall::TypeOf(hat), c.type);
    }
    // The rabbit out: its type and hiding frame survive a trip back into the queue.
    Path* p = Row(3);
    MagicHatBall* hat = AsHat(Put(p, 1, S::MagicHatBall));
    Hit(hat);
    hat->RefreshVo();
    EXPECT_EQ(*hat->Vo().extraParams, (std::vector<int>{1, now + MagicHatBall::kRabbitFrames}));
}

TEST_F(HatAndCatBoxTest, ACatBoxIgnoresRunsAndEachHitTogglesIt) {
    Path* p = Row(8);
    // Two touching boxes: one open alone does not make the group go.
    PeekabooBall* front = AsBox(Put(p, 0, S::Peekaboo));
    PeekabooBall* back = AsBox(Put(p, 1, S::Peekaboo));
    RunAt(p, 2, S::Green);
    EXPECT_FALSE(front->IsOpen());
    EXPECT_FALSE(back->IsOpen());
    EXPECT_EQ(back->SurplusClear(), 1);
    Hit(back);
    EXPECT_TRUE(back->IsOpen());
    EXPECT_TRUE(back->isSpriteSelect);
    EXPECT_EQ(back->SurplusClear(), 0);
    Step(3);
    EXPECT_TRUE(InChain(p, back));
    // A second hit closes it again.
    Hit(back);
    EXPECT_FALSE(back->IsOpen());
    EXPECT_FALSE(back->isSpriteSelect);
    Step(3);
    EXPECT_TRUE(InChain(p, front));
    EXPECT_TRUE(InChain(p, back));
}

TEST_F(HatAndCatBoxTest, AnAllOpenGroupLeavesAtOnceAndIsGoneLaterHoldingTheResult) {
    struct Case {
        int boxes;
    } cases[] = {{1}, {3}};  // a lone box, and a touching group
    for (const Case& c : cases) {
        Path* p = Row(6);
        std::vector<PeekabooBall*> boxes;
        for (int i = 0; i < c.boxes; ++i)
            boxes.push_back(AsBox(Put(p, static_cast<size_t>(i + 1), S::Peekaboo)));
        for (PeekabooBall* b : boxes) Hit(b);
        cleared.clear();
        clearTypes.clear();
        Step(1);
        for (PeekabooBall* b : boxes) EXPECT_FALSE(InChain(p, b)) << c.boxes;
        EXPECT_EQ(data->m_BallElement->flashCount, c.boxes);
        const int wait = UtilsTime::MilliSecond2Frame(PeekabooBall::kGoneMs);
        Step(wait - 1);
        EXPECT_EQ(Count(S::Peekaboo), 0);
        Step(1);
        EXPECT_EQ(Count(S::Peekaboo), c.boxes);
        EXPECT_EQ(data->m_BallElement->flashCount, 0);
        EXPECT_TRUE(data->m_BallElement->otherBalls.empty());
        EXPECT_EQ(std::count(clearTypes.begin(), clearTypes.end(), ClearType::BuldBall), c.boxes);
    }
    // Not yet far enough along its track, an open box waits.
    Path* q = Row(2, 150);
    PeekabooBall* early = AsBox(Put(q, 0, S::Peekaboo));
    Hit(early);
    Step(1);
    EXPECT_TRUE(InChain(q, early));
}

TEST_F(HatAndCatBoxTest, AShotBetweenTwoTouchingBoxesTogglesOneOfThemAndEnds) {
    struct Case {
        bool hitOpen, partnerOpen;
        bool partnerToggled;
    } cases[] = {
        {false, false, false},
        {false, true, false},
        {true, false, true},
        {true, true, false},
    };
    for (const Case& c : cases) {
        Path* p = Row(8);
        // The shot touches the front box from behind, so its partner is the box behind.
        PeekabooBall* hit = AsBox(Put(p, 3, S::Peekaboo, S::Peekaboo, {c.hitOpen ? 1 : 0}));
        PeekabooBall* partner = AsBox(Put(p, 4, S::Peekaboo, S::Peekaboo, {c.partnerOpen ? 1 : 0}));
        BaseBall* shot = ShootFromBehind(hit);
        EXPECT_TRUE(shot->m_IsKilled);
        EXPECT_EQ(Styles(p).size(), 8u);
        const std::string what = std::to_string(c.hitOpen) + std::to_string(c.partnerOpen);
        EXPECT_EQ(partner->IsOpen(), c.partnerToggled ? !c.partnerOpen : c.partnerOpen) << what;
        EXPECT_EQ(hit->IsOpen(), c.partnerToggled ? c.hitOpen : !c.hitOpen) << what;
    }
    // Beside a lone box the shot is inserted and toggles the box it hit.
    Path* p = Row(8);
    PeekabooBall* lone = AsBox(Put(p, 3, S::Peekaboo));
    BaseBall* shot = ShootFromBehind(lone);
    EXPECT_FALSE(shot->m_IsKilled);
    EXPECT_EQ(Styles(p).size(), 9u);
    EXPECT_TRUE(lone->IsOpen());
}
}  // namespace
