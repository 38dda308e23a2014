// The leaderboard page behind the Ranks tab, driven headless with boards handed to it as the
// ranking service would: rows in rank order through a small set of recycled rows, the player's
// own row merged in and pinned at the bottom edge while its place is below the view, the
// 1000-row cap, the world/country switch, and the loading state without data.
#include <algorithm>
#include <chrono>
#include <thread>

#include "HomeFixture.h"
#include "app/QuvaneSDK.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/HallOfFame.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
class LeaderboardPage : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetAttribution("attribution_id", "0123456789abcdef0123456789abcdef");
        home = OpenHome(0);
        ASSERT_NE(home, nullptr);
        page = home->leaderboard();
        ASSERT_NE(page, nullptr);
        myId = QuvaneSDK::GetAttributionId();
        ASSERT_FALSE(myId.empty());
    }
    // A board of n other players, levels n+10 down to 11, then handed over as a fetch answer.
    static std::vector<QVRankingInfo> Board(int n, int firstLevel) {
        std::vector<QVRankingInfo> rows;
        for (int i = 0; i < n; ++i) {
            QVRankingInfo r;
            r.user_id = "p" + std::to_string(i);
            PlayerLeaderboardInfo info;
            info.name = "Player " + std::to_string(i);
            info.level = firstLevel - i;
            r.extends_info = info.ToText();
            rows.push_back(r);
        }
        return rows;
    }
    void Deliver(const std::vector<QVRankingInfo>& rows, bool world) {
        page->AnalysisData(rows, world);
        // The board is parsed off the main thread: frames run until it has come back (real time,
        // so a loaded machine only makes this slower).
        for (int i = 0; i < 60000 && page->HasPendingParse(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(page->HasPendingParse());
        Frames(1);
    }
    void ScrollTo(float y) {
        page->ListContent()->SetAnchoredPosition({0, y});
        page->OnScrollMove();
    }
    MainWindow* home = nullptr;
    Leaderboard* page = nullptr;
    std::string myId;
};

TEST_F(LeaderboardPage, WithoutDataTheListIsHiddenBehindTheLoadingSign) {
    // No services answer in this test: the players board (the first tab while the weekly board
    // is closed) shows the loading sign and no rows.
    EXPECT_EQ(page->themeIds[0], 1);
    page->OnClick_Theme(0);
    EXPECT_EQ(page->id, 1);
    EXPECT_TRUE(page->IsLoadingShown());
    EXPECT_FALSE(page->IsListShown());
    EXPECT_TRUE(page->ShownRows().empty());
    // The team board without the guild service: loading too, never the players' rows.
    page->OnClick_Kind(2, false);
    EXPECT_TRUE(page->IsLoadingShown());
    EXPECT_TRUE(page->IsOfflineShown());
    EXPECT_TRUE(page->ShownRows().empty());
    // The weekly tab is hidden while the weekly board is closed, and the tabs say what they show.
    EXPECT_EQ(page->TabOf(1), 0);
    EXPECT_EQ(page->TabOf(0), 1);
    EXPECT_FALSE(page->gameObject()->transform()->Find("Page/Tabs/tab_1")->gameObject()->activeSelf());
}

// The players board says the ranking service is out of reach only after a failed request; a
// board that answers without entries keeps its loading sign without that text.
TEST_F(LeaderboardPage, OnlyAFailedRequestSaysTheServiceIsOutOfReach) {
    page->OnClick_Theme(0);
    ASSERT_EQ(page->id, 1);
    ASSERT_EQ(page->SubKind(1), 0);
    struct Step {
        bool world, ok;
        bool offline;
        const char* what;
    };
    const Step steps[] = {
        {true, false, true, "a failed request"},
        {true, true, false, "an empty board after a failure"},
        {true, true, false, "an empty board"},
        {true, false, true, "a failed request after an empty board"},
        {false, true, true, "the country board's answer leaves the world board's sign"},
        {true, true, false, "an empty board again"},
        {false, false, false, "a failed country request leaves the world board's sign"},
    };
    for (const Step& st : steps) {
        page->OnTopInfo(st.world, st.ok, std::nullopt);
        EXPECT_TRUE(page->IsLoadingShown()) << st.what;
        EXPECT_FALSE(page->IsListShown()) << st.what;
        EXPECT_EQ(page->IsOfflineShown(), st.offline) << st.what;
    }
    // Rows arrive: the list shows; a later failed refresh keeps them, without the offline text.
    Deliver(Board(5, 30), true);
    EXPECT_FALSE(page->IsLoadingShown());
    EXPECT_TRUE(page->IsListShown());
    page->OnTopInfo(true, false, std::nullopt);
    EXPECT_FALSE(page->IsOfflineShown());
    EXPECT_FALSE(page->ShownRows().empty());
}

TEST_F(LeaderboardPage, RowsInRankOrderWithTheOwnRowMergedAndPinned) {
    page->OnClick_Kind(1, true);
    Deliver(Board(600, 700), true);
    ASSERT_FALSE(page->IsLoadingShown());
    ASSERT_TRUE(page->IsListShown());
    // The player (level 1 on a fresh profile) was added at the bottom: 601 rows.
    ASSERT_EQ(page->infoss[0].size(), 601u);
    EXPECT_EQ(page->infoss[0].back().playerId, myId);
    std::vector<Item_RankBase*> rows = page->ShownRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->rank, 0);
    auto* first = dynamic_cast<Item_Leaderboard*>(rows[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->playerId, "p0");
    for (size_t i = 1; i + 1 < rows.size(); ++i) EXPECT_EQ(rows[i]->rank, rows[i - 1]->rank + 1);
    // The own row is shown although its place is far below, pinned at the bottom edge.
    Item_RankBase* me = page->Me();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->rank, 600);
    EXPECT_TRUE(me->isLock);
    EXPECT_GT(me->ContentY(), 0);
    const float pinnedTop = page->scrollHeight - 420;
    EXPECT_FLOAT_EQ(page->top + 600 * (page->space + page->itemHeight) - me->ContentY() - 0, pinnedTop);
    // Rows under the pinned row fade out.
    bool faded = false;
    for (Item_RankBase* r : page->ShownRows())
        if (r != me && r->Alpha() < 1) faded = true;
    EXPECT_TRUE(faded);
    // Scrolling the whole board keeps a constant set of row objects.
    const int objects = page->RowObjects();
    const float end = page->ListContent()->sizeDelta().y - page->scrollHeight;
    for (float y = 0; y <= end; y += 233) {
        ScrollTo(y);
        ASSERT_LE(page->RowObjects(), objects + 1) << y;
        ASSERT_EQ(page->Me(), me);
    }
    // At the end the own row is in view in its own place and released.
    ScrollTo(end);
    EXPECT_FALSE(me->isLock);
    EXPECT_FLOAT_EQ(me->ContentY(), 0);
    for (Item_RankBase* r : page->ShownRows()) EXPECT_FLOAT_EQ(r->Alpha(), 1);
}

