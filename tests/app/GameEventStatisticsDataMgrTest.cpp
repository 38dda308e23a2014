// Event statistics: one begin per open period, counters per period, end tables by task kind.
#include "DataMgrTest.h"

namespace {

class GameEventStatisticsDataMgrTest : public DataFixture {
protected:
    GameEventStatistics& Stats() { return *DataMgrBase<GameEventStatistics>::Instance(); }
};

TEST_F(GameEventStatisticsDataMgrTest, OnePeriodIsReportedOnceWithItsOwnCounts) {
    Stats().EventStart("snow");
    // The period is already open, so this start sends no second begin event.
    Stats().EventStart("snow");
    EXPECT_EQ(Events("task_begin").size(), 1u);
    EXPECT_EQ(Events("task_begin")[0]["task_id"], "event_snow");
    // Two level starts must arrive as "2": the end table carries its counts as strings.
    Stats().EventLvStart("snow");
    Stats().EventLvStart("snow");
    Stats().EventComplete("snow");
    Stats().EventConsume("snow", 30);
    Stats().EventProcess("snow", 4);
    Stats().EventType("snow", "endType_finished");
    Stats().EventLvStart("temple");  // no open record: nothing
    Stats().EventEnd("snow");
    // The period is closed by now, so a second end reports nothing.
    Stats().EventEnd("snow");
    auto ends = Events("task_end");
    ASSERT_EQ(ends.size(), 1u);
    const auto& p = ends[0]["params"];
    EXPECT_EQ(p.size(), 6u);
    EXPECT_EQ(p["task_type"], "endType_finished");
    EXPECT_EQ(p["task_lv_start"], "2");
    EXPECT_EQ(p["task_lv_consume"], "30");
    // The closed record stays in the list, and the call for "temple" has added none.
    EXPECT_EQ(Stats().infos.size(), 1u);

    // Reuses the kept record but clears its counts, otherwise the 2 level starts would be reported
    // again.
    Stats().EventStart("snow");
    Stats().EventEnd("snow");
    EXPECT_EQ(Events("task_end")[1]["params"]["task_lv_start"], "0") << "reopened from 0";
}

TEST_F(GameEventStatisticsDataMgrTest, CycleTasksEndWithThreeEntries) {
    // The number "6" is reported under a task name of its own, with a shorter end table than the
    // six entries of an event.
    Stats().EventStart("6");
    Stats().EventEnd("6");
    auto ends = Events("task_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["task_id"], "task_cycle_streak");
    EXPECT_EQ(ends[0]["params"].size(), 3u);
    // A name without a mapping comes back unchanged.
    EXPECT_EQ(GameEventStatistics::QVCNameStr("other"), "other");
}

}  // namespace
