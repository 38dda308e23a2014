// The combo tally announces a whole reaction once, then starts empty.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/ComboElement.h"

namespace {
// Keeps every announcement in arrival order, so a test can check how many were sent as well as
// what they held.
struct Sink {
    std::vector<EventType::ComboClear> got;
    void On(const EventType::ComboClear& e) { got.push_back(e); }
};

TEST(ComboElement, TalliesComboGroupsAndAnnouncesThemOnTheBreak) {
    Sink sink;
    auto reg = TypeEventSystem::Register<EventType::ComboClear>(&sink, &Sink::On);
    ComboElement combo(nullptr);
    combo.ComboBreakCallback({});
    EXPECT_TRUE(sink.got.empty());
    combo.ClearBallCallback({ClearType::Combo, 3, 0, {1, 2}});
    combo.ClearBallCallback({ClearType::Combo, 4, 1, {5, 6}});
    // Must leave the tally alone: counted in, it would make three groups, a base of 16 and
    // position (7, 7).
    combo.ClearBallCallback({ClearType::Normal, 9, 9, {7, 7}});
    combo.ComboBreakCallback({});
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].count, 2);
    // Sums over the two combo groups, 3 + 4 = 7 and 0 + 1 = 1, while the position is the later
    // group's.
    EXPECT_EQ(sink.got[0].baseCount, 7);
    EXPECT_EQ(sink.got[0].obstacleCount, 1);
    EXPECT_EQ(sink.got[0].position, plat::Vector2(5, 6));
    combo.ComboBreakCallback({});
    EXPECT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(combo.count, 0);
}

TEST(ComboElement, IsNotFedByTheBusDuringPlay) {
    ComboElement combo(nullptr);
    // The element is alive here, yet its tally stays at 0; hence the direct callback calls in the
    // test above.
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Combo, 3, 0, {}});
    EXPECT_EQ(combo.count, 0);
}
}  // namespace
