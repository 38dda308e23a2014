// The room races of one best score (Christmas, mole, circus) against the service executables:
// join, commits from two players, standings in order, the round's end, the prize paid once and
// the reset; then the rules where the three differ (simulated rivals, own entry, places).
#include <functional>
#include <string>

#include "RoomRaceFixture.h"
#include "app/configs/ChristmasRankingPrizeConfig.h"
#include "app/configs/ClownRankingPrizeConfig.h"
#include "app/configs/MoleRankingPrizeConfig.h"
#include "core/BallVo.h"
#include "level/GameController.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "rankings/RankingLevelScore.h"

namespace {
using testsvc::RoomRaceFixture;

class RoomRaces : public RoomRaceFixture {};

// What the test drives of one race: its item node, how it joins, scores, reads and ends.
struct RaceCase {
    const char* name;
    const char* node;
    std::function<std::string()> activity;
    std::function<int64_t()> endTime;  // the end time the race joins with
    std::function<void(std::function<void(bool)>)> join;
    std::function<void(int)> score;
    std::function<void()> fetch;
    std::function<std::vector<MinerRankingInfoAndId>()> standings;
    std::function<int()> place;
    std::function<int()> state;
    std::function<void(RoomRaces&)> endRound;  // whatever makes the round over for this race
    std::function<std::vector<int>()> claim;
    std::function<std::vector<int>(int place)> prizeOf;
    std::function<int()> best;
};

std::vector<int> Prize(const std::vector<int>& reward) {
    return reward;
}

std::vector<RaceCase> Races() {
    const int64_t itemEnd = RoomRaceFixture::kT0 + 10 * RoomRaceFixture::kDay;
    return {
        {"christmas", "ps_christmas23", [] { return ChristmasRankingDataMgr::ActivityID(); },
         [] { return ChristmasRankingDataMgr::Instance()->roundEndTime(); },
         [](auto cb) { ChristmasRankingDataMgr::Instance()->UpLoadMoleData(cb); },
         [](int s) { ChristmasRankingDataMgr::Instance()->SaveMoleCount(s); },
         [] { ChristmasRankingDataMgr::Instance()->GetRankingInfo(nullptr); },
         [] { return ChristmasRankingDataMgr::Instance()->allInfo(); },
         [] { return ChristmasRankingDataMgr::Instance()->currentRanking; },
         [] { return ChristmasRankingDataMgr::Instance()->isExpire(); },
         [](RoomRaces&) {
             // The round ends at the end of the next UTC day.
             RoomRaceFixture::SetClock(ChristmasRankingDataMgr::Instance()->roundEndTime() + 1);
             ChristmasRankingDataMgr::UpdateQVOPSItem();
             ChristmasRankingDataMgr::Instance()->CheckRoundEnd();
         },
         [] { return ChristmasRankingDataMgr::Instance()->ClaimPrize(); },
         [](int p) {
             return Prize(
                 ChristmasRankingPrizeConfig::Instance().dataArray[static_cast<size_t>(p - 1)].reward);
         },
         [] { return ChristmasRankingDataMgr::Instance()->moleCount(); }},
        {"mole", "ps_mole", [] { return MoleRankingDataMgr::ActivityID(); }, [itemEnd] { return itemEnd; },
         [](auto cb) { MoleRankingDataMgr::Instance()->UpLoadMoleData(cb); },
         [](int s) { MoleRankingDataMgr::Instance()->SaveMoleCount(s); },
         [] { MoleRankingDataMgr::Instance()->GetRankingInfo(nullptr); },
         [] { return MoleRankingDataMgr::Instance()->allInfo(); },
         [] { return MoleRankingDataMgr::Instance()->currentRanking; },
         [] { return MoleRankingDataMgr::Instance()->isExpire(); },
         [](RoomRaces&) {
             // The round lasts as long as the event's item.
             RoomRaceFixture::RemoveItems("ps_mole");
             MoleRankingDataMgr::UpdateQVOPSItem();
             MoleRankingDataMgr::Instance()->CheckRoundEnd();
         },
         [] { return MoleRankingDataMgr::Instance()->ClaimPrize(); },
         [](int p) {
             return Prize(MoleRankingPrizeConfig::Instance().dataArray[static_cast<size_t>(p - 1)].reward);
         },
         [] { return MoleRankingDataMgr::Instance()->moleCount(); }},
        {"circus", "ps_circusSurvival", [] { return ClownRankingDataMgr::ActivityKey(); },
         [itemEnd] { return itemEnd; },
         [](auto cb) { ClownRankingDataMgr::Instance()->JoinClownRanking(cb); },
         [](int s) {
             ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
             m->UpdateTimeSpeed(s);
             m->UpdateMyinfo(nullptr);
         },
         [] { ClownRankingDataMgr::Instance()->GetRankingInfo(nullptr); },
         [] { return ClownRankingDataMgr::Instance()->SeverClownRankingInfos(); },
         [] { return ClownRankingDataMgr::Instance()->GetMyRankNum(); },
         [] { return ClownRankingDataMgr::Instance()->isExpire(); },
         [](RoomRaces&) {
             RoomRaceFixture::RemoveItems("ps_circusSurvival");
             ClownRankingDataMgr::UpdateQVOPSItem();
             ClownRankingDataMgr::Instance()->IsActivityOverOrNew();
         },
         [] { return ClownRankingDataMgr::Instance()->ClaimPrize(); },
         [](int p) {
             return Prize(ClownRankingPrizeConfig::Instance().dataArray[static_cast<size_t>(p - 1)].reward);
         },
         [] { return ClownRankingDataMgr::Instance()->goldCount(); }},
    };
}

std::vector<std::string> Ids(const std::vector<MinerRankingInfoAndId>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.playerId + ":" + std::to_string(r.info.goldCount));
    return out;
}

