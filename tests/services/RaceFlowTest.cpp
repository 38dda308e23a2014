// A player's way through the mole race and the star race in the whole app, against the ranking
// and backend service executables on loopback, with the network clock inside the event period:
// the home screen announces the round (start panel, icon), the start leads to the standings, the
// icon opens them again, the level is played from them with the rival strip on top, and once the
// round is over the home screen opens the final standings, whose claim pays the place's prize
// once.
#include <cstdlib>
#include <string>

#include "../hud/AppBootFixture.h"
#include "RoomRaceFixture.h"
#include "app/AssetDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/UtilsString.h"
#include "hud/ContinuePanel.h"
#include "progression/daily/DailySignInPanel.h"
#include "hud/GameLosePanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/GameWindow.h"
#include "hud/RewardPannel.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/RankingLevelScore.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/races/EventRankingList.h"
#include "rankings/races/GameRaceStrips.h"
#include "rankings/races/Item_MinerRanking.h"
#include "rankings/races/RaceIcons.h"
#include "rankings/races/RaceRankingPanels.h"
#include "rankings/races/RaceStartPanels.h"
#include "rankings/star/Item_StarRanking.h"
#include "rankings/star/StarRanking.h"
#include "rankings/star/StarRankingIcon.h"
#include "rankings/star/StarRankingPanel.h"
#include "rankings/star/StarRankingStartPanel.h"
#include "services/ServiceSettings.h"

namespace {
constexpr int64_t kT0 = testsvc::RoomRaceFixture::kT0;

class RaceFlow : public AppBoot {
protected:
    void SetUp() override {
        AppBoot::SetUp();
        ranking.Start(RANKING_SERVICE_EXE, {"--port", "0", "--db", testsvc::FreshDbPath("raceflow-ranking")});
        backend.Start(BACKEND_SERVICE_EXE, {"--port", "0", "--db", testsvc::FreshDbPath("raceflow-backend")});
        ASSERT_GT(ranking.child.port, 0);
        ASSERT_GT(backend.child.port, 0);
        setenv(ServiceSettings::kRankingUrlKey,
               ("http://127.0.0.1:" + std::to_string(ranking.child.port) + "/").c_str(), 1);
        setenv(ServiceSettings::kBackendUrlKey,
               ("http://127.0.0.1:" + std::to_string(backend.child.port)).c_str(), 1);
        ServiceSettings::ResetForTests();
        testsvc::RoomRaceFixture::SetClock(kT0);
        // The sign-in of the test's day was shown before, as on the day the fixture counted.
        if (auto item = QuvaneSDK::GetOPSItem("pop_main", "dailyLogin")) item->ActionShow();
    }
    void TearDown() override {
        AppBoot::TearDown();
        unsetenv(ServiceSettings::kRankingUrlKey);
        unsetenv(ServiceSettings::kBackendUrlKey);
        ServiceSettings::ResetForTests();
        ranking.Stop();
        backend.Stop();
    }
    // A returning player whose next main level is `level` boots to the home screen; the popups
    // of a return (new event, pass season, daily tasks) are closed as a player would, the one
    // the test waits for is left open.
    void CloseReturnPopups() {
        for (int round = 0; round < 6; ++round) {
            TicksUntil([] { return false; }, 30);
            CloseIfOpen<EventPopPanel>("Content/close_btn");
            CloseIfOpen<TreasureStartWindow>("Content/close_btn");
            CloseIfOpen<DailyTaskPopPanel>("Content/confirm_btn");
            CloseIfOpen<DailyTaskTopPopPanel>("Content/Top/close_btn");
            CloseIfOpen<DailySignInPanel>("Content/claim_btn");
            CloseIfOpen<MineMissoinStartPanel>("Content/close_btn");
            CloseIfOpen<SeaMissionStartPanel>("Content/close_btn");
            CloseIfOpen<HundredBattlesStartPanel>("Content/close_btn");
            CloseIfOpen<RedezoBalloonPanel>("Content/close_btn");
        }
    }
    template <class Wanted>
    Wanted* BootHomeUntil(int level, const std::string& node) {
        if (!BootReturningPlayerHome(level)) return nullptr;
        CloseReturnPopups();
        // The round's item arrives with the operations data; the explore page opens again.
        Place(node);
        MainExplorePanel::Instance()->OnOpen();
        for (int round = 0; round < 40; ++round) {
            if (Wanted* w = WaitOpen<Wanted>(30)) return w;
            CloseIfOpen<EventPopPanel>("Content/close_btn");
            CloseIfOpen<TreasureStartWindow>("Content/close_btn");
            CloseIfOpen<DailyTaskPopPanel>("Content/confirm_btn");
            CloseIfOpen<DailyTaskTopPopPanel>("Content/Top/close_btn");
        }
        return nullptr;
    }
    static void Place(const std::string& node) {
        auto item = std::make_shared<plat::OpsItemState>();
        item->node = node;
        item->ID = node + "_1";
        item->GROUP = "g";
        item->startTime = kT0 - 60;
        item->outsideEndTime = kT0 + 5 * 86400;
        item->endTime = item->outsideEndTime;
        plat::PublisherSdk::SetItems(node, {item});
    }
    // Plays the level that runs with the built-in bot until its result shows, then leaves it.
    void PlayToResult() {
        devtools::AutoPlayer::Install();
        // The result: the win panel, or a loss with its revive offer.
        ASSERT_GT(TicksUntil(
                      [] {
                          return UIManager::Instance().IsOpen<GameSuccessPanel>() ||
                                 UIManager::Instance().IsOpen<GameLosePanel>() ||
                                 UIManager::Instance().IsOpen<ContinuePanel>();
                      },
                      60000),
                  0)
            << "top " << UIManager::Instance().TopView()->ViewName() << " panels "
            << UIManager::Instance().PanelStack().size() << " playing "
            << (GameData::HasMyGameData() && GameData::MyGameData()->StateEquals("playing"));
        devtools::AutoPlayer::Uninstall();
    }
    static int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }

