// The collection window: skin cells wear owned skins and open the skin panel, the fragment
// chests and their timer, the trial offer and the crown exchange.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/CrownShopConfig.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "hud/TowerBoxRewardPanel.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/CollectionWindow.h"
#include "progression/skins/MainCollectionPanel.h"
#include "progression/skins/TowerSkinItem.h"
#include "progression/skins/TowerSkinUsePanel.h"
#include "progression/skins/TrialTowerSkinPanel.h"
#include "shop/crowns/CrownCenterPanel.h"
#include "shop/crowns/CrownCenterWindow.h"
#include "shop/crowns/Item_CrownCenter.h"

namespace {

// Drives the collection window, the trial offer and the crown exchange by tapping live UI objects,
// then checks the records behind them. Each test starts from reloaded skin data, a fixed random
// seed and ads without delay. A test first sets skin records, flags or asset counts, then opens a
// window, taps objects found by path, and lets frames pass where a panel has to open or a purchase
// has to finish. The skin records, asset counts and UI manager are shared singletons, so the order
// of setting, opening and tapping matters.
class Collection : public HomeFixture {
protected:
    // The base fixture goes first, and the skin data is reloaded on top of what it prepared. The
    // pointer is fetched after the reload, so the tests hold the instance the reload left in
    // place.
    void SetUp() override {
        HomeFixture::SetUp();
        DataMgrBase<TowerSkinDataMgr>::ReloadData();
        skins = TowerSkinDataMgr::Instance();
        EngineRandom::InitState(5);
        plat::PublisherSdk::SetAdDelay(0);
    }
    // Runs in the reverse order of SetUp: the skin data is reloaded while the base fixture is
    // still up, and only then is the base torn down.
    void TearDown() override {
        DataMgrBase<TowerSkinDataMgr>::ReloadData();
        HomeFixture::TearDown();
    }
    // Runs whole frames at 60 per second and gives the timer manager a matching step after each
    // one. Seconds(1) makes 60 rounds; a part of a frame is cut off, so 0.99 makes 59.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Frames(1);
            TimerManager::Instance().Update(1.0f / 60);
        }
    }
    // Goes in through the home page's button, as a player would. Returns null when the home page
    // or the window did not open, so callers assert the result before using it.
    CollectionWindow* OpenCollection() {
        MainWindow* home = OpenHome(1);
        if (!home) return nullptr;
        Frames(5);
        Tap(home->GetGameObject("bottom/collection/cubeall"));
        Frames(5);
        return UIManager::Instance().GetOpenView<CollectionWindow>().Get();
    }
    plat::GameObject* Cell(CollectionWindow* w, int id) {
        return w->GetGameObject("MainCollectionPanel/ScrollView/Viewport/Content/SkinItem_" +
                                std::to_string(id));
    }
    TowerSkinDataMgr* skins = nullptr;
};

TEST_F(Collection, CellsWearOwnedSkinsIgnoreLockedOnesAndOpenThePanelForTheRest) {
    // The two flags give three cell states: isBuy makes skin 2 Useable, unLock without isBuy makes
    // skin 3 Gather, and the untouched skin 5 stays Lock. They are set before the window opens.
    skins->GetTowerSkin(2)->isBuy = true;
    skins->GetTowerSkin(3)->unLock = true;
    CollectionWindow* w = OpenCollection();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->page()->m_TowerItemList.size(), TowerSkinConfig::Instance().dataArray.size());
    auto* owned = Cell(w, 2)->GetComponent<TowerSkinItem>();
    auto* locked = Cell(w, 5)->GetComponent<TowerSkinItem>();
    auto* gather = Cell(w, 3)->GetComponent<TowerSkinItem>();
    EXPECT_EQ(owned->type(), TowerSkinType::Useable);
    EXPECT_EQ(locked->type(), TowerSkinType::Lock);
    EXPECT_EQ(gather->type(), TowerSkinType::Gather);
    Tap(Cell(w, 2));
    EXPECT_EQ(skins->useSkin, 2);
    EXPECT_EQ(owned->type(), TowerSkinType::Use);
    Tap(Cell(w, 5));
    EXPECT_FALSE(UIManager::Instance().IsOpen<TowerSkinUsePanel>());
    // A skin being collected opens its panel; buying it wears it.
    Tap(Cell(w, 3));
    Frames(5);
    TowerSkinUsePanel* panel = UIManager::Instance().GetOpenView<TowerSkinUsePanel>().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->type(), TowerSkinType::Gather);
    EXPECT_TRUE(panel->GetGameObject("Content/TypeGather")->activeSelf());
    Tap(panel->GetGameObject("Content/TypeGather/Buy_btn"));
    Seconds(1);
    EXPECT_TRUE(skins->GetTowerSkin(3)->isBuy);
    EXPECT_EQ(skins->useSkin, 3);
    // The cell pointer was taken before the purchase, so this also requires the existing cell to
    // be updated in place.
    EXPECT_EQ(gather->type(), TowerSkinType::Use);
    EXPECT_FALSE(UIManager::Instance().IsOpen<TowerSkinUsePanel>());
}

