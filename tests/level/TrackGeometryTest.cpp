// Sampling of node groups into evenly spaced points and the lookups by progress.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "level/track/FeelController.h"
#include "level/track/NodeAction.h"

namespace {

// Builds tracks from small node groups and checks the lists derived from them and the lookups that
// read those lists. Progress is counted by point index, ten units a point, so it can differ from
// the drawn length where the last node is appended. Each segment has four nodes and shares its end
// node with the next, which makes every third node an anchor.
class TrackGeometryTest : public TrackFixture {};

TEST_F(TrackGeometryTest, StraightGroupSamplesEveryTenUnitsAndEndsOnItsLastNode) {
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 105));
    Path* p = MakePath(info);

    const auto& m = p->MovePointList()[0];
    // Eleven even samples from 0 to 100, plus the last node at 105.
    ASSERT_EQ(m.size(), 12u);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(m[i].x, 10.0f * i, 1e-3f) << i;
        EXPECT_NEAR(m[i].y, 0.0f, 1e-4f);
    }
    EXPECT_FLOAT_EQ(m[11].x, 105.0f);
    // Twelve points of ten units each give 120, although the line itself is only 105 long.
    EXPECT_FLOAT_EQ(p->TotalDistance(), 120.0f);
    ASSERT_EQ(p->NodeProgressList().size(), 2u);
    EXPECT_FLOAT_EQ(p->NodeProgressList()[0], 0.0f);
    // The end node's progress is that of the last even sample, 100, not its x of 105.
    EXPECT_FLOAT_EQ(p->NodeProgressList()[1], 100.0f);

    // Halfway between point 10 at x 100 and point 11 at x 105, which gives 102.5.
    EXPECT_NEAR(p->GetPositionAtDis(105).x, 102.5f, 1e-3f);
    // Progress 110 is already the last point, and whatever lies beyond stays there.
    for (float beyond : {110.0f, 119.0f, 120.0f, 5000.0f})
        EXPECT_FLOAT_EQ(p->GetPositionAtDis(beyond).x, 105.0f);
    EXPECT_NEAR(p->GetPositionAtDis(37).x, 37.0f, 1e-3f);
}

TEST_F(TrackGeometryTest, ACurvedGroupKeepsItsPointsTenUnitsApart) {
    PathInfo info;
    info.nodeGroups.push_back(
        MakeGroup({{0, 0}, {0, 300}, {300, 300}, {300, 0}, {300, -300}, {0, -300}, {0, 0}}));
    Path* p = MakePath(info);
    const auto& m = p->MovePointList()[0];
    ASSERT_GT(m.size(), 50u);
    // Leaves out the last gap, because the appended end node need not lie ten units after the last
    // sample.
    for (size_t i = 1; i + 1 < m.size(); ++i)
        EXPECT_NEAR(plat::Vector3::Distance(m[i - 1], m[i]), 10.0f, 0.05f) << i;
    // The position at a progress is found by index: progress 10 j lies on point j.
    for (size_t j : {0u, 7u, 31u})
        EXPECT_NEAR(plat::Vector3::Distance(p->GetPositionAtDis(10.0f * j), m[j]), 0, 1e-3f);
    // The anchor node in the middle lies between the first and last point's progress.
    ASSERT_EQ(p->NodeProgressList().size(), 3u);
    EXPECT_GT(p->NodeProgressList()[1], 0);
    EXPECT_LT(p->NodeProgressList()[1], p->NodeProgressList()[2]);
}

TEST_F(TrackGeometryTest, TwoGroupsMapTheBoundaryToTheLaterGroupAndTrimItsDrawList) {
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 100));
    info.nodeGroups.push_back(StraightGroup(0, 200, 500));
    Path* p = MakePath(info);
    const auto& m0 = p->MovePointList()[0];
    const auto& m1 = p->MovePointList()[1];
    ASSERT_EQ(m0.size(), 11u);  // only the last group ends with its last node appended
    EXPECT_EQ(p->DrawPointList()[0].size(), m0.size());
    // The last group is drawn eight points short of its end, while its move points stay complete.
    EXPECT_EQ(p->DrawPointList()[1].size(), m1.size() - 8);

    // Eleven points put the boundary at 100, where the first group's last point and the second
    // group's first one share a progress.
    const float boundary = 10.0f * (m0.size() - 1);
    EXPECT_EQ(p->GetPositionAtDis(boundary), m1[0]);
    ASSERT_EQ(p->GroupHeadProgressList().size(), 2u);
    EXPECT_FLOAT_EQ(p->GroupHeadProgressList()[1], boundary);

    int group = -1;
    float within = -1;
    // Progress 125 lies 25 units into the second group, since that one starts at 100.
    p->GetPosFromGroup(boundary + 25, group, within);
    EXPECT_EQ(group, 1);
    EXPECT_FLOAT_EQ(within, 25);
    p->GetPosFromGroup(50, group, within);
    EXPECT_EQ(group, 0);
    EXPECT_FLOAT_EQ(within, 50);
}

