// The subscription: the popup from the home column's icon selects the month plan, a purchase
// grants 30 minutes of unlimited lives and 1000 coins and sets the next reward to the coming
// local midnight, and the daily reward is paid once per calendar day whatever the clock does.
#include "OfferFixture.h"
#include "app/QVCOPSNode.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "shop/ActivityManager.h"
#include "shop/icons/PromotionIcon.h"
#include "shop/subscription/SubscriptionItem.h"
#include "shop/subscription/SubscriptionPanel.h"
#include "shop/subscription/SubscriptionRewardPannel.h"
#include "ui/HyperlinkController.h"
#include "ui/CanvasMask.h"

namespace {
class Subscription : public OfferFixture {
protected:
    std::shared_ptr<plat::OpsItemState> item;
    void SetUp() override {
        OfferFixture::SetUp();
        item = Item("ps_mainRight", "premium", {{"UI", "subscription"}}, {}, "inAppSub");
        const char* prices[] = {"1.99", "4.99", "19.99"};
        for (int i = 0; i < 3; ++i) {
            auto plan = Item("ps_mainRight", std::string("plan") + std::to_string(i), {}, {}, "inAppSub");
            plan->PRICE = prices[i];
            if (i > 0) plan->infos = {{"price_wk", "0.99"}, {"save", "50%"}};
            item->subItems.push_back(plan);
        }
        plat::PublisherSdk::SetItems("ps_mainRight", {item});
    }
    SubscriptionPanel* OpenFromIcon() {
        MainWindow* home = OpenHome(1);
        if (!home || !home->promotionIcon()) return nullptr;
        home->promotionIcon()->UpdateUI();
        plat::Transform* icon = home->promotionIcon()->transform()->Find("right/subscriptionIcon");
        if (!icon || !icon->gameObject()->activeInHierarchy()) return nullptr;
        Tap(icon->gameObject());
        Run(30);
        return UIManager::Instance().GetOpenView<SubscriptionPanel>().Get();
    }
    // A tap on the dimmed background, away from every panel's content.
    void TapBackground() {
        plat::Input::QueuePointer(plat::PointerAction::Down, {8, 8});
        plat::Input::QueuePointer(plat::PointerAction::Up, {8, 8});
        Frames(1);
    }
    // The home screen opens its explore page again (as after a level): the queue runs.
    void VisitHome() {
        if (UIManager::Instance().IsOpen<MainWindow>()) UIManager::Instance().CloseUI<MainWindow>();
        Run(20);
        OpenHome(1);
        Run(60);
    }
    // Claims an open daily reward panel; returns whether one was open.
    bool ClaimDaily() {
        auto p = UIManager::Instance().GetOpenView<SubscriptionDailyRewardPannel>();
        if (!p) return false;
        Run(90);  // the tap text fades in
        TapBackground();
        Run(120);
        return true;
    }
    static void Subscribed(bool on) {
        plat::PublisherSdk::User().subState = on ? 1 : 0;
        plat::PublisherSdk::User().isSub = on;
    }
    static int64_t Midnight(int64_t utc) { return SubscriptionPanel::NextRewardTime(utc); }
};
}  // namespace

