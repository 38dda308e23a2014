// Every kind of offer through one cycle: its item on a popup node opens its view, a tap on its
// buy button buys it in the store sandbox and grants what the item says once, and an item whose
// time has passed or that lacks what its view needs is skipped. A purchase killed mid-way is
// granted exactly once on the next start.
#include "OfferFixture.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "hud/RewardPannel.h"
#include "shop/ActivityManager.h"
#include "shop/offers/OfferCheck.h"
#include "shop/offers/TierSalesPanel.h"

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

// One row of the table both suites run over. The name is also the gtest parameter name, so it has
// to be unique and made of letters, digits or underscores, and the IDs of the item and its
// sub-items are built from it.
struct OfferKind {
    const char* name;
    const char* view;
    const char* ui;
    const char* action;  // the item's action style
    // What a single-pack item grants, as asset key and amount. A row fills either this or subs,
    // not both.
    Entries items;
    std::vector<Entries> subs;  // packs or tiers
    const char* buy;            // the path tapped to buy
    // The changes checked after one purchase. The list may be partial: Promotion also carries a
    // drill, an aim line and a color bomb, but only coins and hammers are compared. A negative
    // amount is a price, as the -100 coins of LimitTimeCoin.
    std::vector<std::pair<AssetType, int>> gains;
    bool store = true;  // paid in the store (else with coins)
    // Extra infos, put after the "UI" entry that the setup writes itself.
    Entries infos = {};
    bool closesOnBuy = true;  // a tiered sale stays open while tiers are left
};

// Rows are filled by position, so a row that stops after its gains is a store purchase without
// extra infos whose view closes when bought. Rainbow and Track have to spell out store and infos
// to reach closesOnBuy. With packs, the tapped path and the gains must name the same pack:
// ChristmasPack taps other/2 and so expects the 250 coins and one hammer of its second entry.
const OfferKind kKinds[] = {
    {"Promotion",
     "PromotionPanel",
     "thanksgiving",
     "inApp",
     {{"coin", "500"}, {"hammer", "1"}, {"drill", "1"}, {"aimLine", "1"}, {"colorBomb", "1"}},
     {},
     "Content/buyBtn",
     {{AssetType::Coin, 500}, {AssetType::Hammer, 1}}},
    {"PromotionMin",
     "PromotionMinPanel",
     "halloween",
     "inApp",
     {{"coin", "300"}, {"hammer", "2"}},
     {},
     "Content/buyBtn",
     {{AssetType::Coin, 300}, {AssetType::Hammer, 2}}},
    {"OneTime",
     "OneTimePromotionPanel",
     "oneTime",
     "inApp",
     {{"coin", "400"}, {"hammer", "1"}},
     {},
     "Content/OneTimeBtn",
     {{AssetType::Coin, 400}, {AssetType::Hammer, 1}}},
    {"LimitTime",
     "OneLimitTimePromotionPanel",
     "limitTime",
     "inApp",
     {{"coin", "600"}, {"hammer", "1"}, {"drill", "1"}},
     {},
     "Content/buyBtn",
     {{AssetType::Coin, 600}, {AssetType::Drill, 1}},
     true,
     {{"percent_off", "50"}, {"price_before", "5.99"}}},
    {"LimitTimeCoin",
     "OneLimitTimeCoinPanel",
     "limitTime_coin",
     "inApp",
     {{"hammer", "2"}, {"drill", "1"}},
     {},
     "Content/buyBtn",
     {{AssetType::Coin, -100}, {AssetType::Hammer, 2}},
     false,
     {{"coin_current", "100"}}},
    {"Day",
     "DayPromotionPanel",
     "day",
     "inApp",
     {{"coin", "700"}, {"hammer", "1"}, {"drill", "1"}, {"aimLine", "1"}},
     {},
     "Content/buyBtn",
     {{AssetType::Coin, 700}, {AssetType::AimLine, 1}}},
    {"Weekend",
     "WeekendPromotionPanel",
     "weekend",
     "inApp",
     {{"coin", "800"}, {"hammer", "1"}, {"drill", "2"}},
     {},
     "Content/buyBtn",
     {{AssetType::Coin, 800}, {AssetType::Drill, 2}}},
    {"ChristmasPack",
     "ChristmasGiftPackPanel",
     "christmas23",
     "proContrastive",
     {},
     {{{"coin", "100"}}, {{"coin", "250"}, {"hammer", "1"}}, {{"coin", "300"}}, {{"coin", "900"}}},
     "Content/other/2/buyBtn",
     {{AssetType::Coin, 250}, {AssetType::Hammer, 1}}},
    {"NewPlayer",
     "NewPlayerPromotionPanel",
     "starterCompare",
     "proContrastive",
     {},
     {{{"coin", "100"}, {"hammer", "1"}, {"drill", "1"}, {"aimLine", "1"}},
      {{"coin", "450"}, {"hammer", "2"}, {"drill", "1"}, {"aimLine", "1"}, {"turretFrog", "1"}}},
     "Content/2/buyBtn",
     {{AssetType::Coin, 450}, {AssetType::Hammer, 2}}},
    {"Rainbow",
     "RainbowSalesPanel",
     "rainbow",
     "proContrastive",
     {},
     {{{"coin", "150"}, {"hammer", "1"}}, {{"coin", "200"}}, {{"coin", "300"}}, {{"coin", "400"}}},
     "Content/RewardPanel1",
     {{AssetType::Coin, 150}, {AssetType::Hammer, 1}},
     true,
     {},
     false},
    {"Track",
     "TrackSalesPanel",
     "track_ocean",
     "proContrastive",
     {},
     {{{"coin", "120"}, {"drill", "1"}}, {{"coin", "200"}}},
     "Content/Reward1",
     {{AssetType::Coin, 120}, {AssetType::Drill, 1}},
     true,
     {},
     false},
};

