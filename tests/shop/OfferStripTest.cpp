// The offer strip of the lives and revive panels, as the player uses it: a lives offer page
// bought in the store sandbox (refused, cancelled, bought: granted once, the page leaves and the
// strip is laid out again), the snap to a page after a drag, the revive panel's 60-second slot
// offer bought (granted once, the level revived after the reward panel) and a running event's
// page opening the event's own offer.
#include "../hud/AppBootFixture.h"
#include "OfferFixture.h"
#include "home/LifePanel.h"
#include "hud/ContinuePanel.h"
#include "hud/RewardPannel.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "shop/EventPurchasing.h"
#include "shop/LifePanelData.h"
#include "shop/PurchasingItem.h"
#include "shop/PurchasingScroll.h"
#include "shop/SlotPurchasing.h"

namespace {
class LivesStrip : public OfferFixture {
protected:
    // The items are set before the home screen and the panel open, so the strip is built with
    // them. Returns null when the panel or its strip is not found, and the callers assert on that.
    PurchasingScroll* OpenLives(std::vector<std::shared_ptr<plat::OpsItemState>> items) {
        plat::PublisherSdk::SetItems("ps_life", std::move(items));
        OpenHome(1);
        UIManager::Instance().OpenUI<LifePanel>(std::make_shared<LifePanelData>());
        Run(40);
        BaseView* v = UIManager::Instance().FindView("LifePanel");
        EXPECT_TRUE(v && v->IsOpen());
        return v ? v->GetComponent<PurchasingScroll>("Content/PurchasingScroll") : nullptr;
    }
};
}  // namespace

// One page goes through all three store answers in turn. The successful one has to come last,
// because it removes the page the others tap on.
TEST_F(LivesStrip, ALivesOfferPageAnswersEachStoreAnswerAndGrantsOnce) {
    auto item = Item("ps_life", "life_strip", {{"UI", "life"}}, {{"life", "3600"}});
    PurchasingScroll* scroll = OpenLives({item});
    ASSERT_NE(scroll, nullptr);
    // MaxIndex() is the number of pages, not the last index, so 1 is enough for Pages()[0] to
    // exist.
    ASSERT_GE(scroll->MaxIndex(), 1);
    const int pages = scroll->MaxIndex();
    PurchasingItem* page = scroll->Pages()[0];
    plat::GameObject* buy = page->transform()->Find("activity/buy_btn")->gameObject();
    // Seconds of unlimited lives still left. The value runs down with the clock, so the checks
    // below compare with some slack instead of for equality.
    const int before = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
    struct Case {
        const char* name;
        bool fail, cancel, granted;
    };
    for (const Case& c : {Case{"refused", true, false, false}, Case{"cancelled", false, true, false},
                          Case{"bought", false, false, true}}) {
        // Both flags are written in every round, so the refusal of the first case does not carry
        // over into the next.
        plat::PublisherSdk::SetPurchasesFail(c.fail);
        plat::PublisherSdk::SetPurchasesCancel(c.cancel);
        Tap(buy);
        Run(10);
        const int now = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
        // The item grants 3600 seconds. At least 3590 more allows ten seconds to pass during the
        // test, while a purchase that did not go through must stay below 60 more.
        if (c.granted)
            EXPECT_GE(now, before + 3590) << c.name;
        else
            EXPECT_LT(now, before + 60) << c.name;
        EXPECT_EQ(page->gameObject()->activeSelf(), !c.granted) << c.name << ": a bought page leaves";
    }
    // Three taps but one completed purchase: the refused and the cancelled one are not counted.
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
    EXPECT_EQ(scroll->MaxIndex(), pages - 1) << "the strip is laid out again without the bought page";
    while (UIManager::Instance().IsOpen<RewardPannel>()) {
        UIManager::Instance().CloseUI<RewardPannel>();
        Run(5);
    }
    // Read after the reward panels are closed, then compared 30 frames later. The time can only
    // stay or shrink by then; a second grant would lift it by about 3600 seconds.
    const int granted = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
    Run(30);
    EXPECT_LE(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), granted)
        << "granted once";
}

