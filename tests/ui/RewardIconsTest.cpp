// Reward slots (counted and timed), the two-part count-down and the reward tip bubble's layout.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/HandTip.h"
#include "ui/OpenChestCallFunc.h"
#include "ui/PubRewardsTips.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"
#include "ui/TimeTxMP.h"

namespace {
// The unit words are looked up at run time, so the expectations that use them follow whatever
// language is current instead of fixing one.
std::string L(Language_Key k) {
    return UtilsString::LanguageText(k);
}
// A number and a unit word (built in place: GCC 12 warns falsely on a literal + temporary).
std::string N(const char* n, Language_Key k) {
    std::string s = n;
    s += L(k);
    return s;
}
}  // namespace

// Below one hour the parts are minutes and seconds, padded to two digits and joined by a colon:
// 309 = 5 x 60 + 9 gives "05:09". From 3600 they are hours and minutes, and from 86400 days and
// hours, both unpadded and each with a unit letter. What is left below the second part is dropped,
// so 86399 reads 23 h 59 m, and a negative time reads as zero.
TEST(CountDown, TwoPartsByRange) {
    struct Case {
        long long s;
        std::string t1, w1, t2, w2;
    };
    const Case cases[] = {{0, "00", ":", "00", ""},
                          {59, "00", ":", "59", ""},
                          {309, "05", ":", "09", ""},
                          {3599, "59", ":", "59", ""},
                          {3600, "1", "h", "0", "m"},
                          {86399, "23", "h", "59", "m"},
                          {86400, "1", "d", "0", "h"},
                          {-5, "00", ":", "00", ""}};
    for (const Case& c : cases) {
        const auto p = TimeTxMP::Compose(c.s);
        EXPECT_EQ(p.t1, c.t1) << c.s;
        EXPECT_EQ(p.w1, c.w1) << c.s;
        EXPECT_EQ(p.t2, c.t2) << c.s;
        EXPECT_EQ(p.w2, c.w2) << c.s;
        // Only the forms with unit letters leave a gap of 10 between the two parts; the colon form
        // stays tight.
        EXPECT_FLOAT_EQ(p.gap, c.s >= 3600 ? 10.0f : 0.0f) << c.s;
    }
    // The line shrinks to fit, never below 90 %.
    EXPECT_FLOAT_EQ(TimeTxMP::FitScale(200), 1);
    // The widest line that keeps its full size is 220. At 230 the scale is 220 / 230, about 0.96;
    // at 400 it would be 0.55, so the floor of 0.9 takes over.
    EXPECT_FLOAT_EQ(TimeTxMP::FitScale(230), 220.0f / 230);
    EXPECT_FLOAT_EQ(TimeTxMP::FitScale(400), 0.9f);
}

TEST(RewardSlots, AmountsAndDurations) {
    EXPECT_EQ(Res_1::CountText(59), N("59", Language_Key::Time_Capsec));
    EXPECT_EQ(Res_1::CountText(60), N("1", Language_Key::Time_Capmin));
    EXPECT_EQ(Res_1::CountText(3600), N("1", Language_Key::Time_Caphour));
    // A duration shows only its largest whole unit: the 5 seconds beyond two days vanish.
    EXPECT_EQ(Res_1::CountText(2 * 86400 + 5), N("2", Language_Key::Time_Capday));
    // Kind 1 shows its bare number at x = 0, while kind 12 gets an "x" prefix and sits 41.4 to the
    // side.
    const auto coin = Res_0::AmountFor(1, 250);
    EXPECT_EQ(coin.text, "250");
    EXPECT_FLOAT_EQ(coin.at.x, 0);
    EXPECT_EQ(Res_0::AmountFor(12, 3).text, "x3");
    EXPECT_FLOAT_EQ(Res_0::AmountFor(12, 3).at.x, 41.4f);
    EXPECT_FALSE(Res_0::AmountFor(31, 1).shown) << "a chest shows no amount";
    EXPECT_FALSE(Res_0::AmountFor(50, 1).shown);
}

