// A whole 100-player race as the home screen reaches it, on a clock the test sets and a seeded
// field: the start panel from the queue, the icon, the matching screen, the map after each stage
// as the win panel opens it, the settlement's prize; and a lost stage with its cool-down.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "core/EngineRandom.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattles.h"
#include "events/hundred/HundredBattlesIcon.h"
#include "events/hundred/HundredBattlesLoadingPanel.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "events/hundred/HundredBattlesSettlementPanel.h"
#include "events/hundred/HundredBattlesStartPanel.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/ui/Text.h"

namespace {

// Puts the race manager, the timers and the random seed into a known state for each test, and
// offers helpers that move time on, revisit the home page and read the map.
class HundredRaceTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetTimeKnown(true);
        DataMgrBase<HundredBattlesDataMgr>::ReloadData();
        TimerManager::Instance().Init();
        // A fixed seed makes the field and its drops repeat from run to run. The tests still read
        // those numbers from the manager, so they do not depend on what this seed happens to
        // yield.
        EngineRandom::InitState(1234);
    }
    void TearDown() override {
        DataMgrBase<HundredBattlesDataMgr>::ReloadData();
        HomeFixture::TearDown();
    }
    // Publishes a single race that opened 60 seconds ago and ends in two days, so it is running at
    // once and outlasts the half-hour jump of the cool-down test.
    std::shared_ptr<plat::OpsItemState> Offer() {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = "ps_100Race";
        s->ID = "race_run";
        s->startTime = plat::PublisherSdk::UtcTime() - 60;
        s->outsideEndTime = s->endTime = plat::PublisherSdk::UtcTime() + 2 * 86400;
        plat::PublisherSdk::SetItems("ps_100Race", {s});
        return s;
    }
    // Each slice ticks the timers and then runs one frame, keeping both in step; Run(3) is about
    // 180 slices.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    // Stands for a return to the home page: its open handler runs again, and three seconds let the
    // queued popups come up.
    void Visit() {
        MainExplorePanel::Instance()->OnOpen();
        Run(3);
    }
    HundredBattlesDataMgr& M() { return *HundredBattlesDataMgr::Instance(); }
    HundredBattlesPanel* Map() { return UIManager::Instance().GetOpenView<HundredBattlesPanel>().Get(); }
    HundredBattlesIcon* Icon() { return MainExplorePanel::Instance()->hundredBattlesIcon(); }
    plat::GameObject* IconButton() { return Icon()->transform()->Find("icon")->gameObject(); }
    // Needs the map open. A path without a text gives "?", which equals no expected value, so the
    // comparison fails and shows it.
    std::string MapText(const char* path) {
        auto* t = Map()->GetComponent<plat::Text>(path);
        return t ? t->text() : "?";
    }
    int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
    int Visible() {
        int n = 0;
        for (const auto& h : Map()->hundredBattles()->heads())
            if (plat::GameObject* g = h.go.Get(); g && g->activeSelf()) ++n;
        return n;
    }
    // The heads still in the race standing on the stage's pad.
    int StandingAt(int stage) {
        // The last pad holds its heads directly, the others in a child: stage 3 looks in
        // p3/P/Nodes, stage 8 in p8.
        const std::string pad = "Content/ScrollView/Viewport/Content/RawImage/Route/p" +
                                std::to_string(stage) + (stage == 8 ? "" : "/P/Nodes");
        plat::GameObject* at = Map()->GetGameObject(pad);
        // A missing pad gives -1, which can't pass for a count, since at least one head is
        // expected on every pad.
        if (!at) return -1;
        int n = 0;
        // heads and isLives share their index, and index 0 is the player. Checking both the parent
        // and the state leaves out a head that has dropped but still hangs under the pad.
        const auto& heads = Map()->hundredBattles()->heads();
        for (size_t i = 0; i < heads.size(); ++i)
            if (plat::GameObject* g = heads[i].go.Get();
                g && M().isLives[i] == 1 && g->transform()->parent() == at->transform())
                ++n;
        return n;
    }
    // Joins a race from the start panel through the matching screen; the map opens.
    void JoinFromTheStartPanel() {
        auto start = UIManager::Instance().GetOpenView<HundredBattlesStartPanel>();
        ASSERT_TRUE(start.Get());
        Tap(start->GetGameObject("Content/confirm_btn"));
        Run(0.5f);
        ASSERT_TRUE(UIManager::Instance().IsOpen<HundredBattlesLoadingPanel>());
        EXPECT_FALSE(M().join()) << "the race starts when the matching screen has gathered 100";
        Run(5);
        EXPECT_FALSE(UIManager::Instance().IsOpen<HundredBattlesLoadingPanel>());
        ASSERT_TRUE(M().join());
        ASSERT_NE(Map(), nullptr);
    }
    // The map refuses to close while its heads are moving, so the tap is repeated every half
    // second, for ten seconds at most, until the map is gone.
    void CloseMap() {
        for (int i = 0; i < 20 && Map(); ++i) {
            Tap(Map()->GetGameObject("close_btn"));
            Run(0.5f);
        }
        ASSERT_EQ(Map(), nullptr);
    }
};

