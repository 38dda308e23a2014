// The starter offer, the advert-removal offers (temporary by video or free claim, the plain
// purchase and the promotion pack) and the video reward popup, each opened by the offer
// dispatcher from its item, and what removing adverts does to the banner and interstitials.
#include "OfferFixture.h"
#include "app/QVCOPSNode.h"
#include "core/LanguageText.h"
#include "hud/RewardPannel.h"
#include "shop/ActivityManager.h"
#include "shop/PromotionPropItem.h"
#include "shop/ads/AdsPromotionPanel.h"
#include "shop/ads/NoAdsPanel.h"
#include "shop/ads/RemoveadsPanel.h"
#include "shop/offers/AdsReward.h"
#include "shop/offers/StarterNewPromotionPanel.h"

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

class AdsOffers : public OfferFixture {
protected:
    // The offers are opened over a home screen that is already up: a test body starts with
    // OpenHome(1) done and five steps of Run behind it. The base SetUp has to come first, since
    // OpenHome and Run belong to the fixture it prepares.
    void SetUp() override {
        OfferFixture::SetUp();
        OpenHome(1);
        Run(5);
    }
    // Returns the dispatcher's own answer, taken before the 30 steps run. True therefore says only
    // that the item was accepted; which view it led to is checked afterwards with Open<T>.
    bool Pop(const std::shared_ptr<plat::OpsItemState>& s) {
        const bool shown =
            ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(s), {}, false);
        Run(30);
        return shown;
    }
    // The pointer is to the instance open at this moment. After a close and a new Pop the tests
    // ask again instead of keeping the old p.
    template <typename T>
    T* Open() {
        return UIManager::Instance().GetOpenView<T>().Get();
    }
    // Closes one panel per round with ten steps between, so panels that come up one after another
    // are cleared too. The limit of five rounds keeps a panel that stays open from hanging the
    // test.
    void CloseRewardPanels() {
        for (int i = 0; i < 5 && UIManager::Instance().IsOpen<RewardPannel>(); ++i) {
            UIManager::Instance().CloseUI<RewardPannel>();
            Run(10);
        }
    }
    // Counts by each cell's own active flag. The state of the parent group is not part of the
    // number, so the tests check the two groups separately.
    static int Shown(const std::vector<PromotionPropItem*>& cells) {
        int n = 0;
        for (auto* c : cells) n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // A path that finds nothing reads as inactive, so EXPECT_FALSE holds for a hidden object and
    // for an absent one alike. Only the object's own flag is read, not its parents'.
    bool Active(BaseView* v, const char* path) {
        plat::GameObject* go = Find(v, path);
        return go && go->activeSelf();
    }
};
// Takes the first n keys, so n may be at most 8, and at least 1 when ads is set, because back()
// needs an entry. The coin entry comes first with 300; the others get 1.
Entries Rewards(int n, bool ads) {
    const char* keys[] = {"coin",      "hammer", "drill",       "aimLine",
                          "colorBomb", "life",   "paintBucket", "landmine"};
    Entries e;
    for (int i = 0; i < n; ++i) e.emplace_back(keys[i], i == 0 ? "300" : "1");
    // The advert removal replaces the last entry instead of being added, so the size stays n:
    // Rewards(8, true) holds seven ordinary rewards and u_ad_state, with landmine gone.
    if (ads) e.back() = {"u_ad_state", "1"};
    return e;
}
}  // namespace

