// Prop uses and energy launches in the shot record: a level played with props replays
// identically from its record whatever the replaying player owns, the record format reads the
// new action types after the shots (older records still read), and a launch whose shooter
// cannot take the energy ball gives the energy back.
#include "LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "hud/SkillPanel.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/SkillElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
class PropRecord : public LevelRun {
protected:
    void TearDown() override {
        Stock(0);
        LevelRun::TearDown();
    }
    static void Stock(int n) {
        for (AssetType t :
             {AssetType::PaintBucket, AssetType::ColorBomb, AssetType::Hammer, AssetType::Drill})
            AssetDataMgr::GetAssetData(t).SetCount(n);
    }
    // Plays main level `n`; with `useProps` the colour bomb goes off at logic frame 700, the hammer
    // on the first chain's head at 1100, the drill at 1300 and the paint bucket at 1500, as taps on
    // their buttons and on the prop panel would.
    LevelRunResult Play(int n, bool bot, bool useProps) {
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadByNumber(n, error)) << error;
        if (bot) devtools::AutoPlayer::Install();
        const int start = GameController::g_CurLogicFrame;
        for (int mark : {700, 1100, 1300, 1500}) {
            EXPECT_TRUE(TickUntil([&] { return GameController::g_CurLogicFrame >= start + mark; }, 5000));
            if (!useProps) continue;
            SkillElement& skills = *Data()->m_SkillElement;
            EXPECT_TRUE(TickUntil([&] { return Data()->IsPlaying() && !skills.isReleasing; }, 600)) << mark;
            switch (mark) {
                case 700:
                    EXPECT_TRUE(SkillElement::UseProp(SkillType::ColorBomb, {}, false));
                    break;
                case 1100: {
                    BaseBall* head = Data()->m_PathElement->m_Paths[0]->GetChain()->Head();
                    EXPECT_NE(head, nullptr);
                    if (!head) break;
                    skills.EnterSkillRelease(SkillType::Hammer, false);
                    EXPECT_TRUE(SkillElement::UseProp(SkillType::Hammer, head->m_LogicPosition, false));
                    break;
                }
                case 1300:
                    skills.PickDrill(false);
                    EXPECT_TRUE(SkillElement::UseProp(SkillType::Drill, {}, false));
                    break;
                default:
                    EXPECT_TRUE(SkillElement::UseProp(SkillType::PaintBucket, {}, false));
            }
        }
        LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
        return r;
    }
};

TEST_F(PropRecord, ALevelWithPropUsesReplaysIdenticallyWithoutThePlayersProps) {
    constexpr int kLevel = 13;
    Stock(1);
    ActionManager::Instance().BeginRecord(2000, "main level 13");
    const LevelRunResult recorded = Play(kLevel, true, true);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.result, "none");
    for (AssetType t : {AssetType::ColorBomb, AssetType::Hammer, AssetType::Drill, AssetType::PaintBucket})
        EXPECT_EQ(AssetDataMgr::GetAssetData(t).count(), 0) << static_cast<int>(t);  // paid while recording
    EXPECT_NE(record.find("$2$0$1,0,0,0"), std::string::npos) << record;             // the colour bomb's item
    size_t uses = 0;
    for (size_t at = record.find("$2$0$"); at != std::string::npos; at = record.find("$2$0$", at + 1)) ++uses;
    EXPECT_EQ(uses, 4u);

    Restart();
    Stock(0);  // the replaying player owns no props
    ActionManager& am = ActionManager::Instance();
    ASSERT_TRUE(am.ReadRecordText(record));
    std::string error, warning;
    ASSERT_TRUE(am.CheckReplay("main level 13", error, warning)) << error;
    ASSERT_TRUE(am.RestoreStart());
    GameController::g_GameMode = GameMode::Replay;
    const LevelRunResult replayed = Play(kLevel, false, false);
    ExpectSameRun(replayed, recorded);
    EXPECT_EQ(am.MissedActions(GameController::g_CurLogicFrame), 0u);
}