TEST_F(HundredRaceTest, AWholeRaceFromTheStartPanelThroughEightStagesToThePrize) {
    OpenHome();
    Offer();
    Visit();
    // The new race's start panel comes from the home queue and marks the item seen.
    ASSERT_TRUE(UIManager::Instance().IsOpen<HundredBattlesStartPanel>());
    EXPECT_EQ(M().qVOPSItem->GetExtraParams(""), "0");
    EXPECT_TRUE(M().started);
    JoinFromTheStartPanel();
    EXPECT_EQ(M().jionCount, 1);
    // The map draws 14 heads for the whole field, while the counter below gives the full 100.
    EXPECT_EQ(Visible(), 14);
    EXPECT_EQ(MapText("Top/normal/level/Text"), "0/8");
    EXPECT_EQ(MapText("Top/normal/playerNum/Text"), "100/100");
    Run(2);
    CloseMap();
    Visit();
    EXPECT_TRUE(Icon()->Shown());
    EXPECT_FALSE(Icon()->RedShown()) << "joined";
    EXPECT_FLOAT_EQ(Icon()->Fill(), 0.15f);

    // The number of finishers is known as soon as the race is joined; it is kept here to compare
    // with the players left after stage 8.
    const int finishers = M().winPlayerNum();
    int shownLeft = 14;
    int continued = 0;  // the map's close callbacks run so far
    for (int stage = 1; stage <= 8; ++stage) {
        // Read before the stage is settled. The list counts from 0, so stage 1 uses entry 0.
        const int dropsShown = M().failCounts[static_cast<size_t>(stage - 1)];
        M().InningOver(true);  // the level's settlement
        // The win panel's close shows the stage first.
        ASSERT_TRUE(HundredBattlesPanel::OpenIfResultPending([&continued] { ++continued; }));
        Run(0.2f);
        ASSERT_NE(Map(), nullptr);
        EXPECT_FALSE(M().needShowUI()) << "shown once";
        EXPECT_FALSE(Map()->hundredBattles()->isCanClose);
        if (stage < 8) {
            Run(6);
        } else {
            // The settlement follows the last jumps; the claim is refused for its first 2.45 s.
            for (int i = 0; i < 100 && !UIManager::Instance().IsOpen<HundredBattlesSettlementPanel>(); ++i)
                Run(0.1f);
            auto early = UIManager::Instance().GetOpenView<HundredBattlesSettlementPanel>();
            ASSERT_TRUE(early.Get());
            EXPECT_FALSE(early->canClose);
            early->Close();
            Run(2);
            EXPECT_TRUE(UIManager::Instance().IsOpen<HundredBattlesSettlementPanel>());
        }
        // Drops are taken from the drawn heads, but the player's own always stays. With 14 shown
        // and 5 drops 9 remain; with 3 shown and 20 drops min(20, 2) takes 2 and leaves 1.
        shownLeft -= std::min(dropsShown, shownLeft - 1);
        EXPECT_EQ(StandingAt(stage), shownLeft) << "stage " << stage;
        EXPECT_EQ(MapText("Top/normal/level/Text"), std::to_string(stage) + "/8");
        EXPECT_EQ(MapText("Top/normal/playerNum/Text"), std::to_string(M().playerCount()) + "/100");
        if (stage < 8) {
            CloseMap();
            EXPECT_EQ(continued, stage) << "the map's close goes on to the next step";
            Visit();
            EXPECT_FLOAT_EQ(Icon()->Fill(), HundredBattlesIcon::FillFor(stage));
        }
    }
    EXPECT_EQ(M().playerCount(), finishers);
    EXPECT_FALSE(M().join());
    // After the 8th stage the settlement opens; the prize is credited as it opens.
    auto settle = UIManager::Instance().GetOpenView<HundredBattlesSettlementPanel>();
    ASSERT_TRUE(settle.Get());
    EXPECT_EQ(settle->winCoin, HundredBattlesSettlementPanel::ShareOf(finishers)) << finishers;
    // The drawn field is 14 heads, so at most 13 rivals stand beside the player: 5 finishers show
    // 4 rivals, 40 show 13.
    EXPECT_EQ(settle->shownRivals(), std::min(13, finishers - 1));
    // Taken with the settlement already open, so an unchanged balance after the claim proves that
    // claiming does not pay a second time.
    const int coins = Coins();
    EXPECT_FALSE(Map()->hundredBattles()->isCanClose) << "the map waits for the claim";
    Run(3);
    EXPECT_TRUE(settle->canClose);
    settle->Close();
    Run(4);
    EXPECT_FALSE(UIManager::Instance().IsOpen<HundredBattlesSettlementPanel>());
    EXPECT_EQ(Map(), nullptr) << "the claim closes the map too";
    EXPECT_EQ(continued, 8) << "and goes on as the map's close would";
    EXPECT_EQ(Coins(), coins) << "the prize was credited when the settlement opened";
    EXPECT_GT(M().lastWinTime, 0);
}

