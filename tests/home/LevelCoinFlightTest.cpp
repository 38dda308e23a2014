// The home screen's coin bar is a coin counter that flights land on: a won level's coins are
// held back when the explore page opens, then fly in under the home mask and leave the counter
// at the stored amount.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "fx/EffectMgr.h"
#include "fx/FlyCoinAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskMain.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Animation.h"

namespace {
// Follows coins from the stored count to the number on the home bar, and checks that an effect
// stays hidden while the home window is cached. Coins are booked in AssetDataMgr before they fly,
// so a bar that is held back reads the stored count less the amount under way. The static
// coinLevelAddCoinCount tells the home how many won coins to fly; it is set before the home opens
// or PassLevelAnimation runs, and both leave it at 0.
class LevelCoinFlight : public HomeFixture {
protected:
    int Stored() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
    // Looks at the MainExplore mask alone, and a missing mask object counts as not masked.
    bool HomeMask() {
        Canvas_Mask* m = UIRoot::Instance()->canvas_Mask();
        return m && m->IsSet(Canvas_Mask::E_MaskType::MainExplore);
    }
};
}  // namespace

TEST_F(LevelCoinFlight, TheWonCoinsFlyIntoTheHomeBarUnderTheMask) {
    // With 100 coins to begin with, the store now holds 400 while the bar should open at 100.
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(300, QVCResGetFrom::none);
    MainExplorePanel::coinLevelAddCoinCount = 300;
    ASSERT_NE(OpenHome(1), nullptr);
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->assetType, AssetType::Coin);
    EXPECT_NE(bar->GetComponent<FlyCoinAnimation>(), nullptr);
    ASSERT_NE(MainExplorePanel::lifePanel, nullptr);
    EXPECT_EQ(MainExplorePanel::lifePanel->LifeCountText()->text(),
              std::to_string(AssetDataMgr::GetAssetData(AssetType::Life).count()));
    // The bar waits below the stored amount until the popup queue runs the flight.
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Stored() - 300));
    bool masked = false;
    // The flight's first frame is not fixed, so this steps up to 60 frames and stops at the first
    // masked one; the comma makes each step run before the mask is read.
    for (int i = 0; i < 60 && !masked; ++i) Frames(1), masked = HomeMask();
    EXPECT_TRUE(masked);
    EXPECT_EQ(MainExplorePanel::coinLevelAddCoinCount, 0);
    const long long mid = std::stoll(bar->CountText()->text());
    EXPECT_LT(mid, Stored()) << "the coins count in as they land";
    Frames(180);
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Stored()));
    EXPECT_FALSE(HomeMask());
    // Once the flight is over the bar must follow the store again, or later changes would not
    // show.
    EXPECT_TRUE(bar->isUpdateUI);
}

TEST_F(LevelCoinFlight, AHiddenBarTakesTheCoinsAtOnceAndNoMaskStaysUp) {
    ASSERT_NE(OpenHome(1), nullptr);
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    DailyTaskMain* daily = MainExplorePanel::Instance()->dailyTaskMain();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(daily, nullptr);
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(40, QVCResGetFrom::none);
    bar->isUpdateUI = false;
    bar->gameObject()->SetActive(false);
    MainExplorePanel::coinLevelAddCoinCount = 40;
    // No frame runs between this call and the checks, so the coins must be settled within the call
    // itself.
    daily->PassLevelAnimation();
    EXPECT_FALSE(HomeMask());
    EXPECT_EQ(MainExplorePanel::coinLevelAddCoinCount, 0);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Stored()));
}

TEST_F(LevelCoinFlight, HomeRewardsFlyEachToItsOwnCounterAndCompleteOnceAtTheEnd) {
    ASSERT_NE(OpenHome(1), nullptr);
    Frames(5);
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    ASSERT_NE(bar, nullptr);
    // The caller holds the bar back before it books the coins.
    bar->isUpdateUI = false;
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(120, QVCResGetFrom::none);
    int done = 0;
    // The list is read in threes that start with the asset type and end with the amount: 120 coins
    // and 2 hammers, hence two flights.
    Tool_Animation::PlayGetPropAnimation(
        {static_cast<int>(AssetType::Coin), 0, 120, static_cast<int>(AssetType::Hammer), 0, 2},
        [&] { ++done; });
    EXPECT_EQ(Tool_Animation::Flying(), 2);
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Stored() - 120));
    Frames(60);
    EXPECT_EQ(done, 0) << "the coins are still on their way";
    Frames(200);
    // Exactly 1 shows that the callback waits for the last flight; one call per reward would give
    // 2.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tool_Animation::Flying(), 0);
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Stored()));
    EXPECT_FALSE(UIRoot::Instance()->IsMaskShown());
}

TEST_F(LevelCoinFlight, AHomeEffectPlayedWhileTheHomeWindowIsCachedStaysHidden) {
    MainWindow* w = OpenHome(1);
    ASSERT_NE(w, nullptr);
    // The spark is a child of the home window, so it stays alive with the cached window after the
    // close.
    plat::GameObject* spark = plat::GameObject::Create("spark", w->GetGameObjectRaw()->transform());
    spark->AddComponent<plat::ParticleSystem>();
    // Starts on a layer other than 20, so the last check proves that it was moved.
    spark->SetLayer(5);
    UIManager::Instance().CloseUI<MainWindow>();
    Frames(30);
    ASSERT_FALSE(UIManager::Instance().IsOpen<MainWindow>());
    // Closed but still held is the state this case needs; without the cached view there would be
    // no spark to check.
    ASSERT_TRUE(UIManager::Instance().HasView<MainWindow>()) << "the home window stays cached";
    plat::Transform* parent = UIRoot::Instance()->transform();
    // The effect's parent is the UI root, not the closed window, and Play must still return an
    // effect.
    EXPECT_NE(EffectMgr::Play<MainWindow>(10053, {0, 0, 0}, {0, 0, 0}, parent), nullptr);
    EXPECT_EQ(spark->layer(), 20);
}
