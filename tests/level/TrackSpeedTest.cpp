// How fast an untouched chain rolls: the per-frame steps of the motion states, and the main
// levels' lengths of play when nobody shoots.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelRunFixture.h"
#include "level/LevelInfo.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
constexpr int kMainLevels = 60;

Path* FirstPath(GameData* d) {
    if (!d || !d->m_PathElement || d->m_PathElement->Paths().empty()) return nullptr;
    return d->m_PathElement->Paths()[0];
}
}  // namespace

class TrackSpeed : public LevelRun {
protected:
    void Load(int level) {
        std::string err;
        ASSERT_TRUE(LevelRunner::LoadByNumber(level, err)) << err;
    }
    // Ticks engine frames until the next logic frame has run.
    void NextLogicFrame() {
        const int f = GameController::g_CurLogicFrame;
        for (int i = 0; i < 16 && GameController::g_CurLogicFrame == f; ++i) plat::Engine::Tick();
    }
    bool TickUntilState(const char* state, int maxFrames) {
        return TickUntil(
            [&] {
                Path* p = FirstPath(GameData::HasMyGameData() ? Data() : nullptr);
                return p && p->StateEquals(state);
            },
            maxFrames);
    }
};

// The rolling chain moves PathSpeed per logic frame, and PathSpeed is the level's speed factor
// times 14 x 0.02 x 10 (a per-frame figure, not per second); the push hands over to it.
TEST_F(TrackSpeed, RollingStepIsPathSpeedPerLogicFrame) {
    for (int level : {1, 12, 40}) {
        SCOPED_TRACE(level);
        Restart();
        Load(level);
        ASSERT_TRUE(TickUntilState("going", 2000)) << "the opening push never handed over";
        Path* path = FirstPath(Data());
        const LevelInfo* info = LevelManager::Instance().PlayingLevelConfig();
        ASSERT_NE(info, nullptr);
        const float expected = (static_cast<float>(info->ballSpeed) / 100 + 1) * 2.8f;
        EXPECT_NEAR(path->PathSpeed(), expected, 1e-4f);
        EXPECT_GT(path->PathSpeed(), 0.0f);
        // Well clear of the opening, before the danger zone.
        for (int i = 0; i < 20; ++i) NextLogicFrame();
        ASSERT_TRUE(path->StateEquals("going"));
        const float before = path->HeadProgress();
        const int frames = 50;
        for (int i = 0; i < frames; ++i) NextLogicFrame();
        ASSERT_TRUE(path->StateEquals("going"));
        EXPECT_NEAR(path->HeadProgress() - before, expected * frames, expected * 2);
    }
}

// In the danger zone the step is PathSpeed x max(1 - NearDeathSpeed, 0) x (nearSpeed / 100 + 1).
TEST_F(TrackSpeed, DangerZoneCrawlsAtTheNearSpeed) {
    Load(1);
    ASSERT_TRUE(TickUntilState("neardeath", 12000));
    Path* path = FirstPath(Data());
    const LevelInfo* info = LevelManager::Instance().PlayingLevelConfig();
    ASSERT_NE(info, nullptr);
    NextLogicFrame();
    const float before = path->HeadProgress();
    const int frames = 40;
    for (int i = 0; i < frames; ++i) NextLogicFrame();
    ASSERT_TRUE(path->StateEquals("neardeath"));
    const float step = path->PathSpeed() * (1 - FeelController::NearDeathSpeed()) *
                       (static_cast<float>(info->nearSpeed) / 100 + 1);
    EXPECT_NEAR(path->HeadProgress() - before, step * frames, step * 2);
}

// Untouched, level 1 lasts about 90 s and no main level less than about 45 s (logic frames of
// 0.02 s); the chain must still reach the end in the end.
TEST_F(TrackSpeed, UntouchedMainLevelsLeaveTimeToPlay) {
    Load(1);
    LevelRunResult first = LevelRunner::Run(30000);
    EXPECT_EQ(first.result, "lose");
    EXPECT_GE(first.frames, 4500);
    for (int level = 2; level <= kMainLevels; ++level) {
        SCOPED_TRACE(level);
        Restart();
        Load(level);
        LevelRunResult r = LevelRunner::Run(2250);
        EXPECT_EQ(r.result, "none") << "lost after " << r.frames << " frames";
    }
}

// Every main level's chain rolls forwards. (The speeds are tuned per track shape to the win-rate
// curve, so a level of an easy shape may roll faster than a later level of a hard one.)
TEST(TrackSpeedData, EveryMainLevelRollsForwards) {
    for (int level = 1; level <= kMainLevels; ++level) {
        const int theme = (level - 1) / 20 + 1, index = (level - 1) % 20 + 1;
        std::ifstream in(std::string(GAME_DATA_DIR) + "/levels/Theme/" + std::to_string(theme) + "/" +
                         std::to_string(index) + ".json");
        ASSERT_TRUE(in) << level;
        const auto j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << level;
        const int speed = j.value("ballSpeed", 0);
        EXPECT_GT(speed, -100) << "level " << level << " would roll backwards";
    }
}
