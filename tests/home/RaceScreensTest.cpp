// The room and group races' screens on the home screen, without the services: the rows' score
// texts and medals, the list's tip row and content height, the pinned own row, the claim label
// by place and count, the claim paid once, the icons' place, marker and end text, and the start
// panel that leads to the ranking panel (and only closes over an open one).
#include <algorithm>
#include <memory>

#include "HomeFixture.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/UtilsString.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "fx/NEffect.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/races/Item_MinerRanking.h"
#include "rankings/races/RaceIcons.h"
#include "rankings/races/RaceRankingPanels.h"
#include "rankings/races/RaceStartPanels.h"

namespace {
class RaceScreens : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Reload();
    }
    void TearDown() override {
        Reload();
        HomeFixture::TearDown();
    }
    static void Reload() {
        DataMgrBase<MinerRankingDataMgr>::ReloadData();
        DataMgrBase<MoleRankingDataMgr>::ReloadData();
        MinerRankingDataMgr::_qVOPSItem.reset();
        MoleRankingDataMgr::_qVOPSItem.reset();
    }
    static std::string Me() { return PlayerDataMgr::Instance()->lumatraUserIdMD5(); }
    // n entries with counts n, n-1, ... (0 from `zeroFrom` on), the player at 0-based `own`.
    static std::vector<MinerRankingInfoAndId> Board(int n, int own, int zeroFrom = -1) {
        std::vector<MinerRankingInfoAndId> rows;
        for (int i = 0; i < n; ++i) {
            MinerRankingInfoAndId r;
            r.playerId = i == own ? Me() : "rival" + std::to_string(i);
            r.info.name = "Rival " + std::to_string(i);
            r.info.goldCount = zeroFrom >= 0 && i >= zeroFrom ? 0 : n - i;
            rows.push_back(r);
        }
        return rows;
    }
    // A finished gold race with the given standings: its panel shows them at once.
    EventRankingList* OpenFinishedGoldRace(std::vector<MinerRankingInfoAndId> rows) {
        MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
        m->_isExpire = 1;
        m->minerGroupId = "group";
        m->severMinerRankingInfos = std::move(rows);
        const int own = [&] {
            for (size_t i = 0; i < m->severMinerRankingInfos.size(); ++i)
                if (m->severMinerRankingInfos[i].playerId == Me()) return static_cast<int>(i);
            return -1;
        }();
        m->_rankingIndex = own;
        m->_goldCount = own >= 0 ? m->severMinerRankingInfos[static_cast<size_t>(own)].info.goldCount : 0;
        UIManager::Instance().OpenUI<MinerRankingPanel>();
        Frames(3);
        MinerRankingPanel* p = UIManager::Instance().GetOpenView<MinerRankingPanel>().Get();
        return p ? p->list() : nullptr;
    }
};

TEST_F(RaceScreens, RowsShowTheScoreOfTheirRaceAndMedalsForTheFirstThreePlaces) {
    struct Case {
        int count;
        RankingItemType type;
        const char* text;
    };
    for (const Case c : {Case{37, RankingItemType::Miner, "370"}, Case{37, RankingItemType::Clown, "37s"},
                         Case{37, RankingItemType::Mole, "37"}, Case{0, RankingItemType::Christmas, "0"}})
        EXPECT_EQ(Item_MinerRanking::ScoreOf(c.count, c.type), c.text);
    OpenHome();
    EventRankingList* list = OpenFinishedGoldRace(Board(12, 7));
    ASSERT_NE(list, nullptr);
    const std::vector<Item_MinerRanking*> rows = list->ShownRows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_TRUE(rows[2]->MedalShown());
    EXPECT_EQ(rows[2]->PlaceText(), "3");
    EXPECT_FALSE(rows[3]->MedalShown());
    EXPECT_EQ(rows[0]->ScoreText(), "120");
    // Prize places with a score show their prize; the own row has the own look.
    EXPECT_TRUE(rows[0]->PrizeShown());
    ASSERT_NE(list->Me(), nullptr);
    EXPECT_TRUE(list->Me()->IsMe());
    EXPECT_EQ(list->Me()->rankIndex(), 7);
}