    testsvc::RunningService ranking, backend;
};

TEST_F(RaceFlow, TheMoleRaceGoesFromItsIconAndStartPanelThroughALevelToTheClaimedPrize) {
    // The home screen announces the new round: its start panel, and the icon comes in.
    MoleRankingStarPanel* start = BootHomeUntil<MoleRankingStarPanel>(30, "ps_mole");
    ASSERT_NE(start, nullptr)
        << "top " << (UIManager::Instance().TopView() ? UIManager::Instance().TopView()->ViewName() : "-")
        << " state " << MoleRankingDataMgr::Instance()->isExpire() << " item "
        << MoleRankingDataMgr::qVOPSItem().has_value() << " now " << QuvaneSDK::UTGetUtcTime();
    RaceEventIcons* icons = RaceEventIcons::Find();
    ASSERT_NE(icons, nullptr);
    RaceIcon* icon = icons->Icon(RankingItemType::Mole);
    ASSERT_TRUE(icon && icon->gameObject()->activeInHierarchy());
    EXPECT_FALSE(icon->PlaceText().empty());
    EXPECT_TRUE(icon->RedPointShown());
    // Start joins a room of the service and shows the standings with a free game.
    ASSERT_TRUE(Tap(start->GetGameObject("Content/confirm_btn")));
    MoleRankingPanel* panel = WaitOpen<MoleRankingPanel>();
    ASSERT_NE(panel, nullptr);
    EventRankingList* list = panel->list();
    ASSERT_GT(TicksUntil([&] { return !list->IsLoadingShown(); }, 3000), 0);
    EXPECT_EQ(MoleRankingDataMgr::Instance()->isExpire(), 0);
    EXPECT_FALSE(MoleRankingDataMgr::Instance()->currentJoinRoomID.empty());
    ASSERT_NE(list->Me(), nullptr);
    EXPECT_TRUE(list->IsButtonShown("go_btn"));
    // Closed, the icon opens them again.
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/Btns/close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<MoleRankingPanel>(); }, 600), 0);
    TicksUntil([] { return false; }, 20);
    CloseReturnPopups();
    EXPECT_EQ(icon->PlaceText(), "1");
    ASSERT_TRUE(Tap(icon->gameObject()));
    panel = WaitOpen<MoleRankingPanel>();
    ASSERT_NE(panel, nullptr) << "top " << UIManager::Instance().TopView()->ViewName() << " at "
                              << icon->GetComponent<plat::RectTransform>()->LocalToCanvas({0, 0}).x << ","
                              << icon->GetComponent<plat::RectTransform>()->LocalToCanvas({0, 0}).y
                              << " lock " << MainExplorePanel::IsLockClick;
    ASSERT_GT(TicksUntil([&] { return panel->list()->IsButtonShown("go_btn"); }, 3000), 0);
    // The free game: the race's first level, with the mole strip over the level.
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/Btns/go_btn")));
    GameStartPanel* level = WaitOpen<GameStartPanel>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Tap(level->GetGameObject("Content/start_btn")));
    ASSERT_GT(TicksUntil(LevelPlaying, 3000), 0);
    EXPECT_EQ(LevelManager::Instance().playingLevelType, LevelType::Mole);
    GameWindow* window = UIManager::Instance().GetOpenView<GameWindow>().Get();
    ASSERT_NE(window, nullptr);
    plat::Component* strip = GameRaceStrips::Shown(window->GetGameObject("top")->transform());
    ASSERT_NE(dynamic_cast<GameMoleRanking*>(strip), nullptr);
    PlayToResult();
    if (HasFatalFailure()) return;
    const int moles = MoleRankingDataMgr::Instance()->moleCount();
    EXPECT_EQ(static_cast<GameMoleRanking*>(strip)->GoldCount(), RankingLevelScore::Score());
    // The round ends while the player is away; back home its final standings open by
    // themselves and the claim pays the place's prize once.
    plat::PublisherSdk::SetItems("ps_mole", {});
    const int before = Coins();
    GameController::GameExit(true);
    panel = WaitOpen<MoleRankingPanel>(3000);
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(TicksUntil([&] { return panel->list()->IsButtonShown("claim_btn"); }, 3000), 0);
    EXPECT_EQ(MoleRankingDataMgr::Instance()->isExpire(), 1);
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/Btns/claim_btn")));
    TicksUntil([] { return false; }, 30);
    EXPECT_EQ(MoleRankingDataMgr::Instance()->isExpire(), 2);
    if (moles > 0) {
        EXPECT_EQ(Coins(), before + 600) << "place 1 of a room of one wins the first prize";
        EXPECT_TRUE(UIManager::Instance().IsOpen<RewardPannel>());
    } else {
        EXPECT_EQ(Coins(), before);
    }
    EXPECT_TRUE(MoleRankingDataMgr::Instance()->ClaimPrize().empty());
}
}  // namespace

