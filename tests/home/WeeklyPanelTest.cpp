// The weekly tab: the loading block and refresh without standings, the podium and rows, the rise
// of the player's row from its last shown place with the place labels swapping as it passes, the
// podium jump, and the week's end with claim (paid once) or continue.
#include <chrono>
#include <thread>

#include "HomeFixture.h"
#include "app/AssetDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "core/TypeEventSystem.h"
#include "platform/ui/RectTransform.h"
#include "rankings/Leaderboard.h"
#include "rankings/Weekly.h"
#include "rankings/WeeklyRankingDataMgr.h"

namespace {
class WeeklyPanel : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Weekly::ResetForTests();
        plat::PublisherSdk::SetAttribution("attribution_id", "0123456789abcdef0123456789abcdef");
        myKey = WeeklyRankingDataMgr::MemberKey(QuvaneSDK::GetAttributionId());
        data = WeeklyRankingDataMgr::Instance();
        data->isOpen = true;
        data->groupId = "week-room";
        data->_isExpire = 0;
        data->endTime = QuvaneSDK::UTGetUtcTime() + 86400;
        home = OpenHome(0);
        ASSERT_NE(home, nullptr);
        page = home->leaderboard();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->HasWeekly());
        weekly = page->weekly();
    }
    void TearDown() override {
        Weekly::ResetForTests();
        HomeFixture::TearDown();
    }
    // n players, scores 100, 90, ...; the player at `place` (0-based) with its slot's score.
    void Standings(int n, int place) {
        data->_severRankingInfos.clear();
        for (int i = 0; i < n; ++i) {
            WeeklyRankingInfoAndId row;
            row.playerId = i == place ? myKey : "rival" + std::to_string(i);
            row.info.name = "Rival " + std::to_string(i);
            row.info.count = 100 - 10 * i;
            data->_severRankingInfos.push_back(row);
        }
        data->_count = 100 - 10 * place;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Frames(1);
    }
    float MeY() const {
        return weekly->Me()->gameObject()->GetComponent<plat::RectTransform>()->anchoredPosition().y;
    }
    WeeklyRankingDataMgr* data = nullptr;
    MainWindow* home = nullptr;
    Leaderboard* page = nullptr;
    Weekly* weekly = nullptr;
    std::string myKey;
};

TEST_F(WeeklyPanel, WithoutStandingsTheLoadingBlockShowsUntilTheFirstAnswer) {
    EXPECT_EQ(page->themeIds[0], 0);
    page->OnClick_Theme(0);
    EXPECT_EQ(page->id, 0);
    EXPECT_TRUE(weekly->IsLoadingShown());
    EXPECT_TRUE(weekly->items().empty());
    EXPECT_TRUE(ServerManager::Instance().IsHaveMicroService(WeeklyRankingDataMgr::ServerName));
    Standings(2, 1);
    TypeEventSystem::Send(EventType::WeeklyRankingDataChange{});
    EXPECT_FALSE(weekly->IsLoadingShown());
    ASSERT_EQ(weekly->items().size(), 2u);
    EXPECT_TRUE(weekly->IsPodiumShown(0));
    EXPECT_TRUE(weekly->IsPodiumShown(1));
    EXPECT_FALSE(weekly->IsPodiumShown(2));  // fewer than three entries hide the empty place
    ASSERT_NE(weekly->Me(), nullptr);
    EXPECT_EQ(weekly->Me()->rank(), 1);
}

TEST_F(WeeklyPanel, AClimbFromSeventhToFourthTravelsUpOverTheRowsBetween) {
    Standings(12, 6);
    page->OnClick_Theme(0);
    ASSERT_NE(weekly->Me(), nullptr);
    EXPECT_EQ(Weekly::rank, 6);
    EXPECT_EQ(Weekly::count, 40);
    // Three levels won since: the score passes the players on places 6, 5 and 4.
    data->SetCount(75);
    ASSERT_EQ(data->curRank(), 3);
    page->OnClick_Theme(0);
    Item_Weekly* me = weekly->Me();
    ASSERT_NE(me, nullptr);
    // The row starts where the old score put it, then rises.
    EXPECT_EQ(me->rank(), 6);
    EXPECT_TRUE(weekly->IsRising());
    std::vector<int> labels;
    for (int i = 0; i < 600 && weekly->IsRising(); ++i) {
        Frames(1);
        if (labels.empty() || labels.back() != me->rank()) labels.push_back(me->rank());
    }
    EXPECT_FALSE(weekly->IsRising());
    EXPECT_EQ(labels, (std::vector<int>{6, 5, 4, 3}));
    EXPECT_FLOAT_EQ(MeY(), weekly->RowY(3));
    EXPECT_EQ(Weekly::rank, 3);
    // The rows it passed moved down one slot each and carry their new places.
    ASSERT_EQ(weekly->items().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        Item_Weekly* row = weekly->items()[i].Get();
        EXPECT_EQ(row->rank(), i) << i;
        Ticks(30);
        EXPECT_FLOAT_EQ(row->gameObject()->GetComponent<plat::RectTransform>()->anchoredPosition().y,
                        weekly->RowY(i))
            << i;
    }
}

TEST_F(WeeklyPanel, AClimbOntoThePodiumShowsTheNewOrderAtOnce) {
    Standings(8, 4);
    page->OnClick_Theme(0);
    EXPECT_EQ(Weekly::rank, 4);
    data->SetCount(95);
    ASSERT_EQ(data->curRank(), 1);
    page->OnClick_Theme(0);
    ASSERT_NE(weekly->Me(), nullptr);
    EXPECT_EQ(weekly->Me()->rank(), 1);
    EXPECT_FALSE(weekly->IsRising());
    EXPECT_EQ(Weekly::rank, 1);
}

TEST_F(WeeklyPanel, TheWeeksEndClaimsThePlacesGiftOnceOrContinues) {
    struct Case {
        int place;
        bool claim;
    };
    for (const Case c : {Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE(c.place);
        Weekly::ResetForTests();
        Standings(6, c.place);
        data->groupId = "week-room";
        data->_isExpire = 1;
        data->endTime = QuvaneSDK::UTGetUtcTime() - 60;
        page->OnClick_Theme(0);
        TypeEventSystem::Send(EventType::RefreshPerSecond{});
        ASSERT_TRUE(weekly->IsEndShown());
        EXPECT_EQ(weekly->IsClaimShown(), c.claim);
        AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
        const int before = coins.count();
        plat::GameObject* button = weekly->gameObject()
                                       ->transform()
                                       ->Find(c.claim ? "End/claim_btn" : "End/continue_btn")
                                       ->gameObject();
        Tap(button);
        Tap(button);  // a second tap while the week closes pays nothing more
        for (int i = 0; i < 300 && weekly->IsEndShown(); ++i) Frames(1);
        EXPECT_FALSE(weekly->IsEndShown());
        // Place 2 is gift row 10201: 500 coins among its rewards.
        EXPECT_EQ(coins.count(), before + (c.claim ? 500 : 0));
        EXPECT_EQ(data->isExpire(), 2);
        EXPECT_TRUE(weekly->IsLoadingShown());
        EXPECT_EQ(Weekly::rank, -1);
    }
}
}  // namespace
