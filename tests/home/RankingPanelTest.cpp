// The league popup: the running table's count-down and pinned own row, the end mode's claim or
// continue by place and feathers, the no-prize tip, the prize paid once, and the win count.
#include "HomeFixture.h"
#include "app/AssetDataMgr.h"
#include "app/QuvaneSDK.h"
#include "platform/ui/ScrollRect.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingPanel.h"

namespace {
class LeaguePanel : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetAttribution("attribution_id", "0123456789abcdef0123456789abcdef");
    }
    // A table of n entries, feathers n-1 down to 0 (the last few without feathers unless
    // `zeroFrom` says where the feathers end), the player at `place` (1-based).
    void Table(int n, int place, int zeroFrom = -1) {
        RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
        league->leagueRankings.clear();
        for (int i = 0; i < n; ++i) {
            PlayerLeaderboardInfoAndId row;
            row.playerId = i + 1 == place ? QuvaneSDK::GetAttributionId() : "rival" + std::to_string(i);
            row.info.name = "Rival " + std::to_string(i);
            row.info.featherCount = zeroFrom >= 0 && i >= zeroFrom ? 0 : 40 - i;
            league->leagueRankings.push_back(row);
        }
        league->groupId = "room";
        league->isExpire = 1;
        league->leagueEndTime = QuvaneSDK::UTGetUtcTime() - 10;
    }
    RankingPanel* Open(bool running) {
        UIManager::Instance().OpenUI<RankingPanel>(std::make_shared<RankingPanelData>(running));
        Frames(2);
        return UIManager::Instance().GetView<RankingPanel>().Get();
    }
    bool IsOpen() { return UIManager::Instance().IsOpen<RankingPanel>(); }
};

TEST_F(LeaguePanel, EndModeClaimsAPrizedPlaceOnceAndEndsTheRound) {
    OpenHome();
    Table(20, 2);
    RankingPanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsClaimShown());
    EXPECT_FALSE(panel->IsContinueShown());
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    const int before = coins.count();
    const int wins = RankingDataInfoMgr::Instance()->leagueWinCount;
    plat::GameObject* claim = panel->GetGameObject("Content/End/claim_btn");
    Tap(claim);
    Frames(2);
    // Place 2 pays prize row 2 (900 coins) and counts no league win.
    EXPECT_EQ(coins.count(), before + 900);
    EXPECT_EQ(RankingDataInfoMgr::Instance()->leagueWinCount, wins);
    EXPECT_EQ(RankingDataInfoMgr::Instance()->isExpire, 2);
    EXPECT_TRUE(RankingDataInfoMgr::Instance()->leagueRankings.empty());
    EXPECT_FALSE(IsOpen());
    // Opening the board again finds no round: nothing to claim, nothing paid twice.
    panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsClaimShown());
    EXPECT_EQ(coins.count(), before + 900);
}

TEST_F(LeaguePanel, PlacesAndFeathersChooseClaimOrContinue) {
    OpenHome();
    struct Case {
        int place, zeroFrom;
        bool claim;
    };
    // Place 11 has no prize; place 3 with no feathers has none either; place 1 counts a win.
    for (const Case c : {Case{11, -1, false}, Case{3, 2, false}, Case{1, -1, true}}) {
        SCOPED_TRACE(c.place);
        Table(20, c.place, c.zeroFrom);
        const int wins = RankingDataInfoMgr::Instance()->leagueWinCount;
        RankingPanel* panel = Open(false);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->IsClaimShown(), c.claim);
        EXPECT_EQ(panel->IsContinueShown(), !c.claim);
        Tap(panel->GetGameObject(c.claim ? "Content/End/claim_btn" : "Content/End/continue_btn"));
        Frames(2);
        EXPECT_EQ(RankingDataInfoMgr::Instance()->isExpire, 2);
        EXPECT_EQ(RankingDataInfoMgr::Instance()->leagueWinCount, wins + (c.place == 1 ? 1 : 0));
        UIManager::Instance().CloseAllPanel();
        Frames(1);
    }
}

TEST_F(LeaguePanel, NoPrizeTipStandsAboveTheFirstEntryWithoutFeathersWhenThatPlaceIsPrized) {
    OpenHome();
    // Ten prize rows ship: the first feather-less entry at place 12 needs no tip, at place 6 one.
    Table(20, 5, 11);
    RankingPanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsTipShown());
    UIManager::Instance().CloseAllPanel();
    Frames(1);
    Table(20, 5, 5);
    panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsTipShown());
    EXPECT_EQ(panel->TipIndex(), 5);
}

TEST_F(LeaguePanel, RunningModeCountsDownAndPinsTheOwnRow) {
    OpenHome();
    Table(40, 35);
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    league->isExpire = 0;
    league->leagueEndTime = QuvaneSDK::UTGetUtcTime() + 3600;
    RankingPanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsClaimShown());
    EXPECT_FALSE(panel->IsLoadingShown());
    EXPECT_GE(panel->m_time, 3590);
    EXPECT_LE(panel->m_time, 3600);
    EXPECT_NE(panel->CountDownText(), "");
    Ranking_Item* me = panel->isMe.Get();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->rank, 35);
    EXPECT_TRUE(me->isLock);
    EXPECT_GT(me->ContentY(), 0);
    // Scrolled down to it, the row is released into its own place.
    auto* list = panel->GetComponent<plat::ScrollRect>("Content/List");
    ASSERT_NE(list, nullptr);
    list->content->SetAnchoredPosition({0, list->content->sizeDelta().y - panel->scrollRectH});
    panel->OnScrollMove();
    EXPECT_FALSE(me->isLock);
    EXPECT_FLOAT_EQ(me->ContentY(), 0);
    // A round whose time is over but not yet settled waits behind the loading sign.
    UIManager::Instance().CloseAllPanel();
    Frames(1);
    league->leagueEndTime = QuvaneSDK::UTGetUtcTime() - 5;
    panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsLoadingShown());
    EXPECT_FALSE(panel->IsClaimShown());
}
}  // namespace
