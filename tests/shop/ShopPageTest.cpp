// The shop page on the home window and in the quick coin store: the table's rows, sandbox
// purchases (success, cancel, failure), the first-purchase gifts, the coin-need narrowing, the
// remove-ads row, and a purchase booked once across a process killed mid-way.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../home/HomeFixture.h"
#include "app/QuvaneSDK.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "shop/BuySuccessPanel.h"
#include "shop/MainShopPanel.h"
#include "shop/PurchaseLedger.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"

namespace {
int Coins() {
    return AssetDataMgr::GetAssetData(AssetType::Coin).count();
}
std::vector<int> Ids(const std::vector<ShopItem*>& rows) {
    std::vector<int> ids;
    for (ShopItem* r : rows) ids.push_back(r->shopConfigData().id);
    return ids;
}
plat::GameObject* BuyButton(ShopItem* row) {
    plat::Transform* t = row->transform()->Find("buy_btn");
    return t ? t->gameObject() : nullptr;
}

class ShopPage : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetPurchasesFail(false);
        plat::PublisherSdk::SetPurchasesCancel(false);
    }
    MainShopPanel* OpenShopTab() {
        MainWindow* home = OpenHome(2);
        EXPECT_NE(home, nullptr);
        return home ? home->shopPanel() : nullptr;
    }
    // Scrolls the page so that the object stands in the middle of its viewport, as a drag would.
    plat::GameObject* Scrolled(MainShopPanel* page, plat::GameObject* go) {
        Frames(1);
        auto* viewport = page->transform()
                             ->Find("Scroll View/Viewport")
                             ->gameObject()
                             ->GetComponent<plat::RectTransform>();
        auto* content = page->transform()
                            ->Find("Scroll View/Viewport/Content")
                            ->gameObject()
                            ->GetComponent<plat::RectTransform>();
        auto* r = go->GetComponent<plat::RectTransform>();
        const float dy = viewport->LocalToCanvas({0, 0}).y - r->LocalToCanvas({0, 0}).y;
        content->SetAnchoredPosition({content->anchoredPosition().x, content->anchoredPosition().y + dy});
        Frames(1);
        return go;
    }
    ShopItem* RowOf(MainShopPanel* page, int id) {
        for (ShopItem* r : page->Rows())
            if (r->shopConfigData().id == id) return r;
        return nullptr;
    }
};
}  // namespace

TEST_F(ShopPage, TheShopTabListsTheTableAndEachStoreAnswerIsHandled) {
    MainShopPanel* page = OpenShopTab();
    ASSERT_NE(page, nullptr);
    // A player who never paid, with no purchase tendency: the 1.99 gift, not the 4.99 one.
    EXPECT_EQ(Ids(page->ActiveRows()), (std::vector<int>{0, 1, 2, 3, 4, 6}));
    ASSERT_NE(page->RemoveAdsRow(), nullptr);
    EXPECT_TRUE(page->RemoveAdsRow()->activeSelf());
    ShopItem* pack = RowOf(page, 0);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->cointCount, 1000);
    EXPECT_EQ(RowOf(page, 4)->cointCount, 0) << "a bundle ending in lives counts no coins";
    auto* price = pack->transform()->Find("buy_btn/price_text")->gameObject()->GetComponent<plat::Text>();
    EXPECT_EQ(price->text(), QuvaneSDK::IapGetPrice("0.99", "inApp").price);

    struct Case {
        const char* name;
        bool fail, cancel;
        int coins;
        bool popup;
    };
    const int start = Coins();
    for (const Case& c : {Case{"failed", true, false, 0, false}, Case{"cancelled", false, true, 0, false},
                          Case{"bought", false, false, 1000, true}}) {
        plat::PublisherSdk::SetPurchasesFail(c.fail);
        plat::PublisherSdk::SetPurchasesCancel(c.cancel);
        Tap(BuyButton(pack));
        Frames(3);
        EXPECT_EQ(Coins(), start + c.coins) << c.name;
        EXPECT_EQ(UIManager::Instance().IsOpen<BuySuccessPanel>(), c.popup) << c.name;
        EXPECT_TRUE(QuvaneSDK::IapUnfinished().empty()) << c.name;
    }
    // The home page asks for no follow-up offer when the popup closes.
    auto* popup = UIManager::Instance().GetOpenView<BuySuccessPanel>().Get();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    Tap(popup->GetGameObject("Content/buy_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BuySuccessPanel>());
    EXPECT_EQ(UIManager::Instance().PanelStack().size(), 0u);
    // The coins reach the disk with the purchase.
    DataMgrBase<AssetDataMgr>::ReloadData();
    plat::KeyValueStore::Unload();
    EXPECT_EQ(Coins(), start + 1000);
}

TEST_F(ShopPage, BuyingTheGiftDropsBothGiftsAndAPayingPlayerSeesTheInvertedOrder) {
    MainShopPanel* page = OpenShopTab();
    ASSERT_NE(page, nullptr);
    ShopItem* gift = RowOf(page, 4);
    ASSERT_TRUE(gift && gift->gameObject()->activeSelf());
    const int lives = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
    Tap(Scrolled(page, BuyButton(gift)));
    Frames(3);
    EXPECT_TRUE(PlayerDataMgr::Instance()->isBuy1_99());
    EXPECT_FALSE(gift->gameObject()->activeSelf());
    EXPECT_FALSE(page->gift199 || page->gift499);
    // (life 1, flag 1): an hour of unlimited lives, not one life.
    EXPECT_GE(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), lives + 3599);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count() >= 1, true);
    UIManager::Instance().CloseUI<BuySuccessPanel>(false, false);
    // Switching to the shop tab again drops the gift row and sorts by InvertedOrder.
    MainWindow::Instance()->OnClickTabGroup(1, false);
    MainWindow::Instance()->OnClickTabGroup(2, false);
    EXPECT_EQ(RowOf(page, 4), nullptr);
    EXPECT_EQ(Ids(page->ActiveRows()), (std::vector<int>{6, 3, 2, 1, 0}));
}