TEST_F(LeaderboardPage, TheBoardKeepsAtMostOneThousandRowsAndSubKindsKeepTheirOwnLists) {
    page->OnClick_Kind(1, true);
    // 1001 rows holding the player: the player's row is updated (its level sorts it first here),
    // the last row dropped.
    std::vector<QVRankingInfo> rows = Board(1001, 0);
    rows[500].user_id = myId;
    Deliver(rows, true);
    EXPECT_EQ(page->infoss[0].size(), 1000u);
    EXPECT_EQ(page->infoss[0].front().playerId, myId);
    // The country board lacks the player: added, sorted in, one row dropped.
    Deliver(Board(1001, 0), false);
    EXPECT_EQ(page->infoss[1].size(), 1001u);
    EXPECT_EQ(page->infoss[1].back().playerId, "p999");
    EXPECT_EQ(page->infoss[1].front().playerId, myId);
    page->OnClick_SubKind(1);
    EXPECT_EQ(page->SubKind(1), 1);
    ASSERT_NE(page->Me(), nullptr);
    EXPECT_EQ(page->Me()->rank, 0);
    EXPECT_FALSE(page->Me()->isLock);
    auto* second = dynamic_cast<Item_Leaderboard*>(page->ShownRows().at(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->playerId, "p0");
    // A broken entry text is skipped: the other rows (and the player's own) stay.
    std::vector<QVRankingInfo> broken = Board(3, 50);
    broken[1].extends_info = "{not json";
    Deliver(broken, true);
    EXPECT_EQ(page->infoss[0].size(), 3u);
}
TEST_F(LeaderboardPage, HallOfFameShowsThePastRoundsNewestFirst) {
    HallOfFame* hall = page->hallOfFame();
    ASSERT_NE(hall, nullptr);
    page->OnClick_Theme(3);
    EXPECT_EQ(page->id, 3);
    EXPECT_TRUE(hall->IsLoadingShown());  // nothing fetched yet
    // Three rounds as the bridge hands them over (newest first); the newest has one player only.
    std::vector<std::vector<PlayerLeaderboardInfoAndId>> rounds(3);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < (r == 0 ? 1 : 3); ++k) {
            PlayerLeaderboardInfoAndId e;
            e.info.name = "R" + std::to_string(r) + "P" + std::to_string(k);
            e.info.featherCount = 30 - k;
            rounds[r].push_back(e);
        }
    // An answer arriving while another board is shown is kept for the next open.
    page->OnClick_Kind(2, false);
    hall->OnAnswer(rounds);
    EXPECT_TRUE(page->ShownRows().empty());
    page->OnClick_Theme(3);
    EXPECT_FALSE(hall->IsLoadingShown());
    std::vector<Item_HallOfFame*> rows = hall->ShownRows();
    ASSERT_EQ(rows.size(), 3u);  // 800-unit rows: all three within the view and its margin
    auto text = [](Item_HallOfFame* row, const char* path) {
        return row->gameObject()->transform()->Find(path)->gameObject()->GetComponent<plat::Text>()->text();
    };
    auto active = [](Item_HallOfFame* row, const char* path) {
        return row->gameObject()->transform()->Find(path)->gameObject()->activeSelf();
    };
    EXPECT_NE(text(rows[0], "title").find('3'), std::string::npos);
    EXPECT_NE(text(rows[2], "title").find('1'), std::string::npos);
    EXPECT_EQ(text(rows[0], "place_0/name"), "R0P0");
    EXPECT_FALSE(active(rows[0], "place_1"));  // a round of one player leaves the other places out
    EXPECT_TRUE(active(rows[1], "place_2"));
    EXPECT_TRUE(active(rows[0], "line"));
    EXPECT_FALSE(active(rows[2], "line"));  // no separator under the last round
}
}  // namespace

