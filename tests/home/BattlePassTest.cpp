// The battle pass as the home screen reaches it: the season start, the pass window's rows and
// claims, the home button's red dot, the season end's finish window, and the bank payout.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "core/TimerManager.h"
#include "home/MainLevelKeyBtn.h"
#include "home/MainTreasureBtn.h"
#include "platform/store/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/BonusBankPanel.h"
#include "progression/TreasureFinishWindow.h"
#include "progression/TreasureManager.h"
#include "progression/TreasureStartWindow.h"
#include "progression/pass/Item_PassportReward.h"
#include "progression/pass/Item_TwoPassportReward.h"
#include "progression/pass/Passport.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureTimer.h"

namespace {

// Opens the pass's windows as a player would, or calls its static entry points, then checks the
// season state in TreasureDataMgr, the coin count, the widgets and the laid-out rectangles. That
// state is one shared instance, so a value written by a test is what the next window reads.
// Starting a season resets the progress, so tests that need a certain level, exp or bank write it
// after the start; the first test writes it before, to see it wiped. Frames are run after each
// opening, tap or close before the result is read.
class BattlePassTest : public HomeFixture {
protected:
    // A missing node comes back as null, and CanvasSpan turns that null into a {0, 0} span, so
    // neither helper dereferences it.
    static plat::RectTransform* Rect(plat::GameObject* go) {
        return go ? go->GetComponent<plat::RectTransform>() : nullptr;
    }
    // Bottom and top of a rectangle on the canvas, and its vertical middle.
    static std::pair<float, float> CanvasSpan(plat::RectTransform* r) {
        if (!r) return {0, 0};
        const plat::Rect rc = r->rect();
        // Only y matters here, so two corners on the same vertical edge are enough.
        const float a = r->LocalToCanvas({rc.x, rc.y}).y, b = r->LocalToCanvas({rc.x, rc.y + rc.height}).y;
        // Sorted, so that first is the lower edge whichever way the conversion runs the axis. The
        // containment checks rely on this order.
        return {std::min(a, b), std::max(a, b)};
    }
    static float CanvasMiddle(plat::RectTransform* r) {
        const auto [lo, hi] = CanvasSpan(r);
        return (lo + hi) / 2;
    }
    // Fetched anew at each call, so no test keeps its own copy of the season state.
    TreasureDataMgr& Pass() { return *TreasureDataMgr::Instance(); }
    int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
    plat::GameObject* Find(BaseView& v, const std::string& path) { return v.GetGameObject(path); }
    // Frames with the real-time timers the app's entry would run.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            // The timers move before the frame, so what a callback changes is already there for
            // the frame that follows. Run(7) makes about 420 such steps.
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
};

TEST_F(BattlePassTest, TheStartWindowStartsASeasonAndTheWindowClaimsRowOneOnce) {
    // Each value differs from what a fresh season holds, so the checks after the opening can pass
    // only if the reset really wrote them.
    Pass().curLevel = 7;
    Pass().curExp = 13;
    Pass().SetCollectCoinCount(900);
    Pass().SetIsBuy(true);
    auto start = UIManager::Instance().OpenUI<TreasureStartWindow>();
    Frames(30);
    // An assertion and not an expectation, because the lines below dereference the handle.
    ASSERT_TRUE(start.Get());
    EXPECT_TRUE(Pass().isStart);
    // Row n counts as reached once the level is above n. Starting at level 2 therefore leaves row
    // 1 claimable at once and row 2 not yet.
    EXPECT_EQ(Pass().curLevel, 2) << "every opening resets the season";
    EXPECT_EQ(Pass().curExp, 0);
    EXPECT_EQ(Pass().collectCoinCount, 0);
    EXPECT_FALSE(Pass().isBuy);
    EXPECT_TRUE(Pass().nextStart);
    // Its timer label is the season's count-down, kept up to date once a second.
    auto* timer = start->GetComponent<TreasureTimer>("Content/Timer/Time");
    ASSERT_NE(timer, nullptr);
    auto* label = start->GetComponent<plat::Text>("Content/Timer/Time");
    EXPECT_EQ(label->text(), TreasureManager::SeasonCountdownText());
    // Blanked first, so the text can match again only if the event made the timer write it.
    label->SetText("");
    // Sent by hand, so the test need not wait for a real second to pass.
    TypeEventSystem::Send(EventType::RefreshPerSecond{});
    EXPECT_EQ(label->text(), TreasureManager::SeasonCountdownText());

    Tap(Find(*start, "Content/confirm_btn"));
    Frames(30);
    auto window = UIManager::Instance().GetOpenView<PassportWindow>();
    ASSERT_TRUE(window.Get()) << "continue opens the pass window";
    Passport* p = window->passport();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->RowCount(), 30);
    // Each row draws its picture inside its own rectangle, the first one from the list's top,
    // and the two marker lines frame the picture of the current row (level 2: Row_2) on screen.
    plat::RectTransform* content =
        Find(*window, "ScrollView/Viewport/Content")->GetComponent<plat::RectTransform>();
    EXPECT_NEAR(CanvasSpan(content).second,
                CanvasSpan(Rect(Find(*window, "ScrollView/Viewport/Content/Row_1"))).second, 0.01f);
    // Counts the rows that carry marker lines. The check after the loop needs it, since a list
    // with no lines at all would skip every check on them.
    int framed = 0;
    for (const auto& h : p->Rows()) {
        Item_TwoPassportReward* row = h.Get();
        ASSERT_NE(row, nullptr);
        const auto [rowBottom, rowTop] = CanvasSpan(Rect(row->gameObject()));
        const auto [bgBottom, bgTop] = CanvasSpan(Rect(row->transform()->Find("Background")->gameObject()));
        EXPECT_GE(bgBottom, rowBottom - 0.01f) << row->gameObject()->name();
        EXPECT_LE(bgTop, rowTop + 0.01f) << row->gameObject()->name();
        // The lines are looked up as children of the row, so a line marks a row by being parented
        // to it.
        plat::Transform* up = row->transform()->Find("UpLine");
        plat::Transform* down = row->transform()->Find("ButtonLine");
        if (!up && !down) continue;
        ++framed;
        ASSERT_TRUE(up && down) << "both lines mark the same row";
        EXPECT_EQ(row->gameObject()->name(), "Row_2");
        // A line sits centred on the picture's edge, half above and half below it, so its middle
        // is compared and not its own edges.
        EXPECT_NEAR(CanvasMiddle(Rect(up->gameObject())), bgTop, 0.01f);
        EXPECT_NEAR(CanvasMiddle(Rect(down->gameObject())), bgBottom, 0.01f);
    }
    EXPECT_EQ(framed, 1);
    // The bank section after the last row draws inside its rectangle too.
    const auto [bankBottom, bankTop] =
        CanvasSpan(Rect(Find(*window, "ScrollView/Viewport/Content/BonusBank")));
    const auto [bankBgBottom, bankBgTop] =
        CanvasSpan(Rect(Find(*window, "ScrollView/Viewport/Content/BonusBank/Background")));
    EXPECT_GE(bankBgBottom, bankBottom - 0.01f);
    EXPECT_LE(bankBgTop, bankTop + 0.01f);
    plat::GameObject* claim = Find(*window, "ScrollView/Viewport/Content/Row_1/Left/claim_btn");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->activeInHierarchy()) << "row 1 is reached from the start";
    // At level 2 the second row is still in progress, so its button has to stay hidden.
    EXPECT_FALSE(Find(*window, "ScrollView/Viewport/Content/Row_2/Left/claim_btn")->activeInHierarchy());
    EXPECT_TRUE(Find(*window, "ScrollView/Viewport/Content/Row_1/Right/Lock")->activeInHierarchy())
        << "the premium cell is locked without the pass";

    // Read before the tap, since the payout is checked as a difference and not as a total.
    const int before = Coins();
    // The flag false asks for the free side of the row, the one claimed here.
    const std::vector<int> reward = Item_PassportReward::RewardsOf(1, false);
    // One reward takes three numbers: the first is the asset type and the third the amount. The
    // size is asserted because both are indexed below.
    ASSERT_EQ(reward.size(), 3u);
    Tap(claim);
    Frames(5);
    // State 2 means claimed. The button then gives way to the ok mark.
    EXPECT_EQ(TreasureDataMgr::GetNormalState(1), 2);
    EXPECT_FALSE(claim->activeInHierarchy());
    EXPECT_TRUE(Find(*window, "ScrollView/Viewport/Content/Row_1/Left/ok")->activeInHierarchy());
    const int after = Coins();
    // The amount is checked only when row 1's free reward is coins; for another kind the coin
    // count says nothing about it.
    if (reward[0] == static_cast<int>(AssetType::Coin)) {
        EXPECT_EQ(after, before + reward[2]);
    }
    // A second tap on the received cell only tells so.
    Tap(Find(*window, "ScrollView/Viewport/Content/Row_1/Left"));
    Frames(5);
    // Compared with the count after the first claim, so it holds whatever kind of reward the row
    // gives.
    EXPECT_EQ(Coins(), after);

    Tap(Find(*window, "close_btn"));
    Frames(40);
    EXPECT_FALSE(UIManager::Instance().IsOpen<PassportWindow>());
}