TEST_F(AdsOffers, TheStarterOfferFillsItsGroupBuysAndOffersTheNextItemOnClose) {
    struct Case {
        int entries;
        bool ads;
        bool six, seven;
        int cells;
    };
    // The number of entries picks the group, not the advert removal: the two rows with 8 entries
    // differ only in ads and expect the same group of seven. In every row one cell fewer than the
    // entries is shown, 7 for 8 and 6 for 7.
    const Case cases[] = {{8, true, false, true, 7}, {7, true, true, false, 6}, {8, false, false, true, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        auto s = Item("pop_main", "starter", {{"UI", "starter_new"}, {"percent_off", "60"}},
                      Rewards(c.entries, c.ads));
        ASSERT_TRUE(Pop(s));
        auto* p = Open<StarterNewPromotionPanel>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Active(p, "Content/propSixTrans"), c.six);
        EXPECT_EQ(Active(p, "Content/propTrans"), c.seven);
        EXPECT_EQ(Shown(p->ShowItemList()), c.cells);
        EXPECT_EQ(TextAt(p, "Content/buyBtn/discount/discountText"), "60%");
        // No argument of Item names a price here, so 2.99 comes from the fixture. It goes through
        // the same PriceText as the label, which keeps the check free of the currency format.
        EXPECT_EQ(TextAt(p, "Content/buyBtn/price"), plat::PublisherSdk::PriceText("2.99"));
        EXPECT_EQ(TextAt(p, "Content/buyBtn/price_before"), "")
            << "no earlier price: the template's text stays";
        // Pop has already run 30 steps, and 50 more follow. The glow's delay has to end between
        // step 30 and step 80, so changing either number can break one of the two checks.
        EXPECT_FALSE(Active(p, "Content/eff"));
        Run(50);
        EXPECT_TRUE(Active(p, "Content/eff")) << "the glow comes in after 0.63 s";
        UIManager::Instance().CloseUI(p);
        Run(30);
    }

    // Buying grants the bundle (with the advert removal) and shows the reward panel.
    auto s = Item("pop_main", "starter", {{"UI", "removeads_new"}}, Rewards(8, true));
    // The "removeads_new" item leads to the same panel class as "starter_new" in the loop above.
    ASSERT_TRUE(Pop(s));
    auto* p = Open<StarterNewPromotionPanel>();
    ASSERT_NE(p, nullptr);
    // Read after the panel is open and just before the tap, so the difference is the purchase
    // alone.
    const int coins = Coins();
    Tap(Find(p, "Content/buyBtn"));
    Run(10);
    EXPECT_FALSE(UIManager::Instance().IsOpen<StarterNewPromotionPanel>());
    // A purchase pays at once, while the reward panel is still up. The video reward in the last
    // test works the other way round and pays when that panel closes.
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_TRUE(QuvaneSDK::UserHasRemoveAds());
    EXPECT_FALSE(plat::PublisherSdk::BannerShown());
    EXPECT_TRUE(UIManager::Instance().IsOpen<RewardPannel>());
    CloseRewardPanels();
    // Interstitials are gone with the adverts.
    const int ngs = plat::PublisherSdk::interstitialsShown();
    QuvaneSDK::AdNgsShow("n_lvPauseOff");
    Run(2);
    EXPECT_EQ(plat::PublisherSdk::interstitialsShown(), ngs);

    // Closing with an item on the close-removeads node closes this one first, then opens that.
    auto next = Item("pop_closeRemoveads", "after", {{"UI", "removeads"}}, {}, "inAppUnConsume");
    // The node has to hold the item before the close button is tapped, as the close is what leads
    // to it. The advert removal bought above does not keep this item from opening.
    plat::PublisherSdk::SetItems("pop_closeRemoveads", {next});
    ASSERT_TRUE(Pop(Item("pop_main", "starter2", {{"UI", "starter_new"}}, Rewards(7, false))));
    p = Open<StarterNewPromotionPanel>();
    ASSERT_NE(p, nullptr);
    Tap(Find(p, "Content/close_btn"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<StarterNewPromotionPanel>());
    EXPECT_TRUE(UIManager::Instance().IsOpen<RemoveadsPanel>());
}

// One panel goes through the whole life of the offer. Each stage builds on the player's state and
// the saved step left by the stage before, so the blocks can't be reordered.
TEST_F(AdsOffers, TheTemporaryRemovalClaimsFreeThenByVideoUpToHalfAnHour) {
    // The times are seconds: 600, 600 and 1200 stand for 10, 10 and 20 minutes. The free claim's
    // 900 is none of them and doesn't come from this list.
    auto s = Item("pop_main", "noads",
                  {{"UI", "removeads_limitTime"}, {"time1", "600"}, {"time2", "600"}, {"time3", "1200"}}, {},
                  "video");
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // True means the free claim is still to be had; claiming turns it false. The first look at the
    // buttons depends on this starting value.
    ASSERT_TRUE(player->RemoveFreeAds);
    ASSERT_TRUE(Pop(s));
    auto* p = Open<NoAdsPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Active(p, "Content/Btn_Free"));
    EXPECT_FALSE(Active(p, "Content/Btn_Get"));
    EXPECT_FALSE(Active(p, "Content/Time"));
    EXPECT_TRUE(Active(p, "Content/bg_img"));
    EXPECT_FALSE(Active(p, "Content/End"));

    // The free claim: 15 minutes, step 1 saved, the video button with the step-1 duration.
    const int64_t now = QuvaneSDK::GetLocalTime();
    Tap(Find(p, "Content/Btn_Free"));
    Run(2);
    EXPECT_FALSE(player->RemoveFreeAds);
    EXPECT_NEAR(static_cast<double>(player->removeAdsTime - now), 900, 2);
    // The step is stored as text in the item's shared state, so a new QVOPSItem made from the same
    // s reads what the panel saved.
    EXPECT_EQ(QVOPSItem(s).GetExtraParams(), "1");
    EXPECT_TRUE(QuvaneSDK::UserTempRemoveAds());
    EXPECT_FALSE(plat::PublisherSdk::BannerShown());
    EXPECT_FALSE(Active(p, "Content/Btn_Free"));
    EXPECT_TRUE(Active(p, "Content/Btn_Get"));
    EXPECT_TRUE(Active(p, "Content/Time"));
    EXPECT_NE(TextAt(p, "Content/Btn_Get/NoTime").find("+10"), std::string::npos)
        << TextAt(p, "Content/Btn_Get/NoTime");

    // Videos add their step's time, capped at 30 minutes ahead; the step never passes the last.
    player->removeAdsTime = QuvaneSDK::GetLocalTime() + 1700;
    Tap(Find(p, "Content/Btn_Get"));
    Run(3);
    EXPECT_NEAR(static_cast<double>(player->removeAdsTime - QuvaneSDK::GetLocalTime()), 1800, 2);
    EXPECT_EQ(player->LookNoADS, 1);
    // These make four videos after the free claim. Counting on from 1 would reach 5, but the saved
    // step stops at 3 and the panel's zero-based index at 2, the last of the three times.
    for (int i = 0; i < 3; ++i) {
        Tap(Find(p, "Content/Btn_Get"));
        Run(3);
    }
    EXPECT_EQ(QVOPSItem(s).GetExtraParams(), "3");
    EXPECT_EQ(p->index, 2);

    // A stored end beyond the half hour is not trusted: cleared and the time row hides.
    player->removeAdsTime = QuvaneSDK::GetLocalTime() + 2000;
    // Called directly so that the reset can be read at once: 2000 seconds ahead is more than the
    // 1800 a claim can reach.
    p->UpdateUI();
    EXPECT_EQ(player->removeAdsTime, 0);
    EXPECT_FALSE(Active(p, "Content/Time"));

    // Buying the permanent removal.
    Tap(Find(p, "Content/RemoveADS_item"));
    Run(5);
    EXPECT_TRUE(QuvaneSDK::UserHasPerpetualRemoveAds());
    EXPECT_FALSE(UIManager::Instance().IsOpen<NoAdsPanel>());
}

