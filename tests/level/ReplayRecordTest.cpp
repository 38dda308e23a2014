// The shot record: its text form, frame-exact replay, the start item that restores the frame
// counter and both generators, and broken records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/action/ActionManager.h"
#include "platform/engine/Debug.h"
#include "platform/store/KeyValueStore.h"

namespace {
struct Shots {
    std::vector<EventType::ShootBallAction> list;
    void On(const EventType::ShootBallAction& e) { list.push_back(e); }
};

class ReplayRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(TEST_TMP_DIR) /
              ("ReplayRecordTest." +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        plat::KeyValueStore::SetFilePath((dir / "store.json").string());
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        GameController::Reset();
        ActionManager::ResetInstance();
        reg.Add(TypeEventSystem::Register<EventType::ShootBallAction>(&shots, &Shots::On));
    }
    void TearDown() override {
        GameController::Reset();
        ActionManager::ResetInstance();
        plat::KeyValueStore::Unload();
        plat::Debug::SetSink(nullptr);
    }
    ActionManager& am() { return ActionManager::Instance(); }

    std::filesystem::path dir;
    Shots shots;
    DisposableList reg;
};

TEST_F(ReplayRecordTest, RecordTextKeepsTheItemFormAndReadsBack) {
    am().RecordAction({1520, ActionType::ShootBall, 0, "1.5,-3.25,0,1"});
    am().RecordAction(
        {1600, ActionType::ShootMiner, 1, ActionManager::ShootArgs({0.1f, 2.0f}, {-0.6f, 0.8f})});
    std::string text = am().RecordText();
    EXPECT_EQ(text.substr(0, text.find('|')), "1520$0$0$1.5,-3.25,0,1");

    am().SaveActions();
    EXPECT_TRUE(am().Queue().empty());
    ASSERT_TRUE(am().ReadActions());
    ASSERT_EQ(am().Queue().size(), 2u);
    EXPECT_EQ(am().Queue()[1].Frame, 1600);
    EXPECT_EQ(am().Queue()[1].Type, ActionType::ShootMiner);
    EXPECT_EQ(am().Queue()[1].Player, 1);
    plat::Vector2 pos, dir2;
    ASSERT_TRUE(ActionManager::ParseShootArgs(am().Queue()[1].Args, pos, dir2));
    EXPECT_EQ(pos.x, 0.1f);  // every float reads back exactly
    EXPECT_EQ(dir2.x, -0.6f);
    EXPECT_FALSE(am().Start().has_value());
}

TEST_F(ReplayRecordTest, ReplayPerformsOneActionOnItsExactFrame) {
    ASSERT_TRUE(am().ReadRecordText("5$0$0$1,2,0,1|5$0$0$3,4,0,1|9$0$0$5,6,0,1"));
    for (int f = 0; f < 20; ++f) {
        GameController::g_CurLogicFrame = f;
        am().Update();
    }
    // The second action of frame 5 never matches a later frame and holds back the one of frame 9.
    ASSERT_EQ(shots.list.size(), 1u);
    EXPECT_EQ(shots.list[0].shootPos.x, 1.0f);
    EXPECT_EQ(am().Queue().size(), 2u);
    EXPECT_FALSE(am().GetAction(9).has_value());
}

TEST_F(ReplayRecordTest, ReplayModeRecordsNothingButStillShoots) {
    GameController::g_GameMode = GameMode::Replay;
    ActionInfo info{3, ActionType::ShootBall, 0, "1,1,0,1"};
    am().RecordAction(info);
    EXPECT_TRUE(am().DoAction(info));
    EXPECT_TRUE(am().Queue().empty());
    EXPECT_EQ(shots.list.size(), 1u);
}