namespace {
TEST_F(RaceFlow, TheStarRaceGoesFromItsStartPanelThroughAWonLevelToTheClaimedPrize) {
    // The home screen announces the race: its start panel, and the icon with no place yet.
    StarRankingStartPanel* start = BootHomeUntil<StarRankingStartPanel>(2, "ps_starRace");
    ASSERT_NE(start, nullptr);
    RaceEventIcons* icons = RaceEventIcons::Find();
    ASSERT_TRUE(icons && icons->starIcon());
    StarRankingIcon* icon = icons->starIcon();
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_EQ(icon->PlaceText(), "?");
    EXPECT_EQ(StarRankingDataMgr::Instance()->isExpire(), 0);
    // Start presses the home screen's play button: a main level, whose win brings stars.
    ASSERT_TRUE(Tap(start->GetGameObject("Content/confirm_btn")));
    GameStartPanel* level = WaitOpen<GameStartPanel>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Tap(level->GetGameObject("Content/start_btn")));
    ASSERT_GT(TicksUntil(LevelPlaying, 3000), 0);
    PlayToResult();
    if (HasFatalFailure()) return;
    const bool won = UIManager::Instance().IsOpen<GameSuccessPanel>();
    GameController::GameExit(true);
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 2000), 0);
    CloseReturnPopups();
    const int stars = StarRankingDataMgr::Instance()->count();
    EXPECT_EQ(stars > 0, won);
    if (!won) return;
    // With stars the icon opens the standings, which the service's group fills.
    ASSERT_TRUE(Tap(icon->gameObject()));
    StarRankingPanel* panel = WaitOpen<StarRankingPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(TicksUntil([&] { return !panel->list()->IsLoadingShown(); }, 3000), 0);
    ASSERT_NE(panel->list()->Me(), nullptr);
    EXPECT_EQ(panel->list()->Me()->ScoreText(), std::to_string(stars));
    EXPECT_TRUE(panel->list()->IsCloseShown());
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/Btns/close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<StarRankingPanel>(); }, 600), 0);
    // The race ends: the home screen opens the final standings once, and the claim pays the
    // first prize to the only player of the group.
    testsvc::RoomRaceFixture::SetClock(kT0 + 5 * 86400 + 10);
    const int before = Coins();
    MainExplorePanel::Instance()->OnOpen();
    panel = WaitOpen<StarRankingPanel>(3000);
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(TicksUntil([&] { return panel->list()->IsClaimShown(); }, 3000), 0);
    EXPECT_EQ(panel->list()->ClaimLabel(), UtilsString::LanguageText("RewardLevel_Claim"));
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/Btns/claim_btn")));
    TicksUntil([] { return false; }, 30);
    EXPECT_EQ(StarRankingDataMgr::Instance()->isExpire(), 2);
    EXPECT_EQ(Coins(), before + 600);
    EXPECT_TRUE(UIManager::Instance().IsOpen<RewardPannel>());
}
}  // namespace

