// The piggy bank: won main levels fill it up to its capacity, a full bank starts its buy
// window, is bought once through the store (also across a process killed mid-purchase), and a
// bank given up after its window breaks empty.
#include "OfferFixture.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "hud/SecondSurePanel.h"
#include "level/flow/LevelPass.h"
#include "shop/icons/PigIcon.h"
#include "shop/icons/PromotionIcon.h"
#include "shop/piggy/PigLosePanel.h"
#include "shop/piggy/PigbrokePanel.h"
#include "shop/piggy/SavingPotPanel.h"

namespace {
// Sets up a bank of 1000 coins that takes 150 per won level. A test has to call Icon() before it
// wins levels, because the bank collects only once an icon is bound to it.
class PiggyBank : public OfferFixture {
protected:
    // Shared with the sandbox, so the tests see the end time the game writes and can move it into
    // the past themselves.
    std::shared_ptr<plat::OpsItemState> pig;
    void SetUp() override {
        OfferFixture::SetUp();
        pig = Item("ps_mainRight", "piggy_t", {{"UI", "piggy"}, {"coin_max", "1000"}, {"coin_add", "150"}});
        // A staged item has no end until its stage starts. The zero replaces the hour that Item()
        // gives, and 7200 is the length of the buy window in seconds.
        pig->staged = true;
        pig->stagedSeconds = 7200;
        pig->endTime = 0;
        plat::PublisherSdk::SetItems("ps_mainRight", {pig});
    }
    // Opens the home screen anew and refreshes the icons, which binds the pig icon to the item.
    // Returns null if the home screen, its icon strip or the pig icon is not there.
    PigIcon* Icon() {
        MainWindow* home = OpenHome(1);
        if (!home || !home->promotionIcon()) return nullptr;
        home->promotionIcon()->UpdateUI();
        plat::Transform* t = home->promotionIcon()->transform()->Find("right/pigIcon");
        return t ? t->gameObject()->GetComponent<PigIcon>() : nullptr;
    }
    static int Pot() { return PlayerDataMgr::Instance()->SavingPotProgress(); }
    // Seven wins of 150 would make 1050, so the bank ends exactly at its cap of 1000 and its buy
    // window starts. Needs a bound icon.
    void Fill() {
        for (int i = 0; i < 7; ++i) LevelPass::PassLevel(LevelType::Theme, 0, i);
    }
};
}  // namespace

TEST_F(PiggyBank, FillsOverWonLevelsStartsItsWindowAndPaysOnce) {
    PigIcon* icon = Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_TRUE(SavingPotManager::Instance().isOpenSavingPot) << "a bound icon makes the bank collect";
    EXPECT_EQ(icon->Text(), "0");

    // The seventh win adds only the 100 coins that still fit, and the eighth adds nothing.
    const int expected[] = {150, 300, 450, 600, 750, 900, 1000, 1000};
    for (int i = 0; i < 8; ++i) {
        LevelPass::PassLevel(LevelType::Theme, 0, i);
        EXPECT_EQ(Pot(), expected[i]) << "win " << i + 1;
        // After the sixth win the bank holds 900 of 1000, so its window must not have started yet.
        if (i == 5) {
            EXPECT_EQ(pig->endTime, 0) << "the buy window waits for a full bank";
        }
    }
    EXPECT_EQ(SavingPotManager::Instance().SacingPotAddCoin, 0) << "a full bank takes nothing more";
    EXPECT_GT(QVOPSItem(pig).GetEndTime(), 7000) << "filling it started the buy window";
    icon->UpdateUI();
    // Once full, the icon shows a label in place of the amount.
    EXPECT_EQ(icon->Text(), UtilsString::LanguageText(Language_Key::Home_Fulllife));

    const int before = Coins();
    Tap(icon->gameObject());
    Run(30);
    auto panel = UIManager::Instance().GetView<SavingPotPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Find(panel.Get(), "Content/Full")->activeSelf());
    EXPECT_FALSE(Find(panel.Get(), "Content/NoFull")->activeSelf());
    EXPECT_EQ(TextAt(panel.Get(), "Content/Full/BlackBackground/TMP_Money"),
              QuvaneSDK::IapGetPrice("2.99", "inApp", 0).price);
    // The window has just begun, so the timer must not show the text for a finished time.
    EXPECT_NE(TextAt(panel.Get(), "Content/Full/Btn_Buy/Timer/Time"),
              UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));

    Tap(Find(panel.Get(), "Content/Full/Btn_Buy"));
    Frames(3);
    // The whole bank is paid out and emptied in one step. The coins and the pot are checked
    // together, because a pot left full could be sold again.
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(Pot(), 0);
    EXPECT_TRUE(QuvaneSDK::IapUnfinished().empty());
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
    EXPECT_TRUE(UIManager::Instance().IsOpen<PigbrokePanel>()) << "bought at home: the pig breaks open";
    EXPECT_FALSE(UIManager::Instance().IsOpen<SavingPotPanel>());
    // Nobody taps here: the panel has to close by itself within 600 frames.
    EXPECT_TRUE(ClosedWithin<PigbrokePanel>(600));

    // Emptied, it pays nothing more: the buy button does nothing below the capacity.
    icon = Icon();
    ASSERT_NE(icon, nullptr);
    Tap(icon->gameObject());
    Run(30);
    panel = UIManager::Instance().GetView<SavingPotPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Find(panel.Get(), "Content/NoFull")->activeSelf());
    // Called directly, since an unfilled bank shows the other layout instead of the full one with
    // its buy button. The purchase has to be turned down by the method itself, before the store is
    // asked.
    panel->BuySavingPot();
    Frames(3);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
    // The icon was bound again by the refresh: the next win fills the bank anew.
    LevelPass::PassLevel(LevelType::Theme, 0, 9);
    EXPECT_EQ(Pot(), 150);
}

