// The premium pass's offer window and reward popup as the player meets them from the battle pass
// window, and the window's opening sequence (exp fill, level-ups, the bank).
#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "core/TimerManager.h"
#include "home/LifePanel.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"
#include "progression/pass/GoldenMapRewardPannel.h"
#include "progression/pass/HowToGetTreasureMap.h"
#include "progression/pass/Passport.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "shop/PurchasingItem.h"
#include "shop/PurchasingScroll.h"

namespace {
class PremiumPassTest : public HomeFixture {
protected:
    // The pass data is a singleton shared with the windows, so values set through it are what a
    // window reads when it opens.
    TreasureDataMgr& Pass() { return *TreasureDataMgr::Instance(); }
    // Timers are advanced ahead of the frame in each round, so delayed steps of the windows take
    // place while the test waits.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    // Runs two frames only, so the opening sequence may still be playing on return. Tests that tap
    // something inside the window run about three seconds more first.
    PassportWindow* OpenPass() {
        auto w = UIManager::Instance().OpenUI<PassportWindow>();
        Frames(2);
        return w.Get();
    }
    // Gives an empty text when the bar has no text component, so a comparison fails instead of
    // reading through null.
    std::string BarText(PassportWindow* w) {
        auto* t = w->GetComponent<plat::Text>("ProgressContent/Bar/Text");
        return t ? t->text() : "";
    }
};
}  // namespace

TEST_F(PremiumPassTest, TheBuyButtonOpensTheOfferWhosePurchaseShowsTheRewardPopupAndTheReveal) {
    // The season is started before the home window and the pass window are opened.
    TreasureManager::StartSeason();
    MainWindow* home = OpenHome();
    Frames(40);
    ASSERT_NE(home, nullptr);
    PassportWindow* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Run(3);
    Tap(pass->GetGameObject("TopBackground/buy_btn"));
    Run(0.5f);
    TreasureBuyWindow* offer = UIManager::Instance().GetOpenView<TreasureBuyWindow>().Get();
    ASSERT_NE(offer, nullptr) << "the buy button opens the offer, it does not buy at once";
    EXPECT_FALSE(Pass().IsBuy());
    EXPECT_FALSE(offer->PriceText().empty());

    // Closing runs nothing more; a second opening buys.
    offer->OnClickClose();
    Run(0.5f);
    EXPECT_FALSE(UIManager::Instance().IsOpen<TreasureBuyWindow>());
    bool closed = false;
    TreasureBuyWindow::Open(QVCString::storeNode_battlePassPs, [&closed] { closed = true; });
    Run(0.5f);
    // Looked up again, because the first offer window was closed and the old pointer no longer
    // stands for the open one.
    offer = UIManager::Instance().GetOpenView<TreasureBuyWindow>().Get();
    ASSERT_NE(offer, nullptr);
    Tap(offer->GetGameObject("Content/buy_btn"));
    // Long enough for the purchase to go through, the offer and the pass window to close and the
    // reward popup to take their place.
    Run(1.5f);
    EXPECT_TRUE(Pass().IsBuy());
    EXPECT_FALSE(UIManager::Instance().IsOpen<TreasureBuyWindow>());
    EXPECT_FALSE(closed) << "a purchase closes the offer without its close callback";
    GoldenMapRewardPannel* popup = UIManager::Instance().GetOpenView<GoldenMapRewardPannel>().Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen<PassportWindow>());

    // The tap only counts once "Click" has come up.
    if (!popup->Tappable()) {
        Tap(popup->GetGameObject("background"));
        EXPECT_TRUE(UIManager::Instance().IsOpen<GoldenMapRewardPannel>());
    }
    Run(1.5f);
    ASSERT_TRUE(popup->Tappable());
    Tap(popup->GetGameObject("background"));
    Run(4);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GoldenMapRewardPannel>());
    EXPECT_TRUE(UIManager::Instance().IsOpen<PassportWindow>()) << "the window comes back for the reveal";
    // A mask still up after the change of windows would keep covering the pass.
    EXPECT_FALSE(UIRoot::Ensure()->IsMaskShown());
    Run(2);
    EXPECT_FALSE(Passport::playGoldMapUnlock) << "the reveal has played";
}