MinerRankingInfoAndId Row(const std::string& id, int score) {
    MinerRankingInfoAndId row;
    row.playerId = id;
    row.info.goldCount = score;
    row.info.name = id;
    return row;
}

std::string Entry(const std::string& id, int score) {
    return Row(id, score).ToText();
}

TEST_F(RoomRaces, ARoundJoinsMergesEndsPaysOnceAndResets) {
    bool first = true;
    for (const RaceCase& c : Races()) {
        SCOPED_TRACE(c.name);
        if (!first) {  // each race on fresh services and a fresh profile
            TearDown();
            SetUp();
        }
        first = false;
        PlaceItem(c.node, kT0 - 3600, kT0 + 10 * kDay);

        bool joined = false;
        c.join([&](bool ok) { joined = ok; });
        ASSERT_TRUE(Drain());
        ASSERT_TRUE(joined);
        EXPECT_EQ(c.state(), 0);

        // A rival of the same round joins the same room, then the player's best rises.
        const std::string activity = c.activity();
        const std::string room = JoinAs("rival", activity, c.endTime(), Entry("rival", 50), 50);
        ASSERT_FALSE(room.empty());
        c.score(120);
        c.join(nullptr);
        ASSERT_TRUE(Drain());
        c.fetch();
        ASSERT_TRUE(Drain());
        EXPECT_EQ(Ids(c.standings()), (std::vector<std::string>{"me:120", "rival:50"}));
        EXPECT_EQ(c.place(), 1);

        // The rival's better score arrives through the room; a broken member is skipped.
        JoinAs("rival", activity, c.endTime(), Entry("rival", 300), 300, room);
        JoinAs("broken", activity, c.endTime(), "not json", 0, room);
        c.fetch();
        ASSERT_TRUE(Drain());
        EXPECT_EQ(Ids(c.standings()), (std::vector<std::string>{"rival:300", "me:120"}));
        EXPECT_EQ(c.place(), 2);

        // The service keeps the player's own entry as sent.
        std::optional<int> stored;
        VEVozudARU::Instance().FetchActivityRoom(
            activity, room, [&](bool, int, const auto&, const auto& list) {
                if (list)
                    for (const auto& m : *list)
                        if (m.user_id == "me")
                            stored = MinerRankingInfoAndId::Parse(m.extends_info)->info.goldCount;
            });
        ASSERT_TRUE(Drain());
        EXPECT_EQ(stored, 120);

        c.endRound(*this);
        ASSERT_EQ(c.state(), 1) << "the round is over";

        SaveAndRestart();  // the result survives a restart before the claim
        const int before = Coins();
        const std::vector<int> prize = c.claim();
        ASSERT_GE(prize.size(), 3u);
        EXPECT_EQ(prize, c.prizeOf(2));
        EXPECT_EQ(Coins(), before + prize[2]) << "place 2's coins";
        EXPECT_TRUE(c.claim().empty()) << "a second claim pays nothing";
        EXPECT_EQ(Coins(), before + prize[2]);
        EXPECT_EQ(c.state(), 2) << "the player takes part no more";

        // A new round starts from nothing.
        PlaceItem(c.node, Now() - 60, Now() + 10 * kDay, "2");
        c.join(nullptr);
        ASSERT_TRUE(Drain());
        EXPECT_EQ(c.state(), 0);
        EXPECT_EQ(c.best(), 0);
    }
}

