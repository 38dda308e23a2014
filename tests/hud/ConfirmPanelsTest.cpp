// The quit-the-game confirmation from the home screen's back key, and the second confirmation
// of leaving an offer (its back key leaves, as its close button does).
#include <gtest/gtest.h>

#include "../home/HomeFixture.h"
#include "hud/ExitGamePanel.h"
#include "hud/RewardsTips.h"
#include "hud/SecondSurePanel.h"

namespace {
class ConfirmPanels : public HomeFixture {};
}  // namespace

TEST_F(ConfirmPanels, TheBackKeyOnTheExplorePageAsksBeforeQuitting) {
    ASSERT_NE(OpenHome(1), nullptr);
    Frames(30);
    UIManager::Instance().AndroidReturn();
    Frames(30);
    ExitGamePanel* p = UIManager::Instance().GetOpenView<ExitGamePanel>().Get();
    ASSERT_NE(p, nullptr);
    Tap(p->GetGameObject("Content/Btn_Close"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<ExitGamePanel>());
    EXPECT_FALSE(plat::Application::quitRequested());
}

TEST_F(ConfirmPanels, LeavingAnOfferRunsTheActionKeepingItDoesNot) {
    int left = 0;
    UIManager::Instance().OpenUI<SecondSurePanel>(
        std::make_shared<SecondSurePanelData>([&] { ++left; }, true));
    Frames(30);
    SecondSurePanel* p = UIManager::Instance().GetOpenView<SecondSurePanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetGameObject("Content/SavingPot")->activeSelf());
    EXPECT_FLOAT_EQ(p->GetGameObject("Content")->transform()->localPosition().y, -200);
    Tap(p->GetGameObject("Content/Btn_Continue"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SecondSurePanel>());
    EXPECT_EQ(left, 0);

    UIManager::Instance().OpenUI<SecondSurePanel>(std::make_shared<SecondSurePanelData>([&] { ++left; }));
    Frames(30);
    p = UIManager::Instance().GetOpenView<SecondSurePanel>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->GetGameObject("Content/SavingPot")->activeSelf());
    UIManager::Instance().AndroidReturn();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SecondSurePanel>());
}

TEST_F(ConfirmPanels, TheRewardsBubbleIsSizedByItsPairsAndIgnoresAnOddLastEntry) {
    auto data = std::make_shared<RewardsTipsData>();
    data->assets = {1, 250, 10, 2, 12, 1, 99};
    UIManager::Instance().OpenUI<RewardsTips>(data);
    Frames(5);
    RewardsTips* p = UIManager::Instance().GetOpenView<RewardsTips>().Get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->RowsShown(), 3);
    EXPECT_FLOAT_EQ(p->GetComponent<plat::RectTransform>("main")->sizeDelta().x, 320);
    Tap(p->GetGameObject("background"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<RewardsTips>());
}