// Every cell draws its reward from a shipped picture (row 1's premium cell shows the golden pass,
// kind 200) and writes its count in dark ink on the light cell.
TEST_F(BattlePassTest, EveryCellsRewardIsAShippedPictureWithAReadableCount) {
    auto start = UIManager::Instance().OpenUI<TreasureStartWindow>();
    Frames(30);
    ASSERT_TRUE(start.Get());
    Tap(Find(*start, "Content/confirm_btn"));
    Frames(30);
    auto window = UIManager::Instance().GetOpenView<PassportWindow>();
    ASSERT_TRUE(window.Get());
    Passport* p = window->passport();
    ASSERT_NE(p, nullptr);
    // Without a row the loops below would check nothing and still pass.
    ASSERT_GT(p->RowCount(), 0);
    int counts = 0;
    for (const auto& h : p->Rows()) {
        Item_TwoPassportReward* row = h.Get();
        ASSERT_NE(row, nullptr);
        for (const char* side : {"Left/AssetContainer", "Right/AssetContainer"}) {
            plat::Transform* cell = row->transform()->Find(side);
            ASSERT_NE(cell, nullptr) << row->gameObject()->name() << " " << side;
            // Walks the cell's whole subtree with an explicit stack, because the pictures and
            // counts may sit at any depth below the container.
            std::vector<plat::Transform*> todo{cell};
            int pictures = 0;
            while (!todo.empty()) {
                plat::Transform* t = todo.back();
                todo.pop_back();
                for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
                plat::GameObject* go = t->gameObject();
                // Hidden nodes are not judged. Their children are already on the stack, but they
                // are inactive in the hierarchy too and drop out here in turn.
                if (!go->activeInHierarchy()) continue;
                if (auto* img = go->GetComponent<plat::Image>(); img && !img->sprite().empty()) {
                    ++pictures;
                    EXPECT_TRUE(plat::Resources::Exists(img->sprite()))
                        << row->gameObject()->name() << " " << side << ": " << img->sprite();
                }
                if (auto* text = go->GetComponent<plat::Text>(); text && !text->text().empty()) {
                    ++counts;
                    const plat::Color k = text->color();
                    // Weighs the channels by how bright they look, from 0 for black to 1 for
                    // white. Pure red gives 0.3 and passes as dark; pure green gives 0.59 and does
                    // not.
                    EXPECT_LT(0.3f * k.r + 0.59f * k.g + 0.11f * k.b, 0.5f)
                        << row->gameObject()->name() << " " << side << " '" << text->text() << "'";
                }
            }
            // Each cell needs a picture of its own, while a count is required only somewhere in
            // the list, as the check after the loops shows.
            EXPECT_GT(pictures, 0) << row->gameObject()->name() << " " << side;
        }
    }
    EXPECT_GT(counts, 0);
}