TEST_F(ShopPage, TheQuickStoreShowsTheRowsThatCoverTheNeedAndMoreOffersShowsAll) {
    auto& user = plat::PublisherSdk::User();
    user.timesIap = 1;
    user.iapMax = 4.99;
    AssetDataMgr::GetAssetData(AssetType::Coin).SetCount(0);
    auto data = std::make_shared<ShopPanelData>();
    data->needCoin = 3000;
    data->dotName = "storeNode_live";
    UIManager::Instance().OpenUI<ShopPanel>(data);
    Frames(2);
    ShopPanel* store = UIManager::Instance().GetOpenView<ShopPanel>().Get();
    ASSERT_NE(store, nullptr);
    MainShopPanel* page = store->mainShopPanel();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->needCoin, 3000);
    // 5500 covers the need; 12000 at 9.99 lies above the highest price paid; no bundle counts coins.
    EXPECT_EQ(Ids(page->ActiveRows()), (std::vector<int>{1, 2}));
    EXPECT_FALSE(page->RemoveAdsRow()->activeSelf());
    ASSERT_TRUE(page->MoreOffers()->activeSelf());
    Tap(Scrolled(page, page->MoreOffers()->transform()->Find("Content")->gameObject()));
    EXPECT_EQ(page->needCoin, 0);
    EXPECT_EQ(Ids(page->ActiveRows()), (std::vector<int>{6, 3, 2, 1, 0})) << "a paying player: no gift";
    EXPECT_TRUE(page->RemoveAdsRow()->activeSelf());
    EXPECT_FALSE(page->MoreOffers()->activeSelf());
    // Closed without buying: nothing is called back.
    Tap(store->GetGameObject("close_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<ShopPanel>());
}

TEST_F(ShopPage, TheRemoveAdsRowBuysForGoodAndLeaves) {
    MainShopPanel* page = OpenShopTab();
    ASSERT_NE(page, nullptr);
    plat::GameObject* row = page->RemoveAdsRow();
    ASSERT_TRUE(row && row->activeSelf());
    Tap(Scrolled(page, row));
    Frames(3);
    EXPECT_TRUE(QuvaneSDK::UserHasPerpetualRemoveAds());
    EXPECT_EQ(QVDUserData::GetInstance().u_ad_state, 1);
    EXPECT_FALSE(row->activeSelf());
}

TEST(ShopRowRules, PriceLettersAndCoinOnlyPacks) {
    EXPECT_EQ(ShopItem::EnoughA(4.99f) + ShopItem::EnoughB(true), "DN");
    EXPECT_EQ(ShopItem::EnoughA(9.99f) + ShopItem::EnoughB(false), "FO");
    EXPECT_EQ(ShopItem::EnoughA(3.49f), "") << "a price outside the tiers has no letter";
    ShopConfigData row;
    row.assetList = {{1, 500, 0}};
    EXPECT_TRUE(ShopItem::IsCoinOnly(row));
    row.assetList = {{1, 500, 0}, {12, 2, 0}};
    EXPECT_FALSE(ShopItem::IsCoinOnly(row));
}

// A purchase is charged in a child process that is killed at the moment named; the parent then
// starts again from what reached the disk.
class KilledPurchase : public ShopPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(KilledPurchase, IsBookedExactlyOnceOnTheNextStart) {
    const std::string point = GetParam();
    const int before = Coins();
    AssetDataMgr::Instance()->Save();
    ASSERT_TRUE(plat::KeyValueStore::Save());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PurchaseLedger::s_FaultPoint = [point](const char* at) {
            if (point == at) raise(SIGKILL);
        };
        PurchaseLedger::Buy(ShopItem::ProductKey(0.99f), "inApp", PurchaseLedger::ShopPayload(0), nullptr);
        for (int i = 0; i < 5; ++i) plat::Engine::Tick();
        _exit(0);  // not killed: the parent fails the test
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child was not killed at " << point;

    // The next start: nothing kept in memory, everything read from disk.
    DropAll();
    plat::KeyValueStore::Unload();
    plat::PublisherSdk::Reset();
    plat::PublisherSdk::SetAnalyticsInMemory(true);
    const bool savedBeforeKill = point == "saved";
    EXPECT_EQ(Coins(), before + (savedBeforeKill ? 1000 : 0));
    ASSERT_EQ(QuvaneSDK::IapUnfinished().size(), 1u) << "the store still holds the charge";
    EXPECT_EQ(PurchaseLedger::RecoverUnfinished(), savedBeforeKill ? 0 : 1);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_TRUE(QuvaneSDK::IapUnfinished().empty());
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);

    // And the start after that pays nothing more.
    DropAll();
    plat::KeyValueStore::Unload();
    plat::PublisherSdk::Reset();
    EXPECT_EQ(PurchaseLedger::RecoverUnfinished(), 0);
    EXPECT_EQ(Coins(), before + 1000);
}

INSTANTIATE_TEST_SUITE_P(Shop, KilledPurchase, ::testing::Values("granted", "saved"));
