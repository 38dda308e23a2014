// The reward panel's claim flight on the home screen: coins land in the coin bar by exactly the
// amount, lives and props fly to their targets and their copies go, the lock lifts after the
// longer wait when coins fly, and away from the explore page nothing flies.
#include <gtest/gtest.h>

#include <string>

#include "../home/HomeFixture.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "core/TimerManager.h"
#include "hud/RewardPannel.h"
#include "platform/ui/Text.h"
#include "ui/ResPanel.h"

namespace {
class RewardFlight : public HomeFixture {
protected:
    // The explore page's own coin bar (its number starts at what the store holds).
    ResPanel* CoinBar() {
        Frames(1);
        return MainExplorePanel::MainCoinResPanel;
    }
    RewardPannel* OpenPanel(const std::vector<int>& rewards, int* done) {
        RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::none,
                           [done] { ++*done; });
        Frames(30);
        return UIManager::Instance().GetOpenView<RewardPannel>().Get();
    }
    int Copies(const char* prefix) {
        int n = 0;
        for (plat::Transform* ch : MainExplorePanel::Instance()->transform()->children())
            if (ch->gameObject()->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    // Real time as the app's loop gives it: the engine frame and the timers.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) {
            Frames(1);
            TimerManager::Instance().Update(1.0f / 60);
        }
    }
    bool MaskShown() { return UIRoot::Instance()->IsMaskShown(); }
};
}  // namespace

TEST_F(RewardFlight, ClaimOnTheExplorePageFliesEachRewardHome) {
    ASSERT_NE(OpenHome(1), nullptr);
    ASSERT_NE(MainExplorePanel::Instance(), nullptr);
    ResPanel* bar = CoinBar();
    ASSERT_NE(bar, nullptr);
    const long long before = std::stoll(bar->CountText()->text());
    int done = 0;
    RewardPannel* p =
        OpenPanel({static_cast<int>(AssetType::Coin), 0, 250, static_cast<int>(AssetType::Hammer), 0, 3,
                   static_cast<int>(AssetType::Life), 0, 1},
                  &done);
    ASSERT_NE(p, nullptr);
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<RewardPannel>());
    // The copies outlive the panel under the explore page, and the screen stays locked.
    EXPECT_EQ(Copies("item_"), 3);
    EXPECT_TRUE(MaskShown());
    Seconds(1.2f);
    EXPECT_TRUE(MaskShown()) << "coins keep the lock for 2 s";
    Seconds(3);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Copies("item_"), 0);
    EXPECT_EQ(std::stoll(bar->CountText()->text()), before + 250);
    EXPECT_TRUE(bar->isUpdateUI);
}

TEST_F(RewardFlight, WithoutCoinsTheLockLiftsAfterOneSecond) {
    ASSERT_NE(OpenHome(1), nullptr);
    int done = 0;
    RewardPannel* p = OpenPanel({static_cast<int>(AssetType::Hammer), 0, 2}, &done);
    ASSERT_NE(p, nullptr);
    Tap(p->GetGameObject("background"));
    EXPECT_TRUE(MaskShown());
    Seconds(1.1f);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(RewardPannel::UnlockDelay({static_cast<int>(AssetType::Hammer), 0, 2}), 1000);
    EXPECT_EQ(RewardPannel::UnlockDelay({10, 0, 1, static_cast<int>(AssetType::Coin), 0, 5}), 2000);
}

TEST_F(RewardFlight, AwayFromTheExplorePageNothingFliesAndTheCountersResume) {
    ASSERT_NE(OpenHome(0), nullptr);
    int done = 0;
    if (MainExplorePanel::MainCoinResPanel) MainExplorePanel::MainCoinResPanel->isUpdateUI = false;
    RewardPannel* p = OpenPanel({static_cast<int>(AssetType::Coin), 0, 100}, &done);
    ASSERT_NE(p, nullptr);
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(MaskShown());
    if (MainExplorePanel::Instance()) {
        EXPECT_EQ(Copies("item_"), 0);
    }
    if (MainExplorePanel::MainCoinResPanel) {
        EXPECT_TRUE(MainExplorePanel::MainCoinResPanel->isUpdateUI);
    }
}
