// The interface root's toast (dropped while one shows, gone after 2.25 s), the no-network toast,
// the label tip, and the coin shower that adds exactly its amount to the counter.
#include <gtest/gtest.h>

#include <array>

#include "UIFixture.h"
#include "app/PlayerDataMgr.h"
#include "core/TimerManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Tool_Display.h"

namespace {
// Checks the display helpers by running time forward and reading the labels and objects they leave
// under the interface root. Toast state is static in Tool_Display, so the cases query it there and
// use the fixture's helpers for the text and the network icon. The coin split is plain arithmetic
// and is tested without the fixture.
class DisplayTips : public UIFixture {
protected:
    // Advances the engine and the timer manager in step, a sixtieth of a second at a time; a part
    // of a frame is dropped.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Frames(1);
            TimerManager::Instance().Update(1.0f / 60);
        }
    }
    std::string TipText() {
        auto* t = root->transform()->Find("tips/Hor/TMP_Tips")->gameObject()->GetComponent<plat::Text>();
        return t->text();
    }
    bool WifiShown() { return root->transform()->Find("tips/Hor/Img_WifiIcon")->gameObject()->activeSelf(); }
};
}  // namespace

TEST_F(DisplayTips, AToastShowsOnceHidesItselfAndDropsASecondMessageMeanwhile) {
    Tool_Display::ShowTip("Restored");
    EXPECT_TRUE(Tool_Display::TipShown());
    EXPECT_EQ(TipText(), "Restored");
    EXPECT_FALSE(WifiShown());
    Tool_Display::ShowTip("Second");
    EXPECT_EQ(TipText(), "Restored") << "a toast while one shows changes nothing";
    // 2.0 s and then 2.4 s in total lie on either side of the toast's 2.25 s.
    Seconds(2.0f);
    EXPECT_TRUE(Tool_Display::TipShown());
    Seconds(0.4f);
    EXPECT_FALSE(Tool_Display::TipShown());
    Tool_Display::ShowTipFromNoWifi();
    EXPECT_TRUE(Tool_Display::TipShown());
    EXPECT_TRUE(WifiShown());
    EXPECT_FALSE(TipText().empty());
}

TEST_F(DisplayTips, TheLabelTipShowsItsTextWhereAsked) {
    plat::Transform* t = Tool_Display::ShowLableTips("Team joined", {10, -40});
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->Find("Text")->gameObject()->GetComponent<plat::Text>()->text(), "Team joined");
    EXPECT_FLOAT_EQ(t->localPosition().y, -40);
}

TEST(CoinShower, CoinsByAmount) {
    struct Case {
        int amount, coins, each, remainder;
    };
    // Amounts are paired around the steps where the coin count changes. Each coin carries the
    // whole-number share and the rest is kept apart: 50001 over 60 coins is 833 each, 49980
    // together, with 21 left.
    for (const Case& c : {Case{99, 5, 19, 4}, Case{100, 10, 10, 0}, Case{1000, 10, 100, 0},
                          Case{1001, 20, 50, 1}, Case{50000, 50, 1000, 0}, Case{50001, 60, 833, 21}}) {
        const auto s = Tool_Display::SplitCoins(c.amount);
        EXPECT_EQ(s.coins, c.coins) << c.amount;
        EXPECT_EQ(s.each, c.each) << c.amount;
        EXPECT_EQ(s.remainder, c.remainder) << c.amount;
    }
}

TEST_F(DisplayTips, TheCounterEndsAtItsStartPlusTheAmount) {
    plat::GameObject* counter = plat::GameObject::Create("Counter", root->transform());
    counter->AddComponent<plat::RectTransform>();
    auto* text = counter->AddComponent<plat::Text>();
    text->SetText("120");
    int ended = 0;
    Tool_Display::PlayFlyCoin({0, 0, 0}, {200, 600, 0}, text, 99, 80, 0.3f, [&] { ++ended; });
    EXPECT_EQ(Tool_Display::CoinsShown(), 5);
    // The coins are made from the shipped coin template, its picture the child "Img_coin".
    int fromTemplate = 0;
    for (plat::Transform* c : root->EffectRoot()->children())
        if (plat::Transform* img = c->Find("Img_coin"); img && img->gameObject()->GetComponent<plat::Image>())
            ++fromTemplate;
    EXPECT_EQ(fromTemplate, 5);
    Seconds(3);
    // 120 plus 99. Five coins of 19 bring 95, so the total is right only if the remainder of 4 is
    // added too.
    EXPECT_EQ(text->text(), "219");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Tool_Display::CoinsShown(), 0);
}