TEST_F(AdsOffers, ThePromotionPackGrantsCoinsWithTheRemovalAndTheTextButtonFitsTheLanguage) {
    auto s = Item("pop_main", "pro", {{"UI", "removeads_pro"}}, {{"coin", "1200"}, {"u_ad_state", "1"}});
    ASSERT_TRUE(Pop(s));
    auto* p = Open<AdsPromotionPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextAt(p, "Content/item/coin/text"), "1200");
    const int coins = Coins();
    Tap(Find(p, "Content/buyBtn"));
    Run(10);
    EXPECT_EQ(Coins(), coins + 1200);
    EXPECT_TRUE(QuvaneSDK::UserHasRemoveAds());
    EXPECT_TRUE(UIManager::Instance().IsOpen<RewardPannel>());
    CloseRewardPanels();

    struct Case {
        LangUageEnum lang;
        float width;
    };
    // The width depends on the language alone and is read through a static method, so no panel has
    // to be open.
    for (const Case& c :
         {Case{LangUageEnum::CN, 238.3f}, Case{LangUageEnum::TC, 238.3f}, Case{LangUageEnum::JP, 356.3f},
          Case{LangUageEnum::KR, 562.1f}, Case{LangUageEnum::EN, 562.1f}})
        EXPECT_FLOAT_EQ(AdsPromotionPanel::TextButtonWidth(c.lang), c.width);

    // Closed with nothing on the close-removeads node, it just closes.
    ASSERT_TRUE(Pop(s));
    p = Open<AdsPromotionPanel>();
    ASSERT_NE(p, nullptr);
    Tap(Find(p, "Content/TextBtn"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<AdsPromotionPanel>());
}