TEST_F(TrackGeometryTest, DirectionLooksForwardOnlyInTheFirstTenUnitsOfAGroup) {
    PathInfo info;
    info.nodeGroups.push_back(MakeGroup({{0, 0}, {0, 40}, {0, 80}, {0, 120}}));
    Path* p = MakePath(info);
    // Nothing lies behind the start, so the direction comes from the point ahead; at 50 it comes
    // from the point behind and is the same on a straight line.
    EXPECT_NEAR(p->GetDirectionAtDis(0).y, 1.0f, 1e-5f);
    EXPECT_NEAR(p->GetDirectionAtDis(50).y, 1.0f, 1e-5f);
    EXPECT_NEAR(p->GetDirectionAtDis(p->TotalDistance() - 45).y, 1.0f, 1e-5f);
    // At the very end both lookups land on the last point: no direction.
    EXPECT_EQ(p->GetDirectionAtDis(p->TotalDistance()), plat::Vector3{});
    // Looking backward along the track from a point near its end: down, rotation 180.
    EXPECT_NEAR(std::abs(p->GetBackDirectionAtDis(0, 100).z), 180.0f, 1e-3f);
}

TEST_F(TrackGeometryTest, NegativeProgressYieldsTheZeroPoint) {
    PathInfo info;
    // Starts away from the origin, so that the zero point for negative progress cannot be mistaken
    // for the track's start.
    info.nodeGroups.push_back(StraightGroup(50, 150, 20));
    Path* p = MakePath(info);
    EXPECT_EQ(p->GetPositionAtDis(-1), plat::Vector3{});
    EXPECT_EQ(p->GetPositionAtDis(0), plat::Vector3(50, 20, 0));
}

TEST_F(TrackGeometryTest, ShortGroupsAndSegmentsAddNoBrokenPoints) {
    PathInfo info;
    info.nodeGroups.push_back(MakeGroup({{0, 0}, {10, 0}, {20, 0}}));  // three nodes: no points
    // The first segment is 6 units long, less than one sampling step; the rest runs on to 120.
    info.nodeGroups.push_back(MakeGroup({{0, 0}, {2, 0}, {4, 0}, {6, 0}, {40, 0}, {80, 0}, {120, 0}}));
    Path* p = MakePath(info);
    // The group without points keeps its place in the list, so the next one still has index 1.
    EXPECT_TRUE(p->MovePointList()[0].empty());
    const auto& m = p->MovePointList()[1];
    ASSERT_FALSE(m.empty());
    for (const auto& q : m) {
        EXPECT_TRUE(std::isfinite(q.x));
        EXPECT_TRUE(std::isfinite(q.y));
    }
    EXPECT_FLOAT_EQ(m.back().x, 120.0f);
    EXPECT_TRUE(std::isfinite(p->GetPositionAtDis(30).x));
}

TEST_F(TrackGeometryTest, DangerLengthFallsBackToTheTuningValue) {
    // The fallback is read from static tuning values that other tests may have changed.
    FeelController::ResetDefaults();
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 1000));
    Path* a = MakePath(info);
    EXPECT_FLOAT_EQ(a->NearDeathLimit(), 410.0f);
    // MakePath stored its own copy of the record, so this changes only the second track.
    info.dangerLength = 2;
    Path* b = MakePath(info);
    // A length of 2 gives 164, or 82 units for each step; the fallback of 410 is five such steps.
    EXPECT_FLOAT_EQ(b->NearDeathLimit(), 164.0f);
    // The limit is inclusive: 164 units before the end already counts, 165 does not.
    EXPECT_TRUE(b->IsProgressToEnd(b->TotalDistance() - 164));
    EXPECT_FALSE(b->IsProgressToEnd(b->TotalDistance() - 165));
}

TEST_F(TrackGeometryTest, AnchorNodesRecordLayersAndActions) {
    PathInfo info;
    // Seven nodes form two segments, so the anchors are nodes 0, 3 and 6.
    NodeGroup g = MakeGroup({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}});
    g.nodeInfos[3].layer = 2;
    g.nodeInfos[3].type = 1;
    g.nodeInfos[3].times = 2;
    g.nodeInfos[6].type = 7;  // unknown kinds still become actions that fire without effect
    g.nodeInfos[1].type = 1;  // not an anchor: ignored
    info.nodeGroups.push_back(g);
    Path* p = MakePath(info);
    ASSERT_EQ(p->NodeLayerRecordList().size(), 1u);
    EXPECT_FLOAT_EQ(p->NodeLayerRecordList()[0].progress, p->NodeProgressList()[1]);
    EXPECT_EQ(p->NodeLayerRecordList()[0].layer, 2);
    // Nodes 3 and 6 give one action each, in track order; the type set on node 1 adds none.
    ASSERT_EQ(p->NodeActionList().size(), 2u);
    EXPECT_EQ(p->NodeActionList()[0]->type, 1);
    EXPECT_FLOAT_EQ(p->NodeActionList()[0]->remainTimes, 2);
    EXPECT_FLOAT_EQ(p->NodeActionList()[1]->progress, p->NodeProgressList()[2]);

    // Unbinding gives the actions back to the pool and forgets the records.
    size_t pooled = NodeAction::PooledCount();
    p->ReleaseData();
    EXPECT_EQ(NodeAction::PooledCount(), pooled + 2);
    EXPECT_TRUE(p->NodeActionList().empty());
    // The group's entry remains after unbinding, but its points are gone.
    EXPECT_TRUE(p->MovePointList()[0].empty());
    EXPECT_FLOAT_EQ(p->TotalDistance(), 0);
}

}  // namespace
