// The red discount badge of the offers: an item's "percent_off" ("40") reads "40%" on every
// offer view, a broken value leaves no stray text (or hides the badge where the view hides it),
// and the event offer's count-down from the upgrade item's discount steps in percentages.
#include <string>
#include <vector>

#include "OfferFixture.h"
#include "shop/DiscountText.h"
#include "shop/offers/NewPlayerPromotionPanel.h"
#include "shop/offers/OneTimeOffers.h"
#include "shop/offers/UpgradeOffers.h"
#include "ui/UIManager.h"

TEST(DiscountText, WholePercentagesReadWithASignAndEverythingElseReadsEmpty) {
    struct Case {
        const char* value;
        const char* shown;
    };
    // The number has to be whole and from 1 to 100. Blanks around it and one sign after it are
    // accepted, so " 55 " and "70%" both read. A fraction, a trailing letter or a sign alone gives
    // empty text, and so does 99999999999, which is too large for a 32-bit int and must not wrap
    // into a valid value.
    const Case cases[] = {
        {"40", "40%"}, {" 55 ", "55%"}, {"70%", "70%"}, {"1", "1%"},   {"100", "100%"},
        {"", ""},      {"abc", ""},     {"0", ""},      {"-5", ""},    {"150", ""},
        {"12.5", ""},  {"%", ""},       {"40x", ""},    {"99999999999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DiscountText::Of(std::string_view(c.value)), c.shown);
    }
    // The overload for numbers keeps the same lower limit: 0 reads empty, not "0%".
    EXPECT_EQ(DiscountText::Of(35), "35%");
    EXPECT_EQ(DiscountText::Of(0), "");
}

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

class DiscountBadge : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        OpenHome(1);
        Run(5);
    }
    static Entries Six() {
        return {{"coin", "500"},    {"hammer", "1"}, {"drill", "1"},
                {"aimLine", "1"},   {"colorBomb", "1"}, {"life", "3600"}};
    }
    // Each call makes a new item with the same six rewards, so the cases differ only in their
    // infos.
    static QVOPSItem Offer(const std::string& id, Entries infos) {
        return QVOPSItem(Item("pop_main", id, std::move(infos), Six()));
    }
    bool Active(BaseView* v, const char* path) {
        plat::GameObject* go = Find(v, path);
        return go && go->activeSelf();
    }
    // Opens the view by its type and data without the offer dispatcher. ASSERT_NE can't be used in
    // a function that returns a value, so this only records a failure; callers have to assert the
    // pointer themselves before using it.
    template <typename T, typename Data>
    T* Open(std::shared_ptr<Data> data) {
        UIManager::Instance().OpenUI<T>(std::move(data));
        Run(30);
        T* v = UIManager::Instance().GetOpenView<T>().Get();
        EXPECT_NE(v, nullptr);
        return v;
    }
    // The 30 steps let the view go away before the next case opens the same type again.
    template <typename T>
    void Close(T* v) {
        UIManager::Instance().CloseUI(v);
        Run(30);
    }
};
}  // namespace

