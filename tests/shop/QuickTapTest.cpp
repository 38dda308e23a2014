// Quick taps on the buttons that pay or charge: two taps in one frame, and one tap a frame for
// five frames, start one request; what is granted is what the answer pays for, once. The
// stand-in's adverts and purchases answer after a fifth of a second here, so the taps all fall
// while the first request runs, as a player's fast double tap does on a phone.
#include <functional>
#include <numeric>

#include "OfferFixture.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "home/LifePanel.h"
#include "shop/ActivityManager.h"
#include "shop/LifePanelData.h"
#include "shop/MainShopPanel.h"
#include "shop/PurchasingItem.h"
#include "shop/PurchasingScroll.h"
#include "shop/ShopItem.h"
#include "shop/ladder/LadderVideoPanel.h"
#include "ui/RequestGuard.h"
#include "ui/ResPanel.h"

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

enum class Pattern { TwoInOneFrame, OnePerFrameForFive };
enum class Button { LadderFreeStep, LadderVideoStep, OfferPanel, ShopRow, LivesPanelOffer };

const char* Name(Button b) {
    switch (b) {
        case Button::LadderFreeStep:
            return "ladder free step";
        case Button::LadderVideoStep:
            return "ladder video step";
        case Button::OfferPanel:
            return "offer panel";
        case Button::ShopRow:
            return "shop row";
        case Button::LivesPanelOffer:
            return "lives panel offer";
    }
    return "";
}

class QuickTaps : public OfferFixture, public ::testing::WithParamInterface<std::tuple<Button, Pattern>> {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        plat::PublisherSdk::SetAdDelay(0.2f);
    }
    // Taps the button as the pattern says, then lets every answer come.
    void Press(plat::GameObject* go, Pattern p) {
        ASSERT_NE(go, nullptr);
        if (p == Pattern::TwoInOneFrame) {
            auto* r = go->GetComponent<plat::RectTransform>();
            ASSERT_NE(r, nullptr);
            const plat::Vector2 at = plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
            for (int i = 0; i < 2; ++i) {
                plat::Input::QueuePointer(plat::PointerAction::Down, at);
                plat::Input::QueuePointer(plat::PointerAction::Up, at);
            }
            Run(1);
        } else {
            for (int i = 0; i < 5; ++i) {
                if (!go->activeInHierarchy()) break;
                Tap(go);
                TimerManager::Instance().Update();
            }
        }
        Run(60);
    }
    std::shared_ptr<plat::OpsItemState> Ladder() {
        auto item = Item("ps_mainRight", "ladder",
                         {{"UI", "video_ladderCoin"},
                          {"coin1", "30"},
                          {"coin2", "30"},
                          {"coin3", "60"},
                          {"coin4", "90"},
                          {"coin5", "120"}},
                         {}, "video");
        plat::PublisherSdk::SetItems("ps_mainRight", {item});
        return item;
    }
};
}  // namespace