TEST_F(Collection, TheFreeChestRefillsOnItsTimerAndTheVideoChestLeavesTheTimer) {
    CollectionWindow* w = OpenCollection();
    ASSERT_NE(w, nullptr);
    MainCollectionPanel* page = w->page();
    EXPECT_TRUE(page->GetRedBtn());
    EXPECT_FALSE(w->GetGameObject("MainCollectionPanel/Chests/AdsBox")->activeSelf());
    // The clock is read before the tap, and the chest takes its own reading later. The tolerance
    // of 2 covers a second turning over in between.
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    Tap(w->GetGameObject("MainCollectionPanel/Chests/FreeBox"));
    Frames(3);
    EXPECT_TRUE(UIManager::Instance().IsOpen<TowerBoxRewardPanel>());
    EXPECT_FALSE(page->GetRedBtn());
    EXPECT_TRUE(w->GetGameObject("MainCollectionPanel/Chests/AdsBox")->activeSelf());
    EXPECT_NEAR(static_cast<double>(skins->freeTime), static_cast<double>(now + page->FreeBoxTime), 2);
    const int64_t refill = skins->freeTime;
    // The first reward panel is closed so that the next IsOpen check can only be met by the video
    // chest's own reward.
    UIManager::Instance().CloseUI<TowerBoxRewardPanel>();
    Frames(3);
    Tap(w->GetGameObject("MainCollectionPanel/Chests/AdsBox"));
    Seconds(1);
    EXPECT_TRUE(UIManager::Instance().IsOpen<TowerBoxRewardPanel>());
    EXPECT_EQ(skins->freeTime, refill);
    // The last second of the count-down brings the free chest back.
    page->m_UpdateTime = 1;
    // The count-down is set to 1 and stepped by hand, which spares the test the full FreeBoxTime.
    // The result is read only after the second step.
    page->RefreshPerSecond();
    page->RefreshPerSecond();
    EXPECT_TRUE(page->GetRedBtn());
    EXPECT_FALSE(w->GetGameObject("MainCollectionPanel/Chests/AdsBox")->activeSelf());
}

TEST_F(Collection, TheCoinChestTakesExactlyItsPrice) {
    CollectionWindow* w = OpenCollection();
    ASSERT_NE(w, nullptr);
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    // Owning exactly the price is the edge case: the purchase must go through and leave 0, not be
    // refused for lack of a surplus.
    coins.SetCount(w->page()->CoinBoxPrice);
    Tap(w->GetGameObject("MainCollectionPanel/Chests/CoinBox"));
    Frames(3);
    EXPECT_EQ(coins.count(), 0);
    EXPECT_TRUE(UIManager::Instance().IsOpen<TowerBoxRewardPanel>());
}

TEST_F(Collection, ANewPlayersFirstTrialIsFreeAndWearsTheSkin) {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    player->FreeTrialTowerSkin = true;
    UIManager::Instance().OpenUI<TrialTowerSkinPanel>(
        std::make_shared<TrialTowerSkinPanelData>(4, false, std::nullopt));
    Frames(3);
    TrialTowerSkinPanel* p = UIManager::Instance().GetOpenView<TrialTowerSkinPanel>().Get();
    ASSERT_NE(p, nullptr);
    // Opening the panel spends the one-time flag, before the free button is tapped.
    EXPECT_FALSE(player->FreeTrialTowerSkin);
    EXPECT_TRUE(p->GetGameObject("Content/Btn_Free")->activeSelf());
    EXPECT_FALSE(p->GetGameObject("Content/Btn_Get")->activeSelf());
    Tap(p->GetGameObject("Content/Btn_Free"));
    Frames(3);
    EXPECT_EQ(skins->useSkin, 4);
    EXPECT_EQ(skins->GetTowerSkin(4)->trialLevelNum, TowerSkinConfig::GetData(4)->TrialLevel);
    EXPECT_EQ(skins->GetTowerSkin(4)->trialCount, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<TrialTowerSkinPanel>());
    // The ended offer sells the skin at the reduced price of a player who never bought.
    UIManager::Instance().OpenUI<TrialTowerSkinPanel>(
        std::make_shared<TrialTowerSkinPanelData>(4, true, std::nullopt));
    Frames(3);
    p = UIManager::Instance().GetOpenView<TrialTowerSkinPanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetGameObject("Content/buyBtn")->activeSelf());
    EXPECT_EQ(p->GetComponent<plat::Text>("Content/buyBtn/price")->text(), "$0.99");
    EXPECT_EQ(p->GetComponent<plat::Text>("Content/buyBtn/price_before")->text(), "$4.99");
}

