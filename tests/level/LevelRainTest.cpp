// Rain falls over the first level of a running boss event and over no other level.
#include <gtest/gtest.h>

#include "app/EventDatas.h"
#include "level/elements/AdornmentElement.h"

namespace {
TEST(LevelRain, FallsOnlyOverTheFirstLevelOfABossEvent) {
    EventData boss, temple;
    boss.group = "Boss";
    temple.group = "temple";
    struct Case {
        LevelType type;
        int level;
        const EventData* event;
        bool rain;
    };
    const Case cases[] = {
        {LevelType::Event, 0, &boss, true},    {LevelType::Event, 1, &boss, false},
        {LevelType::Event, 0, &temple, false}, {LevelType::Event, 0, nullptr, false},
        {LevelType::Theme, 0, &boss, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdornmentElement::ShowsRain(c.type, c.level, c.event), c.rain)
            << static_cast<int>(c.type) << " " << c.level << " " << (c.event ? c.event->group : "none");
}
}  // namespace
