// The tower element places the shooter on its stands, tours them in the opening and moves the
// shooter on a tap; a moving shooter gets its track only with two positions or more.
#include "ShooterLevelFixture.h"
#include "core/TimerManager.h"
#include "level/GameController.h"
#include "level/LevelManager.h"
#include "level/scene/TowerBase.h"
#include "level/scene/TowerPath.h"

namespace {
class TowerStands : public ShooterLevel {
protected:
    void SetUp() override {
        ShooterLevel::SetUp();
        element = data->m_TowerElement.get();
        element->tower = nullptr;
        level.towerInfos = {TowerInfo{0, -500, 0, 0}, TowerInfo{300, -500, 0, 0},
                            TowerInfo{-300, -500, 0, 0}};
        LevelManager::Instance().playingLevelConfig = &level;
    }
    void TearDown() override {
        element->Release();
        element->tower = nullptr;
        LevelManager::Instance().playingLevelConfig = nullptr;
        ObjectPool<TowerBase>::Clear();
        ObjectPool<TowerPath>::Clear();
        ShooterLevel::TearDown();
    }
    void Build() {
        for (const TowerInfo& info : level.towerInfos) element->positionList.push_back(info.FixPosition());
        element->moveType = static_cast<TowerMoveType>(level.towerMoveType);
        if (element->moveType == TowerMoveType::Linear)
            element->GenerateTowerPath();
        else
            element->GenerateTowerBase();
        element->GenerateTower();
    }
    LevelInfo level;
    TowerElement* element = nullptr;
};

TEST_F(TowerStands, TheShooterStartsOnTheFirstStandWhoseTouchAreaIsOff) {
    Build();
    ASSERT_EQ(element->towerBases.size(), 3u);
    ASSERT_NE(element->GetTower(), nullptr);
    EXPECT_EQ(element->GetTowerBase(), element->towerBases[0]);
    EXPECT_FALSE(element->towerBases[0]->colliderIsEnabled);
    EXPECT_TRUE(element->towerBases[1]->colliderIsEnabled);
    EXPECT_EQ(element->towerBases[2]->Name(), "TowerBase2");
    EXPECT_EQ(element->GetTower()->m_LogicPosition, plat::Vector3(0, -10, 0));
    // A tap on stand 2 moves the shooter there; the stand it left can be tapped again.
    element->MoveToBase(element->towerBases[2], false);
    EXPECT_EQ(element->GetTower()->m_LogicPosition, plat::Vector3(-6, -10, 0));
    EXPECT_TRUE(element->towerBases[0]->colliderIsEnabled);
    EXPECT_FALSE(element->towerBases[2]->colliderIsEnabled);
}

TEST_F(TowerStands, TheOpeningToursTheStandsFromTheLastToTheFirst) {
    Build();
    struct Visit {
        TowerBase* base;
        int frame;  // logic frames after the tour began
    };
    std::vector<Visit> visited{{element->GetTowerBase(), 0}};
    element->TowerSwitchAnim();
    // The tour moves the shooter, so drawn time alone does not move it.
    TimerManager::Instance().Update(5.0f);
    EXPECT_EQ(element->GetTowerBase(), visited[0].base);
    // 0.5 s, then per stand 0.2 s out and 0.7 s on it, in logic frames of 0.02 s.
    for (int frame = 1; frame <= 200; ++frame) {
        TimerManager::Instance().LogicUpdate();
        ++GameController::g_CurLogicFrame;
        TowerBase* cur = element->GetTowerBase();
        if (visited.back().base != cur) visited.push_back({cur, frame});
    }
    ASSERT_EQ(visited.size(), 4u);
    EXPECT_EQ(visited[1].base, element->towerBases[2]);
    EXPECT_EQ(visited[2].base, element->towerBases[1]);
    EXPECT_EQ(visited[3].base, element->towerBases[0]);
    EXPECT_EQ(visited[1].frame, 35);
    EXPECT_EQ(visited[2].frame, 80);
    EXPECT_EQ(visited[3].frame, 125);
}

TEST_F(TowerStands, BossAttacksPickAFreeStand) {
    Build();
    EXPECT_EQ(element->GWTowerBase(), element->towerBases[0]);
    element->towerBases[0]->GWSelect = true;
    EXPECT_EQ(element->GWTowerBase(), element->towerBases[1]);
    for (TowerBase* b : element->towerBases) b->GWSelect = true;
    EXPECT_EQ(element->GWTowerBase(), nullptr);
}

TEST_F(TowerStands, AMovingShooterGetsATrackOnlyWithTwoPositions) {
    level.towerMoveType = static_cast<int>(TowerMoveType::Linear);
    level.towerInfos.resize(1);
    Build();
    EXPECT_EQ(element->towerPath, nullptr);
    EXPECT_TRUE(element->towerBases.empty());
    element->Release();
    level.towerInfos = {TowerInfo{0, -500, 0, 0}, TowerInfo{300, -500, 0, 0}};
    Build();
    ASSERT_NE(element->towerPath, nullptr);
    EXPECT_EQ(element->towerPath->positionList, &element->positionList);
}

TEST_F(TowerStands, MovingWithoutAShooterIsRefused) {
    element->GenerateTowerBase();
    element->MoveToBase(element->towerBases.at(0), true);
    EXPECT_EQ(element->GetTowerBase(), nullptr);
}
}  // namespace
