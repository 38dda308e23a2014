// The pyramid ladder as the player reaches it from the events row and comes back to it from its
// levels: how its steps draw, the hand moving on after a win, falling back after a loss along
// its curve, a checkpoint chest with a discount roll leading to the offer with its upgrade
// reference, and the last level leading to the avatar and the close panel.
#include "EventLadderFixture.h"
#include "events/EventManager.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventDesertWindow.h"
#include "events/views/EventTwoItem.h"
#include "hud/GameStartPanel.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "shop/offers/UpgradeOffers.h"

namespace {
constexpr int kPyramid = 7;

class PyramidLadderTest : public EventLadderFixture {
protected:
    // The pyramid event, open with `passed` levels won.
    static EventData& Pyramid(int passed) {
        EventData* e = EventManager::Instance()->GetEvent(kPyramid);
        EXPECT_NE(e, nullptr);
        e->group = "pyramid";
        e->unlock = static_cast<int>(EventActityType::Open);
        e->passLevel = passed;
        e->win = false;
        e->GetLevelData(12);
        return *e;
    }
    EventDesertWindow* Open(EventData& e) { return OpenWindow<EventDesertWindow>(e); }
    EventDesertWindow* Return() { return ReturnTo<EventDesertWindow>(); }
    static plat::Vector3 HandAt(EventDesertWindow* w) {
        return w->GetGameObject("Desert/ScrollView/Viewport/Content/Hand")->transform()->localPosition();
    }
};
}  // namespace

TEST_F(PyramidLadderTest,
       TheRowOpensTheLadderWhoseStepsShowPassedNextAndAheadAndWhoseLevelButtonStartsTheLevel) {
    OpenHome();
    Frames(20);
    EventData& e = Pyramid(5);
    e.eventLevel[3].reward = 2;  // the first checkpoint's chest was taken
    EventDesertWindow* w = Open(e);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->StepCount(), 12);
    EventTwoItem* passed = w->Step(4);  // level 5
    EventTwoItem* next = w->Step(5);    // level 6
    EventTwoItem* ahead = w->Step(6);   // level 7
    ASSERT_TRUE(passed && next && ahead);
    EXPECT_EQ(Alpha(passed->CompleteObj), 1);
    EXPECT_EQ(Alpha(passed->PresentObj), 0);
    EXPECT_EQ(Alpha(next->CompleteObj), 0);
    EXPECT_EQ(Alpha(next->PresentObj), 1);
    EXPECT_EQ(Alpha(ahead->CompleteObj), 0);
    EXPECT_EQ(Alpha(ahead->PresentObj), 0);
    EXPECT_FALSE(w->Step(3)->BoxObj.Get()->activeSelf()) << "a taken chest is gone";
    EXPECT_TRUE(w->Step(7)->BoxObj.Get()->activeSelf()) << "a chest ahead waits";
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(5)));
    EXPECT_EQ(w->GetComponent<plat::Text>("Level_btn/level")->text(), "6");
    // One chest taken: the offer is the second entry, with the first as its reference.
    ASSERT_TRUE(w->CurrentOffer().has_value());
    EXPECT_EQ(w->CurrentOffer()->ID, "desert_2");
    ASSERT_TRUE(w->PreviousOffer().has_value());
    EXPECT_EQ(w->PreviousOffer()->ID, "desert_1");
    EXPECT_TRUE(w->GetGameObject("Activity_btn")->activeSelf());

    Tap(w->GetGameObject("Level_btn"));
    Frames(10);
    GameStartPanel* start = UIManager::Instance().GetOpenView<GameStartPanel>().Get();
    ASSERT_NE(start, nullptr) << "the level button starts the next event level";
}

TEST_F(PyramidLadderTest, BackFromAWinTheHandMovesOnAndBackFromALossItFallsToTheLastCheckpoint) {
    OpenHome();
    Frames(20);
    EventData& e = Pyramid(5);
    e.eventLevel[3].reward = 2;
    e.record = 3;  // the checkpoint of level 4 was won
    ASSERT_NE(Open(e), nullptr);

    // Level 6 won: it has no chest, so the hand moves one step on.
    EventManager::Instance()->EventSetPassLevel(kPyramid, 6, true);
    EventDesertWindow* w = Return();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ShownPassLevel(), 6);
    EXPECT_EQ(w->GetComponent<plat::Text>("Level_btn/level")->text(), "7");
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(5))) << "the hand waits on the level just won";
    Run(1.6f);
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(6)));
    EXPECT_EQ(Alpha(w->Step(5)->CompleteObj), 1) << "level 6 now shows as passed";
    EXPECT_FALSE(w->Animating());

    // Two more won, then level 9 lost: the run falls back to the level after the checkpoint.
    EventManager::Instance()->EventSetPassLevel(kPyramid, 7, true);
    w = Return();
    Run(1.6f);
    EventManager::Instance()->EventSetPassLevel(kPyramid, 8, true);
    e.eventLevel[7].reward = 2;  // its chest taken
    e.record = 3;
    w = Return();
    Run(1.6f);
    ASSERT_EQ(w->ShownPassLevel(), 8);
    e.win = false;
    EventManager::Instance()->EventSetPassLevel(kPyramid, 8, false);
    ASSERT_EQ(e.passLevel, 4);
    w = Return();
    EXPECT_TRUE(w->Animating()) << "input waits for the fall";
    EXPECT_FLOAT_EQ(w->FallSeconds(), 0.8f);
    // The curve passes every lost step: two points a step, and the last.
    EXPECT_EQ(w->FallPath(8, 4).size(), 9u);
    EXPECT_EQ(w->GetComponent<plat::Text>("Level_btn/level")->text(), "5");
    Run(2.5f);
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(4)));
    EXPECT_FALSE(w->Animating());
    EXPECT_EQ(Alpha(w->Step(6)->CompleteObj), 0) << "the lost steps are redrawn";
    // Then the offer that protects the progress is put forward.
    EXPECT_TRUE(UIManager::Instance().IsOpen<EventDesertPromotionPanel>());
}