TEST_F(BattlePassTest, WonExpIsShownOnTheNextOpeningAndTheBankFillsPastTheLastRow) {
    TreasureManager::StartSeason();
    Pass().AddExp(45);  // rows 2 and 3 need 20 and 25: level 4 with nothing over
    auto window = UIManager::Instance().OpenUI<PassportWindow>();
    Frames(240);  // the exp fill, the level-up and the lines moving down
    ASSERT_TRUE(window.Get());
    // The level the window has played up to, as opposed to curLevel, which is the level earned.
    // They agree once the animation has run.
    EXPECT_EQ(Pass().animationLevel, 4);
    EXPECT_TRUE(Find(*window, "ScrollView/Viewport/Content/Row_3/Left/claim_btn")->activeInHierarchy());
    // Level 4 reaches rows 1 to 3 only, so row 4 is the first one without a button.
    EXPECT_FALSE(Find(*window, "ScrollView/Viewport/Content/Row_4/Left/claim_btn")->activeInHierarchy());
    // Closed so that the next opening starts afresh, as the exp set below is turned into coins
    // when the window shows it.
    UIManager::Instance().CloseUI<PassportWindow>();
    Frames(30);

    // Past the last row whole tens of exp go into the bank when the window shows them.
    Pass().curLevel = 31;
    // Three whole tens make 300 coins and leave 7 exp. The bank holds 4800, so 5100 is cut to
    // 5000, yet all 30 exp are used up and not just the 20 that fit.
    Pass().curExp = 37;
    Pass().SetCollectCoinCount(4800);
    UIManager::Instance().OpenUI<PassportWindow>();
    Frames(240);
    EXPECT_EQ(Pass().collectCoinCount, 5000) << "300 coins would pass 5000: clamped";
    EXPECT_EQ(Pass().curExp, 7);
}