// A refused join (an unknown room) is reported, changes nothing, and the round can go on.
TEST_F(RoomRaces, ARefusedJoinKeepsTheRoundAndIsReported) {
    PlaceItem("ps_mole", kT0 - 3600, kT0 + 10 * kDay);
    MoleRankingDataMgr* m = MoleRankingDataMgr::Instance();
    m->myInfo();
    m->_isExpire = 0;
    m->currentJoinRoomID = "no-such-room";
    std::optional<bool> ok;
    m->UpLoadMoleData([&](bool r) { ok = r; });
    ASSERT_TRUE(Drain());
    EXPECT_EQ(ok, false);
    EXPECT_EQ(m->isExpire(), 0);
    EXPECT_EQ(m->currentJoinRoomID, "no-such-room");
    bool reported = false;
    for (const auto& e : plat::PublisherSdk::Events())
        if (e.params.dump().find("Mole+err:") != std::string::npos) reported = true;
    EXPECT_TRUE(reported);
    // Without the event's item nothing is sent and the callback stays silent.
    RemoveItems("ps_mole");
    m->UpLoadMoleData([&](bool) { ADD_FAILURE() << "no item, no answer"; });
    EXPECT_EQ(plat::HttpClient::Instance().InFlight(), 0u);
}

// The Christmas race's rival: none while more than 36 hours of the round are left, then the
// weakest rival gets a fixed score that the service's later reports do not move.
TEST_F(RoomRaces, TheChristmasRivalIsChosenLateAndKeepsItsScore) {
    PlaceItem("ps_christmas23", kT0 - 3600, kT0 + 10 * kDay);
    ChristmasRankingDataMgr* m = ChristmasRankingDataMgr::Instance();
    m->UpLoadMoleData(nullptr);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(m->isExpire(), 0);
    EXPECT_EQ(m->roundEndTime(), kT0 - 36000 + 2 * kDay) << "the end of the next UTC day";
    const std::string room =
        JoinAs("weak", ChristmasRankingDataMgr::ActivityID(), m->roundEndTime(), Entry("weak", 5), 5);
    JoinAs("strong", ChristmasRankingDataMgr::ActivityID(), m->roundEndTime(), Entry("strong", 9000), 9000,
           room);
    m->GetRankingInfo(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(m->fakePlayerId.empty()) << "38 hours left";

    SetClock(m->roundEndTime() - 129599);
    m->GetRankingInfo(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m->fakePlayerId, "weak");
    EXPECT_GE(m->fakePlayerCount, 1490);
    EXPECT_LE(m->fakePlayerCount, 1690);
    EXPECT_EQ(m->fakePlayerCount % 10, 0);
    const int fixed = m->fakePlayerCount;

    JoinAs("weak", ChristmasRankingDataMgr::ActivityID(), m->roundEndTime(), Entry("weak", 3000), 3000, room);
    m->GetRankingInfo(nullptr);
    ASSERT_TRUE(Drain());
    ASSERT_EQ(m->allInfo().size(), 3u);
    EXPECT_EQ(Ids(m->allInfo()),
              (std::vector<std::string>{"strong:9000", "weak:" + std::to_string(fixed), "me:0"}));
    EXPECT_EQ(m->currentRanking, 3);
}

// The circus rival comes only after 12 hours of the event; the place follows the current best
// time even where the saved standings hold an older copy of the own entry.
TEST_F(RoomRaces, TheCircusRivalWaitsTwelveHoursAndThePlaceFollowsTheBestTime) {
    PlaceItem("ps_circusSurvival", kT0 - 3600, kT0 + 10 * kDay);
    ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
    m->JoinClownRanking(nullptr);
    ASSERT_TRUE(Drain());
    const int64_t end = kT0 + 10 * kDay;
    JoinAs("other", ClownRankingDataMgr::ActivityKey(), end, Entry("other", 80), 80, m->currentJoinRoom());
    // The test clock runs at the real pace, so the checks keep a minute from the boundary.
    SetClock(kT0 - 3600 + 43200 - 60);
    m->GetRankingInfo(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(m->fakePlayerId.empty()) << "not yet 12 hours in";
    SetClock(kT0 - 3600 + 43201);
    m->GetRankingInfo(nullptr);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m->fakePlayerId, "other");
    EXPECT_GE(m->fakePlayerCount, 590);
    EXPECT_LE(m->fakePlayerCount, 640);

    struct Place {
        int own;
        int want;
    };
    m->severClownRankingInfos = {Row("a", 120), Row("b", 80), Row("me", 50)};
    for (const Place p : {Place{90, 2}, Place{70, 3}, Place{130, 1}}) {
        m->mySeverClowninInfo.info.goldCount = p.own;
        EXPECT_EQ(m->GetMyRankNum(), p.want) << p.own;
    }
    m->severClownRankingInfos = {Row("x", 1)};
    EXPECT_EQ(m->GetMyRankNum(), 0) << "own entry absent";
    m->UpdateTimeSpeed(45);
    m->UpdateTimeSpeed(30);
    EXPECT_EQ(m->goldCount(), 45);
}

// The circus end check: a round entered but never joined closes quietly with its free play back;
// a joined round whose item is gone waits for its claim.
TEST_F(RoomRaces, TheCircusEndCheckTellsANewPeriodFromAnEndedRound) {
    ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
    m->_isExpire = 3;
    m->isFree = false;
    m->beforTime = 30;
    m->IsActivityOverOrNew();
    EXPECT_EQ(m->isExpire(), 2);
    EXPECT_TRUE(m->isFree);
    EXPECT_EQ(m->beforTime, 0);
    EXPECT_EQ(m->activityState(), ActivityState::normal);

    PlaceItem("ps_circusSurvival", kT0 - 3600, kT0 + 10 * kDay);
    ClownRankingDataMgr::UpdateQVOPSItem();
    m->_isExpire = 0;
    m->IsActivityOverOrNew();
    EXPECT_EQ(m->isExpire(), 1) << "a new period that the player has not entered";
    EXPECT_EQ(m->activityState(), ActivityState::be_settled);
}
}  // namespace

