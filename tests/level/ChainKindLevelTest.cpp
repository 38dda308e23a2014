// The authored levels of the chain-ball kinds (moles; mini bombs, lightning and surprise boxes;
// spirits; ninja dogs) played headless by the bot: each ends with a result, its kinds really
// take part, and a recorded run replays identically.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LevelRunFixture.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"

namespace {
struct AuthoredKinds {
    const char* name;
    // Styles whose clears the level must announce (kinds that count towards targets).
    std::vector<BallStyle> announced;
};

class ChainKindLevel : public LevelRun, public ::testing::WithParamInterface<AuthoredKinds> {
protected:
    LevelRunResult Play(bool bot, std::map<BallStyle, int>& cleared) {
        cleared.clear();
        auto reg = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>(
                      [&cleared](const EventType::ClearBall& e) { ++cleared[e.ballStyle]; }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(
            std::string(GAME_DATA_DIR) + "/levels/Authored/" + GetParam().name + ".json", error))
            << error;
        LevelRunResult r = RunLoaded(bot);
        return r;
    }
};

TEST_P(ChainKindLevel, EndsWithAResultAndReplaysIdentically) {
    ActionManager::Instance().BeginRecord(1000);
    std::map<BallStyle, int> recordedClears;
    const LevelRunResult recorded = Play(true, recordedClears);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.result, "none");
    EXPECT_LT(recorded.frames, 30000);
    for (BallStyle s : GetParam().announced)
        EXPECT_GT(recordedClears[s], 0) << "style " << static_cast<int>(s) << " took no part";

    ASSERT_TRUE(PrepareReplay(record));
    std::map<BallStyle, int> replayedClears;
    const LevelRunResult replayed = Play(false, replayedClears);
    ExpectSameRun(replayed, recorded);
    EXPECT_EQ(replayedClears, recordedClears);
}

INSTANTIATE_TEST_SUITE_P(
    Authored, ChainKindLevel,
    ::testing::Values(AuthoredKinds{"Moles_1", {BallStyle::Mole, BallStyle::DiglettBall}},
                      // The surprise boxes turn into bombs (announced as the box target); the
                      // mini bombs announce nothing.
                      AuthoredKinds{"BlastBalls_1", {BallStyle::FlashBall, BallStyle::TargetBlindBox}},
                      AuthoredKinds{"Spirits_1",
                                    {BallStyle::Sprite, BallStyle::Honeycomb, BallStyle::ReverseBall,
                                     BallStyle::FireBall, BallStyle::VineSprite}},
                      // The dogs escape (leaving grass) before they are removed.
                      AuthoredKinds{"NinjaDogs_1", {BallStyle::NinjaDogBall, BallStyle::Grass}}),
    [](const ::testing::TestParamInfo<AuthoredKinds>& i) { return std::string(i.param.name); });
}  // namespace

namespace {
class HandedOutBomb : public LevelRun {
protected:
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(0);
        LevelRun::TearDown();
    }
};

// A bomb reward ball the player brings is put into the chain before play and goes off in the
// level (its blast announces itself to wooden scene objects).
TEST_F(HandedOutBomb, GoesOffInAMainLevel) {
    AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(1);
    int placed = 0, blasts = 0;
    auto onGoing = TypeEventSystem::Register<EventType::GoingBallChange>(
        this, std::function<void(const EventType::GoingBallChange&)>(
                  [&placed](const EventType::GoingBallChange& e) {
                      if (e.changeValue > 0 && e.ballStyle == BallStyle::GainBomb) ++placed;
                  }));
    auto onBlast = TypeEventSystem::Register<EventType::ClearWood>(
        this, std::function<void(const EventType::ClearWood&)>(
                  [&blasts](const EventType::ClearWood&) { ++blasts; }));
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(5, error)) << error;
    devtools::AutoPlayer::Install();
    const LevelRunResult r = LevelRunner::Run(30000);
    EXPECT_NE(r.result, "none");
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::GainBomb).count(), 0);  // paid on take-off
    EXPECT_GE(blasts, 1);
}
}  // namespace
