// The bird streak ladder as the player reaches it: the event opens on the clock and the player's
// level, its row on the events page opens the window, and a run over the ladder plays out: wins
// move the hand on, chests are claimed once and their discount rolls lead to the bird offer, a
// loss falls back to the level after the last checkpoint in one arc, and the last level earns the
// bird avatar and the close panel.
#include "EventLadderFixture.h"
#include "events/EventManager.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventTwoItem.h"
#include "events/views/EventTwoLevelWindow.h"
#include "events/views/MainEventPanel.h"
#include "hud/GameStartPanel.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "shop/offers/UpgradeOffers.h"

namespace {
constexpr int kBirds = 8;

class BirdLadderTest : public EventLadderFixture {
protected:
    static void SetNow(int64_t t) {
        plat::PublisherSdk::SetTimeOffset(plat::PublisherSdk::TimeOffset() + t - plat::PublisherSdk::LocalTime());
    }
    // The bird event, open with `passed` levels won and the chests before them taken.
    static EventData& Birds(int passed) {
        EventData* e = EventManager::Instance()->GetEvent(kBirds);
        EXPECT_NE(e, nullptr);
        e->unlock = static_cast<int>(EventActityType::Open);
        e->passLevel = passed;
        e->win = false;
        e->GetLevelData(10);
        for (int level : {3, 6})
            if (level <= passed) e->eventLevel[static_cast<size_t>(level - 1)].reward = 2;
        return *e;
    }
    EventTwoLevelWindow* Open(EventData& e) { return OpenWindow<EventTwoLevelWindow>(e); }
    EventTwoLevelWindow* Return() { return ReturnTo<EventTwoLevelWindow>(); }
    // A level of the event played from the window: its level button opens the level start of
    // the next level; the result comes back through the event manager as the level flow gives it.
    EventTwoLevelWindow* Play(EventTwoLevelWindow* w, bool win) {
        EventData* e = w->Record();
        const int level = e->passLevel + 1;
        Tap(w->GetGameObject("SaveBirds/Level_btn"));
        Frames(5);
        EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>()) << "level " << level;
        UIManager::Instance().CloseUI<GameStartPanel>(false, false);
        Frames(2);
        LevelManager::Instance().playingTheme = kBirds;
        LevelManager::Instance().playingLevel = level - 1;
        e->win = win;
        EventManager::Instance()->EventSetPassLevel(kBirds, win ? level : level + 1, win);
        return Return();
    }
    // The bird offer that a chest's roll leads to, closed without buying.
    bool CloseOffer(const std::string& current, const std::string& previous) {
        if (!WaitFor<EventPromotionPanel>(5)) return false;
        EventTwoLevelWindow* w = UIManager::Instance().GetOpenView<EventTwoLevelWindow>().Get();
        EXPECT_EQ(w->CurrentOffer() ? w->CurrentOffer()->ID : "", current);
        EXPECT_EQ(w->PreviousOffer() ? w->PreviousOffer()->ID : "", previous);
        UIManager::Instance().GetOpenView<EventPromotionPanel>().Get()->OnClickClose();
        Run(1.5f);
        return true;
    }
    static plat::Vector3 HandAt(EventTwoLevelWindow* w) { return w->HandTransform()->localPosition(); }
};
}  // namespace