TEST_F(PremiumPassTest, TheProfileOpensTheOfferAndTheHelpButtonItsHelpPanel) {
    TreasureManager::StartSeason();
    OpenHome();
    Frames(20);
    // Opened directly and not through TreasureBuyWindow::Open, so there is neither a store node
    // nor a close callback. The price still has to appear.
    UIManager::Instance().OpenUI<TreasureBuyWindow>();
    Run(0.5f);
    TreasureBuyWindow* offer = UIManager::Instance().GetOpenView<TreasureBuyWindow>().Get();
    ASSERT_NE(offer, nullptr) << "without open arguments, as the profile opens it";
    EXPECT_FALSE(offer->PriceText().empty());
    offer->OnClickClose();
    Run(0.5f);
    PassportWindow* pass = OpenPass();
    Run(3);
    Tap(pass->GetGameObject("TopBackground/help_btn"));
    // Has to outlast the 1.4 seconds after which the glow comes on.
    Run(2);
    HowToGetTreasureMap* help = UIManager::Instance().GetOpenView<HowToGetTreasureMap>().Get();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->GetGameObject("ViewRoot/effect_daoju_faguang")->activeSelf()) << "the glow after 1.4 s";
    Tap(help->GetGameObject("ViewRoot/Btn_Close"));
    Run(0.5f);
    EXPECT_FALSE(UIManager::Instance().IsOpen<HowToGetTreasureMap>());
}

TEST_F(PremiumPassTest, TheOpeningFillsTheBarLevelsUpOnceAndShowsTheNewClaims) {
    TreasureManager::StartSeason();
    OpenHome();
    Frames(20);
    // The animation values are what the bar has shown so far, the cur values are what the player
    // has reached. The sequence plays from level 3 with 5 exp to level 5 with 4 exp, so all four
    // must be set before the window opens.
    Pass().animationLevel = 3;
    Pass().animationExp = 5;
    Pass().curLevel = 5;
    Pass().curExp = 4;
    PassportWindow* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Passport* p = pass->GetGameObject()->GetComponentInChildren<Passport>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Animating());
    // Level 3 has not been passed on screen yet, so its claim button stays hidden although
    // curLevel is already 5.
    EXPECT_FALSE(
        pass->GetGameObject("ScrollView/Viewport/Content/Row_3/Left/claim_btn")->activeInHierarchy());
    Run(4);
    EXPECT_FALSE(p->Animating());
    // The animation values have caught up with the real ones, so the same gain is not left to play
    // again.
    EXPECT_EQ(Pass().animationLevel, 5);
    EXPECT_EQ(Pass().animationExp, 4);
    // Going from level 3 to 5 completes rows 3 and 4, and both show their claim.
    EXPECT_TRUE(pass->GetGameObject("ScrollView/Viewport/Content/Row_3/Left/claim_btn")->activeInHierarchy());
    EXPECT_TRUE(pass->GetGameObject("ScrollView/Viewport/Content/Row_4/Left/claim_btn")->activeInHierarchy());
    // Compares only the part before the slash, so the check does not depend on how much exp the
    // level needs.
    EXPECT_EQ(BarText(pass).substr(0, 2), "4/");
}