#include "rankings/FrogActivityDataMgr.h"
#include "rankings/frog/FrogActivityIcon.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "rankings/frog/FrogItem.h"
#include "rankings/frog/FrogRankingStartPanel.h"
#include "rankings/frog/FrogSettlementPanel.h"
#include "services/LumatraSdkTool.h"
#include "ui/UIRoot.h"

namespace {
// Another player's game joins the player's derby room with a score.
void JoinFrogRoom(const std::string& who, const std::string& name, int score) {
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    SeaMissionRankingInfoAndId entry;
    entry.playerId = who;
    entry.info.name = name;
    entry.info.levelCount = score;
    entry.info.time = kT0 - 100;
    bool answered = false;
    LumatraSdkTool::JoinActivity(who, f->ActivityId(), kT0 + 5 * 86400, entry.ToText(), score, f->RoomID(),
                                 [&](bool, int, const std::string&, const std::optional<std::string>&) {
                                     answered = true;
                                 });
    for (int i = 0; i < 2000 && !answered; ++i) plat::Engine::Tick();
    EXPECT_TRUE(answered);
}

TEST_F(RaceFlow, TheFrogDerbyGoesFromItsStartPanelAndLifeGiftThroughTheRaceToTheWonPrizeAndTheNextStage) {
    // The home screen announces the derby: its start panel with the three stages, and the icon.
    FrogRankingStartPanel* start = BootHomeUntil<FrogRankingStartPanel>(30, "ps_frog");
    ASSERT_NE(start, nullptr) << "top "
                              << (UIManager::Instance().TopView() ? UIManager::Instance().TopView()->ViewName() : "-");
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::Activated);
    EXPECT_FALSE(f->isFirstStartPop);
    ASSERT_TRUE(start->card(0) && start->card(1) && start->card(2));
    EXPECT_FALSE(start->card(0)->locked());
    EXPECT_TRUE(start->card(1)->locked());
    EXPECT_TRUE(start->card(2)->locked());
    FrogActivityIcon* icon = MainExplorePanel::Instance()->frogIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_EQ(icon->rankText(), "?");
    // A locked card only shows its tip.
    ASSERT_TRUE(Tap(start->GetGameObject("Content/BlackBackground/3")));
    TicksUntil([] { return false; }, 10);
    EXPECT_TRUE(UIManager::Instance().IsOpen<FrogRankingStartPanel>());
    // Start: 15 minutes of unlimited lives fly in, then the race screen joins a room.
    const int64_t livesBefore = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
    ASSERT_TRUE(Tap(start->GetGameObject("Content/confirm_btn")));
    FrogActivityPanel* race = WaitOpen<FrogActivityPanel>(3000);
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(f->hasClaimInfiniteLife);
    EXPECT_GE(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), livesBefore + 890);
    FrogActivityBehaviour* b = race->behaviour();
    ASSERT_GT(TicksUntil([&] { return b->me.Get()->gameObject()->activeSelf(); }, 3000), 0);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::In);
    EXPECT_FALSE(f->RoomID().empty());
    EXPECT_TRUE(b->closeShown());
    EXPECT_FLOAT_EQ(b->me.Get()->rect.Get()->anchoredPosition().x, -432);
    // Another player joins; closed and opened again from the icon, the room shows both frogs.
    JoinFrogRoom("frog-rival", "Rival", 2);
    ASSERT_TRUE(Tap(race->GetGameObject("Content/close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<FrogActivityPanel>(); }, 600), 0);
    TicksUntil([] { return false; }, 20);
    CloseReturnPopups();
    ASSERT_TRUE(Tap(icon->gameObject()));
    race = WaitOpen<FrogActivityPanel>(3000);
    ASSERT_NE(race, nullptr);
    b = race->behaviour();
    ASSERT_GT(TicksUntil([&] { return b->other[0].Get()->gameObject()->activeSelf(); }, 3000), 0);
    FrogItem* rival = b->other[0].Get();
    EXPECT_EQ(rival->mData.playerId, "frog-rival");
    EXPECT_FLOAT_EQ(rival->rect.Get()->anchoredPosition().x, -216);
    EXPECT_GE(rival->mData.info.levelCount, 2);
    // The rival hops from the foot of its lane up to its score.
    const float foot = b->GetPosY(0);
    ASSERT_GT(TicksUntil([&] { return !rival->hopping(); }, 600), 0);
    TicksUntil([] { return false; }, 30);
    EXPECT_GT(rival->PosY(), foot + b->GetJumpSpace() * 1.5f);
    ASSERT_TRUE(Tap(race->GetGameObject("Content/close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<FrogActivityPanel>(); }, 600), 0);
    TicksUntil([] { return false; }, 20);
    EXPECT_EQ(icon->rankText(), "2") << "behind the rival's two won levels";
    // Five won main levels reach the stage target; each is uploaded and the room read again.
    for (int i = 0; i < 5; ++i) {
        f->UpdateLevel(true);
        TicksUntil([&] { return !f->isRequestingJoinActivity && !f->isRequestingFetchActivity; }, 2000);
        TicksUntil([] { return false; }, 5);
    }
    ASSERT_EQ(f->PlayerStatus(), FrogPlayerStatus::Win);
    // Back home, the decided race opens by itself: the player's frog hops through the finish
    // and the settlement shows the win; its claim flies the prize and pays it once.
    const int before = Coins();
    MainExplorePanel::Instance()->OnOpen();
    race = WaitOpen<FrogActivityPanel>(3000);
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->behaviour()->closeShown());
    FrogSettlementPanel* settle = WaitOpen<FrogSettlementPanel>(1200);
    ASSERT_NE(settle, nullptr);
    FrogItem* me = race->behaviour()->me.Get();
    EXPECT_GT(me->PosY(), me->mtopPosY);
    FrogSettlement* s = settle->settlement();
    EXPECT_TRUE(s->win);
    EXPECT_TRUE(s->winObj.Get()->activeSelf());
    EXPECT_FALSE(s->loseObj.Get()->activeSelf());
    ASSERT_TRUE(Tap(settle->GetGameObject("Content/closeBtn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<FrogActivityPanel>(); }, 600), 0);
    EXPECT_EQ(Coins(), before + 200) << "the first stage's prize";
    EXPECT_EQ(f->CurrentStage(), 2);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::Pause);
    EXPECT_TRUE(f->RoomID().empty());
    // The next stage's start panel follows; its start goes straight to the race (the lives
    // were given once).
    start = WaitOpen<FrogRankingStartPanel>(600);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->currentStage, 2);
    EXPECT_FALSE(start->card(1)->locked());
    EXPECT_TRUE(start->card(2)->locked());
    const int64_t lives = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
    // (The settlement's close keeps input off for half a second.)
    ASSERT_GT(TicksUntil([] { return !UIRoot::Instance()->IsMaskShown(); }, 300), 0);
    ASSERT_TRUE(Tap(start->GetGameObject("Content/confirm_btn")));
    race = WaitOpen<FrogActivityPanel>(600);
    ASSERT_NE(race, nullptr);
    EXPECT_LE(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), lives);
    ASSERT_GT(TicksUntil([&] { return race->behaviour()->me.Get()->gameObject()->activeSelf(); }, 3000), 0);
    EXPECT_EQ(f->PlayerStatus(), FrogPlayerStatus::In);
    EXPECT_FLOAT_EQ(race->behaviour()->me.Get()->rect.Get()->anchoredPosition().x, -405) << "four lanes";
}
}  // namespace
