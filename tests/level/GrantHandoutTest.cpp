// Bonus balls before play: the player's booster balls and the retry offer's prop fly in, are
// paid on take-off, replace chain balls (or fill free spots ahead of a head), and play starts
// half a second after the last one lands.
#include <gtest/gtest.h>

#include "FreshPlayer.h"
#include "TrackFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "fx/WinStreakBallAnimation.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "level/flow/StateGrant.h"
#include "level/track/PathElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace {
class GrantHandoutTest : public TrackFixture {
protected:
    void SetUp() override {
        player.Open("GrantHandout");
        TimerManager::Instance().Init();
        data = GameData::MyGameData();
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = LevelType::Theme;
        level.levelTargetInfos = {{0, 0, 0}};
        lm.playingLevelConfig = &level;
        TypeEventSystem::Send(EventType::LevelLoaded{});
        for (AssetType t :
             {AssetType::GainBomb, AssetType::GainRocket, AssetType::Boomerang, AssetType::ColoursBall})
            AssetDataMgr::GetAssetData(t).SetCount(0);
    }
    void TearDown() override {
        data->TransitionState("ready");
        data->m_PathElement->m_Paths.clear();
        TimerManager::Instance().Init();
        player.Close();
    }
    Path* Track(const std::vector<float>& balls, float length = 5000) {
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, length));
        Path* p = MakePath(info, data);
        data->m_PathElement->m_Paths.push_back(p);
        if (!balls.empty()) MakeChain(p, balls);
        return p;
    }
    StateGrant* Enter() {
        data->TransitionState("grant");
        return dynamic_cast<StateGrant*>(data->GetStateMachine().CurState());
    }
    // Logic frames of the level: the grant's flights and its timers run on them (drawn frames
    // leave them alone), and the flow's early step takes up the change of state.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            WinStreakBallAnimation::Instance().Step(0.02f);
            if (auto* grant = dynamic_cast<StateGrant*>(data->GetStateMachine().CurState()))
                WinStreakBallAnimation::Instance().StepLogicFrame(grant);
            TimerManager::Instance().LogicUpdate();
            ++GameController::g_CurLogicFrame;
            data->GetStateMachine().EarlyUpdate();
        }
    }
    static std::vector<BallStyle> Styles(Path* p) {
        std::vector<BallStyle> out;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) out.push_back(b->Style());
        return out;
    }
    static int Count(AssetType t) { return AssetDataMgr::GetAssetData(t).count(); }

    FreshPlayer player;
    LevelInfo level;
    GameData* data = nullptr;
};

TEST_F(GrantHandoutTest, BoostersArePaidOnTakeOffInPassesAndPlayStartsAfterTheLastLanding) {
    Path* p = Track({2000, 1918, 1836, 1754, 1672, 1590});
    AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(2);
    AssetDataMgr::GetAssetData(AssetType::ColoursBall).SetCount(1);
    StateGrant* grant = Enter();
    ASSERT_NE(grant, nullptr);

    // Two passes: bomb, colours ball, then the second bomb; each 0.3 s after the one before.
    const auto& flights = WinStreakBallAnimation::Instance().Flights();
    ASSERT_EQ(flights.size(), 3u);
    const BallStyle styles[] = {BallStyle::GainBomb, BallStyle::ColoursBall, BallStyle::GainBomb};
    const float delays[] = {0.3f, 0.6f, 0.9f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(flights[i].style, styles[i]);
        EXPECT_FLOAT_EQ(flights[i].wait, delays[i]);
        EXPECT_EQ(flights[i].type, 1);
    }
    EXPECT_EQ(Count(AssetType::GainBomb), 0);
    EXPECT_EQ(Count(AssetType::ColoursBall), 0);

    Advance(4);
    EXPECT_EQ(grant->arrived, 3);
    EXPECT_TRUE(data->StateEquals("playing"));
    // Three different chain balls became the bonus balls; the chain keeps its length.
    std::vector<BallStyle> now = Styles(p);
    ASSERT_EQ(now.size(), 6u);
    EXPECT_EQ(std::count(now.begin(), now.end(), BallStyle::GainBomb), 2);
    EXPECT_EQ(std::count(now.begin(), now.end(), BallStyle::ColoursBall), 1);
}

