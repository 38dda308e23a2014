// Level buffs: one per type, depth decides a replacement, durations count logic frames.
#include <vector>

#include "ShooterFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/Buff.h"
#include "level/elements/BuffElement.h"

namespace {
// Tallies the events that buffs send. BuffChanged is stored in order, since a test checks the
// sequence, while the others only need counts.
struct Events {
    std::vector<BuffType> changed;
    int staticWoodOn = 0, staticWoodOff = 0, snowOn = 0, snowOff = 0;
    void OnChanged(const EventType::BuffChanged& e) { changed.push_back(e.type); }
    void OnWood(const EventType::StaticWood& e) { (e.isStatic ? staticWoodOn : staticWoodOff)++; }
    // The comparison adds 1 for snow and 0 for any other effect, so other screen effects leave the
    // tally alone.
    void OnPlay(const EventType::PlayScreenEffect& e) { snowOn += e.type == ScreenEffectType::Snow; }
    void OnStop(const EventType::StopScreenEffect& e) { snowOff += e.type == ScreenEffectType::Snow; }
};

class BuffTest : public ShooterTables {
protected:
    void SetUp() override {
        // Must run first: it creates the folder that WriteTable writes into and points the data
        // path at it.
        ShooterTables::SetUp();
        // id, type, depth, duration (ms), value
        WriteTable("BuffConfig", R"([
            {"id": 1, "type": 0, "depth": 2, "duration": 100, "value": 500},
            {"id": 2, "type": 0, "depth": 1, "duration": 1000, "value": 0},
            {"id": 3, "type": 0, "depth": 2, "duration": 1000, "value": 1500},
            {"id": 4, "type": 1, "depth": 1, "duration": 110, "value": 0},
            {"id": 5, "type": 2, "depth": 1, "duration": 100, "value": 700},
            {"id": 6, "type": 3, "depth": 1, "duration": 0, "value": 0},
            {"id": 10005, "type": 7, "depth": 1, "duration": 100, "value": 0},
            {"id": 20, "type": 42, "depth": 1, "duration": 100, "value": 9},
            {"id": 21, "type": 42, "depth": 2, "duration": 100, "value": 11},
            {"id": 22, "type": -3, "depth": 1, "duration": 100, "value": 4}
        ])");
        regs.Add(TypeEventSystem::Register<EventType::BuffChanged>(&ev, &Events::OnChanged));
        regs.Add(TypeEventSystem::Register<EventType::StaticWood>(&ev, &Events::OnWood));
        regs.Add(TypeEventSystem::Register<EventType::PlayScreenEffect>(&ev, &Events::OnPlay));
        regs.Add(TypeEventSystem::Register<EventType::StopScreenEffect>(&ev, &Events::OnStop));
    }
    // Frame steps until the type's buff is gone; the step count it lasted.
    int StepsUntilGone(BuffElement& be, BuffType type) {
        // The count starts at 1 and includes the step that removes the buff, so a buff lasting 5
        // frames gives 6. After 999 steps the search gives up with -1, which no expected count
        // matches.
        for (int i = 1; i < 1000; ++i) {
            be.UpdateLogic();
            if (!be.HasBuff(type)) return i;
        }
        return -1;
    }
    Events ev;
    // Declared after ev and so destroyed before it, while the object its registrations point at
    // still exists.
    DisposableList regs;
};

// Rows 1, 2 and 3 share type 0 with depths 2, 1 and 2, so they compete for a single slot: a lower
// depth loses, an equal one wins.
TEST_F(BuffTest, DepthDecidesWhetherANewBuffReplacesTheActiveOne) {
    BuffElement be(nullptr);
    be.AddBuff(1);
    ASSERT_EQ(ev.changed.size(), 1u);
    // Two of row 1's five frames pass first, so a replacement that kept the old remaining time
    // would show up in the duration check at the end.
    be.UpdateLogic();
    be.UpdateLogic();
    be.AddBuff(2);  // lower depth: refused silently
    EXPECT_EQ(ev.changed.size(), 1u);
    EXPECT_EQ(be.BuffValue(BuffType::BallSpeed), 500);
    // HasBuff takes either a row id, as here, or a BuffType. Only the id tells which of the rows
    // of one type is active.
    EXPECT_TRUE(be.HasBuff(1));
    EXPECT_FALSE(be.HasBuff(2));
    be.AddBuff(3);  // equal depth: replaces, one event, duration afresh
    EXPECT_EQ(ev.changed.size(), 2u);
    EXPECT_EQ(be.BuffValue(BuffType::BallSpeed), 1500);
    EXPECT_EQ(be.m_Buffs.size(), 1u);
    // A logic frame is 20 ms, so row 3's 1000 ms become 50 frames, with nothing carried over from
    // row 1.
    EXPECT_EQ(be.m_Buffs[0]->duration, 50);
}

