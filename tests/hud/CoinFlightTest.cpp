// Coins flying into a coin counter, and the shared Bezier functions of the interface's flights.
#include <gtest/gtest.h>

#include <numeric>

#include "FlightFixture.h"
#include "fx/FlyCoinAnimation.h"
#include "fx/FlyXinXinAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/ResPanel.h"

namespace {
TEST(BezierFunctions, PascalRowsAndTheCurvesEnds) {
    EXPECT_EQ(FlyXinXinAnimation::CountPascalTriangle(1), (std::vector<int>{1}));
    EXPECT_EQ(FlyXinXinAnimation::CountPascalTriangle(2), (std::vector<int>{1, 1}));
    EXPECT_EQ(FlyXinXinAnimation::CountPascalTriangle(3), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(FlyXinXinAnimation::CountPascalTriangle(4), (std::vector<int>{1, 3, 3, 1}));
    EXPECT_EQ(FlyXinXinAnimation::CountPascalTriangle(6), (std::vector<int>{1, 5, 10, 10, 5, 1}));
    EXPECT_TRUE(FlyXinXinAnimation::CountPascalTriangle(0).empty());

    // Ten points: more than the level's fixed-size curves take.
    std::vector<plat::Vector2> pts;
    for (int i = 0; i < 10; ++i) pts.push_back({static_cast<float>(i * 10), static_cast<float>(i % 3)});
    const auto row = FlyXinXinAnimation::CountPascalTriangle(10);
    EXPECT_EQ(FlyXinXinAnimation::GetBesierPoint(&row, pts, 0).x, 0);
    EXPECT_EQ(FlyXinXinAnimation::GetBesierPoint(nullptr, pts, 1).x, 90);
    // Points evenly spaced in x give x moving evenly along the curve.
    EXPECT_NEAR(FlyXinXinAnimation::GetBesierPoint(nullptr, pts, 0.5f).x, 45, 1e-3);
    const plat::Vector2 q = CostResAnimation::GetBesierPoint(nullptr, {{0, 0}, {50, 100}, {100, 0}}, 0.5f);
    EXPECT_FLOAT_EQ(q.x, 50);
    EXPECT_FLOAT_EQ(q.y, 50);
    EXPECT_EQ(FlyXinXinAnimation::GetBesierPoint(nullptr, {}, 0.5f).x, 0);

    FlyXinXinAnimation f;
    EXPECT_FLOAT_EQ(f.GetNum(3, 0, 4), 2);  // closer than w / 2: half the gap
    EXPECT_FLOAT_EQ(f.GetNum(3, 0, 8), 3);  // farther: n towards num2
    EXPECT_FLOAT_EQ(f.GetNum(3, 8, 0), -3);
}

TEST(CoinFlight, CoinsByAmountAndSharesThatAddUp) {
    const std::pair<int, int> bands[] = {{0, 10},    {99, 10},    {100, 15},   {1000, 15},  {1001, 25},
                                         {5000, 25}, {10000, 35}, {25000, 45}, {50000, 55}, {50001, 60}};
    for (auto [amount, coins] : bands) EXPECT_EQ(FlyCoinAnimation::CoinCountFor(amount), coins) << amount;
    const auto s = FlyCoinAnimation::Shares(99, 10);
    EXPECT_EQ(s.front(), 10);
    EXPECT_EQ(s[8], 10);
    EXPECT_EQ(s.back(), 9);
    for (int amount : {3, 99, 1234, 987654}) {
        const int n = FlyCoinAnimation::CoinCountFor(amount);
        const auto sh = FlyCoinAnimation::Shares(amount, n);
        EXPECT_EQ(std::accumulate(sh.begin(), sh.end(), 0), amount) << amount;
    }
}

class CoinFlightRun : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        bar = plat::GameObject::Create("CoinBar");
        count = plat::GameObject::Create("Count");
        count->transform()->SetParent(bar->transform(), false);
        count->AddComponent<plat::Text>()->SetText("500");
        bar->transform()->SetPosition({400, 900, 0});
        panel = bar->AddComponent<ResPanel>();
        // As a caller granting coins does: the bar's own refresh is held back while they fly.
        panel->isUpdateUI = false;
        panel->RefreshUI();
        count->GetComponent<plat::Text>()->SetText("500");
    }
    std::string Count() const { return count->GetComponent<plat::Text>()->text(); }
    plat::GameObject* bar = nullptr;
    plat::GameObject* count = nullptr;
    ResPanel* panel = nullptr;
};

TEST_F(CoinFlightRun, TheCounterEndsAtItsStartPlusTheAmountAndTheLastCoinCallsBackOnce) {
    int done = 0, doneFrame = -1, frame = 0;
    panel->GetCoinAnim(99, {0, 0, 0}, [&] {
        ++done;
        doneFrame = frame;
    });
    for (; frame < 180; ++frame) plat::Engine::Tick();
    EXPECT_EQ(Count(), "599");
    EXPECT_EQ(done, 1);
    // The last coin leaves 9 x 0.07 s after the first and lands 1.2775 s later (60 frames a second).
    EXPECT_NEAR(doneFrame / 60.0, 9 * 0.07 + 1.2775, 0.05);
}

TEST_F(CoinFlightRun, AFlightWithNoCoinStillPaysAndCallsBack) {
    auto* fly = bar->GetComponent<FlyCoinAnimation>();
    ASSERT_NE(fly, nullptr);
    int done = 0;
    fly->Fly({0, 0, 0}, panel, 4, 4 / 5, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Count(), "504");
    // A hidden bar flies nothing and does not call back.
    bar->SetActive(false);
    panel->GetCoinAnim(50, {0, 0, 0}, [&] { ++done; });
    bar->SetActive(true);
    for (int i = 0; i < 120; ++i) plat::Engine::Tick();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Count(), "504");
}
}  // namespace