TEST(RewardTipLayout, RowsSizesPositionsAndScreenEdges) {
    // Rewards split over two rows with the longer row first. Counts of 0 and 9 give no rows at
    // all.
    EXPECT_EQ(PubRewardsTips::RowLengths(5), (std::vector<int>{3, 2}));
    EXPECT_EQ(PubRewardsTips::RowLengths(7), (std::vector<int>{4, 3}));
    EXPECT_TRUE(PubRewardsTips::RowLengths(0).empty());
    EXPECT_TRUE(PubRewardsTips::RowLengths(9).empty());
    // The longest row sets the width, 3 x 130 + 40 = 430, and the number of rows the height, 2 x
    // 135 + 20 = 290.
    const auto size = PubRewardsTips::ContainerSize({3, 2});
    EXPECT_FLOAT_EQ(size.x, 130 * 3 + 40);
    EXPECT_FLOAT_EQ(size.y, 135 * 2 + 20);
    // With the slots anchored at the container's top-right corner each row is centred: the
    // second row's two slots sit half a slot in from the first row's outer ones.
    const float w = size.x;
    const float first = PubRewardsTips::SlotPosition(w, 0, 3, 0).x,
                second = PubRewardsTips::SlotPosition(w, 1, 2, 0).x;
    EXPECT_FLOAT_EQ(second - first, 65);
    // One full row down, half a row more to the slot's centre, and half of the 20 of vertical
    // padding: -212.5.
    EXPECT_FLOAT_EQ(PubRewardsTips::SlotPosition(w, 1, 2, 0).y, -135 - 67.5f - 10);
    // The result is added to the bubble's x. 100 moves to 150 and 1000 moves to 930, each 150 from
    // its nearer edge; in the middle nothing moves.
    EXPECT_FLOAT_EQ(PubRewardsTips::Shift(100, 100, 1080), 50);
    EXPECT_FLOAT_EQ(PubRewardsTips::Shift(1000, 100, 1080), -70);
    EXPECT_FLOAT_EQ(PubRewardsTips::Shift(540, 100, 1080), 0);
}

class RewardTipBubble : public UIFixture {};

TEST_F(RewardTipBubble, SlotsAreReusedAndTheNextTouchHidesIt) {
    plat::GameObject* bubble = plat::GameObject::Create("Bubble", root->transform());
    bubble->AddComponent<plat::RectTransform>();
    plat::GameObject::Create("container", bubble->transform())->AddComponent<plat::RectTransform>();
    auto* tips = bubble->AddComponent<PubRewardsTips>();
    // The list is flat, three numbers to a reward, so these fifteen make five slots. A list whose
    // length is not a multiple of three would not line up.
    tips->InitData({1, 0, 100, 0, 1, 1800, 12, 0, 2, 10, 0, 1, 11, 0, 1});
    EXPECT_EQ(tips->SlotsShown(), 5);
    tips->InitData({1, 0, 100, 12, 0, 2});
    EXPECT_EQ(tips->SlotsShown(), 2);
    // The child count includes the three slots now hidden, while SlotsShown counts only the two in
    // use.
    EXPECT_EQ(bubble->transform()->Find("container")->childCount(), 5) << "slots are reused";
    // The touch lands on the root, not on the bubble: a tap elsewhere must hide it too.
    Tap(root->gameObject());
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(RewardTipBubble, TheChestAnimationsEventsReachTheirReceiver) {
    plat::GameObject* chest = plat::GameObject::Create("Chest", root->transform());
    auto* anim = chest->AddComponent<plat::Animator>();
    anim->AddState("open", 0.2f);
    anim->AddEvent("open", {0.5f, "ShowCompleteByCard", "7", 0, 0});
    auto* receiver = chest->AddComponent<OpenChestCallFunc>();
    std::string shown;
    receiver->openCardFunc = [&](const std::string& id) { shown = id; };
    anim->Play("open", 0, 0);
    // Thirty frames are half a second, well past the end of the 0.2 s state. The event finds its
    // receiver on the animator's own object and hands its string on through openCardFunc.
    Frames(30);
    EXPECT_EQ(shown, "7");

    plat::GameObject* hand = plat::GameObject::Create("Hand", root->transform());
    hand->AddComponent<plat::RectTransform>();
    hand->AddComponent<HandTip>();
    // A frame without any touch must leave the hand visible, so that the tap alone accounts for
    // its hiding.
    Frames(1);
    EXPECT_TRUE(hand->activeSelf());
    Tap(root->gameObject());
    EXPECT_FALSE(hand->activeSelf());
}
