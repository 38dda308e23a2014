// The map, track and trigger elements build the static scene from the level and give it back;
// the movement tuning maps its raw slider values onto their ranges.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/track/FeelController.h"
#include "level/track/Map.h"
#include "level/track/MapElement.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"
#include "level/track/WallTrigger.h"

namespace {

// Builds the scene elements from a small level held by the fixture and checks what they create,
// keep and give back. The level has three tracks, two triggers and a map style, and the elements
// reach it through the level manager, so it must be set there before anything is generated. The
// track and trigger tests then generate, run the per-frame calls and release. The tuning test at
// the end needs no level, only the static slider values.
class TrackElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level manager and game data are shared by the whole process, so they are reset both
        // before and after each test.
        LevelManager::ResetForTests();
        GameData::ResetAll();
        for (int i = 0; i < 3; ++i) {
            PathInfo p;
            // The tracks are 500, 600 and 700 units long and lie 100 apart, so each can be told
            // from the others by its length.
            p.nodeGroups.push_back(StraightGroup(0, 500.0f + 100 * i, 100.0f * i));
            level.pathInfos.push_back(p);
        }
        level.triggerInfos.resize(2);
        level.triggerInfos[1].style = 7;  // any style is a wall
        level.mapStyle = 12;
        LevelManager::Instance().playingLevelConfig = &level;
        data = GameData::MyGameData();
        data->m_BallElement->InitData();
        // One empty ball list for each of the three tracks.
        data->m_BallElement->ballVoPool.assign(3, {});
    }
    void TearDown() override {
        GameData::ResetAll();
        LevelManager::ResetForTests();
    }
    LevelInfo level;
    GameData* data = nullptr;
};

TEST_F(TrackElementTest, TracksFollowTheFileOrderAndAreGivenBack) {
    PathElement& paths = *data->m_PathElement;
    paths.GenerateAllPaths();
    ASSERT_EQ(paths.Paths().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(paths.Paths()[i]->Index(), i);
        // Compares addresses: the track points at the level's own record, so the level has to
        // outlive the binding.
        EXPECT_EQ(paths.Paths()[i]->GetPathInfo(), &level.pathInfos[i]);
        EXPECT_TRUE(paths.Paths()[i]->StateEquals("push"));
    }
    EXPECT_GT(paths.Paths()[2]->TotalDistance(), paths.Paths()[0]->TotalDistance());
    paths.EarlyUpdateLogic();
    paths.UpdateLogic();
    paths.LateUpdateLogic();
    paths.UpdateRenderPosition(0.5f);
    // Fetched before the release empties the list; the track object itself can still be read
    // afterwards, unbound from its record.
    Path* first = paths.Paths()[0];
    paths.Release();
    EXPECT_TRUE(paths.Paths().empty());
    EXPECT_EQ(first->GetPathInfo(), nullptr);
    EXPECT_TRUE(first->StateEquals("going"));
}

TEST_F(TrackElementTest, EveryTriggerRecordBecomesAWall) {
    TriggerElement& triggers = *data->m_TriggerElement;
    triggers.GenerateAllTrigger();
    ASSERT_EQ(triggers.triggers.size(), 2u);
    for (BaseTrigger* t : triggers.triggers) EXPECT_NE(dynamic_cast<WallTrigger*>(t), nullptr);
    triggers.UpdateLogic();
    triggers.LateUpdateLogic();
    triggers.RenderUpdate();
    triggers.Release();
    EXPECT_TRUE(triggers.triggers.empty());
    // A level without trigger records gives an empty list, and generating again after a release
    // works.
    level.triggerInfos.clear();
    triggers.GenerateAllTrigger();
    EXPECT_TRUE(triggers.triggers.empty());
}

TEST_F(TrackElementTest, TheMapTakesTheLevelsStyle) {
    data->m_MapElement->GenerateMap();
    Map* map = data->m_MapElement->GetMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapStyle, MapStyle::Seabed1);
    EXPECT_EQ(Map::SpritePath(12), "Assets/Arts/Textures/Scene/Map/12.jpg");
    data->m_MapElement->Release();
    EXPECT_EQ(data->m_MapElement->GetMap(), map);  // kept until the next level replaces it
}

TEST(TrackTuningTest, RawSliderValuesMapOntoTheirRanges) {
    // The slider values are static, so an earlier test could have left others behind.
    FeelController::ResetDefaults();
    EXPECT_FLOAT_EQ(FeelController::InsertSpeed(), 275);
    EXPECT_FLOAT_EQ(FeelController::InsertFoodSpeed(), 410);
    EXPECT_FLOAT_EQ(FeelController::ShootSpeed(), 2000);
    EXPECT_FLOAT_EQ(FeelController::PathQuickWeakSpeed(), 0.3f);
    EXPECT_FLOAT_EQ(FeelController::NearDeathSpeed(), 0.53f);
    EXPECT_FLOAT_EQ(FeelController::ResetSpeed(), 1000);
    EXPECT_EQ(FeelController::PathPushLimit(), 5);  // limits are raw counts
    // The two ends of the slider, raw 0 and raw 100, give the ends of the range, 0 and 5000.
    FeelController::shootSpeed = 0;
    EXPECT_FLOAT_EQ(FeelController::ShootSpeed(), 0);
    FeelController::shootSpeed = 100;
    EXPECT_FLOAT_EQ(FeelController::ShootSpeed(), 5000);
    FeelController::ResetDefaults();
}

}  // namespace
