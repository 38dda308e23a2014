// The premium pass's offer window and reward popup as the player meets them from the battle pass
// window, and the window's opening sequence (exp fill, level-ups, the bank).
#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "core/TimerManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"
#include "progression/pass/GoldenMapRewardPannel.h"
#include "progression/pass/HowToGetTreasureMap.h"
#include "progression/pass/Passport.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureBuyWindow.h"

namespace {
class PremiumPassTest : public HomeFixture {
protected:
    TreasureDataMgr& Pass() { return *TreasureDataMgr::Instance(); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    PassportWindow* OpenPass() {
        auto w = UIManager::Instance().OpenUI<PassportWindow>();
        Frames(2);
        return w.Get();
    }
    std::string BarText(PassportWindow* w) {
        auto* t = w->GetComponent<plat::Text>("ProgressContent/Bar/Text");
        return t ? t->text() : "";
    }
};
}  // namespace

TEST_F(PremiumPassTest, TheBuyButtonOpensTheOfferWhosePurchaseShowsTheRewardPopupAndTheReveal) {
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
    offer = UIManager::Instance().GetOpenView<TreasureBuyWindow>().Get();
    ASSERT_NE(offer, nullptr);
    Tap(offer->GetGameObject("Content/buy_btn"));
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
    EXPECT_FALSE(UIRoot::Ensure()->IsMaskShown());
    Run(2);
    EXPECT_FALSE(Passport::playGoldMapUnlock) << "the reveal has played";
}

TEST_F(PremiumPassTest, TheProfileOpensTheOfferAndTheHelpButtonItsHelpPanel) {
    TreasureManager::StartSeason();
    OpenHome();
    Frames(20);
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
    Pass().animationLevel = 3;
    Pass().animationExp = 5;
    Pass().curLevel = 5;
    Pass().curExp = 4;
    PassportWindow* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    Passport* p = pass->GetGameObject()->GetComponentInChildren<Passport>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Animating());
    EXPECT_FALSE(
        pass->GetGameObject("ScrollView/Viewport/Content/Row_3/Left/claim_btn")->activeInHierarchy());
    Run(4);
    EXPECT_FALSE(p->Animating());
    EXPECT_EQ(Pass().animationLevel, 5);
    EXPECT_EQ(Pass().animationExp, 4);
    EXPECT_TRUE(pass->GetGameObject("ScrollView/Viewport/Content/Row_3/Left/claim_btn")->activeInHierarchy());
    EXPECT_TRUE(pass->GetGameObject("ScrollView/Viewport/Content/Row_4/Left/claim_btn")->activeInHierarchy());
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
    const Case cases[] = {
        {25, 1000, 1200, 5, "two tens fly 200 coins, 5 exp stay"},
        {7, 1000, 1000, 7, "under ten: the bar fills to 0.7, no coins"},
        {25, 5000, 5000, 25, "a full bank takes nothing (and the opening ends)"},
    };
    for (const Case& k : cases) {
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
        UIManager::Instance().CloseUI<PassportWindow>(false, false);
        Run(0.5f);
    }
}
