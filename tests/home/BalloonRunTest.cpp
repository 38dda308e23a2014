// A whole balloon run as the home screen reaches it, on a clock the test sets: the run's start and
// first window, wins climbing the ladder on the next home visit, a checkpoint's box claimed, a lost
// balloon falling back, the top with its claim-all, and the run's end reported once its item is gone.
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "core/TimerManager.h"
#include "events/BalloonDataMgr.h"
#include "events/balloon/BalloonHelpPanel.h"
#include "events/balloon/BalloonIcon.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "platform/ui/Text.h"
#include "events/balloon/RedezoBalloonTarget.h"
#include "events/views/EventLongItem.h"
#include "hud/RewardPannel.h"
#include "platform/sdk/OpsItemState.h"

namespace {

class BalloonRunTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetTimeKnown(true);
        BalloonDataMgr::ResetStatics();
        DataMgrBase<BalloonDataMgr>::ReloadData();
        TimerManager::Instance().Init();
    }
    void TearDown() override {
        BalloonDataMgr::ResetStatics();
        DataMgrBase<BalloonDataMgr>::ReloadData();
        HomeFixture::TearDown();
    }
    std::shared_ptr<plat::OpsItemState> Offer(int64_t seconds = 3 * 86400) {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = "ps_balloonRise";
        s->ID = "balloon_run";
        s->startTime = plat::PublisherSdk::UtcTime() - 60;
        s->outsideEndTime = s->endTime = plat::PublisherSdk::UtcTime() + seconds;
        plat::PublisherSdk::SetItems("ps_balloonRise", {s});
        return s;
    }
    // Frames with the real-time timers the app's entry would run.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    // Back on the home screen after a level: the explore page opens again and runs its queue.
    void Visit() {
        MainExplorePanel::Instance()->OnOpen();
        Run(3);
    }
    BalloonDataMgr& M() { return *BalloonDataMgr::Instance(); }
    RedezoBalloonPanel* Window() { return UIManager::Instance().GetOpenView<RedezoBalloonPanel>().Get(); }
    BalloonIcon* Icon() { return MainExplorePanel::Instance()->balloonIcon(); }
    int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
    // The balloon's analytics task events of one kind.
    std::vector<nlohmann::json> Task(const std::string& kind) {
        std::vector<nlohmann::json> out;
        for (const auto& e : Events(kind))
            if (e.value("task_id", "") == "task_cycle_balloon") out.push_back(e);
        return out;
    }
    void Close() {
        ASSERT_NE(Window(), nullptr);
        Tap(Window()->GetGameObject("Content/close_btn"));
        Run(1);
        EXPECT_EQ(Window(), nullptr);
    }
    int Completed() {
        int n = 0;
        for (const auto& h : Window()->items())
            if (EventLongItem* i = h.Get()) n += i->IsComplete();
        return n;
    }
};