TEST_F(DiscountBadge, OfferViewsShowTheSignAndABrokenValueLeavesNoText) {
    // The day offer writes the badge only when the item has a discount.
    struct DayCase {
        const char* off;  // nullptr: no "percent_off"
        const char* shown;
    };
    // The last two cases end in the same empty text by different ways: "abc" is a discount that
    // can't be read, while nullptr gives an item without the key.
    for (const DayCase& c : {DayCase{"50", "50%"}, DayCase{"abc", ""}, DayCase{nullptr, ""}}) {
        SCOPED_TRACE(c.off ? c.off : "none");
        Entries infos = {{"UI", "day"}};
        if (c.off) infos.emplace_back("percent_off", c.off);
        auto* p = Open<DayPromotionPanel>(std::make_shared<DayPromotionPanelData>(Offer("day", infos)));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(TextAt(p, "Content/buyBtn/discount/discountText"), c.shown);
        Close(p);
    }

    // The limited-time offer hides both badges without a discount it can show.
    struct LimitCase {
        const char* off;
        bool shown;
    };
    for (const LimitCase& c : {LimitCase{"55", true}, LimitCase{"abc", false}}) {
        SCOPED_TRACE(c.off);
        auto* p = Open<OneLimitTimePromotionPanel>(std::make_shared<OneLimitTimePromotionPanelData>(
            Offer("limit", {{"UI", "limitTime"}, {"percent_off", c.off}, {"price_before", "5.99"}})));
        ASSERT_NE(p, nullptr);
        // The view has a badge on the buy button and another on the grey one. Both follow the same
        // rule, so both are checked in each case.
        EXPECT_EQ(Active(p, "Content/buyBtn/discount"), c.shown);
        EXPECT_EQ(Active(p, "Content/grayBtn/discount"), c.shown);
        // The text matters only while the badge is visible, so the case with "abc" ends at the
        // hidden badges.
        if (c.shown) {
            EXPECT_EQ(TextAt(p, "Content/buyBtn/discount/discountText"), "55%");
            EXPECT_EQ(TextAt(p, "Content/grayBtn/discount/discountText"), "55%");
        }
        Close(p);
    }

    // The new-player offer: each pack's badge from its own sub-item.
    auto group = Item("pop_main", "compare", {{"UI", "starterCompare"}}, {}, "proContrastive");
    const char* offs[] = {"70", "seventy"};
    for (int i = 0; i < 2; ++i) {
        // The second pack's discount is a word and can't be read, so one opening covers a shown
        // badge and a hidden one. Sub-item 0 belongs to the path Content/1, and sub-item 1 to
        // Content/2.
        auto sub = Item("pop_main", "compare_" + std::to_string(i), {{"percent_off", offs[i]}}, Six());
        group->subItems.push_back(sub);
    }
    const QVOPSItem packs(group);
    auto* p = Open<NewPlayerPromotionPanel>(
        std::make_shared<NewPlayerPromotionPanelData>(packs, packs.GetQVOPSItemList(), 3600));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Active(p, "Content/1/discount"));
    EXPECT_EQ(TextAt(p, "Content/1/discount/discountText"), "70%");
    EXPECT_FALSE(Active(p, "Content/2/discount")) << "a broken discount hides its badge";
    Close(p);
}

TEST_F(DiscountBadge, TheUpgradeCountDownStepsInPercentagesToTheSoldDiscount) {
    const QVOPSItem up = Offer("up", {{"percent_off", "20"}, {"price_before", "19.99"}});
    const QVOPSItem sold = Offer("sold", {{"percent_off", "60"}, {"price_before", "9.99"}});
    // Opened without the Open helper, whose 30 steps would run past the first values of the
    // count-down. The sold item goes first and the upgrade item last; swapping them would swap the
    // start and the end of the count.
    UIManager::Instance().OpenUI<EventPromotionPanel>(
        std::make_shared<EventPromotionPanelData>(sold, nullptr, up));
    Run(1);
    auto* p = UIManager::Instance().GetOpenView<EventPromotionPanel>().Get();
    ASSERT_NE(p, nullptr);
    std::vector<std::string> seen;
    // Stops at the sold discount, or after 600 steps if it never comes. The label is read before
    // each step, so the starting value is caught, and a value that stays for several steps is
    // stored once.
    for (int i = 0; i < 600 && (seen.empty() || seen.back() != "60%"); ++i) {
        const std::string t = TextAt(p, "Content/buyBtn/discount/discountText");
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        Run(1);
    }
    // One more reading after the loop: it catches a value that came with the last step, and also
    // shows whether the label moves on after reaching 60%.
    const std::string last = TextAt(p, "Content/buyBtn/discount/discountText");
    if (seen.back() != last) seen.push_back(last);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "20%") << "the upgrade item's discount first";
    EXPECT_EQ(seen.back(), "60%") << "the sold item's discount last";
    // 20 steps of (60 - 20) / 20 = 2 points: every shown value is a percentage on that ladder.
    int prev = 0;
    for (const std::string& s : seen) {
        SCOPED_TRACE(s);
        ASSERT_FALSE(s.empty());
        ASSERT_EQ(s.back(), '%');
        // Turns the label back into its number, "22%" into 22. Starting at 20 and adding 2 each
        // time gives only even numbers, and each has to be larger than the one before.
        const int v = DiscountText::Percent(s);
        EXPECT_EQ(v % 2, 0);
        EXPECT_GT(v, prev);
        prev = v;
    }
    // The full ladder from 20 to 60 has 21 values. Ten are enough here, because a reading once per
    // step may miss some, while a jump straight to the end would give only two.
    EXPECT_GE(seen.size(), 10u) << "the badge counts up through the steps";
    Close(p);
}