TEST_F(RaceScreens, TheTipRowSeparatesPrizePlacesFromPlayersWithoutAScore) {
    OpenHome();
    struct Case {
        int zeroFrom;
        bool tip;
        float height;
    };
    // Five prize rows: a first zero at index 6 is not within them; at index 1 it is.
    for (const Case c :
         {Case{6, false, 12 * 172 + 45}, Case{1, true, 12 * 172 + 45 + 119}, Case{-1, false, 2109}}) {
        SCOPED_TRACE(c.zeroFrom);
        EventRankingList* list = OpenFinishedGoldRace(Board(12, 0, c.zeroFrom));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->IsTipShown(), c.tip);
        EXPECT_FLOAT_EQ(list->ContentHeight(), c.height);
        UIManager::Instance().CloseUI<MinerRankingPanel>(false, false);
        Frames(2);
    }
}

TEST_F(RaceScreens, TheOwnRowFarBelowTheViewIsPinnedUntilScrolledTo) {
    OpenHome();
    EventRankingList* list = OpenFinishedGoldRace(Board(50, 39));
    ASSERT_NE(list, nullptr);
    Item_MinerRanking* me = list->Me();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->tempCanvas);
    EXPECT_GT(me->ContentY(), 0);
    EXPECT_FLOAT_EQ(list->BottomOffset(), EventRankingList::kBottomPinned);
    // Only the window's rows and the own row exist, not one per entry.
    EXPECT_LT(list->RowObjects(), 20);
    // Scrolled down to it, the row sits in its place.
    auto* panel = UIManager::Instance().GetOpenView<MinerRankingPanel>().Get();
    auto* scroll = panel->GetComponent<plat::ScrollRect>("Content/List");
    ASSERT_NE(scroll, nullptr);
    scroll->content->SetAnchoredPosition({0, 39 * 172.0f - 200});
    list->OnScrollMove();
    EXPECT_FALSE(me->tempCanvas);
    EXPECT_FLOAT_EQ(me->ContentY(), 0);
    EXPECT_FLOAT_EQ(list->BottomOffset(), EventRankingList::kBottom);
}

TEST_F(RaceScreens, AnEndedRoundClaimsItsPlacesPrizeOnceAndEndsTheRace) {
    OpenHome();
    struct Case {
        int own, zeroFrom;
        const char* label;
        int coins;
    };
    // Place 5 (the last prize row) wins 200 coins; place 6 nothing; place 2 without a score nothing.
    for (const Case c : {Case{4, -1, "RewardLevel_Claim", 200}, Case{5, -1, "GameFail_ContitueBottom", 0},
                         Case{1, 1, "GameFail_ContitueBottom", 0}}) {
        SCOPED_TRACE(c.own);
        EventRankingList* list = OpenFinishedGoldRace(Board(12, c.own, c.zeroFrom));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->IsButtonShown("claim_btn"));
        EXPECT_FALSE(list->IsButtonShown("close_btn"));
        EXPECT_FALSE(list->IsButtonShown("go_btn"));
        EXPECT_EQ(list->ClaimLabel(), UtilsString::LanguageText(c.label));
        // The back key does nothing while the claim waits.
        UIManager::Instance().AndroidReturn();
        Frames(2);
        EXPECT_TRUE(UIManager::Instance().IsOpen<MinerRankingPanel>());
        const int before = AssetDataMgr::GetAssetData(AssetType::Coin).count();
        auto* panel = UIManager::Instance().GetOpenView<MinerRankingPanel>().Get();
        Tap(panel->GetGameObject("Content/Btns/claim_btn"));
        Frames(3);
        EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), before + c.coins);
        EXPECT_EQ(MinerRankingDataMgr::Instance()->isExpire(), 2);
        EXPECT_FALSE(UIManager::Instance().IsOpen<MinerRankingPanel>());
        EXPECT_EQ(UIManager::Instance().IsOpen("RewardPannel"), c.coins > 0);
        // A second claim of the same round pays nothing.
        EXPECT_TRUE(MinerRankingDataMgr::Instance()->ClaimPrize().empty());
        UIManager::Instance().CloseAllPanel();
        Frames(2);
    }
}

