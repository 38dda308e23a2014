// Every shot travels as text through the action layer and must come back bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/action/ActionManager.h"

namespace {
// Keeps a copy of each shot event in order of arrival, so a test can check both what was sent and
// how often.
struct Capture {
    std::vector<EventType::ShootBallAction> shots;
    void On(const EventType::ShootBallAction& e) { shots.push_back(e); }
};

// Compares bytes, because == treats -0.0f and 0.0f as equal and would hide a sign lost in the
// text.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ShooterAction, ShotArgumentsReadBackExactly) {
    // The pairs cover a fraction with no exact binary form, a negative zero, a value near the
    // float maximum and the smallest normal float.
    const plat::Vector2 cases[][2] = {
        {{1.5f, -3.25f}, {0, 1}},
        {{0.1f, 1e-7f}, {-0.70710677f, 0.70710677f}},
        {{-987.654321f, 1234.5678f}, {0.6f, -0.8f}},
        {{-0.0f, 3.4e38f}, {1.17549435e-38f, -1}},
    };
    for (const auto& c : cases) {
        std::string text = ActionManager::ShootArgs(c[0], c[1]);
        EXPECT_EQ(text.find_first_of("$|"), std::string::npos);
        plat::Vector2 pos, dir;
        // Stops the test on failure, since pos and dir would hold nothing worth comparing.
        ASSERT_TRUE(ActionManager::ParseShootArgs(text, pos, dir)) << text;
        EXPECT_TRUE(SameBits(pos.x, c[0].x) && SameBits(pos.y, c[0].y)) << text;
        EXPECT_TRUE(SameBits(dir.x, c[1].x) && SameBits(dir.y, c[1].y)) << text;
    }
    EXPECT_EQ(ActionManager::ShootArgs({1.5f, -3.25f}, {0, 1}), "1.5,-3.25,0,1");
}

TEST(ShooterAction, DoActionSendsTheRecordedShotAndRefusesBrokenArgs) {
    Capture cap;
    // The registration points at cap, which is declared first and therefore destroyed after reg.
    auto reg = TypeEventSystem::Register<EventType::ShootBallAction>(&cap, &Capture::On);
    ActionManager mgr;
    EXPECT_TRUE(mgr.DoAction(ActionInfo(7, ActionType::ShootBall, 0, "1.5,-3.25,0,1")));
    ASSERT_EQ(cap.shots.size(), 1u);
    EXPECT_EQ(cap.shots[0].shootPos, plat::Vector2(1.5f, -3.25f));
    EXPECT_EQ(cap.shots[0].shootDir, plat::Vector2(0, 1));
    // In order: no text, too few fields, a last field that is no number, an empty field, a
    // trailing comma after four good numbers, and a first field that is no number.
    for (const char* bad : {"", "1,2,3", "1,2,3,x", "1,,3,4", "1,2,3,4,", "nan-ish,2,3,4"})
        EXPECT_FALSE(mgr.DoAction(ActionInfo(7, ActionType::ShootBall, 0, bad))) << bad;
    // Still the one good shot: a refused action must not send an event either.
    EXPECT_EQ(cap.shots.size(), 1u);
}

TEST(ShooterAction, ReplayModeRecordsNothing) {
    ActionManager mgr;
    GameMode saved = GameController::g_GameMode;
    GameController::g_GameMode = GameMode::Replay;
    mgr.RecordAction(ActionInfo(1, ActionType::ShootBall, 0, "0,0,0,1"));
    EXPECT_TRUE(mgr.Queue().empty());
    GameController::g_GameMode = GameMode::Single;
    // The same kind of action is kept in Single mode, so the mode alone held the first one back;
    // frame 2 shows which of the two was queued.
    mgr.RecordAction(ActionInfo(2, ActionType::ShootBall, 0, "0,0,0,1"));
    ASSERT_EQ(mgr.Queue().size(), 1u);
    EXPECT_EQ(mgr.Queue()[0].Frame, 2);
    GameController::g_GameMode = saved;
}
}  // namespace
