// The premium pass bought while a lost level waits for its revive: the level is revived for free,
// once, the revive offer goes, and play goes on.
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "app/QVCString.h"
#include "app/TreasureDataMgr.h"
#include "hud/ContinuePanel.h"
#include "progression/TreasureManager.h"
#include "progression/pass/GoldenMapRewardPannel.h"
#include "progression/pass/TreasureBuyWindow.h"

namespace {
class PassBoughtInLevel : public AppBoot {};
}  // namespace

TEST_F(PassBoughtInLevel, BuyingThePassFromTheReviveOfferRevivesTheLevelOnceForFree) {
    ResultElement::autoDeclineContinue = false;
    BootIntoFirstLevel();
    TreasureManager::StartSeason();
    const int steps = Result()->remainStep;
    Result()->GMFail();
    ContinuePanel* offer = WaitOpen<ContinuePanel>(900);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Result()->AwaitsRevive());

    // The pass page of the offer scroll opens the pass offer with this store node.
    TreasureBuyWindow::Open(QVCString::storeNode_storeBattlePass);
    TreasureBuyWindow* buy = WaitOpen<TreasureBuyWindow>(300);
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(Tap(buy->GetGameObject("Content/buy_btn")));
    GoldenMapRewardPannel* popup = WaitOpen<GoldenMapRewardPannel>(600);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(TreasureDataMgr::Instance()->IsBuy());
    EXPECT_EQ(Result()->revivedCount, 0) << "the revive waits for the popup's close";
    ASSERT_GT(TicksUntil([popup] { return popup->Tappable(); }, 600), 0);
    ASSERT_TRUE(Tap(popup->GetGameObject("background")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<ContinuePanel>(); }, 600), 0);
    EXPECT_EQ(Result()->revivedCount, 1) << "the panel and its offer scroll both hear the purchase";
    EXPECT_EQ(Result()->remainStep, steps + 10);
    EXPECT_FALSE(Result()->AwaitsRevive());
    ASSERT_GT(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    EXPECT_EQ(Result()->revivedCount, 1);
}
