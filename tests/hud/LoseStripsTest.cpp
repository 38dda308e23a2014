// The strips below the lose panel of a main level: the win streak first and then the wheel
// offer while both run, the level-failed offer once they are in, and no strip (the panel in its
// plain place) when neither runs. Input is masked while the strips come in.
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "hud/GameLosePanel.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "shop/ActivityManager.h"
#include "shop/ads/RemoveadsPanel.h"
#include "ui/UIRoot.h"

namespace {
class LoseStrips : public AppBoot {
protected:
    void TearDown() override {
        plat::PublisherSdk::SetItems("pop_lvFailed", {});
        plat::PublisherSdk::User().tendAdVideo = 0;
        plat::PublisherSdk::User().lvMax = 0;
        AppBoot::TearDown();
    }
    static void Offer() {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = "pop_lvFailed";
        s->ID = "failed_1";
        s->GROUP = "failed";
        s->ACTION = "inApp";
        s->PRICE = "1.99";
        s->outsideEndTime = plat::PublisherSdk::UtcTime() + 3600;
        s->endTime = s->outsideEndTime;
        s->infos = {{"UI", "removeads"}};
        plat::PublisherSdk::SetItems("pop_lvFailed", {s});
    }
    GameLosePanel* Lose() {
        UIManager::Instance().OpenUI<GameLosePanel>();
        return WaitOpen<GameLosePanel>(240);
    }
    static bool Active(GameLosePanel* p, const char* path) {
        plat::GameObject* go = p->GetGameObject(path);
        return go && go->activeSelf();
    }
    static float ContentY(GameLosePanel* p) {
        auto* r = p->GetComponent<plat::RectTransform>("Content");
        return r ? r->anchoredPosition().y : 0;
    }
};

TEST_F(LoseStrips, TheStreakGivesWayToTheWheelAndTheFailedOfferPopsOnceTheyAreIn) {
    BootIntoFirstLevel();
    LevelManager::GetLevelThemeData(0).passLevel = 60;  // the streak runs from level 52
    LevelManager::Instance().winningsCount = 3;
    plat::PublisherSdk::User().tendAdVideo = 1;
    plat::PublisherSdk::User().lvMax = 9999;
    Offer();
    GameLosePanel* lose = Lose();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(ContentY(lose), 30);
    ASSERT_GT(TicksUntil([&] { return Active(lose, "Winning"); }, 120), 0);
    EXPECT_FALSE(Active(lose, "Turntable"));
    EXPECT_TRUE(UIRoot::Instance()->IsMaskShown()) << "no taps while the strips come in";
    // After its time the streak strip plays out and the wheel strip comes in.
    ASSERT_GT(TicksUntil([&] { return Active(lose, "Turntable"); }, 300), 0);
    EXPECT_FALSE(Active(lose, "Winning"));
    EXPECT_FALSE(UIManager::Instance().IsOpen<RemoveadsPanel>());
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<RemoveadsPanel>(); }, 180), 0);
    EXPECT_FALSE(UIRoot::Instance()->IsMaskShown());
}

TEST_F(LoseStrips, WithoutTheStreakOrTheWheelThePanelSitsInItsPlainPlaceAndClosingDropsTheMask) {
    BootIntoFirstLevel();
    Offer();
    GameLosePanel* lose = Lose();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(ContentY(lose), -100);
    TicksUntil([] { return false; }, 120);
    EXPECT_FALSE(Active(lose, "Winning"));
    EXPECT_FALSE(Active(lose, "Turntable"));
    EXPECT_FALSE(UIManager::Instance().IsOpen<RemoveadsPanel>());
    UIManager::Instance().CloseUI<GameLosePanel>(false, false);
    TicksUntil([] { return false; }, 10);

    // The streak alone: the offer pops after the streak strip's time; a panel closed before
    // leaves no mask.
    LevelManager::GetLevelThemeData(0).passLevel = 60;
    lose = Lose();
    ASSERT_NE(lose, nullptr);
    ASSERT_GT(TicksUntil([&] { return Active(lose, "Winning"); }, 120), 0);
    EXPECT_TRUE(UIRoot::Instance()->IsMaskShown());
    UIManager::Instance().CloseUI<GameLosePanel>(false, false);
    TicksUntil([] { return false; }, 200);
    EXPECT_FALSE(UIRoot::Instance()->IsMaskShown());
    EXPECT_FALSE(UIManager::Instance().IsOpen<RemoveadsPanel>());
}
}  // namespace