TEST_F(ReplayRecordTest, StartItemRestoresFrameAndGenerators) {
    GameController::g_CurLogicFrame = 4321;
    GameData::g_Random.Range(0, 100);
    const uint64_t state = GameData::g_Random.State();
    am().BeginRecord(77);
    const int engineDraw = EngineRandom::Range(0, 1000000);
    const int seededDraw = GameData::g_Random.Range(0, 1000000);
    am().RecordAction({4400, ActionType::ShootBall, 0, "0,0,0,1"});
    ASSERT_TRUE(am().SaveActionsToFile((dir / "rec.txt").string()));

    // Another run: the counter and both generators have moved on.
    GameController::g_CurLogicFrame = 9;
    GameData::g_Random.Range(0, 5);
    EngineRandom::Range(0, 5);
    ASSERT_TRUE(am().ReadActionsFromFile((dir / "rec.txt").string()));
    ASSERT_TRUE(am().Start().has_value());
    EXPECT_EQ(am().Start()->frame, 4321);
    EXPECT_EQ(am().Start()->randomState, state);
    ASSERT_TRUE(am().RestoreStart());
    EXPECT_EQ(GameController::g_CurLogicFrame, 4321);
    EXPECT_EQ(EngineRandom::Range(0, 1000000), engineDraw);
    EXPECT_EQ(GameData::g_Random.Range(0, 1000000), seededDraw);
    ASSERT_EQ(am().Queue().size(), 1u);
    EXPECT_EQ(am().Queue()[0].Frame, 4400);
    // The store key holds the same record as the file.
    std::ifstream f(dir / "rec.txt");
    std::string fileText((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(plat::KeyValueStore::GetString(ActionManager::ActionKey), fileText);
}

TEST_F(ReplayRecordTest, ThePlayersIdentityDrawsLeaveTheLevelsGeneratorsAlone) {
    // A new profile draws its name, avatar and device id when first used, which may be while a
    // level plays (the record run of a fresh player): the replay, whose profile exists, would
    // then part ways with the record if those draws moved the level's generators.
    EngineRandom::InitState(99);
    const int first = EngineRandom::Range(0, 1000000);
    const int second = EngineRandom::Range(0, 1000000);
    EngineRandom::InitState(99);
    EXPECT_EQ(EngineRandom::Range(0, 1000000), first);
    const std::string name = Tool::GetRandomCode(6);
    const int avatar = Tool::GetRandHeadIconId();
    EXPECT_EQ(name.size(), 6u);
    EXPECT_GE(avatar, 7);
    EXPECT_LT(avatar, 14);
    EXPECT_EQ(EngineRandom::Range(0, 1000000), second);
}

TEST_F(ReplayRecordTest, TheBonusBallStockRidesOnTheStartItemAndOnlyAReplayReadsIt) {
    am().BeginRecord(5);
    EXPECT_FALSE(am().Start()->grant.has_value());
    am().NoteGrant({{2, 0, 1, 0}, 4, 0});
    am().RecordAction({30, ActionType::ShootBall, 0, "0,0,0,1"});
    const std::string text = am().RecordText();
    EXPECT_EQ(text.substr(0, text.find('|')),
              "S$0$" + std::to_string(am().Start()->randomState) + "$5$2,0,1,0,4,0");
    EXPECT_FALSE(am().ReplayGrant().has_value());  // the recording run hands out from the player

    ASSERT_TRUE(am().ReadRecordText(text));
    EXPECT_FALSE(am().ReplayGrant().has_value());  // not replaying yet
    GameController::g_GameMode = GameMode::Replay;
    ASSERT_TRUE(am().ReplayGrant().has_value());
    EXPECT_EQ(*am().ReplayGrant(), (GrantStock{{2, 0, 1, 0}, 4, 0}));
    am().NoteGrant({{9, 9, 9, 9}, -1, 0});  // a replay never rewrites what it replays
    EXPECT_EQ(am().ReplayGrant()->boosters[0], 2);
    // A record from before the stock was kept replays with the player's own stock.
    ASSERT_TRUE(am().ReadRecordText("S$1$2$3|4$0$0$1,1,0,1"));
    EXPECT_FALSE(am().ReplayGrant().has_value());
}

// Whether the level planned its snowflakes rests on the saved progress (a new level, the event
// not completed) and the operations items: the record keeps the decision for its replay.
TEST_F(ReplayRecordTest, TheSnowflakePlanRidesOnTheStartItemAndOnlyAReplayReadsIt) {
    am().BeginRecord(5);
    am().NoteGrant({{2, 0, 1, 0}, 4, 0});
    am().NoteCollectPlan({true, 1, 3});
    const std::string text = am().RecordText();
    EXPECT_EQ(text.substr(0, text.find('|')),
              "S$0$" + std::to_string(am().Start()->randomState) + "$5$2,0,1,0,4,0$C1,1,3");
    EXPECT_FALSE(am().ReplayCollectPlan().has_value());

    ASSERT_TRUE(am().ReadRecordText(text));
    GameController::g_GameMode = GameMode::Replay;
    ASSERT_TRUE(am().ReplayCollectPlan().has_value());
    EXPECT_EQ(*am().ReplayCollectPlan(), (CollectPlan{true, 1, 3}));
    EXPECT_EQ(*am().ReplayGrant(), (GrantStock{{2, 0, 1, 0}, 4, 0}));
    am().NoteCollectPlan({false, 0, 0});  // a replay never rewrites what it replays
    EXPECT_TRUE(am().ReplayCollectPlan()->open);
    // A closed plan is kept too: the replay plans none even where the event is open now.
    am().BeginRecord(5);
    GameController::g_GameMode = GameMode::Single;
    am().NoteCollectPlan({false, 0, 0});
    ASSERT_TRUE(am().ReadRecordText(am().RecordText()));
    GameController::g_GameMode = GameMode::Replay;
    ASSERT_TRUE(am().ReplayCollectPlan().has_value());
    EXPECT_FALSE(am().ReplayCollectPlan()->open);
    // An older record without it decides from the player's own progress.
    ASSERT_TRUE(am().ReadRecordText("S$1$2$3|4$0$0$1,1,0,1"));
    EXPECT_FALSE(am().ReplayCollectPlan().has_value());
}

// The pre-level boosters (aim line, landmine, three bombs) the recorded level started with: a
// replay starts with them, whatever the replaying player picked; an older record replays with
// none picked; a field that is not three of 0 or 1 (B999: a booster nine times) is refused with
// the reason, as no level could have started so.
TEST_F(ReplayRecordTest, ThePreLevelBoostersRideOnTheStartItemAndOnlyAReplayReadsThem) {
    am().BeginRecord(5);
    am().NoteGrant({{2, 0, 1, 0}, 4, 0});
    am().NoteCollectPlan({true, 1, 3});
    am().NoteOffSite({false, true, true});
    const std::string text = am().RecordText();
    EXPECT_EQ(text.substr(0, text.find('|')),
              "S$0$" + std::to_string(am().Start()->randomState) + "$5$2,0,1,0,4,0$C1,1,3$B011");
    EXPECT_FALSE(am().ReplayOffSite().has_value());  // the recording run plays the player's picks

    ASSERT_TRUE(am().ReadRecordText(text));
    EXPECT_FALSE(am().ReplayOffSite().has_value());
    GameController::g_GameMode = GameMode::Replay;
    ASSERT_TRUE(am().ReplayOffSite().has_value());
    EXPECT_EQ(*am().ReplayOffSite(), (OffSitePicks{false, true, true}));
    EXPECT_EQ(*am().ReplayCollectPlan(), (CollectPlan{true, 1, 3}));
    EXPECT_EQ(*am().ReplayGrant(), (GrantStock{{2, 0, 1, 0}, 4, 0}));
    am().NoteOffSite({true, false, false});  // a replay never rewrites what it replays
    EXPECT_EQ(*am().ReplayOffSite(), (OffSitePicks{false, true, true}));

    std::vector<std::string> errors;
    plat::Debug::SetSink([&errors](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) errors.push_back(line);
    });
    struct Case {
        const char* text;
        OffSitePicks picks;
    };
    const Case cases[] = {
        {"S$1$2$3$B100|4$0$0$1,1,0,1", {true, false, false}},
        {"S$1$2$3$1,0,0,0,-1,0$B001|4$0$0$1,1,0,1", {false, false, true}},
        {"S$1$2$3$C0,0,0$B111|4$0$0$1,1,0,1", {true, true, true}},
        // an older record: none picked, nothing logged
        {"S$1$2$3$1,0,0,0,-1,0$C1,1,3|4$0$0$1,1,0,1", {}},
        {"4$0$0$1,1,0,1", {}},
    };
    for (const auto& c : cases) {
        errors.clear();
        ASSERT_TRUE(am().ReadRecordText(c.text)) << c.text;
        EXPECT_EQ(am().Queue().size(), 1u) << c.text;
        ASSERT_TRUE(am().ReplayOffSite().has_value()) << c.text;
        EXPECT_EQ(*am().ReplayOffSite(), c.picks) << c.text;
        EXPECT_TRUE(errors.empty()) << c.text;
        EXPECT_TRUE(am().ReadError().empty()) << c.text;
    }
    // Fields no level could have started with: refused, logged, with the reason kept.
    for (const char* text : {"S$1$2$3$B999|4$0$0$1,1,0,1", "S$1$2$3$B01|4$0$0$1,1,0,1",
                             "S$1$2$3$B0110|4$0$0$1,1,0,1", "S$1$2$3$B0x1|4$0$0$1,1,0,1",
                             "S$1$2$3$B|4$0$0$1,1,0,1", "S$1$2$3$1,0,0,0,-1,0$C1,1,3$B011$9|4$0$0$1,1,0,1"}) {
        errors.clear();
        EXPECT_FALSE(am().ReadRecordText(text)) << text;
        EXPECT_FALSE(errors.empty()) << text;
        EXPECT_NE(am().ReadError().find("pre-level boosters"), std::string::npos)
            << text << ": " << am().ReadError();
        EXPECT_FALSE(am().Start().has_value()) << text;
    }
    EXPECT_NE(am().ReadError().find("\"B011$9\""), std::string::npos) << am().ReadError();
}

TEST_F(ReplayRecordTest, BrokenRecordsStopAtTheBadItem) {
    struct Case {
        const char* text;
        bool ok;
        size_t queued;
    };
    const Case cases[] = {
        {"", true, 0},
        {"|", true, 0},
        {"1$0$0$1,1,0,1|x$0$0$1,1,0,1|3$0$0$1,1,0,1", false, 1},
        {"1$0$0", false, 0},
        {"1$0$0$1,1,0,1|S$1$2$3", false, 1},  // the start item only leads
        {"S$1$2", false, 0},
        {"S$1$2$3$1,0,0,0,-1,0|4$0$0$1,1,0,1", true, 1},  // with the bonus-ball stock
        {"S$1$2$3$1,0,x,0,-1,0|4$0$0$1,1,0,1", false, 0},
        {"S$1$2$3$1,0,0|4$0$0$1,1,0,1", false, 0},
        // with the snowflake plan, after the stock or alone; its counts are bounded
        {"S$1$2$3$1,0,0,0,-1,0$C1,1,3|4$0$0$1,1,0,1", true, 1},
        {"S$1$2$3$C0,0,0|4$0$0$1,1,0,1", true, 1},
        {"S$1$2$3$C2,1,3|4$0$0$1,1,0,1", false, 0},
        {"S$1$2$3$C1,1|4$0$0$1,1,0,1", false, 0},
        {"S$1$2$3$C1,1,2000000000|4$0$0$1,1,0,1", false, 0},
        {"S$1$2$3$C1,-1,3|4$0$0$1,1,0,1", false, 0},
        {"S$1$2$3$C1,1,3$1,0,0,0,-1,0|4$0$0$1,1,0,1", false, 0},  // the stock comes first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(am().ReadRecordText(c.text), c.ok) << c.text;
        EXPECT_EQ(am().Queue().size(), c.queued) << c.text;
    }
    // Args that are not four numbers send nothing.
    EXPECT_FALSE(am().DoAction({0, ActionType::ShootBall, 0, "1,2,3"}));
    EXPECT_FALSE(am().DoAction({0, ActionType::ShootBall, 0, "1,2,x,4"}));
    EXPECT_TRUE(shots.list.empty());
    EXPECT_FALSE(am().ReadActionsFromFile((dir / "missing.txt").string()));
}

TEST_F(ReplayRecordTest, ANamedRecordIsCheckedAgainstItsLevelAndItsEnd) {
    am().BeginRecord(5, "main level 3");
    am().RecordAction({30, ActionType::ShootBall, 0, "0,0,0,1"});
    am().RecordAction({31, ActionType::ShootBall, 0, "1,0,0,1"});
    const std::string text = am().RecordText();
    EXPECT_NE(text.find("|L$main level 3|"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.rfind('|')), "|E$2");

    std::string error, warning;
    ASSERT_TRUE(am().ReadRecordText(text));
    EXPECT_EQ(am().RecordLevel(), "main level 3");
    EXPECT_TRUE(am().CheckReplay("main level 3", error, warning)) << error;
    EXPECT_FALSE(am().CheckReplay("main level 4", error, warning));
    EXPECT_NE(error.find("made on main level 3, not on main level 4"), std::string::npos) << error;
    EXPECT_EQ(am().MissedActions(30), 1u);

    struct Case {
        std::string text;
        std::string expect;  // empty: the record cannot even be read
    } cases[] = {
        {"", "the record is empty"},
        {text.substr(0, text.rfind('|')), "end item is missing"},
        {text.substr(0, text.find("|31$")) + "|E$2", "counts 2 actions, 1 are left"},
        {"S$40$1$5|L$main level 3|30$0$0$0,0,0,1|E$1", "before frame 40"},
        {"S$0$1$5|L$main level 3|30$0$0$0,0,x,1|E$1", "does not hold four numbers"},
        {"S$2147483000$1$5|L$main level 3|E$0", ""},
        {"S$0$1$5|L$main level 3|2147483000$0$0$0,0,0,1|E$1", ""},
        {"S$0$1$5|L$main level 3|E$0|30$0$0$0,0,0,1", ""},
    };
    for (const auto& c : cases) {
        const bool read = am().ReadRecordText(c.text);
        EXPECT_EQ(read, !c.expect.empty()) << c.text;
        if (!read) continue;
        EXPECT_FALSE(am().CheckReplay("main level 3", error, warning)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
    }
    // An older record without a level still replays, with a warning.
    ASSERT_TRUE(am().ReadRecordText("S$1$2$3|4$0$0$1,1,0,1"));
    EXPECT_TRUE(am().CheckReplay("main level 3", error, warning));
    EXPECT_NE(warning.find("does not name its level"), std::string::npos);
}
}  // namespace