// The cases run on one strip, each starting from the page the last one ended on: page 0, still 0,
// then 1, then the last page, and back to 0. Their order is therefore part of the test.
TEST_F(LivesStrip, ADragSnapsToTheNearestPageOrOnToTheNextOnAFlick) {
    PurchasingScroll* scroll = OpenLives({Item("ps_life", "life_a", {{"UI", "life"}}, {{"life", "3600"}}),
                                          Item("ps_life", "life_b", {{"UI", "life"}}, {{"life", "7200"}})});
    ASSERT_NE(scroll, nullptr);
    // A flick needs a second page to move on to.
    ASSERT_GE(scroll->MaxIndex(), 2);
    struct Case {
        // x is the drag distance, negative towards later pages; seconds is how long the drag took;
        // page is the index it should settle on.
        const char* name;
        float x, seconds;
        int page;
    };
    const float w = PurchasingScroll::kPageWidth;
    for (const Case& c :
         {Case{"a short slow drag stays", -60, 0.6f, 0}, Case{"a flick moves on", -40, 0.1f, 1},
          Case{"past the last page", -w * 5, 0.6f, scroll->MaxIndex() - 1},
          Case{"before the first", 200, 0.6f, 0}}) {
        // Page p rests at -p * w, so the drag is added to the resting place of the current page.
        // From page 1 a drag of -w * 5 puts the content at -6w, far beyond the end, and it must
        // come back to the last page.
        scroll->SetContentAnchoredX(c.x + scroll->CurrentPage() * -w);
        if (std::string(c.name) == "a flick moves on") scroll->SetContentAnchoredX(c.x);
        // The end of the drag is reported directly, without touch events. Duration matters as well
        // as distance: -60 in 0.6 seconds stays on the page, while the shorter -40 in 0.1 seconds
        // moves on by one.
        scroll->OnMoveEndFunc(c.seconds, c.x);
        Run(40);
        EXPECT_EQ(scroll->CurrentPage(), c.page) << c.name;
        // The index alone is not enough: after 40 frames the content must also have come to rest
        // on the page, to within 2 units.
        EXPECT_NEAR(scroll->ContentAnchoredX(), c.page * -w, 2) << c.name;
    }
}

namespace {
// Stands on the booted app instead of the offer fixture, because the revive panel is opened over a
// level. It therefore brings its own item builder.
class ReviveStrip : public AppBoot {
protected:
    // The revive panel with the shipped slot offer (or none) and these offers on the right node.
    ContinuePanel* Lose(bool slot, std::vector<std::shared_ptr<plat::OpsItemState>> right) {
        // Past the first loss, whose tutorial shows no offers.
        PlayerDataMgr::Instance()->isFirstFail = false;
        if (!slot) plat::PublisherSdk::SetItems("ps_revive", {});
        plat::PublisherSdk::SetItems("ps_reviveRight", std::move(right));
        UIManager::Instance().OpenUI<ContinuePanel>(std::make_shared<ContinuePanelData>(FailType::NoStep));
        return WaitOpen<ContinuePanel>();
    }
    // An item that is still on sale for an hour by both of its end times; a test adds only the
    // node, the ID, the infos and what is granted.
    static std::shared_ptr<plat::OpsItemState> Offer(const std::string& node, const std::string& id,
                                                     std::vector<std::pair<std::string, std::string>> infos,
                                                     std::vector<std::pair<std::string, std::string>> items) {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = node;
        s->ID = id;
        s->GROUP = id;
        s->ACTION = "inApp";
        s->PRICE = "0.99";
        s->outsideEndTime = s->endTime = QuvaneSDK::UTGetUtcTime() + 3600;
        s->infos = std::move(infos);
        s->items = std::move(items);
        return s;
    }
};
}  // namespace