TEST_F(AdsOffers, TheVideoRewardGrantsWhenTheRewardPanelCloses) {
    // In each row one of gain and timed is zero: a reward adds either a count or a time.
    struct Case {
        Entries items;
        AssetType type;
        int gain;       // count added
        int64_t timed;  // seconds of unlimited use added
    };
    // For the hammer a large number is a time and a small one a count: "3600" adds an hour of
    // unlimited use, "80" adds 80 pieces. Coins stay a count even at 500. The last row names one
    // key twice; the later value wins, giving 7 and not 12.
    const Case cases[] = {
        {{{"coin", "500"}}, AssetType::Coin, 500, 0},
        {{{"hammer", "3600"}}, AssetType::Hammer, 0, 3600},
        {{{"hammer", "80"}}, AssetType::Hammer, 80, 0},
        {{{"hammer", "5"}, {"hammer", "7"}}, AssetType::Hammer, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.front().second);
        auto s = Item("pop_main", "video_gift", {{"UI", "oneTime_video"}}, c.items, "video");
        ASSERT_TRUE(Pop(s));
        auto* p = Open<AdsReward>();
        ASSERT_NE(p, nullptr);
        // The dictionary has one entry per asset, so the doubled hammer leaves one. The view still
        // shows two containers in that row, as it goes by the item's entries.
        EXPECT_EQ(p->rewardDict().size(), 1u);
        EXPECT_EQ(Active(p, "Content/RewardsContent/HorLayout/AssetContainer2"), c.items.size() > 1);
        const int before = Count(c.type);
        // Both the count and the unlimited time are read before any video, since a row may change
        // either one.
        const int64_t unlimited = AssetDataMgr::GetAssetData(c.type).GetSurplusUnlimitedTime();
        // A failed video grants nothing and keeps the popup.
        plat::PublisherSdk::SetAdsFail(true);
        // The same open popup is tapped twice, first with failing videos and then with working
        // ones, which shows that a failure leaves the button usable.
        Tap(Find(p, "Content/Btn_Get"));
        Run(5);
        EXPECT_TRUE(UIManager::Instance().IsOpen<AdsReward>());
        plat::PublisherSdk::SetAdsFail(false);
        Tap(Find(p, "Content/Btn_Get"));
        Run(5);
        EXPECT_FALSE(UIManager::Instance().IsOpen<AdsReward>());
        EXPECT_EQ(Count(c.type), before) << "nothing before the reward panel closes";
        auto reward = UIManager::Instance().GetOpenView<RewardPannel>();
        ASSERT_TRUE(reward);
        Tap(Find(reward.Get(), "background"));
        Run(10);
        EXPECT_FALSE(UIManager::Instance().IsOpen<RewardPannel>());
        // For the timed row gain is 0, so this also proves that an hour of hammer adds no pieces.
        EXPECT_EQ(Count(c.type), before + c.gain);
        if (c.timed) {
            // The remaining time runs down while the test goes on, so five seconds are allowed
            // for. Only the lower end is checked.
            EXPECT_GE(AssetDataMgr::GetAssetData(c.type).GetSurplusUnlimitedTime(), unlimited + c.timed - 5);
        }
        Run(180);  // the reward flight ends and the screen takes taps again
    }
}