TEST_F(PiggyBank, AFailedPurchaseKeepsTheBankAndAGivenUpBankBreaksEmpty) {
    PigIcon* icon = Icon();
    ASSERT_NE(icon, nullptr);
    Fill();
    ASSERT_EQ(Pot(), 1000);
    const int before = Coins();
    plat::PublisherSdk::SetPurchasesFail(true);
    // The bank was filled after the icon was bound, so the click opens the panel in its full
    // state.
    icon->OnClick();
    Run(30);
    auto panel = UIManager::Instance().GetView<SavingPotPanel>();
    ASSERT_TRUE(panel);
    Tap(Find(panel.Get(), "Content/Full/Btn_Buy"));
    Frames(3);
    EXPECT_EQ(Coins(), before);
    // Neither side of the trade may move on a refusal: no coins arrive and the bank stays full,
    // ready for another try.
    EXPECT_EQ(Pot(), 1000);
    EXPECT_TRUE(UIManager::Instance().IsOpen<SavingPotPanel>()) << "a failed purchase leaves the panel open";

    // With time left the close button only closes.
    Tap(Find(panel.Get(), "Content/close_btn"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SavingPotPanel>());
    EXPECT_FALSE(UIManager::Instance().IsOpen<SecondSurePanel>());

    // The window over: closing asks; keeping it stays, giving up breaks the bank empty.
    pig->endTime = QuvaneSDK::UTGetUtcTime() - 1;
    icon->OnClick();
    Run(30);
    panel = UIManager::Instance().GetView<SavingPotPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(TextAt(panel.Get(), "Content/Full/Btn_Buy/Timer/Time"),
              UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
    Tap(Find(panel.Get(), "Content/close_btn"));
    Run(30);
    auto sure = UIManager::Instance().GetView<SecondSurePanel>();
    ASSERT_TRUE(sure);
    // Btn_Continue keeps the bank and returns to the panel, while Btn_Close further down gives it
    // up. Both are tried in this order because giving up ends the bank.
    Tap(Find(sure.Get(), "Content/Btn_Continue"));
    Run(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<SavingPotPanel>());
    Tap(Find(panel.Get(), "Content/close_btn"));
    Run(30);
    sure = UIManager::Instance().GetView<SecondSurePanel>();
    ASSERT_TRUE(sure);
    Tap(Find(sure.Get(), "Content/Btn_Close"));
    Run(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SavingPotPanel>());
    EXPECT_TRUE(UIManager::Instance().IsOpen<PigLosePanel>());
    EXPECT_EQ(Pot(), 0);
    // The 1000 saved coins are lost, not paid out.
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(pig->endTime, 0) << "the lost bank's stage is closed";
    EXPECT_TRUE(ClosedWithin<PigLosePanel>(600));
}

TEST_F(PiggyBank, AWinOutsideTheMainLevelsAddsNothing) {
    // The icon is bound first so that the bank is collecting; the zero below then comes from the
    // level type and not from a bank that is switched off.
    ASSERT_NE(Icon(), nullptr);
    LevelPass::PassLevel(LevelType::Event, 0, 0);
    EXPECT_EQ(Pot(), 0);
}

// The parameter is the moment of the booking at which the child is killed.
class KilledPiggyPurchase : public PiggyBank, public ::testing::WithParamInterface<const char*> {};

TEST_P(KilledPiggyPurchase, PaysTheBankExactlyOnceOnTheNextStart) {
    PigIcon* icon = Icon();
    ASSERT_NE(icon, nullptr);
    Fill();
    const int before = Coins();
    const std::string point = GetParam();
    // The child has its own copy of the parent's memory, so the icon is valid there. Afterwards
    // the parent has restarted and dropped its views, so the icon must not be used again.
    ASSERT_TRUE(KilledAt(point,
                         [this, icon] {
                             icon->OnClick();
                             Frames(2);
                             if (auto panel = UIManager::Instance().GetView<SavingPotPanel>())
                                 panel->BuySavingPot();
                         }))
        << "the child was not killed at " << point;
    // Coins and bank have to reach the disk together. Killed at "granted", neither did: the bank
    // still holds 1000 and recovery pays it. Killed at "saved", both did: 1000 coins more, an
    // empty bank and nothing to recover.
    const bool saved = point == "saved";
    EXPECT_EQ(Coins(), before + (saved ? 1000 : 0));
    EXPECT_EQ(Pot(), saved ? 0 : 1000);
    EXPECT_EQ(PurchaseLedger::RecoverUnfinished(), saved ? 0 : 1);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_EQ(Pot(), 0);
    // Starting once more proves that the recovered purchase was closed on disk and is not paid
    // twice.
    Restart();
    EXPECT_EQ(PurchaseLedger::RecoverUnfinished(), 0);
    EXPECT_EQ(Coins(), before + 1000);
}

// Without a name function gtest numbers the cases: 0 is "granted" and 1 is "saved".
INSTANTIATE_TEST_SUITE_P(Shop, KilledPiggyPurchase, ::testing::Values("granted", "saved"));