TEST_F(Subscription, TheMonthPlanIsSelectedAndAPurchaseGrantsAndSchedulesTheNextDay) {
    SubscriptionPanel* panel = OpenFromIcon();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectIndex(), 1);
    ASSERT_NE(panel->Card(1), nullptr);
    EXPECT_FLOAT_EQ(panel->Card(1)->transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(panel->Card(0)->transform()->localScale().x, 1.0f);
    const std::string monthPrice = plat::PublisherSdk::PriceText("4.99");
    EXPECT_EQ(panel->Card(1)->GetPriceText(), monthPrice);
    EXPECT_NE(TextAt(panel, "Content/FreeText").find(monthPrice), std::string::npos)
        << TextAt(panel, "Content/FreeText");
    // The week plan has no weekly price nor saving: its texts stay as in the template.
    EXPECT_EQ(TextAt(panel, "Content/ItemList/Item1/wk_text"), "");
    EXPECT_NE(TextAt(panel, "Content/ItemList/Item2/wk_text"), "");
    EXPECT_NE(TextAt(panel, "Content/ItemList/Item2/save_text").find("50%"), std::string::npos);
    Tap(Find(panel, "Content/ItemList/Item3/Btn"));
    EXPECT_EQ(panel->selectIndex(), 2);
    EXPECT_FLOAT_EQ(panel->Card(2)->transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(panel->Card(1)->transform()->localScale().x, 1.0f);
    Tap(Find(panel, "Content/ItemList/Item2/Btn"));

    // A cancelled purchase changes nothing.
    plat::PublisherSdk::SetPurchasesCancel(true);
    const int coins = Coins();
    Tap(Find(panel, "Content/confirm_btn"));
    Run(5);
    EXPECT_TRUE(UIManager::Instance().IsOpen<SubscriptionPanel>());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(PlayerDataMgr::Instance()->SDK_sub_state, 0);
    plat::PublisherSdk::SetPurchasesCancel(false);

    Tap(Find(panel, "Content/confirm_btn"));
    Run(10);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SubscriptionPanel>());
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_GE(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), 1790);
    EXPECT_EQ(PlayerDataMgr::Instance()->SDK_sub_state, 1);
    EXPECT_EQ(PlayerDataMgr::Instance()->SubscriptionDailyRewardTime, Midnight(QuvaneSDK::UTGetUtcTime()));
    EXPECT_FALSE(plat::PublisherSdk::BannerShown()) << "a subscriber sees no banner";
    auto reward = UIManager::Instance().GetOpenView<SubscriptionRewardPannel>();
    ASSERT_TRUE(reward);
    // A tap before the tap text shows is ignored; after it the icons fly and the block lifts.
    TapBackground();
    EXPECT_TRUE(UIManager::Instance().IsOpen<SubscriptionRewardPannel>());
    Run(90);
    TapBackground();
    Run(5);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SubscriptionRewardPannel>());
    Run(300);
    EXPECT_FALSE(UIRoot::Instance()->canvas_Mask()->IsSet(Canvas_Mask::E_MaskType::Animation));
}

TEST_F(Subscription, TheDailyRewardIsPaidOncePerDayWhateverTheClockDoes) {
    Subscribed(true);
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    PlayerDataMgr::Instance()->SubscriptionDailyRewardTime = Midnight(now);
    struct Step {
        const char* what;
        int64_t offset;  // seconds the clock is moved from the real time
        bool paid;
    };
    const int64_t day = 86400;
    // (The next due time is the local midnight after the last payment.)
    const Step steps[] = {
        {"same day", 0, false},
        {"clock moved back a day", -day, false},
        {"next day", day, true},
        {"next day again", day, false},
        {"clock moved back to today", 0, false},
        {"five days on", 5 * day, true},
        {"five days on again", 5 * day, false},
        {"back three days", 2 * day, false},
        {"six days on", 6 * day, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        plat::PublisherSdk::SetTimeOffset(s.offset);
        const int coins = Coins();
        VisitHome();
        const bool opened = ClaimDaily();
        EXPECT_EQ(opened, s.paid);
        EXPECT_EQ(Coins(), coins + (s.paid ? 1000 : 0));
        if (s.paid) {
            // Due again at the coming local midnight of the moved clock.
            const int64_t next = PlayerDataMgr::Instance()->SubscriptionDailyRewardTime;
            EXPECT_GT(next, QuvaneSDK::UTGetUtcTime());
            EXPECT_LE(next, QuvaneSDK::UTGetUtcTime() + day);
        }
    }
    // A lapsed subscription gets nothing, however long overdue.
    Subscribed(false);
    plat::PublisherSdk::SetTimeOffset(30 * day);
    const int coins = Coins();
    VisitHome();
    EXPECT_FALSE(ClaimDaily());
    EXPECT_EQ(Coins(), coins);
    // Without network time the reward waits.
    Subscribed(true);
    PlayerDataMgr::Instance()->SDK_sub_state = 1;
    plat::PublisherSdk::SetTimeKnown(false);
    EXPECT_FALSE(SubscriptionPanel::GetSubscriptionDailyReward());
    plat::PublisherSdk::SetTimeKnown(true);
    EXPECT_TRUE(SubscriptionPanel::GetSubscriptionDailyReward());
    plat::PublisherSdk::SetTimeOffset(0);
}

TEST_F(Subscription, TheDispatcherOpensThePopupAndTheHelpPageCloses) {
    OpenHome(1);
    EXPECT_TRUE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(item)));
    Run(30);
    SubscriptionPanel* panel = UIManager::Instance().GetOpenView<SubscriptionPanel>().Get();
    ASSERT_NE(panel, nullptr);
    Tap(Find(panel, "Content/help_btn"));
    Run(30);
    BaseView* help = UIManager::Instance().FindView("SubscriptionHelpPanel");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->IsOpen());
    Tap(Find(help, "Content/ViewRoot/Button"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen("SubscriptionHelpPanel")) << "closed (and let go: not cached)";
    Tap(Find(panel, "Content/close_btn"));
    EXPECT_TRUE(ClosedWithin<SubscriptionPanel>(60));
}