TEST_F(RaceScreens, TheMoleIconShowsThePlaceTheMarkerAndTheEndText) {
    OpenHome();
    RaceEventIcons* icons = RaceEventIcons::Find();
    ASSERT_NE(icons, nullptr);
    RaceIcon* icon = icons->Icon(RankingItemType::Mole);
    ASSERT_NE(icon, nullptr);
    MoleRankingDataMgr* m = MoleRankingDataMgr::Instance();
    // No round: no icon.
    icons->InitializeAll();
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    struct Case {
        int place, count;
        bool marker;
    };
    // An ended round: the last prize place with a score shows the marker; one place down, or a
    // prize place without a score, the end text.
    for (const Case c : {Case{5, 10, true}, Case{6, 10, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(c.place);
        m->_isExpire = 1;
        m->_moleCount = c.count;
        m->currentRanking = c.place;
        icons->InitializeAll();
        ASSERT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(icon->PlaceText(), std::to_string(c.place));
        EXPECT_EQ(icon->OpenShown(), c.marker);
        if (!c.marker) {
            EXPECT_EQ(icon->TimeText(), UtilsString::LanguageText("Goldmap_Timefinish"));
        }
    }
    m->currentRanking = 0;
    icons->InitializeAll();
    EXPECT_EQ(icon->PlaceText(), "?");
    // A tap opens the race's ranking panel.
    Tap(icon->gameObject());
    Frames(2);
    EXPECT_TRUE(UIManager::Instance().IsOpen<MoleRankingPanel>());
}

TEST_F(RaceScreens, TheStartPanelLeadsToTheRankingPanelAndOnlyClosesOverIt) {
    OpenHome();
    MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
    m->_isExpire = 1;
    UIManager::Instance().OpenUI<MinerRankingStartPanel>();
    Frames(30);
    auto* start = UIManager::Instance().GetOpenView<MinerRankingStartPanel>().Get();
    ASSERT_NE(start, nullptr);
    Tap(start->GetGameObject("Content/confirm_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<MinerRankingStartPanel>());
    ASSERT_TRUE(UIManager::Instance().IsOpen<MinerRankingPanel>());
    // The list's help button opens it again; start then only closes it.
    auto* panel = UIManager::Instance().GetOpenView<MinerRankingPanel>().Get();
    panel->list()->OnClick_Help();
    Frames(30);
    start = UIManager::Instance().GetOpenView<MinerRankingStartPanel>().Get();
    ASSERT_NE(start, nullptr);
    Tap(start->GetGameObject("Content/confirm_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<MinerRankingStartPanel>());
    EXPECT_TRUE(UIManager::Instance().IsOpen<MinerRankingPanel>());
    // The circus panel told it explains (help) never opens a ranking panel.
    ClownRankingStartPanel::OpenFor(false);
    Frames(30);
    auto* clown = UIManager::Instance().GetOpenView<ClownRankingStartPanel>().Get();
    ASSERT_NE(clown, nullptr);
    EXPECT_FALSE(clown->show);
    Tap(clown->GetGameObject("Content/confirm_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<ClownRankingPanel>());
}
}  // namespace

TEST_F(RaceScreens, ABetterPlacePopsTheNewRankingTipOnTheOwnRowAndBurstsOnce) {
    OpenHome();
    auto bursts = [](EventRankingList* list) {
        std::vector<NEffect*> effects;
        list->gameObject()->GetComponentsInChildren<NEffect>(effects);
        return std::count_if(effects.begin(), effects.end(),
                             [](NEffect* e) { return e->Id() == 10506 && e->gameObject()->activeInHierarchy(); });
    };
    // The player climbed from place 10 to place 8 since the list last showed.
    MinerRankingDataMgr::Instance()->preRanking = 9;
    EventRankingList* list = OpenFinishedGoldRace(Board(12, 7));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Me(), nullptr);
    EXPECT_FALSE(list->IsNewRankingTipShown()) << "the tip waits for the list to settle";
    Frames(20);  // a third of a second
    ASSERT_TRUE(list->IsNewRankingTipShown());
    EXPECT_EQ(bursts(list), 0);
    Frames(12);
    EXPECT_EQ(bursts(list), 1) << "the burst follows the tip onto the own row";
    EXPECT_EQ(MinerRankingDataMgr::Instance()->preRanking, 7);
    // The same place again: no tip.
    UIManager::Instance().CloseUI<MinerRankingPanel>(false, false);
    Frames(2);
    list = OpenFinishedGoldRace(Board(12, 7));
    ASSERT_NE(list, nullptr);
    Frames(40);
    EXPECT_FALSE(list->IsNewRankingTipShown());
}
