// Collector flights: the batch of one logic frame leaves highest first, 0.1 s apart, through one
// knee point; a landing counts only at the collector that launched it.
#include <gtest/gtest.h>

#include <vector>

#include "SkillObjectFixture.h"
#include "level/scene/CollectorFlights.h"
#include "shooter/skills/BallFly.h"

namespace {

EventType::ClearBall Clear(float x, float y, BallStyle style = BallStyle::Red) {
    EventType::ClearBall e;
    e.ballStyle = style;
    e.ballClearStyle = style;
    e.position = {x, y};
    e.spriteIndex = 2;
    e.rotation = 30;
    return e;
}

class CollectorFlightsTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        SkillObjectFixture::SetUp();
        m_Lands = TypeEventSystem::Register<EventType::BallFlyEnd>(
            this, std::function<void(const EventType::BallFlyEnd&)>(
                      [this](const EventType::BallFlyEnd& e) { lands.push_back(e); }));
    }
    void TearDown() override {
        m_Lands = {};
        SkillObjectFixture::TearDown();
    }
    std::vector<EventType::BallFlyEnd> lands;

private:
    TypeEventUnregister<EventType::BallFlyEnd> m_Lands;
};

TEST_F(CollectorFlightsTest, ABatchLeavesHighestFirstAPointOneSecondApartAndANewFrameLeavesAtOnce) {
    CollectorFlights c;
    c.Setup(data);
    const plat::Vector3 target{500, 900, 0};
    std::vector<BallFly*> f;
    for (float y : {300.0f, 100.0f, 200.0f})
        f.push_back(static_cast<BallFly*>(c.Launch(Clear(100, y), target)));
    ASSERT_EQ(c.Batch().size(), 3u);
    EXPECT_EQ(c.Batch()[0].startPosition.y, 300);
    EXPECT_EQ(c.Batch()[1].startPosition.y, 200);
    EXPECT_EQ(c.Batch()[2].startPosition.y, 100);
    for (BallFly* b : f) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->kneePoint.x, c.KneePoint().x);  // every flight bends through the newest knee
        EXPECT_EQ(b->collectorId, c.Id());
    }
    EXPECT_FLOAT_EQ(f[0]->targetPosition.x, 500);
    EXPECT_EQ(f[0]->ballStyle, BallStyle::Red);
    EXPECT_EQ(f[0]->ballIndex, 2);

    std::vector<int> started(4, -1);
    BallFly* later = nullptr;
    for (int frame = 1; frame <= 30; ++frame) {
        Frame();
        if (frame == 3) {
            later = static_cast<BallFly*>(c.Launch(Clear(100, 50), target));
            ASSERT_EQ(c.Batch().size(), 1u);  // a new frame, a new batch
            f.push_back(later);
        }
        for (size_t i = 0; i < f.size(); ++i)
            if (started[i] < 0 && f[i]->isFlyStart) started[i] = frame;
    }
    // 300 at once, 200 five frames later, 100 eleven; the next frame's ball at once.
    EXPECT_EQ(started, (std::vector<int>{1, 12, 6, 4}));
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(lands.size(), 4u);
    EXPECT_EQ(Live(SkillObjectType::BallFly), 0);
}

TEST_F(CollectorFlightsTest, KneePointFollowsWhereTheBatchLies) {
    struct Case {
        const char* name;
        std::vector<plat::Vector2> starts;
        plat::Vector2 knee;
    };
    const plat::Vector3 target{500, 900, 0};
    const std::vector<Case> cases = {
        {"one left", {{100, 300}}, {300, -100}},
        {"both sides", {{100, 300}, {800, 1200}}, {500, -100}},
        {"collector lowest", {{100, 1300}, {800, 1200}}, {500, 500}},
        {"all left: halfway to the nearest", {{100, 300}, {400, 700}, {200, 200}}, {450, -200}},
        {"all right, nearest last", {{900, 300}, {600, 700}}, {550, -100}},
        {"straight below counts as right", {{500, 300}, {700, 300}}, {500, -100}},
    };
    for (const Case& k : cases) {
        CollectorFlights c;
        c.Setup(data);
        for (const plat::Vector2& s : k.starts) c.Launch(Clear(s.x, s.y), target);
        EXPECT_FLOAT_EQ(c.KneePoint().x, k.knee.x) << k.name;
        EXPECT_FLOAT_EQ(c.KneePoint().y, k.knee.y) << k.name;
        c.Release();
        data->m_SkillObjectElement->Release();
    }
}

