// The rewarded-video coin ladder: opened from the home column's free-coins icon, the first step
// pays without a video, later steps after a watched video, a cancelled video pays nothing, and
// the finished ladder shows its grey button and is refused by the offer dispatcher.
#include "OfferFixture.h"
#include "app/QVCOPSNode.h"
#include "shop/ActivityManager.h"
#include "shop/ShopManager.h"
#include "shop/icons/FreeCoinsIcon.h"
#include "shop/icons/PromotionIcon.h"
#include "shop/ladder/Item_LadderVideo.h"
#include "shop/ladder/LadderVideoPanel.h"
#include "ui/ResPanel.h"

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

// SetUp only prepares the item. The home screen is opened later by OpenFromIcon, so the test that
// reads the infos alone runs without it.
class CoinLadder : public OfferFixture {
protected:
    // Kept for the whole test because the ladder's progress is saved in this shared state; the
    // tests read it back through a new QVOPSItem.
    std::shared_ptr<plat::OpsItemState> item;
    void SetUp() override {
        OfferFixture::SetUp();
        // The five steps pay 50, 100, 150, 200 and 500, together 1000 coins. The first is claimed
        // free, which leaves 950 for the videos.
        item = Item("ps_mainRight", "ladder",
                    {{"UI", "video_ladderCoin"},
                     {"coin1", "50"},
                     {"coin2", "100"},
                     {"coin3", "150"},
                     {"coin4", "200"},
                     {"coin5", "500"}},
                    {}, "video");
        // Set before the home screen opens, so its icon column finds the item when it is
        // refreshed.
        plat::PublisherSdk::SetItems("ps_mainRight", {item});
    }
    // Goes the player's way, by a tap on the icon. Each missing stage gives null, so the caller
    // has to check the result first. The view is looked up by name, which alone doesn't prove it
    // is open; the test asserts IsOpen as well.
    LadderVideoPanel* OpenFromIcon() {
        MainWindow* home = OpenHome(1);
        if (!home || !home->promotionIcon()) return nullptr;
        home->promotionIcon()->UpdateUI();
        plat::Transform* icon = home->promotionIcon()->transform()->Find("right/freeCoinsIcon");
        // Here the parents count too: an icon inside a hidden column can't be tapped, so its own
        // flag would not be enough.
        if (!icon || !icon->gameObject()->activeInHierarchy()) return nullptr;
        Tap(icon->gameObject());
        Run(30);
        return dynamic_cast<LadderVideoPanel*>(UIManager::Instance().FindView("LadderVideoPanel"));
    }
    bool Active(BaseView* v, const char* path) {
        plat::GameObject* go = Find(v, path);
        return go && go->activeSelf();
    }
};
}  // namespace