TEST_F(PropRecord, TheNewActionTypesReadAfterTheShotsAndBrokenOnesAreRefused) {
    ActionManager& am = ActionManager::Instance();
    std::string error, warning;
    struct Case {
        const char* text;
        bool ok;
        const char* why;
    } cases[] = {
        // A record of shots only, as older versions wrote them.
        {"S$0$1$5|L$l|30$0$0$0,0,0,1|31$0$0$1,0,0,1|E$2", true, ""},
        // A prop use and an energy launch may share the frame of a shot, in either order.
        {"S$0$1$5|L$l|30$2$0$2,1.5,-3,1|30$0$0$0,0,0,1|30$3$0$|E$3", true, ""},
        {"S$0$1$5|L$l|30$0$0$0,0,0,1|30$0$0$1,0,0,1|E$2", false, "before frame 31"},
        {"S$0$1$5|L$l|30$2$0$3,0,0,0|E$1", false, "not a prop use"},  // no prop 3
        {"S$0$1$5|L$l|30$2$0$1,0,nan,0|E$1", false, "not a prop use"},
        {"S$0$1$5|L$l|30$2$0$1,0,0,2|E$1", false, "not a prop use"},
        {"S$0$1$5|L$l|30$2$0$1,0,0|E$1", false, "not a prop use"},
        {"S$0$1$5|L$l|30$3$0$x|E$1", false, "energy launch with arguments"},
        {"S$0$1$5|L$l|30$4$0$|E$1", false, "unknown type 4"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(am.ReadRecordText(c.text)) << c.text;
        EXPECT_EQ(am.CheckReplay("l", error, warning), c.ok) << c.text << " -> " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
        }
    }
    SkillType type;
    plat::Vector3 at;
    bool free = false;
    const std::string args = SkillElement::PropArgs(SkillType::Hammer, {-12.25f, 340.1f, 0}, true);
    ASSERT_TRUE(SkillElement::ParsePropArgs(args, type, at, free));
    EXPECT_EQ(type, SkillType::Hammer);
    EXPECT_EQ(at.x, -12.25f);
    EXPECT_EQ(at.y, 340.1f);  // every float reads back exactly
    EXPECT_TRUE(free);
}

TEST_F(PropRecord, ALaunchWhoseShooterCannotTakeTheBallGivesTheEnergyBack) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(13, error)) << error;
    ASSERT_TRUE(TickUntil([this] { return Data()->IsPlaying(); }, 4000));
    EnergyElement* energy = Data()->m_EnergyElement.get();
    energy->SetEnergy(energy->energyFullValue);
    ASSERT_TRUE(TickUntil([energy] { return energy->IsLaunching(); }, 5));
    EXPECT_EQ(energy->Energy(), 0);
    // The level stops taking balls while the sphere flies: a hammer's swing holds play in the
    // "skill" state after its panel closed.
    Data()->m_SkillElement->isReleasing = true;
    Data()->TransitionState("skill");
    SkillPanel::CloseForRelease();
    ASSERT_EQ(GameController::g_GameState, GameState::Playing);
    ASSERT_TRUE(TickUntil([energy] { return !energy->IsLaunching(); }, 200));
    EXPECT_EQ(energy->Energy(), energy->energyFullValue);
    EXPECT_FALSE(Data()->MyTower()->IsEnergyBall());
    EXPECT_FALSE(energy->IsFullAnim());

    // Back in play, the full bar launches again and this time the ball arrives.
    Data()->m_SkillElement->isReleasing = false;
    Data()->TransitionState("playing");
    energy->SetEnergy(energy->energyFullValue);
    ASSERT_TRUE(TickUntil([energy] { return energy->IsLaunching(); }, 5));
    ASSERT_TRUE(TickUntil([energy] { return !energy->IsLaunching(); }, 200));
    EXPECT_TRUE(Data()->MyTower()->IsEnergyBall());
    EXPECT_EQ(energy->Energy(), 0);

    // A launch cut off by the end of the level hands nothing over.
    energy->SetEnergy(energy->energyFullValue);
    ASSERT_TRUE(TickUntil([energy] { return energy->IsLaunching(); }, 5));
    TypeEventSystem::Send(EventType::GameOver{false, 13});
    EXPECT_FALSE(energy->IsLaunching());
}
}  // namespace