// Builds the remote item of one row and offers it on the popup node. The tests drive it through
// Open(), and compare assets with a Counts() snapshot handed to ExpectGains().
class OfferCycle : public OfferFixture, public ::testing::WithParamInterface<OfferKind> {
protected:
    // The same object that was given to the sandbox, not a copy, so a test changes the live offer
    // by writing to its fields, such as endTime.
    std::shared_ptr<plat::OpsItemState> item;
    void SetUp() override {
        // The base setup comes first because it resets the purchase flags and builds the home
        // fixture that the rest relies on.
        OfferFixture::SetUp();
        const OfferKind& k = GetParam();
        Entries infos = {{"UI", k.ui}};
        for (const auto& i : k.infos) infos.push_back(i);
        item = Item("pop_closeBuyProps", std::string("offer_") + k.name, infos, k.items, k.action);
        // Sub-items are numbered from 1, so the packs of NewPlayer get the IDs NewPlayer_1 and
        // NewPlayer_2. The distinct IDs matter because extra parameters are also saved by ID.
        int n = 0;
        for (const Entries& sub : k.subs)
            item->subItems.push_back(
                Item("pop_closeBuyProps", std::string(k.name) + "_" + std::to_string(++n), {}, sub));
        plat::PublisherSdk::SetItems("pop_closeBuyProps", {item});
        OpenHome(1);
    }
    bool Pop() {
        return ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeBuyProps, std::nullopt, {},
                                                        false);
    }
    // Returns null both when the view does not exist and when it exists but is not open after 40
    // frames, so one null check in the caller covers a skipped offer too.
    BaseView* Open() {
        Pop();
        Run(40);
        BaseView* v = UIManager::Instance().FindView(GetParam().view);
        return v && v->IsOpen() ? v : nullptr;
    }
    bool IsOpen() { return UIManager::Instance().IsOpen(GetParam().view); }
    // Takes only the assets listed in the gains of the row, which is just what ExpectGains() looks
    // up.
    std::map<AssetType, int> Counts() {
        std::map<AssetType, int> c;
        for (const auto& [t, n] : GetParam().gains) c[t] = Count(t);
        return c;
    }
    // The snapshot must come from Counts() of the same row, since at() throws for an asset it
    // lacks. With times 0 nothing may have changed; with times 2 a gain of 500 coins must show as
    // 1000 more.
    void ExpectGains(const std::map<AssetType, int>& before, int times = 1) {
        for (const auto& [t, n] : GetParam().gains)
            EXPECT_EQ(Count(t), before.at(t) + n * times)
                << GetParam().name << " asset " << static_cast<int>(t);
    }
};
}  // namespace