TEST_F(CoinLadder, StepsPayTheirCoinsFreeFirstThenByVideo) {
    LadderVideoPanel* panel = OpenFromIcon();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_TRUE(Active(panel, "Content/buy_btn/Free"));
    EXPECT_FALSE(Active(panel, "Content/buy_btn/Ads"));
    // Ing is the step to claim next and Lock one that is not reached yet. A claimed step ends as
    // Unlock, which is why all five read Unlock on the finished ladder.
    EXPECT_EQ(panel->Step(0)->state(), Item_LadderVideo::State::Ing);
    EXPECT_EQ(panel->Step(1)->state(), Item_LadderVideo::State::Lock);

    // The free step: no video, 50 coins, step 1 saved; the face turns to "Ads" half a second on.
    const int videos = plat::PublisherSdk::videosShown();
    int coins = Coins();
    Tap(Find(panel, "Content/buy_btn"));
    Run(2);
    EXPECT_EQ(plat::PublisherSdk::videosShown(), videos);
    // Coins and saved step are there two steps after the tap, while the button still shows its old
    // face. The face and the step states follow later, so a ladder closed in between has already
    // paid and saved.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(QVOPSItem(item).GetExtraParams(), "1");
    EXPECT_TRUE(Active(panel, "Content/buy_btn/Free"));
    Run(40);
    EXPECT_FALSE(Active(panel, "Content/buy_btn/Free"));
    EXPECT_TRUE(Active(panel, "Content/buy_btn/Ads"));
    Run(60);
    EXPECT_EQ(panel->Step(0)->state(), Item_LadderVideo::State::Unlock);
    EXPECT_EQ(panel->Step(1)->state(), Item_LadderVideo::State::Ing);
    // The home icon counts the claimed steps.
    auto* icon = MainWindow::Instance()->promotionIcon()->transform()->Find("right/freeCoinsIcon");
    EXPECT_EQ(icon->gameObject()->GetComponent<FreeCoinsIcon>()->Text("countProgress_text"), "1/5");

    // A cancelled video pays nothing, keeps the step and lets the coin counter count again.
    plat::PublisherSdk::SetAdsFail(true);
    // Read again after the free step, so the comparison covers only the cancelled video.
    coins = Coins();
    Tap(Find(panel, "Content/buy_btn"));
    Run(5);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(QVOPSItem(item).GetExtraParams(), "1");
    auto* bar = panel->GetComponent<ResPanel>("Top/ResPanel");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isUpdateUI);
    // Has to be switched back, or the four videos below would fail as well and pay nothing.
    plat::PublisherSdk::SetAdsFail(false);

    // Four videos finish the ladder: 100 + 150 + 200 + 500 coins.
    coins = Coins();
    // Starts at 1 because step 0 was the free one; the cancelled video moved nothing, so four
    // claims remain. The 80 steps let each claim finish before the next tap.
    for (int k = 1; k < 5; ++k) {
        Tap(Find(panel, "Content/buy_btn"));
        Run(80);
    }
    // The counter goes up for a cancelled video too, so it shows how often a video was started,
    // not how often one paid.
    EXPECT_EQ(plat::PublisherSdk::videosShown(), videos + 5) << "four paid steps and the cancelled one";
    EXPECT_EQ(Coins(), coins + 950);
    EXPECT_EQ(QVOPSItem(item).GetExtraParams(), "5");
    EXPECT_FALSE(Active(panel, "Content/buy_btn"));
    EXPECT_TRUE(Active(panel, "Content/gray_btn"));
    EXPECT_FALSE(Active(panel, "Content/SelectTips"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->Step(i)->state(), Item_LadderVideo::State::Unlock) << i;

    // Finished: the dispatcher refuses it; a further video request only logs.
    Tap(Find(panel, "Top/close_btn"));
    // Waits for the close to end, so the dispatcher is asked with the ladder no longer on screen.
    EXPECT_TRUE(ClosedWithin<LadderVideoPanel>(60));
    EXPECT_FALSE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, QVOPSItem(item)));
    // Both callbacks are null, so the outcome is judged by the video counter alone, which has to
    // stay where it was.
    ShopManager::Instance().WatchVideo(QVOPSItem(item), nullptr, nullptr);
    Run(3);
    EXPECT_EQ(plat::PublisherSdk::videosShown(), videos + 5);
}

TEST_F(CoinLadder, StepCoinsAndVideoTimesReadTheirInfos) {
    struct Case {
        Entries infos;
        std::array<int, 5> coins;
    };
    // Reading stops at the first step that is missing or not a number, and the rest stay 0. In the
    // first row "x" at coin2 also drops the valid 70 at coin3, giving 50, 0, 0, 0, 0.
    const Case cases[] = {
        {{{"coin1", "50"}, {"coin2", "x"}, {"coin3", "70"}}, {50, 0, 0, 0, 0}},
        {{{"coin1", "10"}, {"coin2", "20"}}, {10, 20, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto s = Item("pop_main", "coins", c.infos, {}, "video");
        EXPECT_EQ(ShopManager::GetVideoCoins(QVOPSItem(s)), c.coins);
    }
    auto times =
        Item("pop_main", "times", {{"time1", "900"}, {"time2", "600"}, {"time3", "1200"}}, {}, "video");
    EXPECT_EQ(ShopManager::GetVideoTimes(QVOPSItem(times)), (std::array<int, 3>{900, 600, 1200}));
    // Saved text that is not a number, such as "abc", counts as step 0. A saved 3 comes back as 3
    // although the three times have indexes 0 to 2, so a caller has to limit it before using it as
    // an index.
    for (const char* saved : {"", "abc", "3"}) {
        QVOPSItem(times).SaveExtraParams(saved);
        EXPECT_EQ(ShopManager::GetCurrentVideoIndex(QVOPSItem(times)), std::string(saved) == "3" ? 3 : 0);
    }
    // No item at all also reads as step 0.
    EXPECT_EQ(ShopManager::GetCurrentVideoIndex(std::nullopt), 0);
}
