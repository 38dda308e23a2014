// Shot balls that fly into either hole of a wormhole are swallowed there; a shot beside the holes
// flies on.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/BallElement.h"
#include "level/scene/WormholeGroup.h"
#include "platform/anim/AnimComponents.h"

namespace {
class WormholeSwallow : public SkillObjectFixture {
protected:
    // The component types are registered before the base set-up, so they are already known to
    // whatever it builds.
    void SetUp() override {
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
    }
    // Position and direction are set before the ball enters "shooting", so its flight starts from
    // them. On return the ball is listed in shootBalls, which the swallow check works on.
    BaseBall* Shot(plat::Vector3 at) {
        BaseBall* b = UtilsCore::GetBallObj(BallStyle::Blue);
        b->Init(data, nullptr, 0);
        b->InitData(BallStyle::Blue, BallStyle::Blue, ExtraObstacleType::None, SpecialCollectType::None,
                    nullptr, BallStyle::None, BallStyle::None, nullptr);
        b->shootDirction = {0, -1};
        b->m_LogicPosition = at;
        b->TransitionState("shooting");
        return b;
    }
};

TEST_F(WormholeSwallow, AShotIntoEitherHoleEndsThereAndAShotBesideFliesOn) {
    PathInfo info;
    // Two node groups leave one jump between them, hence one wormhole pair with index 0.
    info.nodeGroups.push_back(StraightGroup(-400, 400, 300));
    info.nodeGroups.push_back(StraightGroup(-400, 400, -300));
    Path* p = MakePath(info, data);
    data->m_PathElement->m_Paths.push_back(p);
    const auto& holes = WormholeGroup::WormholesOf(p);
    ASSERT_EQ(holes.size(), 1u);
    const WormholeGroup* w = holes[0];
    EXPECT_EQ(w->index, 0);
    BaseBall* intoEntry = Shot(w->enterPos);
    // A shot 30 units off the exit's centre still counts as a hit, while 200 units from the entry
    // is a miss.
    BaseBall* intoExit = Shot(w->exitPos + plat::Vector3{30, 0, 0});
    BaseBall* beside = Shot(w->enterPos + plat::Vector3{0, 200, 0});
    ASSERT_EQ(data->m_BallElement->shootBalls.size(), 3u);
    // One call settles all three shots, taking shootBalls from 3 entries to 1.
    WormholeGroup::UpdateForPath(p);
    EXPECT_FALSE(intoEntry->StateEquals("shooting"));
    EXPECT_FALSE(intoExit->StateEquals("shooting"));
    EXPECT_TRUE(beside->StateEquals("shooting"));
    ASSERT_EQ(data->m_BallElement->shootBalls.size(), 1u);
    EXPECT_EQ(data->m_BallElement->shootBalls[0], beside);
    // Ends the surviving shot so that no ball is left flying.
    beside->TransitionState("died");
}
}  // namespace
