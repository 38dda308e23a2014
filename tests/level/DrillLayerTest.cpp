// The drill's drawing order on its way back along a track: the track's layer records met in
// reverse, each pair's layers swapped, and the order under the track's cover at a joint between
// two point groups. Drawing only: the run clears the same balls as before.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SkillObjectFixture.h"
#include "level/elements/SkillElement.h"
#include "level/track/Path.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/Engine.h"
#include "shooter/skills/DrillSkill.h"

namespace {
class DrillLayerTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        plat::Application::SetDataPath(GAME_DATA_DIR);
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
    }
    void TearDown() override {
        SkillObjectFixture::TearDown();
        plat::Application::SetDataPath("");
    }
    // A track of two point groups: along y = 0 to x = 2400, then a jump to a second group along
    // y = 500 to x = 1200. `layers` are put on the nodes listed in `layerNodes` (the first group's
    // nodes 0-6, then the second group's 7-19); only the segments' end nodes (every third) carry
    // a record: 3 at x = 2000, then 10, 13 and 16 at x = 300, 600 and 900 of the second group.
    Path* TwoGroups(const std::vector<int>& layerNodes, const std::vector<int>& layers) {
        NodeGroup a = MakeGroup({{0, 0}, {600, 0}, {1200, 0}, {2000, 0}, {2100, 0}, {2200, 0}, {2400, 0}});
        std::vector<plat::Vector2> second;
        for (int x = 0; x <= 1200; x += 100) second.push_back({static_cast<float>(x), 500});
        NodeGroup b = MakeGroup(second);
        for (size_t k = 0; k < layerNodes.size(); ++k) {
            const int n = layerNodes[k];
            (n < 7 ? a.nodeInfos[static_cast<size_t>(n)] : b.nodeInfos[static_cast<size_t>(n - 7)]).layer =
                layers[k];
        }
        PathInfo info;
        info.nodeGroups.push_back(a);
        info.nodeGroups.push_back(b);
        Path* p = MakePath(info, data);
        data->m_PathElement->m_Paths.push_back(p);
        return p;
    }
    DrillSkill* Drill(Path* p) {
        auto* d = static_cast<DrillSkill*>(data->m_SkillObjectElement->Create(SkillObjectType::Drill, {p}));
        EXPECT_NE(d, nullptr);
        return d;
    }
};

TEST_F(DrillLayerTest, RecordsAreTakenLastFirstWithEachPairsLayersSwapped) {
    struct Case {
        std::vector<int> nodes, layers;
        std::vector<int> expected;  // the drill's layers, last record first
    };
    const Case cases[] = {
        // An odd count: the last record has no partner and keeps its own layer.
        {{3, 13, 16}, {3, 4, 2}, {2, 3, 4}},
        // An even count: every pair swaps.
        {{3, 10, 13, 16}, {5, 1, 6, 2}, {6, 2, 5, 1}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.layers));
        Path* p = TwoGroups(c.nodes, c.layers);
        const auto& source = p->NodeLayerRecordList();
        ASSERT_EQ(source.size(), c.layers.size());
        DrillSkill* d = Drill(p);
        ASSERT_EQ(d->NodeLayerRecordList.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(d->NodeLayerRecordList[i].progress, source[source.size() - 1 - i].progress) << i;
            EXPECT_EQ(d->NodeLayerRecordList[i].layer, c.expected[i]) << i;
        }
        EXPECT_EQ(d->currentIndex, -1);
        EXPECT_EQ(d->beforOrder, DrillSkill::kOpenOrder);
        EXPECT_EQ(d->DrawOrder(), DrillSkill::kOpenOrder);
        d->Release();
        data->m_PathElement->m_Paths.clear();
    }
}

TEST_F(DrillLayerTest, TheOrderFollowsTheRecordsItPassesAndDropsUnderTheCoverAtAJoint) {
    // Records near 2000 (layer 3), 3000 (4) and 3300 (2); the second group starts near 2400.
    Path* p = TwoGroups({3, 13, 16}, {3, 4, 2});
    const auto& src = p->NodeLayerRecordList();
    ASSERT_EQ(src.size(), 3u);
    ASSERT_EQ(p->GroupHeadProgressList().size(), 2u);
    const float joint = p->GroupHeadProgressList()[1];
    const float low = src[0].progress, mid = src[1].progress, high = src[2].progress;
    // The stretch the drill sweeps holds all three records and the joint, well apart.
    DrillSkill* d = Drill(p);
    ASSERT_LT(d->endProgress, low - 80);
    ASSERT_GT(d->satrProgress, high + 100);
    ASSERT_GT(mid - 60, joint + 164 + 40);
    ASSERT_LT(low + 60, joint - 82 - 40);

    // The order the drill should have after a frame that started at `before` and ended at `after`
    // (0 where a threshold is too close to tell).
    auto expected = [&](float before, float after) {
        constexpr float kMargin = 15;
        auto near = [&](float v, float t) { return std::abs(v - t) < kMargin; };
        if (near(after, joint - 82) || near(after, joint + 164)) return 0;
        if (after >= joint - 82 && after <= joint + 164) return DrillSkill::kJointOrder;
        if (near(before, high + 60) || near(before, mid - 60) || near(before, low + 60)) return 0;
        if (before <= low + 60) return 4;               // the first record's layer, from its partner
        if (before <= mid - 60) return DrillSkill::kOpenOrder;  // the end of a layer, a reach past it
        if (before <= high + 60) return 2;              // the last record alone keeps its own layer
        return DrillSkill::kOpenOrder;
    };

    data->m_SkillElement->moveState = true;
    d->Show();
    int frames = 0, checked = 0, joints = 0;
    std::vector<int> seen;
    while (Live(SkillObjectType::Drill) > 0 && frames < 400) {
        const bool moving = d->IsMoving();
        const float before = d->currentProgress;
        Frame();
        ++frames;
        if (!moving || !d->IsMoving()) continue;
        const int want = expected(before, d->currentProgress);
        if (want == 0) continue;
        ++checked;
        EXPECT_EQ(d->DrawOrder(), want) << "from " << before << " to " << d->currentProgress;
        EXPECT_EQ(d->DrawnOutsideMasks(), want == DrillSkill::kJointOrder) << before;
        joints += want == DrillSkill::kJointOrder;
        if (seen.empty() || seen.back() != d->DrawOrder()) seen.push_back(d->DrawOrder());
    }
    EXPECT_GT(checked, 60);
    EXPECT_GT(joints, 10);
    EXPECT_EQ(seen, (std::vector<int>{30, 2, 30, 9, 30, 4}));
    EXPECT_EQ(Live(SkillObjectType::Drill), 0);

    // A drill from the pool starts afresh: its own records only, none applied, the open order.
    DrillSkill* again = Drill(p);
    EXPECT_EQ(again->NodeLayerRecordList.size(), 3u);
    EXPECT_EQ(again->currentIndex, -1);
    EXPECT_EQ(again->beforOrder, DrillSkill::kOpenOrder);
    EXPECT_EQ(again->DrawOrder(), DrillSkill::kOpenOrder);
    EXPECT_FALSE(again->DrawnOutsideMasks());
    again->Release();
}
}  // namespace