TEST_F(BalloonRunTest, AWholeRunFromTheFirstWindowToTheTopsClaimAll) {
    OpenHome();
    Offer();
    Visit();
    // The run starts and its window opens once by itself.
    EXPECT_TRUE(BalloonDataMgr::IsRunning());
    EXPECT_FALSE(M().FirestOpen);
    EXPECT_FALSE(M().ActivityClose);
    EXPECT_EQ(Task("task_begin").size(), 1u);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->items().size(), 20u) << "one node per step of the shipped table";
    EXPECT_EQ(Window()->targets().size(), 5u);
    // The window speaks of the balloon's climb (its keys carry the event's old "TempleRise" name).
    const std::string des = Window()->GetComponent<plat::Text>("Content/Des")->text();
    EXPECT_NE(des.find("balloon"), std::string::npos) << des;
    EXPECT_EQ(des.find("temple"), std::string::npos) << des;
    Tap(Window()->GetGameObject("Content/Btn_Help"));
    Run(0.5f);
    auto help = UIManager::Instance().GetOpenView<BalloonHelpPanel>();
    ASSERT_TRUE(help.Get());
    help->OnClickClose();
    Run(0.5f);
    EXPECT_TRUE(UIManager::Instance().IsOpen<BalloonHelpPanel>()) << "the help page waits two seconds";
    Run(2);
    help->OnClickClose();
    Run(1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BalloonHelpPanel>());
    Close();
    ASSERT_NE(Icon(), nullptr);
    EXPECT_TRUE(Icon()->gameObject()->transform()->Find("icon")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Icon()->Fill(), 0.15f);

    // Two won levels: the icon plays the climb and the window climbs from where it last showed.
    M().UpdateGameOver(true);
    M().UpdateGameOver(true);
    Visit();
    EXPECT_EQ(M().levelWin, 0) << "the icon's result animation has played";
    EXPECT_NEAR(Icon()->Fill(), 0.15f + 0.7f * 2 / 3, 1e-4);
    Tap(Icon()->gameObject()->transform()->Find("icon")->gameObject());
    Run(0.1f);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Completed(), 0) << "laid out at the progress last shown";
    Run(2);
    EXPECT_EQ(Completed(), 2);
    Close();
    EXPECT_EQ(M().progressUI(), 2);

    // The first checkpoint: its box pops its claim button and claims one reward.
    M().UpdateGameOver(true);
    EXPECT_EQ(M().RewardState(0), BalloonRewardState::CanReward);
    Visit();
    EXPECT_TRUE(Icon()->BadgeShown());
    Tap(Icon()->gameObject()->transform()->Find("icon")->gameObject());
    Run(2);
    RedezoBalloonTarget* box = Window()->targets()[0].Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->ConfirmBtnShown());
    const int before = Coins();
    box->ClickConfirmBtn();
    EXPECT_EQ(M().RewardState(0), BalloonRewardState::Rewarded);
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_FALSE(box->ConfirmBtnShown());
    EXPECT_TRUE(box->OpenedShown());
    box->ClickConfirmBtn();
    EXPECT_EQ(Coins(), before + 50) << "claimed once";
    Run(1);
    EXPECT_EQ(box->flownRewards(), 1);
    EXPECT_FALSE(Icon()->BadgeShown());
    Close();

    // A win then a loss between checkpoints: the balloon pops and the ladder falls back to 3.
    M().UpdateGameOver(true);
    M().UpdateGameOver(false);
    EXPECT_EQ(M().progress(), 3);
    Visit();
    ASSERT_NE(Window(), nullptr) << "the fall-back opens the window by itself";
    EXPECT_FALSE(M().resetBalloonUIShow);
    Run(2);
    EXPECT_EQ(Completed(), 3);
    Close();

    // Up to the top: four checkpoints wait, so the window offers claim-all only.
    for (int i = 0; i < 17; ++i) M().UpdateGameOver(true);
    ASSERT_EQ(M().progress(), 20);
    EXPECT_EQ(M().HaveCanRewards(), 4);
    Visit();
    ASSERT_NE(Window(), nullptr) << "the top with rewards opens the window";
    Run(5);
    EXPECT_TRUE(Window()->GetGameObject("Content/confirm_btn")->activeSelf());
    EXPECT_TRUE(Window()->GetGameObject("Content/mask_image")->activeSelf());
    EXPECT_FALSE(Window()->GetGameObject("Content/close_btn")->activeSelf());
    EXPECT_FALSE(M().canCleamItem);
    const int claimed = Coins();
    Window()->targets()[1]->ClickConfirmBtn();
    EXPECT_EQ(Coins(), claimed) << "single boxes refuse while claim-all is offered";
    Tap(Window()->GetGameObject("Content/confirm_btn"));
    Run(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(BalloonDataMgr::qVOPSItem()) << "the run is over";
    EXPECT_EQ(M().progress(), 0);
    for (int i = 0; i < 10 && !UIManager::Instance().IsOpen<RewardPannel>(); ++i) Run(0.5f);
    auto reward = UIManager::Instance().GetOpenView<RewardPannel>();
    ASSERT_TRUE(reward.Get());
    EXPECT_EQ(reward->GetGameObject("background") != nullptr, true);
    Tap(reward->GetGameObject("background"));
    Run(3);
    EXPECT_EQ(Coins(), claimed + 100 + 150 + 200 + 250) << "the checkpoints 6, 10, 15 and 20";
    EXPECT_FALSE(Icon()->gameObject()->transform()->Find("icon")->gameObject()->activeSelf());

    // The end is reported on the next visit, once no item is held.
    const size_t ends = Task("task_end").size();
    Visit();
    EXPECT_EQ(Task("task_end").size(), ends + 1);
    Visit();
    EXPECT_EQ(Task("task_end").size(), ends + 1) << "reported once";
}

TEST_F(BalloonRunTest, TheTopsOnlyRewardIsClaimedFromItsBoxAndEndsTheRun) {
    OpenHome();
    Offer();
    Visit();
    if (Window()) Close();
    for (int i = 0; i < 20; ++i) M().UpdateGameOver(true);
    for (int i = 0; i < 4; ++i) M().ChangedRewardState(i, BalloonRewardState::Rewarded);
    Visit();
    ASSERT_NE(Window(), nullptr);
    Run(5);
    EXPECT_FALSE(Window()->GetGameObject("Content/close_btn")->activeSelf());
    EXPECT_FALSE(Window()->GetGameObject("Content/confirm_btn")->activeSelf());
    UIManager::Instance().AndroidReturn();
    Run(0.5f);
    ASSERT_NE(Window(), nullptr) << "the back key cannot leave an unclaimed top";
    const int before = Coins();
    RedezoBalloonTarget* top = Window()->targets()[4].Get();
    ASSERT_TRUE(top->ConfirmBtnShown());
    top->ClickConfirmBtn();
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_FALSE(BalloonDataMgr::qVOPSItem());
    Run(0.5f);
    EXPECT_NE(Window(), nullptr);
    Run(1);
    EXPECT_EQ(Window(), nullptr) << "the window closes a second after the claim";
}

TEST_F(BalloonRunTest, RewardsLeftWhenTheItemExpiresAreOfferedOnTheNextVisit) {
    OpenHome();
    auto item = Offer(600);
    Visit();
    if (Window()) Close();
    for (int i = 0; i < 6; ++i) M().UpdateGameOver(true);
    EXPECT_EQ(M().HaveCanRewards(), 2);
    plat::PublisherSdk::SetTimeOffset(plat::PublisherSdk::TimeOffset() + 3600);  // the item has ended
    Visit();
    EXPECT_FALSE(BalloonDataMgr::qVOPSItem());
    ASSERT_NE(Window(), nullptr);
    Run(3);
    EXPECT_TRUE(Window()->GetGameObject("Content/confirm_btn")->activeSelf());
    auto ends = Task("task_end");
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back()["params"].value("task_process", ""), "6")
        << "the end is reported with the progress reached";
    const int before = Coins();
    Tap(Window()->GetGameObject("Content/confirm_btn"));
    for (int i = 0; i < 10 && !UIManager::Instance().IsOpen<RewardPannel>(); ++i) Run(0.5f);
    auto reward = UIManager::Instance().GetOpenView<RewardPannel>();
    ASSERT_TRUE(reward.Get());
    Tap(reward->GetGameObject("background"));
    Run(3);
    EXPECT_EQ(Coins(), before + 50 + 100);
    EXPECT_EQ(M().HaveCanRewards(), 0);
}

}  // namespace