TEST_F(BirdLadderTest, ARunFromTheEventsRowOverTheWholeLadderClaimsEachChestOnceAndEndsWithTheAvatar) {
    // The event opens by the clock once the player reaches its level. The remote items are timed
    // from the moment they were read, so the clock moves on from there.
    SetNow(plat::PublisherSdk::LocalTime() + 3600);
    LevelDataMgr::Instance()->data.ThemeData(LevelDataMgr::Instance()->currentTheme).passLevel = 30;
    EventManager::Instance()->RefreshPerSecond();
    EventData& e = *EventManager::Instance()->GetEvent(kBirds);
    ASSERT_EQ(e.unlock, static_cast<int>(EventActityType::Open));
    ASSERT_EQ(e.group, "streakBird");

    OpenHome();
    Frames(20);
    UIManager::Instance().OpenUI<MainEventPanel>();
    Frames(10);
    MainEventPanel* page = UIManager::Instance().GetOpenView<MainEventPanel>().Get();
    ASSERT_NE(page, nullptr);
    EventItem* row = nullptr;
    for (EventItem* item : page->Items())
        if (item->Group() == "streakBird") row = item;
    ASSERT_NE(row, nullptr) << "the bird event has its row";
    row->OnPlayGame();
    Run(0.5f);
    EventTwoLevelWindow* w = UIManager::Instance().GetOpenView<EventTwoLevelWindow>().Get();
    ASSERT_NE(w, nullptr) << "the row's play button opens the bird ladder";
    ASSERT_EQ(w->StepCount(), 10);
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(0)));
    EXPECT_EQ(w->GetComponent<plat::Text>("SaveBirds/Level_btn/level")->text(), "1");
    EXPECT_EQ(w->CurrentOffer() ? w->CurrentOffer()->ID : "", "bird_1");
    EXPECT_TRUE(w->GetGameObject("SaveBirds/Activity_btn")->activeSelf());

    // A chest not reached yet only shows what it holds.
    w->Step(2)->OnClickBox();
    Frames(2);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(e.eventLevel[2].reward, 0);

    const int coins = Count(AssetType::Coin), green = Count(AssetType::GreenDiscountRoll),
              purple = Count(AssetType::PurpleDiscountRoll), drills = Count(AssetType::Drill);
    // Levels 1 and 2 won: the hand moves one step a win.
    for (int level = 1; level <= 2; ++level) {
        w = Play(w, true);
        ASSERT_NE(w, nullptr);
        Run(1.6f);
        EXPECT_TRUE(Near(HandAt(w), w->HandRest(level))) << level;
        EXPECT_EQ(Alpha(w->Step(level - 1)->CompleteObj), 1) << level;
    }
    EXPECT_EQ(w->GetComponent<plat::Text>("SaveBirds/Level_btn/level")->text(), "3");

    // Level 3 is a checkpoint: its chest opens at once, its roll flies to the offer, which now
    // offers the next entry with the first as reference; closing it moves the hand on.
    w = Play(w, true);
    ASSERT_TRUE(TakeChest());
    EXPECT_EQ(e.eventLevel[2].reward, 2);
    EXPECT_EQ(Count(AssetType::Coin), coins + 250);
    EXPECT_EQ(Count(AssetType::GreenDiscountRoll), green + 1);
    ASSERT_TRUE(CloseOffer("bird_2", "bird_1"));
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(3)));
    EXPECT_FALSE(w->Animating());

    // Level 4 won, level 5 lost: the run falls back to level 4, the hand in one arc.
    w = Play(w, true);
    Run(1.6f);
    ASSERT_EQ(w->ShownPassLevel(), 4);
    w = Play(w, false);
    ASSERT_EQ(e.passLevel, 3);
    EXPECT_TRUE(w->Animating()) << "input waits for the fall";
    EXPECT_FLOAT_EQ(w->FallSeconds(), 0.5f);
    EXPECT_EQ(w->GetComponent<plat::Text>("SaveBirds/Level_btn/level")->text(), "4");
    ASSERT_TRUE(WaitFor<EventPromotionPanel>(4)) << "after the fall the offer is put forward";
    EXPECT_TRUE(Near(HandAt(w), w->HandRest(3)));
    EXPECT_FALSE(w->Animating());
    EXPECT_EQ(Alpha(w->Step(3)->CompleteObj), 0) << "the lost level is redrawn";
    EXPECT_EQ(Alpha(w->Step(3)->PresentObj), 1);
    EXPECT_EQ(Alpha(w->Step(1)->CompleteObj), 1) << "the steps below stay passed";
    UIManager::Instance().GetOpenView<EventPromotionPanel>().Get()->OnClickClose();
    Run(0.5f);

    // Levels 4 to 10 won: the second chest's roll leads to the third offer; the last chest holds
    // no roll and the ladder ends with the bird avatar, then the close panel.
    for (int level = 4; level <= 10; ++level) {
        w = Play(w, true);
        ASSERT_NE(w, nullptr);
        if (level == 6) {
            ASSERT_TRUE(TakeChest());
            ASSERT_TRUE(CloseOffer("bird_3", "bird_2"));
        } else if (level == 10) {
            ASSERT_TRUE(TakeChest());
        } else {
            Run(1.6f);
        }
    }
    ASSERT_TRUE(WaitFor<RewardPannel>(5)) << "the bird avatar";
    RewardPannel* avatar = UIManager::Instance().GetOpenView<RewardPannel>().Get();
    Run(0.5f);
    Tap(avatar->GetGameObject("background"));
    ASSERT_TRUE(WaitFor<EventClosePanel>(4));
    EXPECT_EQ(e.unlock, static_cast<int>(EventActityType::Complete));
    EXPECT_FALSE(w->GetGameObject("SaveBirds/Level_btn")->activeSelf()) << "nothing is left to play";
    EXPECT_EQ(Count(AssetType::Coin), coins + 250 + 400 + 800);
    EXPECT_EQ(Count(AssetType::PurpleDiscountRoll), purple + 1);
    EXPECT_EQ(Count(AssetType::Drill), drills + 1);

    // Opened again, nothing is claimed a second time.
    UIManager::Instance().CloseUI<EventClosePanel>(false, false);
    Frames(2);
    w = Open(e);
    ASSERT_NE(w, nullptr);
    Run(1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(Count(AssetType::Coin), coins + 250 + 400 + 800);
}