TEST_F(GrantHandoutTest, PlayStartsHalfASecondAfterTheLastArrivalNotBefore) {
    Track({2000, 1918, 1836});
    AssetDataMgr::GetAssetData(AssetType::GainRocket).SetCount(1);
    StateGrant* grant = Enter();
    ASSERT_NE(grant, nullptr);
    const float landing =
        WinStreakBallAnimation::Instance().Flights().at(0).wait +
        WinStreakBallAnimation::LandingTime(WinStreakBallAnimation::StartPosition(1),
                                            WinStreakBallAnimation::Instance().Flights()[0].target);
    Advance(landing + 0.3f);
    EXPECT_EQ(grant->arrived, 1);
    EXPECT_TRUE(data->StateEquals("grant"));
    Advance(0.3f);
    EXPECT_TRUE(data->StateEquals("playing"));
}

TEST_F(GrantHandoutTest, WithoutABallOrRoomNothingIsPaidAndPlayStartsAtOnce) {
    // An empty track too short for a spot 82 ahead of its head (the end's danger zone is longer).
    Track({}, 100);
    AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(3);
    Enter();
    EXPECT_EQ(WinStreakBallAnimation::Instance().InFlight(), 0);
    EXPECT_EQ(Count(AssetType::GainBomb), 3);
    data->GetStateMachine().EarlyUpdate();
    EXPECT_TRUE(data->StateEquals("playing"));
}

TEST_F(GrantHandoutTest, FreeSpotsLieAheadOfTheHeadOneAfterTheOther) {
    Path* p = Track({1000});
    StateGrant* grant = Enter();
    ASSERT_NE(grant, nullptr);
    auto first = grant->SelectBallInfo();
    auto second = grant->SelectBallInfo();
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->progress, 1082);
    EXPECT_FLOAT_EQ(second->progress, 1164);
    // A ball made at the first spot becomes the new head, ahead of the old one, cut off by a gap.
    BaseBall* made = grant->CreateBall(first, BallStyle::GainRocket);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(p->GetChain()->Head(), made);
    EXPECT_TRUE(made->isBreak);
    EXPECT_EQ(made->ownerPath, p);
    EXPECT_EQ(Styles(p), (std::vector<BallStyle>{BallStyle::GainRocket, BallStyle::Red}));
}

TEST_F(GrantHandoutTest, TheRetryPropFliesInFirstThenTheBoostersFollow) {
    Path* p = Track({2000, 1918, 1836, 1754});
    data->retryRandomProp = 4;
    AssetDataMgr::GetAssetData(AssetType::Boomerang).SetCount(1);
    StateGrant* grant = Enter();
    ASSERT_NE(grant, nullptr);
    const auto& flights = WinStreakBallAnimation::Instance().Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].style, BallStyle::GainRocket);
    EXPECT_FLOAT_EQ(flights[0].wait, 0.2f);
    EXPECT_EQ(flights[0].type, 0);
    EXPECT_EQ(data->retryRandomProp, -1);
    EXPECT_EQ(Count(AssetType::Boomerang), 1);  // not yet: the boosters follow the prop

    Advance(6);
    EXPECT_EQ(grant->arrived, 2);
    EXPECT_EQ(Count(AssetType::Boomerang), 0);
    EXPECT_TRUE(data->StateEquals("playing"));
    std::vector<BallStyle> now = Styles(p);
    EXPECT_EQ(std::count(now.begin(), now.end(), BallStyle::GainRocket), 1);
    EXPECT_EQ(std::count(now.begin(), now.end(), BallStyle::Boomerang), 1);
}