// At 20 ms a frame, 110 ms is 5.5 frames and rounds up to 6. The buff goes on the step after its
// last frame, hence each expected count is the frames plus one, and 1 for a zero duration.
TEST_F(BuffTest, DurationsInLogicFramesRoundUp) {
    BuffElement be(nullptr);
    be.AddBuff(1);  // 100 ms: 5 frames, gone on the sixth step
    EXPECT_EQ(StepsUntilGone(be, BuffType::BallSpeed), 6);
    be.AddBuff(4);  // 110 ms: 6 frames
    EXPECT_EQ(StepsUntilGone(be, BuffType::Silent), 7);
    be.AddBuff(6);  // 0 ms: gone on the first step
    EXPECT_EQ(StepsUntilGone(be, BuffType::BallSpeedInfinite), 1);
}

TEST_F(BuffTest, BuffsEndingInOneFrameAllAnnounceInListOrder) {
    BuffElement be(nullptr);
    be.AddBuff(5);
    be.AddBuff(1);
    // Drops the two events sent by adding the buffs, so that only the endings are left to compare.
    ev.changed.clear();
    // Both rows last 100 ms, or 5 frames, so both end within the sixth step. Removing one while
    // stepping through the list must not skip the other.
    for (int i = 0; i < 6; ++i) be.UpdateLogic();
    ASSERT_EQ(ev.changed.size(), 2u);
    EXPECT_EQ(ev.changed[0], BuffType::ShootSpeed);
    EXPECT_EQ(ev.changed[1], BuffType::BallSpeed);
    EXPECT_EQ(ev.snowOn, 1);
    EXPECT_EQ(ev.snowOff, 1);
    // The value is optional: an ended buff yields none rather than 0, which is itself a valid
    // value in the table.
    EXPECT_FALSE(be.BuffValue(BuffType::ShootSpeed).has_value());
}

TEST_F(BuffTest, PropBuffsClearQuietlyAndReleaseEndsEverything) {
    BuffElement be(nullptr);
    be.AddBuff(2);
    be.AddBuff(10005);
    EXPECT_EQ(ev.staticWoodOn, 1);
    // Emptied so that an event sent by ClearPropBuff itself would be noticed.
    ev.changed.clear();
    be.ClearPropBuff();
    EXPECT_FALSE(be.HasBuff(BuffType::BallSpeed));
    EXPECT_TRUE(ev.changed.empty());
    be.Release();
    EXPECT_TRUE(be.m_Buffs.empty());
    EXPECT_FALSE(be.HasBuff(10005));
    EXPECT_EQ(ev.staticWoodOff, 0);  // released without exit steps
    // Pooled buffs come back with their fields set afresh.
    be.AddBuff(5);
    // Rows 2 and 10005 both have the value 0, so a field left over from either would read 0 here
    // instead of 700.
    EXPECT_EQ(be.BuffValue(BuffType::ShootSpeed), 700);
}

TEST_F(BuffTest, UnknownIdsAddNothing) {
    BuffElement be(nullptr);
    be.AddBuff(12345);
    EXPECT_TRUE(be.m_Buffs.empty());
    EXPECT_TRUE(ev.changed.empty());
}
}  // namespace

// Types 42 and -3 lie on either side of the known range, so a lookup that used the type as a plain
// array index would fail for both.
TEST_F(BuffTest, AKindTheTableNamesBeyondTheKnownOnesKeepsItsOwnSlot) {
    BuffElement be(nullptr);
    be.AddBuff(20);
    be.AddBuff(22);
    EXPECT_EQ(be.BuffValue(static_cast<BuffType>(42)), 9);
    EXPECT_EQ(be.BuffValue(static_cast<BuffType>(-3)), 4);
    // Neither touches a known kind's slot.
    for (int t = 0; t <= static_cast<int>(BuffType::BossSilent); ++t)
        EXPECT_FALSE(be.HasBuff(static_cast<BuffType>(t))) << t;
    // Depth still decides, and removing by kind ends it.
    be.AddBuff(21);
    // Row 21 has depth 2 against row 20's depth 1, so it takes over the slot and the value goes
    // from 9 to 11.
    EXPECT_EQ(be.BuffValue(static_cast<BuffType>(42)), 11);
    be.RemoveBuffByType(static_cast<BuffType>(42), false);
    EXPECT_FALSE(be.HasBuff(static_cast<BuffType>(42)));
    // Removing one unknown kind must leave the other, so the two cannot share a common slot.
    EXPECT_TRUE(be.HasBuff(static_cast<BuffType>(-3)));
    be.Release();
    EXPECT_FALSE(be.HasBuff(static_cast<BuffType>(-3)));
}