TEST_F(PremiumPassTest, TheBankPhaseTurnsTensOfExpIntoCoinsAndAFullBankTakesNone) {
    TreasureManager::StartSeason();
    OpenHome();
    Frames(20);
    const int rows = 30;
    struct Case {
        int exp, bank, wantBank, wantExp;
        const char* what;
    };
    // Ten exp turn into 100 coins. With 25 exp, two tens bring 200 coins, 1000 becomes 1200 and 25
    // - 20 = 5 exp stay. With the bank at 5000 nothing is exchanged, so the 25 exp are kept and
    // not lost.
    const Case cases[] = {
        {25, 1000, 1200, 5, "two tens fly 200 coins, 5 exp stay"},
        {7, 1000, 1000, 7, "under ten: the bar fills to 0.7, no coins"},
        {25, 5000, 5000, 25, "a full bank takes nothing (and the opening ends)"},
    };
    for (const Case& k : cases) {
        // Level 31 lies past the last of the 30 rows. Both levels are set to it, so there is no
        // level-up to play and the sequence goes on to the bank.
        Pass().curLevel = Pass().animationLevel = rows + 1;
        Pass().curExp = k.exp;
        Pass().animationExp = 0;
        Pass().SetCollectCoinCount(k.bank);
        PassportWindow* pass = OpenPass();
        ASSERT_NE(pass, nullptr);
        Passport* p = pass->GetGameObject()->GetComponentInChildren<Passport>();
        Run(4);
        EXPECT_FALSE(p->Animating()) << k.what;
        EXPECT_EQ(Pass().collectCoinCount, k.wantBank) << k.what;
        EXPECT_EQ(Pass().curExp, k.wantExp) << k.what;
        // The window is closed at the end of each round, so the next case opens it anew and its
        // sequence starts from the values just set.
        UIManager::Instance().CloseUI<PassportWindow>(false, false);
        Run(0.5f);
    }
}

// The lives panel's offer strip carries a page of the pass while a season runs and the pass is
// not owned; its button opens the pass offer.
TEST_F(PremiumPassTest, TheLivesPanelOffersThePassUntilItIsOwned) {
    TreasureManager::StartSeason();
    // Finds the visible page that carries no shop item, which is how the pass page differs from
    // the others. It returns null both when the strip is hidden and when no such page is showing,
    // so null means that the pass is not offered.
    auto passPage = [](LifePanel* lives) -> PurchasingItem* {
        plat::GameObject* strip = lives->GetGameObject("Content/PurchasingScroll");
        if (!strip || !strip->activeSelf()) return nullptr;
        for (PurchasingItem* p : strip->GetComponent<PurchasingScroll>()->Pages())
            if (p->gameObject()->activeSelf() && !p->item().has_value()) return p;
        return nullptr;
    };
    MainWindow* w = OpenHome();
    Frames(40);
    const char* counter = "center/Content/Page2/MainExplorePanel/Conetent/CanvasOrder/Top/LifePanel";
    Tap(w->GetGameObject(counter));
    Run(0.5f);
    LifePanel* lives = UIManager::Instance().GetOpenView<LifePanel>().Get();
    ASSERT_NE(lives, nullptr);
    PurchasingItem* page = passPage(lives);
    ASSERT_NE(page, nullptr);
    // The pass page follows the lives offer: a swipe brings it in.
    if (page->nodeId > 0) {
        auto* strip = lives->GetComponent<plat::RectTransform>("Content/PurchasingScroll");
        // Pointer input is given in screen pixels, so the strip's own origin is converted to
        // canvas and then to screen coordinates.
        const plat::Vector2 at = plat::Canvas::CanvasToScreen(strip->LocalToCanvas({0, 0}));
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        Frames(1);
        // Eight moves of 60 pixels to the left, with a frame after each so that they arrive as a
        // drag and not as one jump. The release at 480 is where the last move ended and adds no
        // distance.
        for (int i = 1; i <= 8; ++i) {
            plat::Input::QueuePointer(plat::PointerAction::Move, {at.x - 60.0f * i, at.y});
            Frames(1);
        }
        plat::Input::QueuePointer(plat::PointerAction::Up, {at.x - 480.0f, at.y});
        Frames(1);
        // The strip has to come to rest before the button on the page is tapped.
        Run(1);
    }
    EXPECT_TRUE(
        page->gameObject()->transform()->Find("treasureMap/treasureMapLife")->gameObject()->activeSelf());
    Tap(page->gameObject()->transform()->Find("treasureMap/treasureMap_btn")->gameObject());
    Run(0.5f);
    TreasureBuyWindow* offer = UIManager::Instance().GetOpenView<TreasureBuyWindow>().Get();
    ASSERT_NE(offer, nullptr);
    offer->OnClickClose();
    // Both windows are closed, so the lives counter can be tapped again below.
    lives->OnClickClose();
    Run(0.5f);

    // Ownership is the one thing changed before the panel is opened the same way again, so the
    // page disappears because of it.
    Pass().SetIsBuy(true);
    Tap(w->GetGameObject(counter));
    Run(0.5f);
    lives = UIManager::Instance().GetOpenView<LifePanel>().Get();
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(passPage(lives), nullptr) << "an owned pass is not offered";
}