TEST_P(OfferCycle, AppearsBuysGrantsOnceAndIsGoneWhenItEnds) {
    const OfferKind& k = GetParam();
    // Gives the coin-priced offer something to pay its 100 coins with. It is added before the
    // snapshot, so it does not count as a gain.
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(1000, QVCResGetFrom::init);
    const auto before = Counts();
    BaseView* v = Open();
    ASSERT_NE(v, nullptr) << k.view << " did not open";

    // A failed purchase grants nothing and leaves the offer open.
    plat::PublisherSdk::SetPurchasesFail(true);
    // Only store rows can be refused this way; a coin offer tapped here would really be bought and
    // spoil the count below.
    if (k.store) {
        Tap(Find(v, k.buy));
        Run(5);
        ExpectGains(before, 0);
        EXPECT_TRUE(IsOpen());
    }
    plat::PublisherSdk::SetPurchasesFail(false);

    Tap(Find(v, k.buy));
    Run(10);
    ExpectGains(before);
    // The refused attempt is not counted, so a store row shows one purchase and a coin row none.
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, k.store ? 1 : 0);
    EXPECT_TRUE(QuvaneSDK::IapUnfinished().empty());
    EXPECT_EQ(IsOpen(), !k.closesOnBuy);
    if (!k.closesOnBuy) {
        // A tiered sale moved on: the next tier is in front and the counter is saved.
        auto* sale = dynamic_cast<TierSalesPanel*>(v);
        ASSERT_NE(sale, nullptr);
        // Exactly one tier is used up: Rainbow goes from four to three, Track from two to one.
        EXPECT_EQ(sale->validItems().size(), k.subs.size() - 1);
        // The two sales save different values after the first tier, "2" for Rainbow and "1" for
        // Track.
        EXPECT_EQ(QVOPSItem(item).GetExtraParams(), std::string(k.view) == "RainbowSalesPanel" ? "2" : "1");
        // Closed by hand, because the checks below take an open view as a sign that the ended
        // offer was shown again.
        UIManager::Instance().CloseUI(v);
        Run(20);
    }
    while (UIManager::Instance().IsOpen<RewardPannel>()) {
        UIManager::Instance().CloseUI<RewardPannel>();
        Run(5);
    }

    // Its own time over, the offer is skipped with a log line and opens nothing.
    const int skipped = OfferCheck::skippedCount;
    // Only the item's own end is moved, one second into the past. outsideEndTime is still ahead,
    // so the item is still handed out and it is the offer check that has to turn it down, which
    // raises the skip counter by one.
    item->endTime = QuvaneSDK::UTGetUtcTime() - 1;
    EXPECT_FALSE(Pop());
    Run(5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(OfferCheck::skippedCount, skipped + 1);
    // The back end's end: the item is no longer handed out at all.
    item->outsideEndTime = item->endTime;
    EXPECT_FALSE(Pop());
    EXPECT_FALSE(IsOpen());
    // Compared with the first snapshot again: over the whole test the offer has paid exactly once.
    ExpectGains(before);
}

TEST_P(OfferCycle, AMalformedItemIsSkipped) {
    // Both lists are cleared because a row keeps its contents in one or the other. The UI entry
    // and the end times stay valid, so the missing contents are the only reason to skip the item.
    item->items.clear();
    item->subItems.clear();
    const int skipped = OfferCheck::skippedCount;
    Pop();
    Run(5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(OfferCheck::skippedCount, skipped + 1);
}

INSTANTIATE_TEST_SUITE_P(Shop, OfferCycle, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The store purchases of the table killed at each moment of their booking.
class KilledOfferPurchase : public OfferCycle {};

TEST_P(KilledOfferPurchase, IsGrantedExactlyOnceOnTheNextStart) {
    const OfferKind& k = GetParam();
    if (!k.store) GTEST_SKIP() << "paid with coins: no store charge to interrupt";
    const auto before = Counts();
    for (const char* point : {"granted", "saved"}) {
        SCOPED_TRACE(point);
        // Each round has its own starting point, while the snapshot above covers both rounds
        // together.
        const auto start = Counts();
        // The purchase runs in a forked child, so the parent sees only what the child wrote to
        // disk. If the view does not open, nothing is tapped, the child exits normally and this
        // assertion fails.
        ASSERT_TRUE(KilledAt(point,
                             [this, &k] {
                                 if (BaseView* v = Open()) Tap(v->GetGameObject(k.buy));
                             }))
            << "the child was not killed at " << point;
        // At "granted" the assets were still only in the child's memory and died with it, so the
        // counts are unchanged and recovery books one purchase. At "saved" they are on disk and
        // recovery must find nothing. Either way a 500 coin offer ends 500 above the start.
        const bool saved = std::string(point) == "saved";
        for (const auto& [t, n] : k.gains) EXPECT_EQ(Count(t), start.at(t) + (saved ? n : 0));
        EXPECT_EQ(PurchaseLedger::RecoverUnfinished(), saved ? 0 : 1);
        for (const auto& [t, n] : k.gains) EXPECT_EQ(Count(t), start.at(t) + n);
        if (!k.closesOnBuy)
            EXPECT_EQ(QVOPSItem(item).GetExtraParams(),
                      std::string(k.view) == "RainbowSalesPanel" ? "2" : "1")
                << "the sale's place is kept with the grant";
        // A second start shows that the recovery itself reached the disk; otherwise the purchase
        // would be found and granted again.
        Restart();
        EXPECT_EQ(PurchaseLedger::RecoverUnfinished(), 0);
        // The next round starts from a fresh sandbox: the same offer again.
        plat::PublisherSdk::SetItems("pop_closeBuyProps", {item});
        // The saved tier counter outlives the restart. Left in place, the second round would begin
        // at the next tier and pay other gains than the row lists.
        if (!k.closesOnBuy) QVOPSItem(item).SaveExtraParams("");
        for (const auto& s : item->subItems) QVOPSItem(s).SaveExtraParamsByID(s->ID, "");
        OpenHome(1);
    }
    // Two rounds with one grant each, whichever moment the kill came at.
    ExpectGains(before, 2);
}

// The coin row is instantiated too and skips itself inside the test.
INSTANTIATE_TEST_SUITE_P(Shop, KilledOfferPurchase, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
