// Star and daily-icon flights: which anchors the stars leave from, a counter raised once per
// arriving star, a daily icon that flies even when its frame's entry cannot play, the knee-point
// flight keeping its depth, and the punch's dip length.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "fx/FlyXinXinAnimation.h"
#include "fx/GetPropAnimation.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Checks the plain rules first, then flies stars, a daily icon and props through the engine to one
// shared counter at (300, 800). The fixture supplies five start anchors, three stars and a counter
// text, and Seconds moves the clock between checks. A flight's callback raises a local count or
// notes the frame, which shows both that it ended and when.
TEST(StarFlightRules, AnchorsDipsAndDailyCounts) {
    // A single star leaves from anchor 1, two from 3 and 4, three from 0 to 2. Zero is treated as
    // one star, and five are held to the three that exist.
    const std::pair<int, std::vector<int>> anchors[] = {
        {0, {1}}, {1, {1}}, {2, {3, 4}}, {3, {0, 1, 2}}, {5, {0, 1, 2}}};
    for (const auto& [n, a] : anchors) EXPECT_EQ(SimpleFlyStarAnimation::StarAnchors(n), a) << n;
    EXPECT_FLOAT_EQ(SimpleFlyStarAnimation::DipSeconds(1, 1), 0.13f);
    // The values fit a shrink from 1 to 0.95 in 0.13 s: from 0.96 a fifth of the way is left, 0.01
    // / 0.05 * 0.13 = 0.026. Below 0.95 nothing is left, and above 1 the time stays at 0.13.
    EXPECT_NEAR(SimpleFlyStarAnimation::DipSeconds(1, 0.96f), 0.026f, 1e-5);
    EXPECT_FLOAT_EQ(SimpleFlyStarAnimation::DipSeconds(1, 0.9f), 0);  // already shrunk: dips at once
    EXPECT_FLOAT_EQ(SimpleFlyStarAnimation::DipSeconds(1, 1.1f), 0.13f);
    for (int t : {301, 303, 304}) EXPECT_FALSE(SimpleFlyStarAnimation::DailyShowsCount(t)) << t;
    for (int t : {302, 305}) EXPECT_TRUE(SimpleFlyStarAnimation::DailyShowsCount(t)) << t;
}

class StarFlight : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        root = plat::GameObject::Create("Flights");
        fly = root->AddComponent<SimpleFlyStarAnimation>();
        fly->time = 0.5f;
        for (int i = 0; i < 5; ++i) {
            plat::GameObject* a = plat::GameObject::Create("anchor", root->transform());
            // The anchors differ in x, from 0 to 400, and share y = 0, so a star at y = 800 can
            // only have got there by flying.
            a->transform()->SetPosition({static_cast<float>(i * 100), 0, 0});
            fly->startRTranss.push_back(a->handle());
        }
        for (int i = 0; i < 3; ++i) {
            plat::GameObject* s = plat::GameObject::Create("star", root->transform());
            for (const char* c : {"xin", "effect_baoxiang_3", "tuowei"})
                plat::GameObject::Create(c, s->transform());
            fly->xinRTranss.push_back(s->handle());
        }
        counterParent = plat::GameObject::Create("StarBar", root->transform());
        counter = plat::GameObject::Create("Icon", counterParent->transform());
        counter->transform()->SetPosition({300, 800, 0});
        text = plat::GameObject::Create("Count", counterParent->transform())->AddComponent<plat::Text>();
        // FlyStar is given no starting number, just this text, so the count goes on from the 7
        // shown here.
        text->SetText("7");
    }
    static void Seconds(float s) {
        // The extra tick makes up for a product that the cast cuts down, so at least the asked
        // time passes: 0.3 s gives 19 ticks.
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) plat::Engine::Tick();
    }
    plat::GameObject* root = nullptr;
    plat::GameObject* counterParent = nullptr;
    plat::GameObject* counter = nullptr;
    plat::Text* text = nullptr;
    SimpleFlyStarAnimation* fly = nullptr;
};

TEST_F(StarFlight, ThreeStarsRaiseTheCounterByThreeAndTheLastCallsBackOnce) {
    int done = 0;
    fly->FlyStar(3, counter->transform(), text, [&] { ++done; });
    // Still short of the 0.5 s set as the flight time, so no star may have been counted yet.
    Seconds(0.3f);
    EXPECT_EQ(text->text(), "7");
    Seconds(1.5f);
    EXPECT_EQ(text->text(), "10");
    EXPECT_EQ(done, 1);
    // The stars stayed where they arrived; the last one was hidden.
    EXPECT_NEAR(fly->xinRTranss[0].Get()->transform()->position().y, 800, 1e-3);
    EXPECT_FALSE(fly->xinRTranss[2].Get()->activeSelf());
}

