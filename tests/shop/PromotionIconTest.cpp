// The home offer column: which icons show for the items on "ps_mainRight", in which order, what
// they show, and how the two columns are scaled to the column's height.
#include "../home/HomeFixture.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "shop/icons/FreeCoinsIcon.h"
#include "shop/icons/NoAdsIcon.h"
#include "shop/icons/PromotionIcon.h"
#include "shop/icons/PromotionIconBar.h"

namespace {
std::shared_ptr<plat::OpsItemState> Item(const std::string& id, const std::string& ui) {
    auto s = std::make_shared<plat::OpsItemState>();
    s->node = "ps_mainRight";
    s->ID = id;
    s->ACTION = "inApp";
    s->PRICE = "1.99";
    s->startTime = 0;
    s->outsideEndTime = QuvaneSDK::UTGetUtcTime() + 3600;
    if (!ui.empty()) s->infos = {{"UI", ui}};
    return s;
}

class OfferColumn : public HomeFixture {
protected:
    PromotionIcon* Column() {
        MainWindow* home = OpenHome(1);
        EXPECT_NE(home, nullptr);
        return home ? home->promotionIcon() : nullptr;
    }
    static bool Shown(PromotionIcon* c, const char* path) {
        plat::Transform* t = c->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
};
}  // namespace

TEST_F(OfferColumn, TheFirstSixItemsPickTheIconsAndTheirOrder) {
    plat::PublisherSdk::SetItems("ps_mainRight", {Item("w1", "weekend"), Item("d", "day"), Item("n", ""),
                                                  Item("c", "video_ladderCoin"), Item("w2", "weekend"),
                                                  Item("p", "piggy"), Item("r", "rainbow")});
    PromotionIcon* column = Column();
    ASSERT_NE(column, nullptr);
    column->UpdateUI();
    EXPECT_TRUE(Shown(column, "left/weekendIcon"));
    EXPECT_EQ(column->items().at("weekend")->ID, "w2")
        << "a later item of the same UI replaces an earlier one";
    EXPECT_TRUE(Shown(column, "right/freeCoinsIcon"));
    EXPECT_TRUE(Shown(column, "right/pigIcon"));
    EXPECT_FALSE(Shown(column, "right/rainbowIcon")) << "the seventh item is not read";
    EXPECT_FALSE(Shown(column, "right/dailyIcon")) << "the daily icon answers to jungleOffer, not day";
    EXPECT_FALSE(column->items().count("")) << "an item without UI is skipped";
    // Listed icons follow the unlisted ones, in the list's order.
    plat::Transform* right = column->transform()->Find("right");
    const auto& kids = right->children();
    EXPECT_EQ(kids[kids.size() - 2]->gameObject()->name(), "freeCoinsIcon");
    EXPECT_EQ(kids.back()->gameObject()->name(), "pigIcon");
    // No video watched today: 0 of 5, marked.
    auto* coins = right->Find("freeCoinsIcon")->gameObject()->GetComponent<FreeCoinsIcon>();
    EXPECT_EQ(coins->Text("countProgress_text"), "0/5");
    EXPECT_TRUE(right->Find("freeCoinsIcon/tips")->gameObject()->activeSelf());

    // Nothing on the node: every icon hides.
    plat::PublisherSdk::SetItems("ps_mainRight", {});
    column->UpdateUI();
    for (const char* p : {"left/weekendIcon", "right/freeCoinsIcon", "right/pigIcon"})
        EXPECT_FALSE(Shown(column, p)) << p;
}

TEST_F(OfferColumn, TheNoAdsBarShowsTheTemporaryRemovalLeft) {
    plat::PublisherSdk::SetItems("ps_mainRight", {Item("ads", "removeads_pro")});
    PromotionIcon* column = Column();
    ASSERT_NE(column, nullptr);
    auto* icon = column->transform()->Find("right/noAdsIcon")->gameObject()->GetComponent<NoAdsIcon>();
    ASSERT_NE(icon, nullptr);
    const int64_t now = QuvaneSDK::GetLocalTime();
    struct Case {
        int64_t left;
        float fill;
        int64_t kept;
    };
    for (const Case& c : {Case{1200, 1200.0f / 1800 * 0.71f + 0.15f, 1200}, Case{1900, 0.15f, 0}}) {
        PlayerDataMgr::Instance()->removeAdsTime = now + c.left;
        column->UpdateUI();
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_NEAR(icon->BarFill(), c.fill, 0.01f) << c.left;
        EXPECT_NEAR(static_cast<double>(icon->endTime), static_cast<double>(c.kept), 2.0) << c.left;
    }
}

TEST_F(OfferColumn, BothColumnsTakeTheScaleThatFitsTheTaller) {
    plat::GameObject* root = plat::GameObject::Create("PromotionIcon");
    plat::GameObject::Create("left")->transform()->SetParent(root->transform());
    plat::GameObject::Create("right")->transform()->SetParent(root->transform());
    auto* c = root->AddComponent<PromotionIcon>();
    c->UpdateUI();
    c->FitColumns(500, 700, 600);
    EXPECT_NEAR(c->Scale(), 600.0f / 700.0f, 1e-4);
    EXPECT_NEAR(root->transform()->Find("right")->localScale().x, 600.0f / 700.0f, 1e-4);
    c->FitColumns(100, 100, 600);
    EXPECT_NEAR(c->Scale(), 1.1f, 1e-4) << "short columns grow to at most 1.1";
    plat::GameObject::DestroyImmediate(root);
}