TEST_F(CollectorFlightsTest, ALandingCountsOnceAtTheCollectorThatLaunchedIt) {
    CollectorFlights a, b;
    a.Setup(data);
    b.Setup(data);
    ASSERT_NE(a.Id(), b.Id());
    const plat::Vector3 target{500, 900, 0};
    // Both collect red; a takes two clears and b one.
    a.Launch(Clear(100, 300), target);
    a.Launch(Clear(150, 400), target);
    b.Launch(Clear(200, 300), target);
    for (int i = 0; i < 120; ++i) Frame();
    ASSERT_EQ(lands.size(), 3u);
    int countA = 0, countB = 0;
    for (const auto& e : lands) {
        countA += a.IsArrival(e, BallStyle::Red);
        countB += b.IsArrival(e, BallStyle::Red);
        EXPECT_FALSE(a.IsArrival(e, BallStyle::Blue));
    }
    EXPECT_EQ(countA, 2);
    EXPECT_EQ(countB, 1);

    // A flight in the air when its collector is released (and set up again) counts nowhere.
    lands.clear();
    a.Launch(Clear(100, 300), target);
    const int oldId = a.Id();
    a.Release();
    a.Setup(data);
    for (int i = 0; i < 120; ++i) Frame();
    ASSERT_EQ(lands.size(), 1u);
    EXPECT_EQ(lands[0].collectorId, oldId);
    EXPECT_FALSE(a.IsArrival(lands[0], BallStyle::Red));
    EXPECT_FALSE(b.IsArrival(lands[0], BallStyle::Red));
    // A flight made without a collector counts at none.
    EXPECT_FALSE(a.IsArrival(EventType::BallFlyEnd{BallStyle::Red, 0}, BallStyle::Red));
}

TEST_F(CollectorFlightsTest, OnlyColourBallsOfTheCollectorsColourAreTaken) {
    struct Case {
        BallStyle style, clearStyle;
        bool taken;
    };
    const Case cases[] = {
        {BallStyle::Red, BallStyle::Red, true},
        {BallStyle::Blue, BallStyle::Blue, false},
        {BallStyle::Blue, BallStyle::Red, false},   // its own style decides, not the clear colour
        {BallStyle::Stone, BallStyle::Red, false},  // not a colour ball
    };
    for (const Case& k : cases) {
        EventType::ClearBall e = Clear(0, 0, k.style);
        e.ballClearStyle = k.clearStyle;
        EXPECT_EQ(CollectorFlights::Accepts(e, BallStyle::Red), k.taken) << static_cast<int>(k.style);
    }
}

TEST_F(CollectorFlightsTest, ABatchWhoseFlightEndedEarlyIsNotReTimedThroughItsStaleEntry) {
    CollectorFlights c;
    c.Setup(data);
    const plat::Vector3 target{500, 900, 0};
    auto* first = static_cast<BallFly*>(c.Launch(Clear(100, 100), target));
    ASSERT_NE(first, nullptr);
    // The level ends in this frame: the flight goes back to its pool and another user takes it.
    first->Release();
    auto* other = static_cast<BallFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::BallFly, {plat::Vector3{}, target, BallStyle::Blue, 0, 3, plat::Vector2{}}));
    ASSERT_EQ(other, first);  // the pool hands the same object out again
    const float delay = other->delay;
    c.Launch(Clear(100, 50), target);  // a lower start: the stale entry would be re-timed to order 0
    EXPECT_FLOAT_EQ(other->delay, delay);
    c.Release();
}

}  // namespace