TEST_F(BattlePassTest, TheHomeButtonCountsTheRewardsWaitingAndItsAnimationNames) {
    TreasureManager::StartSeason();
    Pass().SetIsBuy(true);
    Pass().curLevel = 4;  // rows 1 to 3 reached, nothing claimed
    // The bought reward of row 1 is left out of the count although the pass is bought and the row
    // is reached.
    EXPECT_EQ(MainTreasureBtn::WaitingRewards(4), 5) << "three free rewards, the bought ones of rows 2 and 3";
    // Marks the free reward of row 2 as claimed, which takes exactly one off the count.
    TreasureDataMgr::SetNormalState(2, 2);
    EXPECT_EQ(MainTreasureBtn::WaitingRewards(4), 4);
    struct Name {
        int count;
        const char* pass;
        const char* keys;
    };
    // The two buttons differ at 6, where the pass falls back to add5_An and the keys have a name
    // of their own. A count of 0 gets the same name as 8 on both.
    for (const Name& n : {Name{1, "add1_An", "add1_An"}, Name{6, "add5_An", "add6_An"},
                          Name{0, "add8_An", "add8_An"}, Name{8, "add8_An", "add8_An"}}) {
        EXPECT_EQ(MainTreasureBtn::GetAddAnimationName(n.count), n.pass) << n.count;
        EXPECT_EQ(MainLevelKeyBtn::GetAddAnimationName(n.count), n.keys) << n.count;
    }
    // The bar's fill does not span 0 to 1: progress runs from 0.132 up to 0.888, so half way gives
    // 0.51.
    EXPECT_FLOAT_EQ(MainTreasureBtn::FillFor(0.5f), 0.132f + 0.756f * 0.5f);
}

TEST_F(BattlePassTest, TheSeasonEndQueuesItsRewardsWhenTheFinishWindowClosesAndTheBankPaysOnce) {
    OpenHome();
    TreasureManager::StartSeason();
    Pass().SetIsBuy(true);
    Pass().curLevel = 3;  // rows 1 and 2 reached and not claimed
    Pass().SetCollectCoinCount(1200);
    // The queue is static and may hold entries from the opening of the home screen, so it is
    // emptied before its entries are counted.
    MainExplorePanel::ClearPassLevelAction();
    TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason();
    Frames(30);
    auto finish = UIManager::Instance().GetOpenView<TreasureFinishWindow>();
    ASSERT_TRUE(finish.Get());
    EXPECT_TRUE(Pass().isStart) << "the season ends when the window closes";
    // Nothing is queued while the window is still open; the close does the handing over.
    EXPECT_EQ(MainExplorePanel::PendingCount(), 0u);
    plat::GameObject* close = Find(*finish, "Content/close_btn");
    Tap(close);
    // The tap may already have destroyed the window, so the handle is asked again before the
    // second close.
    if (finish.Get()) finish->OnClickClose();  // a second close hands over nothing more
    Frames(30);
    EXPECT_FALSE(Pass().isStart);
    EXPECT_EQ(MainExplorePanel::PendingCount(), 2u) << "one reward popup and the bank, handed over once";

    // Read once the season has ended, so that the difference below is the bank's payout alone.
    const int before = Coins();
    // A running count shared by all openings, so only its growth is compared.
    const int banks = BonusBankPanel::openedCount();
    // The bank's payout, without the rest of the queue.
    BonusBankPanel::Open();
    // Run and not Frames, so that the TimerManager advances along with the frames until the payout
    // is over and the panel has closed itself.
    Run(7);
    EXPECT_EQ(BonusBankPanel::openedCount(), banks + 1);
    EXPECT_EQ(Coins(), before + 1200);
    // Paying out empties the bank, so opening it again would find no coins left from this season.
    EXPECT_EQ(Pass().collectCoinCount, 0);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BonusBankPanel>());
}

}  // namespace