TEST_F(ReviveStrip, TheSlotOfferBoughtGrantsOnceAndRevivesAfterTheRewardPanel) {
    BootIntoFirstLevel();
    // The UI value picks the part of the page that is shown: "slot" here, and "Boss" in the next
    // test for the event part. The activeInHierarchy check below confirms the choice.
    ContinuePanel* panel =
        Lose(false, {Offer("ps_reviveRight", "slot_test", {{"UI", "slot"}}, {{"coin", "900"}})});
    ASSERT_NE(panel, nullptr);
    auto* scroll = panel->GetComponent<PurchasingScroll>("Content/PurchasingScroll");
    ASSERT_NE(scroll, nullptr);
    ASSERT_GE(scroll->MaxIndex(), 1);
    SlotPurchasing* slot =
        scroll->Pages()[0]->transform()->Find("SlotPurchasing")->gameObject()->GetComponent<SlotPurchasing>();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->gameObject()->activeInHierarchy());
    const int coins = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    // Cancelled first, then bought on the same page, which shows that a cancelled purchase leaves
    // the button usable.
    plat::PublisherSdk::SetPurchasesCancel(true);
    ASSERT_TRUE(Tap(slot->transform()->Find("BuyBtn")->gameObject()));
    // A condition that is never true just lets ten ticks pass.
    TicksUntil([] { return false; }, 10);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins) << "cancelled: nothing";
    EXPECT_TRUE(UIManager::Instance().IsOpen<ContinuePanel>());
    plat::PublisherSdk::SetPurchasesCancel(false);
    ASSERT_TRUE(Tap(slot->transform()->Find("BuyBtn")->gameObject()));
    // A result above 0 means the reward panel opened within the 120 ticks. The coins are already
    // booked at that point, before the player has closed anything.
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<RewardPannel>(); }, 120), 0);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins + 900);
    EXPECT_TRUE(UIManager::Instance().IsOpen<ContinuePanel>()) << "the revive waits for the reward panel";
    RewardPannel* reward = UIManager::Instance().GetOpenView<RewardPannel>().Get();
    TicksUntil([] { return false; }, 40);
    // Closing the reward panel is what lets the revive go on; the revive panel must then be gone
    // within 300 ticks.
    ASSERT_TRUE(Tap(reward->GetGameObject("background")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<ContinuePanel>(); }, 300), 0);
    // Checked again after the revive, since neither closing the reward panel nor reviving may pay
    // the 900 coins a second time.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins + 900) << "granted once";
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
}

TEST_F(ReviveStrip, ABossEventPageOpensTheEventsOfferAndItsPurchaseClosesThePage) {
    BootIntoFirstLevel();
    ContinuePanel* panel = Lose(false, {Offer("ps_reviveRight", "boss_test",
                                              {{"UI", "Boss"}, {"percent_off", "40"}}, {{"coin", "500"}})});
    ASSERT_NE(panel, nullptr);
    auto* scroll = panel->GetComponent<PurchasingScroll>("Content/PurchasingScroll");
    ASSERT_NE(scroll, nullptr);
    ASSERT_GE(scroll->MaxIndex(), 1);
    PurchasingItem* page = scroll->Pages()[0];
    auto* event = page->transform()->Find("EventPurchasing")->gameObject()->GetComponent<EventPurchasing>();
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(event->gameObject()->activeInHierarchy());
    EXPECT_EQ(event->eventState, EventState::Boss);
    // This tap buys nothing. It opens the event's own offer view, where the purchase is made.
    ASSERT_TRUE(Tap(event->transform()->Find("activateObj")->gameObject()));
    // Filled in by the condition below on each tick, so it points to the open view once the wait
    // has succeeded.
    BaseView* offer = nullptr;
    ASSERT_GT(TicksUntil(
                  [&] {
                      offer = UIManager::Instance().FindView("PromotionPanel");
                      return offer && offer->IsOpen();
                  },
                  120),
              0);
    // Read after the offer has opened and before its buy button is tapped, so the difference is
    // the purchase alone.
    const int coins = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    TicksUntil([] { return false; }, 40);
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/buyBtn")));
    TicksUntil([] { return false; }, 30);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins + 500);
    // The purchase was made in another view, yet the page in the strip behind it must notice and
    // hide itself.
    EXPECT_FALSE(page->gameObject()->activeSelf()) << "the bought event page leaves the strip";
}