// A drag beyond either end of the reward list stretches it, each step weaker than the one
// before, never more than 120 units; let go, it springs back.
TEST_F(PremiumPassTest, DraggingPastAnEndOfTheListStretchesItAtMostOneHundredTwentyUnits) {
    TreasureManager::StartSeason();
    OpenHome();
    Frames(20);
    PassportWindow* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Run(3);
    Passport* p = Passport::Instance();
    ASSERT_NE(p, nullptr);
    auto* list = pass->GetComponent<plat::RectTransform>("ScrollView/Viewport/Content");
    auto* view = pass->GetComponent<plat::RectTransform>("ScrollView");
    ASSERT_TRUE(list && view);
    // The list must be longer than its view. Otherwise top and bottom would be the same place and
    // the second case would test nothing new.
    ASSERT_GT(p->ContentMaxY(), 0);
    const plat::Vector2 at = plat::Canvas::CanvasToScreen(view->LocalToCanvas({0, 0}));
    // Pulls the list by `dir` screen pixels per step from where it rests; the list's y per step.
    auto pull = [&](float dir) {
        std::vector<float> ys;
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        Frames(1);
        for (int i = 1; i <= 14; ++i) {
            plat::Input::QueuePointer(plat::PointerAction::Move, {at.x, at.y + dir * 40.0f * i});
            Frames(1);
            ys.push_back(list->anchoredPosition().y);
        }
        plat::Input::QueuePointer(plat::PointerAction::Up, {at.x, at.y + dir * 560.0f});
        Frames(1);
        return ys;
    };
    struct End {
        const char* name;
        // rest is the list's y at that end, dir is the way the finger moves on the screen, and
        // sign makes the stretch positive at both ends.
        float rest, dir, sign;
    };
    for (const End& end : {End{"top", 0, -1, -1}, End{"bottom", p->ContentMaxY(), 1, 1}}) {
        SCOPED_TRACE(end.name);
        // Placed exactly at its end, so that the whole drag goes into stretching and none into
        // ordinary scrolling.
        list->SetAnchoredPosition({0, end.rest});
        Frames(2);
        const std::vector<float> ys = pull(end.dir);
        // The huge first value lets the first real step pass, as there is no earlier one to be
        // weaker than.
        float prev = 0, prevStep = 1e9f;
        for (float y : ys) {
            // At the top, a y of -30 gives (-30 - 0) * -1 = 30 units of stretch. At the bottom the
            // same 30 comes from a y 30 above ContentMaxY.
            const float over = (y - end.rest) * end.sign;
            EXPECT_GE(over, prev - 0.01f) << "the list follows the finger outwards";
            EXPECT_LE(over, 120.01f);
            // Once the drag has begun (past the drag threshold) every step is weaker.
            if (prev > 0) EXPECT_LE(over - prev, prevStep + 0.01f) << "every step is weaker";
            // Steps before the list moves are not recorded. Their zero would otherwise become the
            // limit for the first step that does move it.
            if (prev > 0 || over > 0) prevStep = over - prev;
            prev = over;
        }
        EXPECT_GT(prev, 20) << "the drag does stretch the list";
        EXPECT_LT(prev, 14 * 40) << "but far less than the finger went";
        Run(2);
        EXPECT_NEAR(list->anchoredPosition().y, end.rest, 1.0f) << "let go, it springs back";
    }
    // Calls the damping directly with the list one unit short of its limit and the finger far
    // outside. At the top -119 may not pass -120. With the bottom at 500 the limit is 500 + 120 =
    // 620, tried from 619.
    float last = -119;
    EXPECT_GE(Passport::DampedY(-2000, last, 500), -120.0f);
    last = 619;
    EXPECT_LE(Passport::DampedY(5000, last, 500), 620.0f);
}