TEST_F(GrantHandoutTest, ARecordingNotesTheStockAndItsReplayHandsOutFromItWithoutCharging) {
    Track({2000, 1918, 1836, 1754});
    AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(1);
    AssetDataMgr::GetAssetData(AssetType::Boomerang).SetCount(1);
    ActionManager::Instance().BeginRecord(1000);
    Enter();
    ASSERT_TRUE(ActionManager::Instance().Start()->grant.has_value());
    EXPECT_EQ(ActionManager::Instance().Start()->grant->boosters, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Count(AssetType::GainBomb), 0);  // the recording player paid
    const std::string record = ActionManager::Instance().RecordText();
    data->TransitionState("ready");

    // The replaying player owns other balls: the record's stock is handed out, nobody is charged.
    AssetDataMgr::GetAssetData(AssetType::GainRocket).SetCount(3);
    ASSERT_TRUE(ActionManager::Instance().ReadRecordText(record));
    GameController::g_GameMode = GameMode::Replay;
    StateGrant* grant = Enter();
    ASSERT_NE(grant, nullptr);
    const auto& flights = WinStreakBallAnimation::Instance().Flights();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].style, BallStyle::GainBomb);
    EXPECT_EQ(flights[1].style, BallStyle::Boomerang);
    EXPECT_EQ(Count(AssetType::GainRocket), 3);
    EXPECT_EQ(Count(AssetType::Boomerang), 0);
    GameController::g_GameMode = GameMode::Single;
    ActionManager::Instance().ReadRecordText("");
}

TEST_F(GrantHandoutTest, AnUnlimitedBoosterGivesOneBallPerLevelAndTheRecordCarriesIt) {
    // Room for many more balls than are given: the bomb on unlimited time (owning one) and the
    // rocket on unlimited time (owning none) give one ball each; the owned boomerangs are paid.
    Track({2000, 1918, 1836, 1754, 1672, 1590, 1508, 1426, 1344, 1262});
    AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(1);
    AssetDataMgr::GetAssetData(AssetType::GainBomb).AddUnlimitedTime(3600, QVCResGetFrom::init);
    AssetDataMgr::GetAssetData(AssetType::GainRocket).AddUnlimitedTime(3600, QVCResGetFrom::init);
    AssetDataMgr::GetAssetData(AssetType::Boomerang).SetCount(2);
    ActionManager::Instance().BeginRecord(1000);
    Enter();
    const auto& flights = WinStreakBallAnimation::Instance().Flights();
    std::vector<BallStyle> given;
    for (const auto& f : flights) given.push_back(f.style);
    EXPECT_EQ(given, (std::vector<BallStyle>{BallStyle::GainBomb, BallStyle::GainRocket, BallStyle::Boomerang,
                                             BallStyle::Boomerang}));
    EXPECT_EQ(Count(AssetType::GainBomb), 1);
    EXPECT_EQ(Count(AssetType::GainRocket), 0);
    EXPECT_EQ(Count(AssetType::Boomerang), 0);
    ASSERT_TRUE(ActionManager::Instance().Start()->grant.has_value());
    EXPECT_EQ(ActionManager::Instance().Start()->grant->boosters, (std::array<int, 4>{1, 1, 2, 0}));
    const std::string record = ActionManager::Instance().RecordText();
    data->TransitionState("ready");

    // A replaying player without boosters is given the same balls from the record.
    for (AssetType t : {AssetType::GainBomb, AssetType::GainRocket})
        AssetDataMgr::GetAssetData(t).unlimitedEndTime = 0;
    ASSERT_TRUE(ActionManager::Instance().ReadRecordText(record));
    GameController::g_GameMode = GameMode::Replay;
    Enter();
    std::vector<BallStyle> replayed;
    for (const auto& f : WinStreakBallAnimation::Instance().Flights()) replayed.push_back(f.style);
    EXPECT_EQ(replayed, given);
    GameController::g_GameMode = GameMode::Single;
    ActionManager::Instance().ReadRecordText("");
}

TEST_F(GrantHandoutTest, LeavingTheLevelMidFlightDropsTheFlights) {
    Track({2000, 1918, 1836});
    AssetDataMgr::GetAssetData(AssetType::GainBomb).SetCount(1);
    Enter();
    EXPECT_EQ(WinStreakBallAnimation::Instance().InFlight(), 1);
    data->TransitionState("ready");
    EXPECT_EQ(WinStreakBallAnimation::Instance().InFlight(), 0);
    Advance(3);  // nothing lands on a level that is gone
}
}  // namespace
