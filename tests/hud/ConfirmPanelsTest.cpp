// The quit-the-game confirmation from the home screen's back key, and the second confirmation
// of leaving an offer (its back key leaves, as its close button does).
#include <gtest/gtest.h>

#include "../home/HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "core/TimerManager.h"
#include "hud/ExitGamePanel.h"
#include "hud/NewboosterPannel.h"
#include "hud/OneRewardPannel.h"
#include "hud/RewardsTips.h"
#include "hud/SecondSurePanel.h"
#include "platform/ui/Canvas.h"

namespace {
// Adds nothing to HomeFixture and only names the suite. Each test opens a panel through the shared
// UIManager, runs frames so that it can settle, then acts on it by a tap or the back key and
// checks what is left open and which callbacks ran.
class ConfirmPanels : public HomeFixture {};
}  // namespace

TEST_F(ConfirmPanels, TheBackKeyOnTheExplorePageAsksBeforeQuitting) {
    ASSERT_NE(OpenHome(1), nullptr);
    Frames(30);
    UIManager::Instance().AndroidReturn();
    Frames(30);
    ExitGamePanel* p = UIManager::Instance().GetOpenView<ExitGamePanel>().Get();
    ASSERT_NE(p, nullptr);
    // The close button is the refusing answer, so the panel has to go away without a quit request
    // being left behind.
    Tap(p->GetGameObject("Content/Btn_Close"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<ExitGamePanel>());
    EXPECT_FALSE(plat::Application::quitRequested());
}

TEST_F(ConfirmPanels, LeavingAnOfferRunsTheActionKeepingItDoesNot) {
    int left = 0;
    // The second argument is the difference between the two halves of this test: with true the
    // SavingPot object is active and Content sits at y -200, and without it the pot is hidden.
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
    // No frames run between the back key and the checks, so both the action and the closing must
    // be finished inside this call. The count goes from 0 to 1 here.
    UIManager::Instance().AndroidReturn();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SecondSurePanel>());
}

TEST_F(ConfirmPanels, TheRewardsBubbleIsSizedByItsPairsAndIgnoresAnOddLastEntry) {
    auto data = std::make_shared<RewardsTipsData>();
    // A flat list of id and amount pairs: 1 with 250, 10 with 2, 12 with 1. The 99 has no partner,
    // so seven entries make 7 / 2 = 3 rows.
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

TEST_F(ConfirmPanels, ALiftedRewardIsClaimedOnceAndOnlyAfterItLands) {
    // Runs whole frames and also steps TimerManager by hand, 1/60 second for each frame: 1.5 gives
    // 90 rounds.
    auto Seconds = [this](float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Frames(1);
            TimerManager::Instance().Update(1.0f / 60);
        }
    };
    // The item is read again after the panel has closed, so the panel must not destroy it.
    plat::GameObject* item = plat::GameObject::Create("Reward", UIRoot::Instance()->transform());
    item->AddComponent<plat::RectTransform>()->SetSizeDelta({100, 100});
    int claimed = 0;
    auto data = std::make_shared<OneRewardPannelData>();
    data->propItem = item;
    data->getCallback = [&] { ++claimed; };
    UIManager::Instance().OpenUI<OneRewardPannel>(data);
    // A single frame keeps the reward in flight, which the early close below depends on.
    Frames(1);
    OneRewardPannel* p = UIManager::Instance().GetOpenView<OneRewardPannel>().Get();
    ASSERT_NE(p, nullptr);
    p->OnClickClose();  // during the flight
    EXPECT_EQ(claimed, 0);
    EXPECT_FALSE(p->Claimable());
    Seconds(1.5f);
    EXPECT_TRUE(p->Claimable());
    // Two taps with no frame between them: the second one must find the reward already claimed,
    // giving 1 and not 2.
    Tap(p->GetGameObject("background"));
    Tap(p->GetGameObject("background"));
    EXPECT_EQ(claimed, 1);
    Seconds(1.0f);
    EXPECT_FALSE(UIManager::Instance().IsOpen<OneRewardPannel>());
    // The test never gave the item a Canvas, so the one read here was added along the way.
    EXPECT_EQ(item->GetComponent<plat::Canvas>()->sortingOrder(), 8);
}

TEST_F(ConfirmPanels, ANewBoosterGivesThreeAndFliesThemOnClosing) {
    // Taken before the panel opens, so the check is on the gain and holds for whatever stock the
    // fixture starts with.
    const int before = AssetDataMgr::GetAssetData(AssetType::Hammer).count();
    int done = 0;
    auto data = std::make_shared<NewboosterPannelData>();
    data->assetType = AssetType::Hammer;
    data->completeFunc = [&] { ++done; };
    UIManager::Instance().OpenUI<NewboosterPannel>(data);
    Frames(30);
    // Checked while the panel is still open: the three boosters are granted by opening it, and the
    // flight after closing adds nothing that the count waits for.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count(), before + 3);
    EXPECT_EQ(AssetDataMgr::Instance()->isGetfreeProp.back(), static_cast<int>(AssetType::Hammer));
    EXPECT_STREQ(NewboosterPannel::ButtonPath(AssetType::Hammer), "bottom/prop_3");
    UIManager::Instance().CloseUI<NewboosterPannel>();
    // Stops at the first completion and gives up after 300 frames, so a callback that never comes
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 300 && done == 0; ++i) Frames(1);
    EXPECT_EQ(done, 1);
}