TEST_F(Collection, SkinPreviewsKeepTheirShareOfThePreviewOnATallerInterface) {
    // The design resolution is global, so the old value is kept here and put back after the loop.
    const plat::Vector2 design = plat::Canvas::designResolution();
    auto previewScale = [](BaseView* v) {
        plat::Transform* parent = v->GetGameObject("Content/Animmation/Image")->transform();
        // The value -1 stands for a preview that has not been created; it fails the comparison
        // instead of reaching for a missing child.
        return parent->childCount() > 0 ? parent->GetChild(0)->localScale().x : -1.0f;
    };
    struct Case {
        float height, camera, scale;
    };
    // Camera size times scale stays 1.2. At height 2400 the scale is 2400 / 1920 = 1.25 and the
    // camera 1.2 / 1.25 = 0.96.
    for (const Case c : {Case{1920, 1.2f, 1}, Case{2400, 0.96f, 1.25f}}) {
        SCOPED_TRACE(c.height);
        plat::Canvas::SetDesignResolution({1080, c.height});
        UIManager::Instance().OpenUI<TowerSkinUsePanel>(std::make_shared<TowerSkinUsePanelData>(3));
        Frames(3);
        TowerSkinUsePanel* use = UIManager::Instance().GetOpenView<TowerSkinUsePanel>().Get();
        ASSERT_NE(use, nullptr);
        EXPECT_FLOAT_EQ(use->previewCameraSize(), c.camera);
        EXPECT_FLOAT_EQ(previewScale(use), c.scale);
        EXPECT_TRUE(use->GetGameObject("Content/Animmation/Camera")->activeSelf());
        use->OnClickClose();
        Frames(3);
        UIManager::Instance().OpenUI<TrialTowerSkinPanel>(
            std::make_shared<TrialTowerSkinPanelData>(4, true, std::nullopt));
        Frames(3);
        TrialTowerSkinPanel* trial = UIManager::Instance().GetOpenView<TrialTowerSkinPanel>().Get();
        ASSERT_NE(trial, nullptr);
        EXPECT_FLOAT_EQ(trial->previewCameraSize(), c.camera);
        EXPECT_FLOAT_EQ(previewScale(trial), c.scale);
        trial->OnClickClose();
        Frames(3);
        UIManager::Instance().CloseAllPanel();
        Frames(2);
    }
    plat::Canvas::SetDesignResolution(design);
}

TEST_F(Collection, CrownsBuyTheExchangeRowsAndTooFewSpendNothing) {
    UIManager::Instance().OpenUI<CrownCenterWindow>();
    Frames(3);
    CrownCenterWindow* w = UIManager::Instance().GetOpenView<CrownCenterWindow>().Get();
    ASSERT_NE(w, nullptr);
    const size_t rows = CrownShopConfig::Instance().dataArray.size();
    // Cells come in pairs, so the integer division rounds the row count up to an even number: 5
    // rows give 6 cells, 4 rows give 4.
    ASSERT_EQ(w->items().size(), (rows + 1) / 2 * 2);
    // The list is the window's own CrownCenterPanel; an odd count hides the last line's second cell.
    auto* list = w->GetGameObjectRaw()->GetComponent<CrownCenterPanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.size(), w->items().size());
    if (rows % 2) EXPECT_FALSE(w->items().back().Get()->gameObject()->activeSelf());
    const CrownShopConfigData& first = CrownShopConfig::Instance().dataArray[0];
    AssetData& crowns = AssetDataMgr::GetAssetData(AssetType::Crown);
    AssetData& prize = AssetDataMgr::GetAssetData(static_cast<AssetType>(first.assetList[0]));
    // One crown short and then the exact price test both sides of the limit. The button is tapped
    // even when Affordable is false, because the tap itself must refuse and leave both balances
    // alone.
    crowns.SetCount(first.price - 1);
    const int before = prize.count();
    Item_CrownCenter* cell = w->items()[0].Get();
    EXPECT_FALSE(cell->Affordable());
    Tap(cell->transform()->Find("buyBtn")->gameObject());
    EXPECT_EQ(crowns.count(), first.price - 1);
    EXPECT_EQ(prize.count(), before);
    crowns.SetCount(first.price);
    EXPECT_TRUE(cell->Affordable());
    Tap(cell->transform()->Find("buyBtn")->gameObject());
    EXPECT_EQ(crowns.count(), 0);
    // In the asset list, entry 0 is the asset type and entry 2 the amount. The earlier balance
    // still serves as the base because the refused tap added nothing.
    EXPECT_EQ(prize.count(), before + first.assetList[2]);
}

}  // namespace
