// The rating and social popups: the like-game question runs its item's action, the social page
// invitation gives 100 coins once (also from the settings page, without an item), and the
// follow notice only closes.
#include "OfferFixture.h"
#include "app/QVCOPSNode.h"
#include "home/SettingPanel.h"
#include "shop/ActivityManager.h"
#include "shop/social/FBFollowPanel.h"
#include "shop/social/FaceBookLikePanel.h"
#include "shop/social/LikeGamePanel.h"
#include "ui/CanvasMask.h"

namespace {
// Opens each popup through the home screen, the settings page or the dispatcher, then compares
// coins, tracked events and open views with readings taken before the tap. The helpers give a test
// its way into the settings page and its count of logged events.
class SocialPopups : public OfferFixture {
protected:
    // Returns null when the home screen or the settings page did not open, so a caller asserts on
    // the result before tapping inside it.
    SettingPanel* OpenSettings() {
        MainWindow* home = OpenHome();
        if (!home) return nullptr;
        Tap(home->GetGameObject("center/Content/Page2/MainExplorePanel/Conetent/CanvasOrder/Top/SystemBtn"));
        Run(30);
        return UIManager::Instance().GetOpenView<SettingPanel>().Get();
    }
    // Counts over the whole event log, which is not cleared here, so a test compares two readings
    // instead of expecting an absolute number.
    static size_t Tracked(const char* name) {
        size_t n = 0;
        for (const auto& e : plat::PublisherSdk::Events()) n += e.name == name;
        return n;
    }
};
}  // namespace

TEST_F(SocialPopups, TheSocialRewardIsGivenOnceFromTheSettingsPage) {
    SettingPanel* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    const int coins = Coins();
    Tap(Find(settings, "Content/Buttons/follow_btn"));
    Run(30);
    auto* p = UIManager::Instance().GetOpenView<FaceBookLikePanel>().Get();
    ASSERT_NE(p, nullptr);
    // Read once the popup is up but before its button is tapped, so opening the popup cannot
    // account for the extra event.
    const size_t pages = Tracked("page_social");
    Tap(Find(p, "Content/buy_btn"));
    Run(3);
    EXPECT_EQ(Tracked("page_social"), pages + 1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(PlayerDataMgr::Instance()->ClickFaceBookLike, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<FaceBookLikePanel>());
    EXPECT_FALSE(UIManager::Instance().IsOpen<SettingPanel>()) << "back to the home page";
    Run(300);
    EXPECT_FALSE(UIRoot::Instance()->canvas_Mask()->IsSet(Canvas_Mask::E_MaskType::MainExplore))
        << "the coin flight has ended";

    // Later: the settings page opens the social page directly; the popup gives nothing more.
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    Tap(Find(settings, "Content/Buttons/follow_btn"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<FaceBookLikePanel>());
    // One page came from the popup's button and one from this settings button, hence pages + 2.
    EXPECT_EQ(Tracked("page_social"), pages + 2);
    // Opened directly and without an item, because the settings button no longer leads to the
    // popup once the reward is taken.
    UIManager::Instance().OpenUI<FaceBookLikePanel>(std::make_shared<FaceBookLikePanelData>(std::nullopt));
    Run(30);
    p = UIManager::Instance().GetOpenView<FaceBookLikePanel>().Get();
    ASSERT_NE(p, nullptr);
    Tap(Find(p, "Content/buy_btn"));
    Run(5);
    // Still a single reward above the start: from 500 coins the total here is 600, not 700.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(UIManager::Instance().IsOpen<FaceBookLikePanel>()) << "no reward: the popup stays";
}

TEST_F(SocialPopups, TheDispatcherOpensTheLikeAndFollowPopupsWhichClose) {
    OpenHome(1);
    auto rate = Item("pop_main", "rate", {{"UI", "rate"}}, {}, "rateGame");
    ASSERT_TRUE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(rate), {}, false));
    Run(30);
    auto* like = UIManager::Instance().GetOpenView<LikeGamePanel>().Get();
    ASSERT_NE(like, nullptr);
    const size_t clicks = Tracked("ops_click");
    Tap(Find(like, "Content/Right"));
    Run(5);
    // Asks for growth, not an exact count, so the action may log more than one click.
    EXPECT_GT(Tracked("ops_click"), clicks) << "the item's action ran";
    EXPECT_FALSE(UIManager::Instance().IsOpen<LikeGamePanel>());
    // The first popup closed on Right, so the same item is dispatched again to give Left an open
    // popup to close.
    ASSERT_TRUE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(rate), {}, false));
    Run(30);
    like = UIManager::Instance().GetOpenView<LikeGamePanel>().Get();
    ASSERT_NE(like, nullptr);
    Tap(Find(like, "Content/Left"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<LikeGamePanel>());

    for (const char* button : {"Content/Right", "Content/close_btn"}) {
        auto follow = Item("pop_main", "follow", {{"UI", "follow_us"}}, {}, "free");
        ASSERT_TRUE(
            ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(follow), {}, false));
        Run(30);
        auto* f = UIManager::Instance().GetOpenView<FBFollowPanel>().Get();
        ASSERT_NE(f, nullptr) << button;
        // Read anew for each button while the popup is open, so a coin change is pinned to that
        // button's tap.
        const int coins = Coins();
        Tap(Find(f, button));
        Run(30);
        EXPECT_FALSE(UIManager::Instance().IsOpen<FBFollowPanel>()) << button;
        EXPECT_EQ(Coins(), coins);
    }
}
