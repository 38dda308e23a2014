// A level with the player's booster balls and timed props in play, recorded with the bot and
// replayed: the replay hands out the same booster balls from its record (whatever the replaying
// player owns), fires them on the same frames and ends exactly as the recorded run did.
#include <functional>

#include "LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
class PropReplay : public LevelRun {
protected:
    void TearDown() override {
        Boosters(0);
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
};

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
