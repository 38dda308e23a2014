// The home offer column: which icons show for the items on "ps_mainRight", in which order, what
// they show, and how the two columns are scaled to the column's height.
#include "../home/HomeFixture.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/RectTransform.h"
#include "shop/icons/FreeCoinsIcon.h"
#include "shop/icons/NoAdsIcon.h"
#include "shop/icons/PromotionIcon.h"
#include "shop/icons/PromotionIconBar.h"
#include "ui/PromotionVerLayout.h"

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

// The columns' own layout announces every relayout: icons shown or moved by UpdateUI reach the
// column's fitting through the layout pass (the event at once, the rebuild a frame later), as do
// an animation of a column and a dirty mark outside the pass; a hidden column tells nothing.
TEST_F(OfferColumn, TheColumnsLayoutAnnouncesEachRelayoutAndTheColumnRefits) {
    plat::PublisherSdk::SetItems("ps_mainRight", {});
    PromotionIcon* column = Column();
    ASSERT_NE(column, nullptr);
    plat::Transform* right = column->transform()->Find("right");
    ASSERT_NE(right, nullptr);
    auto* layout = right->gameObject()->GetComponent<PromotionVerLayout>();
    ASSERT_NE(layout, nullptr) << "the column's template carries the announcing layout";
    int heard = 0;
    auto reg = TypeEventSystem::Register<EventType::PromotionIconCountChange>(
        this,
        std::function<void(const EventType::PromotionIconCountChange&)>([&heard](const auto&) { ++heard; }));
    column->UpdateUI();
    Frames(2);
    heard = 0;
    // Six icons on the right column, 1200 units in a column 1100 high: it shrinks to fit.
    plat::PublisherSdk::SetItems(
        "ps_mainRight", {Item("a", "subscription"), Item("b", "piggy"), Item("c", "jungleOffer"),
                         Item("d", "video_ladderCoin"), Item("e", "removeads_pro"), Item("f", "rainbow")});
    column->UpdateUI();
    EXPECT_EQ(heard, 0) << "the column hears of it from its layout, not from UpdateUI";
    Frames(1);
    EXPECT_GE(heard, 1);
    const float h = column->gameObject()->GetComponent<plat::RectTransform>()->sizeDelta().y;
    EXPECT_NEAR(column->Scale(), h / 1200.0f, 1e-3f);
    // The rebuild asked for inside the pass comes a frame later; the icons stand one under another.
    Frames(1);
    auto* first = right->GetChild(0)->gameObject()->GetComponent<plat::RectTransform>();
    auto* second = right->GetChild(1)->gameObject()->GetComponent<plat::RectTransform>();
    EXPECT_NEAR(first->anchoredPosition().y - second->anchoredPosition().y, 200, 1e-3f);

    // Marked dirty outside the pass: the event at once.
    heard = 0;
    layout->SetDirty();
    EXPECT_EQ(heard, 1);
    // An animation moving the column is a relayout too.
    heard = 0;
    auto* anim = right->gameObject()->AddComponent<plat::Animator>();
    anim->AddState("pulse", 1.0f, true);
    plat::AnimatorTrack track;
    std::string error;
    ASSERT_TRUE(plat::AnimatorTrack::FromJson(
        nlohmann::json::parse(R"({"path": "", "property": "position", "keys": [{"time": 0, "value": [110, 0]},
                                  {"time": 1, "value": [110, 10]}]})"),
        track, error))
        << error;
    anim->AddTrack("pulse", track);
    anim->Play("pulse");
    Frames(1);
    EXPECT_GE(heard, 1);
    anim->SetEnabled(false);
    // A hidden column tells nothing.
    right->gameObject()->SetActive(false);
    heard = 0;
    layout->SetDirty();
    EXPECT_EQ(heard, 0);
}