TEST_F(LeaderboardPage, FreshPlayersRowsSlideInOneAfterAnotherAndLettingGoHidesTheJumpButtons) {
    page->OnClick_Kind(1, true);
    ASSERT_TRUE(page->IsLoadingShown());
    Deliver(Board(60, 100), true);
    std::vector<Item_RankBase*> rows = page->ShownRows();
    ASSERT_GE(rows.size(), 4u);
    auto speed = [](Item_RankBase* r) { return r->gameObject()->GetComponent<plat::Animator>()->speed; };
    EXPECT_EQ(speed(rows.back()), 0) << "the later rows still wait at their first frame";
    EXPECT_LT(rows.back()->gameObject()->transform()->Find("content")->localScale().x, 1);
    Frames(60);
    for (Item_RankBase* r : page->ShownRows()) {
        EXPECT_EQ(speed(r), 1) << r->rank;
        EXPECT_FLOAT_EQ(r->gameObject()->transform()->Find("content")->localScale().x, 1) << r->rank;
    }

    // A drag down the list shows the jump-to-top button; two seconds after letting go both hide.
    plat::GameObject* top = page->gameObject()->transform()->Find("Page/TopBtn")->gameObject();
    auto* list = page->List()->GetComponent<plat::RectTransform>();
    const plat::Vector2 from = list->LocalToCanvas({0, -300}), to = list->LocalToCanvas({0, 300});
    plat::Input::QueuePointer(plat::PointerAction::Down, plat::Canvas::CanvasToScreen(from));
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        const plat::Vector2 at{from.x, from.y + (to.y - from.y) * static_cast<float>(i) / 6};
        plat::Input::QueuePointer(plat::PointerAction::Move, plat::Canvas::CanvasToScreen(at));
        Frames(1);
    }
    ASSERT_GT(page->ListContent()->anchoredPosition().y, 20) << "the drag scrolled the list";
    EXPECT_TRUE(top->activeSelf());
    plat::Input::QueuePointer(plat::PointerAction::Up, plat::Canvas::CanvasToScreen(to));
    Frames(1);
    // The list glides on for a while (each move restarts the two seconds), then rests.
    int frames = 0;
    while (top->activeSelf() && frames < 900) Frames(1), ++frames;
    EXPECT_FALSE(top->activeSelf()) << "the end of the drag started the hide timer";
    EXPECT_GT(frames, 100) << "not before two seconds have passed";
}
