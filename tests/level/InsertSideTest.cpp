// Which side of a hit chain ball a shot goes to, under both side rules. The track runs along +x
// at the hit ball (0, 0); "after" puts the shot behind the ball, towards the tail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "level/balls/NormalBall.h"
#include "platform/engine/Debug.h"

namespace {
const plat::Vector3 kHit{0, 0, 0};
const plat::Vector3 kAlong{1, 0, 0};
}  // namespace

TEST(InsertSide, TheOlderRuleLooksAtWhereTheShotComesFrom) {
    struct Case {
        const char* name;
        plat::Vector3 shot;
        bool after;
    };
    const Case cases[] = {
        {"from behind and below", {-60, -60, 0}, true},
        {"from ahead and below", {60, -60, 0}, false},
        {"straight up from below (90 degrees)", {0, -60, 0}, false},
        {"on top of the ball", {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Vector3 v{kHit.x - c.shot.x, kHit.y - c.shot.y, 0};
        EXPECT_EQ(NormalBall::InsertBall(kAlong, v), c.after);
    }
}

TEST(InsertSide, TheNewerRuleLooksAtWhereTheFlightLineMeetsTheBall) {
    struct Case {
        const char* name;
        plat::Vector3 shot, flight;
        bool after;
    };
    const Case cases[] = {
        // Grazing the ball's back half: the hit point projects behind it on the tangent.
        {"grazing the back", {-30, -200, 0}, {0, 1, 0}, true},
        {"grazing the front", {30, -200, 0}, {0, 1, 0}, false},
        // Aimed squarely at the centre the point is the ball itself: in front.
        {"square on", {0, -200, 0}, {0, 1, 0}, false},
        // Missing the circle, the flight line crosses the tangent behind or ahead of the ball.
        {"missing behind", {-100, -200, 0}, {0, 1, 0}, true},
        {"missing ahead", {100, -200, 0}, {0, 1, 0}, false},
        // A slanted flight that starts inside the circle decides by its start.
        {"starting inside, behind", {-35, -5, 0}, {1, 1, 0}, true},
        // The circle behind the ray is no hit: the lines still cross ahead of the ball.
        {"flying away, ahead", {60, -200, 0}, {-1, -1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormalBall::InsertBallByFC(c.shot, c.flight, kHit, kAlong), c.after);
    }
}

TEST(InsertSide, AFlightAlongTheTrackLogsAndFallsBackToTheOlderRule) {
    std::vector<std::string> errors;
    const bool logging = Log::IsEnabled();
    Log::SetEnabled(true);
    plat::Debug::SetSink([&](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) errors.push_back(line);
    });
    // Flying parallel to the track well above it: the lines never cross.
    EXPECT_TRUE(NormalBall::InsertBallByFC({-300, 100, 0}, {1, 0, 0}, kHit, kAlong));
    EXPECT_FALSE(NormalBall::InsertBallByFC({300, 100, 0}, {-1, 0, 0}, kHit, kAlong));
    plat::Debug::SetSink(nullptr);
    Log::SetEnabled(logging);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("平行了"), std::string::npos);
}