TEST_F(PyramidLadderTest, AWonChestWithADiscountRollFliesItToTheOfferWhoseCloseMovesTheHandOn) {
    OpenHome();
    Frames(20);
    EventData& e = Pyramid(3);
    ASSERT_NE(Open(e), nullptr);
    const int coins = Count(AssetType::Coin), rolls = Count(AssetType::GreenDiscountRoll);
    EventManager::Instance()->EventSetPassLevel(kPyramid, 4, true);
    ASSERT_EQ(e.eventLevel[3].reward, 1);
    EventDesertWindow* w = Return();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TakeChest()) << "the reached chest opens at once";
    EXPECT_EQ(e.eventLevel[3].reward, 2);
    EXPECT_EQ(Count(AssetType::Coin), coins + 300);
    EXPECT_EQ(Count(AssetType::GreenDiscountRoll), rolls + 1) << "before the purchase the roll counts";
    for (int i = 0; i < 300 && !UIManager::Instance().IsOpen<EventDesertPromotionPanel>(); ++i)
        Run(1 / 60.0f);
    ASSERT_TRUE(UIManager::Instance().IsOpen<EventDesertPromotionPanel>()) << "the roll lands on the offer";
    EXPECT_EQ(w->CurrentOffer()->ID, "desert_2");
    EXPECT_EQ(w->PreviousOffer()->ID, "desert_1");
    auto* offer = UIManager::Instance().GetOpenView<EventDesertPromotionPanel>().Get();
    offer->OnClickClose();
    Run(1.5f);
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(4)));
    EXPECT_FALSE(w->Animating());

    // Once the offer is bought, a chest's roll is left out of what it grants.
    w->BuyActivity();
    EXPECT_TRUE(e.isBuy);
    EXPECT_FALSE(w->GetGameObject("Activity_btn")->activeSelf());
    EXPECT_EQ(w->Step(7)->ChestRewards(!w->Step(7)->isBuy).size(), 6u) << "coins and the aim line, no roll";
    EventManager::Instance()->EventSetPassLevel(kPyramid, 6, false);
    EXPECT_EQ(e.passLevel, 4) << "a bought run does not fall back";
}

TEST_F(PyramidLadderTest, TheLastChestLeadsToTheAvatarAndTheClosePanel) {
    OpenHome();
    Frames(20);
    EventData& e = Pyramid(11);
    e.eventLevel[3].reward = e.eventLevel[7].reward = 2;
    ASSERT_NE(Open(e), nullptr);
    EventManager::Instance()->EventSetPassLevel(kPyramid, 12, true);
    EventDesertWindow* w = Return();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TakeChest());
    ASSERT_TRUE(TakeReward()) << "the avatar";
    Run(1);
    EXPECT_TRUE(UIManager::Instance().IsOpen<EventClosePanel>());
    EXPECT_EQ(e.unlock, static_cast<int>(EventActityType::Complete));
    EXPECT_FALSE(w->GetGameObject("Level_btn")->activeSelf()) << "nothing is left to play";
}

TEST(PyramidCurve, PascalRowsAndTheBezierEndsAndMiddle) {
    EXPECT_EQ(EventDesertWindow::CountPascalTriangle(1), (std::vector<int>{1}));
    EXPECT_EQ(EventDesertWindow::CountPascalTriangle(5), (std::vector<int>{1, 4, 6, 4, 1}));
    EXPECT_EQ(EventDesertWindow::CountPascalTriangle(9)[4], 70);
    const std::vector<plat::Vector2> pts{{0, 0}, {100, 200}, {200, 0}};
    const plat::Vector2 a = EventDesertWindow::GetBesierPoint(nullptr, pts, 0);
    const plat::Vector2 m = EventDesertWindow::GetBesierPoint(nullptr, pts, 0.5f);
    const plat::Vector2 b = EventDesertWindow::GetBesierPoint(nullptr, pts, 1);
    EXPECT_FLOAT_EQ(a.x, 0);
    EXPECT_FLOAT_EQ(m.x, 100);
    EXPECT_FLOAT_EQ(m.y, 100);
    EXPECT_FLOAT_EQ(b.x, 200);
    const plat::Vector3 same = EventDesertWindow::GetBetweenPoint({5, 5, 0}, {5, 5, 0}, 0.5f);
    EXPECT_FLOAT_EQ(same.x, 5);
}
