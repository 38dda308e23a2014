// The pre-level boosters in the shooter: the aim line speeds the shots up, the three bombs put a
// bomb ball in front of the queue at the opening, and a fired bomb blasts the balls around it.
#include "LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"

namespace {
class ShooterBooster : public LevelRun {
protected:
    void TearDown() override {
        for (AssetType t : {AssetType::AimLine, AssetType::ThreeBombs})
            AssetDataMgr::GetAssetData(t).SetCount(0);
        LevelRun::TearDown();
    }
    // Loads level 3 with the given pre-level boosters picked and paid, and plays to "playing".
    void Start(bool aimLine, bool bombs) {
        AssetDataMgr::GetAssetData(AssetType::AimLine).SetCount(aimLine ? 1 : 0);
        AssetDataMgr::GetAssetData(AssetType::ThreeBombs).SetCount(bombs ? 1 : 0);
        Data()->m_BeforeElement->SelectOffSite(std::vector<bool>{aimLine, false, bombs});
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(3, error)) << error;
        ASSERT_TRUE(TickUntil([this] { return Data()->IsPlaying(); }, 4000));
    }
};

TEST_F(ShooterBooster, TheAimLineBoosterSpeedsTheShotsUp) {
    Start(true, false);
    EXPECT_TRUE(Data()->MyTower()->isShowAimLine);
    EXPECT_FLOAT_EQ(Data()->MyTower()->shootSpeed, std::max(FeelController::AimLineShootSpeed() + 1, 1.0f));
    EXPECT_GT(Data()->MyTower()->shootSpeed, 1);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::AimLine).count(), 0);
}

TEST_F(ShooterBooster, WithoutBoostersTheShooterIsPlain) {
    Start(false, false);
    EXPECT_FALSE(Data()->MyTower()->isShowAimLine);
    EXPECT_FLOAT_EQ(Data()->MyTower()->shootSpeed, 1);
    ASSERT_FALSE(Data()->MyTower()->balls.empty());
    EXPECT_NE(Data()->MyTower()->balls[0]->Style(), BallStyle::Bomb);
}

TEST_F(ShooterBooster, TheBombBoosterPutsABombInFrontThatBlastsWhereItLands) {
    Start(false, true);
    Tower* tower = Data()->MyTower();
    ASSERT_EQ(tower->balls.size(), 2u);
    ASSERT_EQ(tower->balls[0]->Style(), BallStyle::Bomb);
    const int before = Data()->m_ResultElement->clearCount;
    // Fire at the first chain ball.
    BaseBall* target = nullptr;
    ASSERT_TRUE(TickUntil(
        [&] {
            target = Data()->m_PathElement->m_Paths[0]->GetChain()->Head();
            return target && target->progress > 400;
        },
        2000));
    plat::Vector3 world = target->m_LogicPosition;
    if (plat::Transform* root = Data()->BallRoot()) world = root->position() + world;
    plat::Vector2 screen{world.x, world.y};
    if (plat::Camera* cam = plat::Camera::main()) screen = cam->WorldToScreenPoint(world);
    GameController::TowerRotate(screen);
    GameController::TowerShoot();
    EXPECT_TRUE(TickUntil([&] { return Data()->m_ResultElement->clearCount >= before + 3; }, 600));
}
}  // namespace
