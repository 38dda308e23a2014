// The reward display tools and the common reward panel: prize positions for any number of
// rewards, completions that are never lost (empty lists, away from the home page, the last
// landing), and the panel's layout and claim.
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "app/QVCResGetFrom.h"
#include "core/LanguageText.h"
#include "core/UtilsString.h"
#include "hud/RewardPannel.h"
#include "platform/ui/Text.h"
#include "ui/Tool_Animation.h"

namespace {
class RewardTools : public UIFixture {
protected:
    bool MaskShown() { return root->IsMaskShown(); }
};
}  // namespace

TEST(PrizePositions, EveryRewardGetsASlotOfItsGroup) {
    EXPECT_EQ(Tool_Animation::PrizeGroup(0), 1);
    EXPECT_EQ(Tool_Animation::PrizeGroup(1), 1);
    EXPECT_EQ(Tool_Animation::PrizeGroup(2), 2);
    EXPECT_EQ(Tool_Animation::PrizeGroup(3), 3);
    EXPECT_EQ(Tool_Animation::PrizeGroup(7), 3);
    // Five rewards in the group of three: the fourth and fifth wrap into a second row.
    const int slots[] = {1, 2, 3, 1, 2}, rows[] = {0, 0, 0, 1, 1};
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(Tool_Animation::PrizeSlot(3, t), slots[t - 1]) << t;
        EXPECT_EQ(Tool_Animation::PrizeRow(3, t), rows[t - 1]) << t;
    }
}

TEST_F(RewardTools, CompletionRunsForAnEmptyListAndAwayFromTheHomePage) {
    int done = 0;
    Tool_Animation::PlayGetPropAnimation({}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    Tool_Animation::PlayGetPropAnimation({}, root->transform(), [&] { ++done; });
    EXPECT_EQ(done, 2);
    // No home window open: nothing flies, the caller goes on at once.
    Tool_Animation::PlayGetPropAnimation({1, 0, 250}, [&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Tool_Animation::Flying(), 0);
    EXPECT_FALSE(MaskShown());
}

TEST_F(RewardTools, FlightsToATargetLockTheScreenUntilTheLastLands) {
    int done = 0;
    // More rewards than prize positions: all of them fly.
    Tool_Animation::PlayGetPropAnimation({1, 0, 100, 10, 0, 2, 11, 0, 1, 12, 0, 3, 0, 1, 1800},
                                         root->transform(), [&] { ++done; });
    EXPECT_EQ(Tool_Animation::Flying(), 5);
    EXPECT_TRUE(MaskShown());
    Frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(MaskShown());
    for (int i = 0; i < 600 && done == 0; ++i) Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tool_Animation::Flying(), 0);
    EXPECT_FALSE(MaskShown());
}

TEST_F(RewardTools, TheRewardPanelShowsItsGroupAndCallsBackAfterClosing) {
    int done = 0;
    bool openDuringCallback = true;
    RewardPannel::Open({1, 0, 250, 10, 0, 3}, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::none,
                       [&] {
                           ++done;
                           openDuringCallback = UIManager::Instance().IsOpen<RewardPannel>();
                       });
    Frames(30);
    RewardPannel* p = UIManager::Instance().GetOpenView<RewardPannel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetGameObject("rewardProps/props_2")->activeSelf());
    EXPECT_FALSE(p->GetGameObject("rewardProps/props_1")->activeSelf());
    EXPECT_EQ(p->GetComponent<plat::Text>("rewardProps/props_2/item_0/num_text")->text(), "250");
    EXPECT_EQ(p->GetComponent<plat::Text>("rewardProps/props_2/item_1/num_text")->text(), "x3");
    EXPECT_FALSE(p->GetGameObject("Title_tx")->activeSelf());
    // The back key does not close it; only the tap on its background does.
    BackKey();
    EXPECT_TRUE(UIManager::Instance().IsOpen<RewardPannel>());
    EXPECT_EQ(done, 0);
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(openDuringCallback);
}

TEST(RewardHeadlines, ByKindAndLanguage) {
    using T = RewardPannelData::E_RewardType;
    LanguageText::SetCurrentLanguage(LangUageEnum::EN);
    EXPECT_EQ(RewardPannel::HeadlineSkin(T::Purchase), "PurchaseSuccess_en");
    EXPECT_EQ(RewardPannel::HeadlineSkin(T::BrindoPass), "BrindoPass_en");
    LanguageText::SetCurrentLanguage(LangUageEnum::CN);
    EXPECT_EQ(RewardPannel::HeadlineSkin(T::Purchase), "");
    EXPECT_EQ(RewardPannel::HeadlineSkin(T::BrindoPass), "BrindoPass_en");
    EXPECT_EQ(RewardPannel::HeadlineSkin(T::Rewards), LanguageText::GetSpinName("Rewards"));
    EXPECT_EQ(RewardPannel::HeadlineText(T::Purchase), "") << "no headline, no words";
    LanguageText::SetCurrentLanguage(LangUageEnum::EN);
    // The headline shows words, never the skin's name.
    EXPECT_EQ(RewardPannel::HeadlineText(T::Rewards),
              UtilsString::LanguageText(Language_Key::Commons_Reward));
    EXPECT_EQ(RewardPannel::HeadlineText(T::Rewards).find('_'), std::string::npos);
    EXPECT_EQ(RewardPannel::GroupFor(12), RewardPannel::kMaxGroup);
}