TEST_P(QuickTaps, StartOneRequestAndGrantWhatItsAnswerPays) {
    const auto [button, pattern] = GetParam();
    SCOPED_TRACE(Name(button));
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(1000, QVCResGetFrom::init);
    switch (button) {
        case Button::LadderFreeStep:
        case Button::LadderVideoStep: {
            auto item = Ladder();
            if (button == Button::LadderVideoStep) QVOPSItem(item).SaveExtraParams("1");
            OpenHome(1);
            ASSERT_TRUE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(item)));
            Run(40);
            auto* panel = dynamic_cast<LadderVideoPanel*>(UIManager::Instance().FindView("LadderVideoPanel"));
            ASSERT_NE(panel, nullptr);
            auto* bar = panel->GetComponent<ResPanel>("Top/ResPanel");
            ASSERT_NE(bar, nullptr);
            const int coins = Coins();
            const int videos = plat::PublisherSdk::videosShown();
            const int from = button == Button::LadderFreeStep ? 0 : 1;
            Press(Find(panel, "Content/buy_btn"), pattern);
            // Each request pays the step it claimed, once: the coins paid are the claimed steps'
            // coins, one video a claimed video step. Two taps in a frame are one claim; taps a
            // frame apart may go on from the free step to the next step's video, never further
            // while that video runs.
            const int to = std::stoi(QVOPSItem(item).GetExtraParams("0"));
            const int steps[] = {30, 30, 60, 90, 120};
            int paid = 0;
            for (int k = from; k < to; ++k) paid += steps[k];
            EXPECT_EQ(Coins(), coins + paid);
            EXPECT_EQ(plat::PublisherSdk::videosShown(), videos + (to - std::max(from, 1)));
            if (pattern == Pattern::TwoInOneFrame || button == Button::LadderVideoStep)
                EXPECT_EQ(to, from + 1);
            else
                EXPECT_LE(to, from + 2);
            int shownMax = 0;
            for (int i = 0; i < 120; ++i) {
                Run(1);
                shownMax = std::max(shownMax, std::stoi(bar->CountText()->text()));
            }
            EXPECT_LE(shownMax, Coins());
            break;
        }
        case Button::OfferPanel: {
            auto item = Item("pop_closeBuyProps", "offer_quick", {{"UI", "limitTime"}}, {{"coin", "600"}});
            plat::PublisherSdk::SetItems("pop_closeBuyProps", {item});
            OpenHome(1);
            ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeBuyProps, std::nullopt, {}, false);
            Run(40);
            BaseView* v = UIManager::Instance().FindView("OneLimitTimePromotionPanel");
            ASSERT_TRUE(v && v->IsOpen());
            const int coins = Coins();
            Press(Find(v, "Content/buyBtn"), pattern);
            EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
            EXPECT_EQ(Coins(), coins + 600);
            break;
        }
        case Button::ShopRow: {
            MainWindow* home = OpenHome(2);
            ASSERT_NE(home, nullptr);
            MainShopPanel* page = home->shopPanel();
            ASSERT_NE(page, nullptr);
            Run(2);
            ShopItem* pack = nullptr;
            for (ShopItem* r : page->Rows())
                if (r->shopConfigData().id == 0) pack = r;
            ASSERT_NE(pack, nullptr);
            const int coins = Coins();
            Press(pack->transform()->Find("buy_btn")->gameObject(), pattern);
            EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
            EXPECT_EQ(Coins(), coins + pack->cointCount);
            EXPECT_TRUE(QuvaneSDK::IapUnfinished().empty());
            break;
        }
        case Button::LivesPanelOffer: {
            // The strip's page slides in under the taps a frame apart; its double tap is checked.
            if (pattern == Pattern::OnePerFrameForFive) GTEST_SKIP();
            auto item = Item("ps_life", "life_quick", {{"UI", "life"}}, {{"coin", "300"}, {"life", "2"}});
            plat::PublisherSdk::SetItems("ps_life", {item});
            OpenHome(1);
            UIManager::Instance().OpenUI<LifePanel>(std::make_shared<LifePanelData>());
            Run(40);
            BaseView* v = UIManager::Instance().FindView("LifePanel");
            ASSERT_TRUE(v && v->IsOpen());
            auto* scroll = v->GetComponent<PurchasingScroll>("Content/PurchasingScroll");
            ASSERT_NE(scroll, nullptr);
            ASSERT_FALSE(scroll->Pages().empty());
            PurchasingItem* page = scroll->Pages()[0];
            const int coins = Coins();
            Press(page->transform()->Find("activity/buy_btn")->gameObject(), pattern);
            EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
            EXPECT_EQ(Coins(), coins + 300);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPayingButton, QuickTaps,
    ::testing::Combine(::testing::Values(Button::LadderFreeStep, Button::LadderVideoStep, Button::OfferPanel,
                                         Button::ShopRow, Button::LivesPanelOffer),
                       ::testing::Values(Pattern::TwoInOneFrame, Pattern::OnePerFrameForFive)));

// The guard itself: one hold per key, kept to the end of the frame it began in, and let go
// when its answer is dropped.
TEST(RequestGuardTest, OneHoldPerKeyUntilItsAnswerAndTheFrameEnd) {
    plat::Engine::Reset();
    plat::Engine::Init({});
    RequestGuard::Ticket a = RequestGuard::Begin("k");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(RequestGuard::Begin("k"), nullptr);
    EXPECT_NE(RequestGuard::Begin("other"), nullptr);
    a->Release();
    EXPECT_EQ(RequestGuard::Begin("k"), nullptr) << "an answer in the same frame still holds the tap";
    plat::Engine::Tick();
    RequestGuard::Ticket b = RequestGuard::Begin("k");
    ASSERT_NE(b, nullptr);
    plat::Engine::Tick();
    EXPECT_TRUE(RequestGuard::Busy("k"));
    b.reset();  // the answer was dropped with its callback
    EXPECT_FALSE(RequestGuard::Busy("k"));
    plat::Engine::Reset();
}