TEST_F(StarFlight, TheDailyIconFliesEvenWhenItsFramesEntryCannotPlay) {
    plat::GameObject* frame = plat::GameObject::Create("DailyFrame", root->transform());
    plat::GameObject::Create("effect_baoxiang_3", frame->transform());
    // The icon hangs under root rather than the frame, so its position can be followed apart from
    // the frame, which is hidden at the end.
    auto* icon = plat::GameObject::Create("icon", root->transform())->AddComponent<plat::Image>();
    auto* count = plat::GameObject::Create("count", frame->transform())->AddComponent<plat::Text>();
    fly->dailyRTrans = frame->handle();
    fly->dailyIconImg = plat::MakeHandle(icon);
    fly->dailyCountText = plat::MakeHandle(count);
    // The frame has no entry animation to wait on.
    int done = 0;
    fly->FlyDailyIcon(303, 5, counter->transform(), [&] { ++done; });
    // 303 is one of the kinds that show no count, so the 5 passed in must not appear.
    EXPECT_EQ(count->text(), "");
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(icon->transform()->position().x, 300, 1e-3);
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(StarFlight, TheKneePointFlightKeepsItsDepthAndEndsOnItsPoint) {
    plat::GameObject* ball = plat::GameObject::Create("ball", root->transform());
    ball->transform()->SetLocalPosition({0, 0, -7});
    int done = 0;
    // Start and end both have y = 0, so a height above 0 on the way can only come from the knee at
    // 200. The end's depth of 99 is there to be ignored: z has to stay at exactly -7.
    plat::Routines::Start(fly, fly->Move(ball->transform(), {50, 200}, {100, 0, 99}, 1, [&] { ++done; }));
    Seconds(0.25f);
    EXPECT_GT(ball->transform()->localPosition().y, 0);  // bulged towards the knee
    EXPECT_EQ(ball->transform()->localPosition().z, -7);
    Seconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(ball->transform()->localPosition().x, 100, 1e-3);
    EXPECT_EQ(ball->transform()->localPosition().z, -7);
}
TEST_F(StarFlight, PropFlightsLastTheirLengthsAndEndOnTheTarget) {
    struct Case {
        bool hop;
        float seconds;
    } cases[] = {{false, 0.5f}, {true, 0.9f}};  // back-off 0.2 s + dash 0.3 s; pop 0.1 s + 0.8 s
    for (const Case& c : cases) {
        plat::GameObject* icon = plat::GameObject::Create("icon", root->transform());
        icon->AddComponent<plat::CanvasGroup>();
        icon->transform()->SetPosition({0, 0, 0});
        // The callback stores the index of the tick that ran it. -1 means not called yet, ends the
        // wait loop once replaced, and fails the time check if it is still there after 90 ticks.
        int frame = 0, doneAt = -1;
        if (c.hop)
            GetPropAnimation::PlayGetPropAnimation2(
                icon->transform(), counter->transform(), [&] { doneAt = frame; }, 0.7f, 1);
        else
            GetPropAnimation::PlayGetPropAnimation(
                icon->transform(), counter->transform(), [&] { doneAt = frame; }, 0.7f, 0.2f);
        for (; frame < 90 && doneAt < 0; ++frame) plat::Engine::Tick();
        // 0.5 s is 30 ticks and 0.9 s is 54, both well inside the limit of 90. The tolerance of
        // 2.5 ticks leaves room for the frames lost where one stage hands over to the next.
        EXPECT_NEAR(doneAt / 60.0, c.seconds, 2.5 / 60) << c.hop;
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_NEAR(icon->transform()->position().x, 300, 1e-2) << c.hop;
    }
    // An arc that climbs all the way to its target peaks at the last sample before it.
    plat::Vector2 p[5];
    // ArcPoints fills the caller's array of five control points, which are then read both by ApexY
    // and by the curve function it is compared with.
    GetPropAnimation::ArcPoints({0, 0}, {100, 50}, p);
    EXPECT_FLOAT_EQ(GetPropAnimation::ApexY(p),
                    FlyXinXinAnimation::GetBesierPoint(nullptr, {p[0], p[1], p[2], p[3], p[4]}, 0.99f).y);
    // At the start height of 50 the scale is the 0.7 passed in; at the peak of 80 it has grown to
    // 1.2, a value that is not an argument.
    EXPECT_FLOAT_EQ(GetPropAnimation::HeightScale(50, 50, 80, 0.7f), 0.7f);
    EXPECT_FLOAT_EQ(GetPropAnimation::HeightScale(80, 50, 80, 0.7f), 1.2f);
}
}  // namespace
