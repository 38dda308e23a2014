// A level with the player's booster balls and timed props in play, recorded with the bot and
// replayed: the replay hands out the same booster balls from its record (whatever the replaying
// player owns), fires them on the same frames and ends exactly as the recorded run did. The same
// for the pre-level boosters (aim line, landmine, three bombs) the level started with.
#include <functional>

#include "LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "level/elements/BeforeElement.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
class PropReplay : public LevelRun {
protected:
    void TearDown() override {
        Boosters(0);
        if (GameData::HasMyGameData()) PickOffSite({false, false, false});
        LevelRun::TearDown();
    }
    // Plays main level `n` to its end; `fired` counts the reward balls that went off.
    LevelRunResult Play(int n, bool bot, int& fired) {
        fired = 0;
        auto reg = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([&fired](const EventType::ClearBall& e) {
                if (e.clearType != ClearType::Result &&
                    (e.ballStyle == BallStyle::GainRocket || e.ballStyle == BallStyle::Boomerang ||
                     e.ballStyle == BallStyle::ColoursBall))
                    ++fired;
            }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadByNumber(n, error)) << error;
        LevelRunResult r = RunLoaded(bot);
        return r;
    }

    // The pre-level boosters: the player owns one of each picked booster and picks them.
    static void PickOffSite(const OffSitePicks& picks) {
        const AssetType kinds[] = {AssetType::AimLine, AssetType::Landmine, AssetType::ThreeBombs};
        for (size_t i = 0; i < picks.size(); ++i) AssetDataMgr::GetAssetData(kinds[i]).SetCount(picks[i] ? 1 : 0);
        GameData::MyGameData()->m_BeforeElement->SelectOffSite(std::vector<bool>(picks.begin(), picks.end()));
    }
    static int OffSiteCount(size_t slot) {
        const AssetType kinds[] = {AssetType::AimLine, AssetType::Landmine, AssetType::ThreeBombs};
        return AssetDataMgr::GetAssetData(kinds[slot]).count();
    }
    struct BoosterRun {
        LevelRunResult run;
        bool landmines = false;  // the opening laid the landmines
        bool bomb = false;       // the opening put the bomb ball in the shooter
    };
    // Plays main level `n` to its end, noting what the opening did with the boosters.
    BoosterRun PlayWithBoosters(int n, bool bot) {
        BoosterRun o;
        auto reg = TypeEventSystem::Register<EventType::OpeningStageChange>(
            this, std::function<void(const EventType::OpeningStageChange&)>([&o](const auto& e) {
                if (e.stage == OpeningStage::PropLandmine) o.landmines = true;
                if (e.stage == OpeningStage::PropBomb) o.bomb = true;
            }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadByNumber(n, error)) << error;
        o.run = RunLoaded(bot);
        return o;
    }
};

// A level started with the landmine and the three bombs replays with them though the replaying
// player picked something else, and one started without boosters replays without them though the
// replaying player picked them; the replay charges the replaying player nothing.
TEST_F(PropReplay, ARecordKeepsThePreLevelBoostersAndItsReplayPlaysWithThemNotThePlayersPicks) {
    constexpr int kLevel = 3;
    struct Case {
        const char* name;
        OffSitePicks recorded;
        OffSitePicks replaying;  // what the replaying player picked and owns
    };
    const Case cases[] = {
        {"landmine and three bombs, replayed by a player who picked the aim line", {false, true, true},
         {true, false, false}},
        {"no boosters, replayed by a player who picked all three", {false, false, false}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickOffSite(c.recorded);
        ActionManager::Instance().BeginRecord(1000, "main level 3");
        const BoosterRun recorded = PlayWithBoosters(kLevel, true);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.run.result, "none");
        EXPECT_EQ(recorded.landmines, c.recorded[1]);
        EXPECT_EQ(recorded.bomb, c.recorded[2]);
        for (size_t i = 0; i < c.recorded.size(); ++i) EXPECT_EQ(OffSiteCount(i), 0) << i;  // paid

        ASSERT_TRUE(PrepareReplay(record));
        PickOffSite(c.replaying);
        const BoosterRun replayed = PlayWithBoosters(kLevel, false);
        ExpectSameRun(replayed.run, recorded.run);
        EXPECT_EQ(replayed.landmines, recorded.landmines);
        EXPECT_EQ(replayed.bomb, recorded.bomb);
        for (size_t i = 0; i < c.replaying.size(); ++i) EXPECT_EQ(OffSiteCount(i), c.replaying[i] ? 1 : 0) << i;
        GameController::g_GameMode = GameMode::Single;
        Restart();
    }
}

// A record made before the boosters were kept has no field for them: it replays with none picked,
// as its run was played, whatever the replaying player picked.
TEST_F(PropReplay, AnOlderRecordWithoutTheBoostersReplaysWithNone) {
    constexpr int kLevel = 3;
    PickOffSite({false, false, false});
    ActionManager::Instance().BeginRecord(1000, "main level 3");
    const BoosterRun recorded = PlayWithBoosters(kLevel, true);
    std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.run.result, "none");
    const size_t field = record.find("$B000|");
    ASSERT_NE(field, std::string::npos) << record.substr(0, record.find('|', record.find('|') + 1));
    record.erase(field, 5);

    ASSERT_TRUE(PrepareReplay(record));
    ASSERT_TRUE(ActionManager::Instance().Start().has_value());
    EXPECT_FALSE(ActionManager::Instance().Start()->offSite.has_value());
    PickOffSite({false, true, true});
    const BoosterRun replayed = PlayWithBoosters(kLevel, false);
    ExpectSameRun(replayed.run, recorded.run);
    EXPECT_FALSE(replayed.landmines);
    EXPECT_FALSE(replayed.bomb);
}

TEST_F(PropReplay, ARecordedLevelWithBoosterBallsReplaysIdentically) {
    constexpr int kLevel = 13;
    Boosters(1);
    ActionManager::Instance().BeginRecord(1000);
    int firedRecorded = 0;
    const LevelRunResult recorded = Play(kLevel, true, firedRecorded);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.result, "none");
    EXPECT_GT(firedRecorded, 0);  // the booster balls were handed out and went off
    // Every booster ball was paid on take-off.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::GainRocket).count(), 0);

    Restart();
    Boosters(0);  // the replaying player owns none: the record's stock is handed out
    ActionManager& am = ActionManager::Instance();
    ASSERT_TRUE(am.ReadRecordText(record));
    ASSERT_TRUE(am.RestoreStart());
    GameController::g_GameMode = GameMode::Replay;
    int firedReplayed = 0;
    const LevelRunResult replayed = Play(kLevel, false, firedReplayed);
    ExpectSameRun(replayed, recorded);
    EXPECT_EQ(firedReplayed, firedRecorded);
}
}  // namespace