namespace {
// The event levels settle into their races: the game played headless from the command line
// keeps the circus level's seconds in the saved circus race, and the collect races take the
// items their levels count.
TEST_F(RoomRaces, EventLevelsSettleIntoTheirRaces) {
    const std::filesystem::path profile = user / "played";
    std::filesystem::create_directories(profile);
    std::string out;
    const int rc = testsvc::RunToEnd(
        "/usr/bin/env",
        {"GAME_USER_DIR=" + profile.string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", GAME_EXE,
         "--headless", "--autoplay", "--level", "1", "--level-type", "clown", "--seed", "3"},
        &out);
    ASSERT_EQ(rc, 0) << out;
    const auto frames = out.find("\"frames\":");
    ASSERT_NE(frames, std::string::npos) << out;
    const int logicFrames = std::atoi(out.c_str() + frames + 9);
    plat::Application::SetPersistentDataPath(profile.string());
    plat::KeyValueStore::Unload();
    ReloadAll();
    // Whole seconds of play (the run's frames also count the opening before play starts).
    EXPECT_LE(ClownRankingDataMgr::Instance()->goldCount(), logicFrames / 50);
    EXPECT_GT(ClownRankingDataMgr::Instance()->goldCount(), logicFrames / 50 - 10);

    // A collect level: every counted item reaches the race as the level's logic counts it.
    struct Collect {
        LevelType type;
        BallStyle kind;
        int perItem;
        std::function<int()> best;
    };
    const Collect cases[] = {
        {LevelType::Christmas, BallStyle::ChristmasBox, 10,
         [] { return ChristmasRankingDataMgr::Instance()->moleCount(); }},
        {LevelType::Mole, BallStyle::DiglettBall, 10,
         [] { return MoleRankingDataMgr::Instance()->moleCount(); }},
        {LevelType::Mole, BallStyle::DiglettEliteBall, 30,
         [] { return MoleRankingDataMgr::Instance()->moleCount(); }},
        {LevelType::MinerChallenge, BallStyle::GoldBall, 1,
         [] { return MinerRankingDataMgr::Instance()->goldCount(); }},
    };
    for (const Collect& c : cases) {
        ReloadAll();
        plat::KeyValueStore::Unload();
        LevelManager::Instance().playingLevelType = c.type;
        GameController::g_GameState = GameState::Playing;
        RankingLevelScore::OnLevelStart();
        for (int i = 0; i < 3; ++i)
            TypeEventSystem::Send(
                EventType::TargetValueChange{0, static_cast<int>(c.kind), 0, 1, false, {}, 0, 0});
        EXPECT_EQ(c.best(), 3 * c.perItem) << static_cast<int>(c.kind);
        RankingLevelScore::OnLevelStart();  // a weaker second level leaves the best
        TypeEventSystem::Send(
            EventType::TargetValueChange{0, static_cast<int>(c.kind), 0, 1, false, {}, 0, 0});
        EXPECT_EQ(c.best(), 3 * c.perItem);
    }
    GameController::g_GameState = GameState::Over;
    LevelManager::Instance().playingLevelType = LevelType::Theme;
}
}  // namespace