TEST_F(Subscription, TheTermsLinkOpensTheStoresSubscriptionHelpAndOtherLinksOpenNothing) {
    SubscriptionPanel* panel = OpenFromIcon();
    ASSERT_NE(panel, nullptr);
    Run(60);
    auto* terms = panel->GetComponent<plat::Text>("Content/ScrollRect/Content/text");
    ASSERT_NE(terms, nullptr);
    // Screen points on the link and on the plain words of the terms.
    auto pointOn = [terms](bool link) -> std::optional<plat::Vector2> {
        const plat::Rect vp = plat::Canvas::viewportRect();
        for (float y = vp.y; y < vp.y + vp.height; y += 3)
            for (float x = vp.x; x < vp.x + vp.width; x += 3)
                if (!terms->FindIntersectingLink({x, y}).empty() == link &&
                    (link || terms->FindIntersectingLink({x + 6, y}).empty()) &&
                    plat::RectTransformUtility::RectangleContainsScreenPoint(
                        *terms->gameObject()->GetComponent<plat::RectTransform>(), {x, y}))
                    return plat::Vector2{x, y};
        return std::nullopt;
    };
    auto tap = [this](plat::Vector2 at) {
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        plat::Input::QueuePointer(plat::PointerAction::Up, at);
        Frames(1);
    };
    plat::Application::OpenURL("");
    const std::optional<plat::Vector2> words = pointOn(false);
    ASSERT_TRUE(words.has_value());
    tap(*words);
    EXPECT_EQ(plat::Application::lastOpenedURL(), "") << "a tap beside the link opens nothing";
    const std::optional<plat::Vector2> link = pointOn(true);
    ASSERT_TRUE(link.has_value()) << "the terms carry the store-account link";
    EXPECT_EQ(terms->FindIntersectingLink(*link), "1");
    tap(*link);
    EXPECT_EQ(plat::Application::lastOpenedURL(), HyperlinkController::SubscriptionHelpURL());
    // The same words behind a link of another id open nothing.
    plat::Application::OpenURL("");
    std::string other = terms->text();
    const size_t at = other.find("<link=\"1\">");
    ASSERT_NE(at, std::string::npos);
    other.replace(at, 10, "<link=\"2\">");
    terms->SetText(other);
    Frames(1);
    EXPECT_EQ(terms->FindIntersectingLink(*link), "2");
    tap(*link);
    EXPECT_EQ(plat::Application::lastOpenedURL(), "");
}