TEST_F(HundredRaceTest, ALostStageDropsThePlayerAndTheCoolDownHoldsTheNextStart) {
    OpenHome();
    auto item = Offer();
    Visit();
    JoinFromTheStartPanel();
    Run(2);
    CloseMap();
    M().InningOver(true);
    // Both stages are settled before the map opens, so one opening has to present the win and the
    // loss. The lost stage 2 does not count, hence 1/8 below.
    M().InningOver(false);
    bool toLosePanel = false;
    ASSERT_TRUE(HundredBattlesPanel::OpenIfResultPending([&toLosePanel] { toLosePanel = true; }));
    Run(0.5f);
    ASSERT_NE(Map(), nullptr);
    EXPECT_TRUE(Map()->GetGameObject("Top/fail")->activeSelf());
    EXPECT_EQ(MapText("Top/fail/failDes"), UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestFail));
    EXPECT_EQ(MapText("Top/normal/level/Text"), "1/8") << "the counter stays on the stage before";
    Run(0.5f);
    EXPECT_TRUE(Map()->hundredBattles()->isCanClose) << "a lost race's map can be left at once";
    // Leaving is allowed before the hint invites it: the map can be closed one second after
    // opening, but the hint appears later.
    EXPECT_FALSE(Map()->GetGameObject("tapToContinue")->activeSelf());
    Run(3);
    EXPECT_TRUE(Map()->GetGameObject("tapToContinue")->activeSelf());
    EXPECT_EQ(M().isLives[0], -1) << "the player's head has dropped";
    CloseMap();
    EXPECT_TRUE(toLosePanel);

    // Within the half hour the start panel shows the cool-down instead of the button.
    Visit();
    EXPECT_TRUE(Icon()->Shown());
    EXPECT_FALSE(Icon()->RedShown()) << "no red dot during the cool-down";
    // The icon still opens the start panel during the cool-down; what changes is the panel's
    // content.
    Tap(IconButton());
    Run(0.5f);
    auto start = UIManager::Instance().GetOpenView<HundredBattlesStartPanel>();
    ASSERT_TRUE(start.Get());
    EXPECT_FALSE(start->GetGameObject("Content/confirm_btn")->activeSelf());
    auto* des = start->GetComponent<plat::Text>("Content/Des");
    EXPECT_EQ(des->text(), UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestFail));
    start->OnClickClose();
    Run(0.5f);
    // One second past the 1800 of the half hour. It is added to the present offset, so a shift
    // already in place is kept.
    plat::PublisherSdk::SetTimeOffset(plat::PublisherSdk::TimeOffset() + 1801);
    Visit();
    EXPECT_TRUE(Icon()->RedShown()) << "the next race can start";
    Tap(IconButton());
    Run(0.5f);
    // The panel was closed and opened again, so the handle is fetched anew instead of reusing the
    // earlier one.
    start = UIManager::Instance().GetOpenView<HundredBattlesStartPanel>();
    ASSERT_TRUE(start.Get());
    // The per-second event is sent by hand, so the panel has had its refresh before the button is
    // checked, without waiting for a real tick.
    TypeEventSystem::Send(EventType::RefreshPerSecond{});
    EXPECT_TRUE(start->GetGameObject("Content/confirm_btn")->activeSelf());
}

}  // namespace