TEST_F(BirdLadderTest, AFallLastsByWholeFivesOfLostLevelsAndRedrawsEveryStepDownToTheFirst) {
    OpenHome();
    Frames(20);
    // Level `from` + 1 lost after the checkpoint of level 3: back to level 4.
    const struct {
        int from;
        float seconds;
    } cases[] = {{4, 0.5f}, {7, 0.5f}, {8, 1.5f}};
    for (const auto& c : cases) {
        EventData& e = Birds(c.from);
        e.record = 2;  // the index of level 3
        EventTwoLevelWindow* w = Open(e);
        ASSERT_NE(w, nullptr);
        e.win = false;
        EventManager::Instance()->EventSetPassLevel(kBirds, c.from + 1, false);
        ASSERT_EQ(e.passLevel, 3);
        w = Return();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->StepCount(), 10);
        EXPECT_FLOAT_EQ(w->FallSeconds(), c.seconds) << c.from;
        // The plain steps below the new progress are blanked, so their redraw shows: step a
        // redraws (from - a) * 200 ms after the fall begins, half a second after the opening.
        for (int i = 0; i < 2; ++i) w->Step(i)->CompleteObj.Get()->SetColor({1, 1, 1, 0});
        const float first = 0.5f + 0.2f * static_cast<float>(c.from);
        Run(first - 0.1f);
        EXPECT_EQ(Alpha(w->Step(1)->CompleteObj), 1) << c.from;
        EXPECT_EQ(Alpha(w->Step(0)->CompleteObj), 0) << c.from << ": the first step comes last";
        Run(0.2f);
        EXPECT_EQ(Alpha(w->Step(0)->CompleteObj), 1) << c.from;
        Run(c.seconds + 1);
        EXPECT_TRUE(Near(HandAt(w), w->HandRest(3))) << c.from;
        for (int i = 3; i <= c.from && i < 10; ++i)
            if (!w->Step(i)->IsChestStep()) EXPECT_EQ(Alpha(w->Step(i)->CompleteObj), 0) << c.from << " step " << i;
        EXPECT_FALSE(w->Animating());
        UIManager::Instance().CloseUI<EventPromotionPanel>(false, false);
        UIManager::Instance().CloseUI<EventTwoLevelWindow>(false, false);
        Frames(2);
    }
}

TEST(BirdFall, TheArcRunsFromTheHandToTheTargetThroughTheirMiddleDrawnTowardsTheOrigin) {
    const std::vector<plat::Vector2> arc = EventTwoLevelWindow::FallArc({300, 400, 0}, {-300, 400, 0});
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_FLOAT_EQ(arc[0].x, 300);
    EXPECT_FLOAT_EQ(arc[2].x, -300);
    EXPECT_FLOAT_EQ(arc[1].x, 0);
    EXPECT_FLOAT_EQ(arc[1].y, 300) << "the middle (0, 400) drawn 100 towards the origin";
    // A middle at the origin stays there.
    const std::vector<plat::Vector2> flat = EventTwoLevelWindow::FallArc({100, 0, 0}, {-100, 0, 0});
    EXPECT_FLOAT_EQ(flat[1].x, 0);
    EXPECT_FLOAT_EQ(flat[1].y, 0);
}
