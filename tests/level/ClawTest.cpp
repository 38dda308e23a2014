// The claw body of miner levels and its gauge: the hook runs out along the aim, grabs a
// claw-target ball or turns back at the screen's edge, comes back at the catch's speed and cashes
// the catch in as a cleared ball; the gauge brings the claw for ten seconds when it is full.
#include "ShooterLevelFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "fx/SoundManager.h"
#include "hud/SettingManager.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/input/TouchView.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "shooter/CatMiner.h"
#include "shooter/MinerBase.h"
#include "shooter/MinerTime.h"
#include "shooter/skills/SkillObject.h"
#include "shooter/skills/SkillObjectType.h"

namespace {
class ClawLevel : public ShooterLevel {
protected:
    struct Clears {
        std::vector<EventType::ClearBall> balls;
        std::vector<ClearType> groups;
        void OnBall(const EventType::ClearBall& e) { balls.push_back(e); }
        void OnGroup(const EventType::ClearGroupBall& e) { groups.push_back(e.clearType); }
    };

    void SetUp() override {
        plat::RegisterAnimComponents();  // the figure's skeleton
        LevelManager::Instance().isMiner = true;
        LevelManager::Instance().towerBodyState = kind;
        ShooterLevel::SetUp();
        regs.Add(TypeEventSystem::Register<EventType::ClearBall>(&clears, &Clears::OnBall));
        regs.Add(TypeEventSystem::Register<EventType::ClearGroupBall>(&clears, &Clears::OnGroup));
        claw = tower->Miner();
        ASSERT_NE(claw, nullptr);
    }
    void TearDown() override {
        tower->Release();
        ShooterLevel::TearDown();
        LevelManager::Instance().isMiner = false;
        LevelManager::Instance().towerBodyState = TowerBodyState::Tower;
    }
    // Steps the shooter (and `ball`, as its track would) one logic frame.
    void Frame(BaseBall* ball = nullptr) {
        ++GameController::g_CurLogicFrame;
        if (ball && !ball->StateEquals("died")) ball->UpdateLogic();
        tower->UpdateLogic();
    }
    // The claw body out and ready.
    void ClawOut() {
        tower->MinerTransitionState(TowerBodyState::Miner);
        EXPECT_EQ(claw->State(), MinerState::In);
        for (int i = 0; i < 16 && claw->State() != MinerState::Idle; ++i) Frame();
        ASSERT_EQ(claw->State(), MinerState::Idle);
        ASSERT_EQ(tower->BodyState(), TowerBodyState::Miner);
    }
    // Throws the hook straight up (the recorded up axis points down).
    void Throw() { TypeEventSystem::Send(EventType::ShootBallAction{{0, 0}, {0, -1}}); }
    // Frames spent in `state` from now on.
    int FramesIn(MinerState state, BaseBall* ball = nullptr) {
        int n = 0;
        while (claw->State() == state && n < 5000) {
            Frame(ball);
            ++n;
        }
        return n;
    }
    BaseBall* Target(BallStyle style, float y) {
        BaseBall* b = UtilsCore::GetBallObj(style);
        b->Init(data, nullptr, 0);
        b->InitData(style, style, ExtraObstacleType::None, SpecialCollectType::None, nullptr, BallStyle::None,
                    BallStyle::None, nullptr);
        b->TransitionState("going");
        b->progress = 500;
        b->SetLayer(10);
        b->m_LogicPosition = {0, y, 0};
        return b;
    }

    MinerBase* claw = nullptr;
    Clears clears;
    TowerBodyState kind = TowerBodyState::Miner;
};

TEST_F(ClawLevel, AnEmptyThrowTurnsAtTheScreenEdgeComesBackFasterAndRestartsTheCoolDown) {
    TouchView* view = TouchView::Create(nullptr);
    ClawOut();
    // Aiming and throwing are allowed while the claw is idle, whatever the level's state.
    GameController::g_GameState = GameState::Pausing;
    EXPECT_TRUE(GameController::IsCanShoot());
    GameController::g_GameState = GameState::Playing;
    Throw();
    ASSERT_EQ(claw->State(), MinerState::HookOut);
    // While the hook is out the claw neither turns nor throws again.
    const plat::Vector2 up = tower->MinerUp();
    const size_t actions = seen.actions.size();
    GameController::TowerRotate({5000, 5000});
    GameController::TowerShoot();
    EXPECT_EQ(seen.actions.size(), actions);
    EXPECT_EQ(tower->MinerUp().x, up.x);
    EXPECT_EQ(tower->MinerUp().y, up.y);
    const int out = FramesIn(MinerState::HookOut);
    EXPECT_GE(claw->HookVector3().y, 960 - 16);
    EXPECT_EQ(claw->State(), MinerState::HookPull);
    view->m_SpaceCount = 3;
    const int back = FramesIn(MinerState::HookPull);
    EXPECT_EQ(claw->State(), MinerState::Idle);
    EXPECT_NEAR(static_cast<float>(out) / static_cast<float>(back), 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(claw->RopeY(), -50);
    EXPECT_EQ(view->m_SpaceCount, 0);
    EXPECT_TRUE(clears.balls.empty());
}

TEST_F(ClawLevel, EveryCatchComesBackAtItsSpeedAndIsCashedInAsAGoldClear) {
    struct Case {
        BallStyle style;
        float factor;  // rope speed coming back, against an empty hook's 1.5
    };
    // The gold miner has no own speed for a fish: it comes back at the normal speed instead of
    // leaving the rope out for good.
    for (Case c :
         {Case{BallStyle::GoldBall, 1}, Case{BallStyle::Stone, 0.2f}, Case{BallStyle::FishBall, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        ClawOut();
        clears = {};
        BaseBall* ball = Target(c.style, 400);
        Throw();
        FramesIn(MinerState::HookOut, ball);
        ASSERT_EQ(claw->State(), MinerState::Grab);
        EXPECT_EQ(claw->GoldBall(), ball);
        EXPECT_TRUE(ball->StateEquals("grab"));
        // The rope stays put while the catch is pulled in.
        const float grabbedAt = claw->RopeY();
        // The pull-in starts 0.1 s after the grab and lasts 0.14 s (the grab's own frame counts).
        EXPECT_EQ(FramesIn(MinerState::Grab, ball) + 1, 5 + MinerBase::kPullInFrames);
        EXPECT_FLOAT_EQ(claw->RopeY(), grabbedAt);
        const int back = FramesIn(MinerState::HookPull, ball);
        const float expected = (-50 - grabbedAt) / (16 * c.factor);
        EXPECT_NEAR(static_cast<float>(back), expected, 1.0f);
        // Back at the shooter: cashed in at once and the claw is ready again.
        EXPECT_EQ(claw->State(), MinerState::Idle);
        EXPECT_EQ(claw->GoldBall(), nullptr);
        ASSERT_EQ(clears.balls.size(), 1u);
        EXPECT_EQ(clears.balls[0].ballStyle, c.style);
        EXPECT_EQ(clears.balls[0].clearType, ClearType::Normal);
        // 100 units from the shooter along the throw.
        EXPECT_NEAR(clears.balls[0].position.x, 0, 1e-3f);
        EXPECT_NEAR(clears.balls[0].position.y, 100, 1e-3f);
        EXPECT_EQ(clears.groups, std::vector<ClearType>{ClearType::Gold});
        tower->MinerTransitionState(TowerBodyState::Tower);
    }
}

TEST_F(ClawLevel, TheHookGrabsOnlyWhatItCatchesAndOnlyWhileThrowing) {
    ClawOut();
    // A plain ball in the way is passed by.
    BaseBall* plain = Target(BallStyle::Red, 300);
    BaseBall* gold = Target(BallStyle::GoldBall, 300);
    // Not thrown yet: no grab even with the hook right on it.
    gold->m_LogicPosition = claw->HookVector3();
    Frame(gold);
    EXPECT_FALSE(gold->isGrab);
    gold->m_LogicPosition = {0, 300, 0};
    Throw();
    FramesIn(MinerState::HookOut, plain);
    EXPECT_EQ(claw->State(), MinerState::HookPull);
    EXPECT_FALSE(plain->isGrab);
    FramesIn(MinerState::HookPull);
    // A ball that cannot be hit yet (just entered its track) is not grabbed either.
    gold->progress = 10;
    Throw();
    FramesIn(MinerState::HookOut, gold);
    EXPECT_EQ(claw->GoldBall(), nullptr);
}

TEST_F(ClawLevel, ReleasingTheShooterWhileTheHookHoldsABallEndsTheBall) {
    ClawOut();
    BaseBall* ball = Target(BallStyle::GoldBall, 300);
    Throw();
    FramesIn(MinerState::HookOut, ball);
    ASSERT_EQ(claw->GoldBall(), ball);
    // The level is not cleared while the catch hangs on the claw.
    EXPECT_FALSE(data->m_BallElement->IsClearAll());
    tower->Release();
    EXPECT_TRUE(ball->StateEquals("died") || ball->m_IsKilled);
    EXPECT_EQ(tower->Miner(), nullptr);
    tower->InitData(data, {{0, 0, 0}}, TowerMoveType::Default, 0, 0, false);
    claw = tower->Miner();
}

TEST_F(ClawLevel, ThePullSoundPausedByTheReturningHookIsHandedBackWithTheShooter) {
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    ASSERT_NE(sm, nullptr);
    // Released while the hook comes back, and after it has come back: the pull sound is paused
    // both times and its looping voice must not stay taken once the claw is gone.
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "hook back home" : "hook coming back");
        ClawOut();
        Throw();
        ASSERT_EQ(sm->UsedCount("Pull"), 1);
        FramesIn(MinerState::HookOut);
        ASSERT_EQ(claw->State(), MinerState::HookPull);
        if (home) FramesIn(MinerState::HookPull);
        EXPECT_EQ(sm->UsedCount("Pull"), 1);
        const size_t idle = sm->IdleCount();
        tower->Release();
        EXPECT_EQ(sm->UsedCount("Pull"), 0);
        EXPECT_EQ(sm->IdleCount(), idle + 1);
        tower->InitData(data, {{0, 0, 0}}, TowerMoveType::Default, 0, 0, false);
        claw = tower->Miner();
        ASSERT_NE(claw, nullptr);
    }
}

// The cat's claw: its rope hangs 80 below the shooter, it also catches octopuses (slow, like a
// stone) and fish (at gold's speed), and a caught octopus squirts ink over the shooter.
// The figure working the claw shows its pose for the claw's state on its skeleton, in the skin of
// the level: the Christmas hat in Christmas levels.
TEST_F(ClawLevel, TheFigurePosesWithTheClawInTheSkinOfTheLevel) {
    auto shown = [this]() -> std::string {
        plat::SkeletonAnimation* s = claw->Figure();
        const std::string* p = s ? s->SkinSprite() : nullptr;
        return p ? std::filesystem::path(*p).stem().string() : "(none)";
    };
    ClawOut();
    EXPECT_EQ(shown(), "Miner_normal_idle");
    GameController::g_GameState = GameState::Playing;
    Throw();
    EXPECT_EQ(shown(), "Miner_normal_push");
    FramesIn(MinerState::HookOut);
    EXPECT_EQ(shown(), "Miner_normal_pull");
    FramesIn(MinerState::HookPull);
    EXPECT_EQ(shown(), "Miner_normal_idle");

    LevelManager::Instance().playingLevelType = LevelType::Christmas;
    claw->InitData(tower);
    LevelManager::Instance().playingLevelType = LevelType::Theme;
    Throw();
    EXPECT_EQ(shown(), "Miner_christmas_push");
}

class CatClawLevel : public ClawLevel {
protected:
    CatClawLevel() { kind = TowerBodyState::Cat; }
    int Inks() const {
        int n = 0;
        for (const SkillObject* s : data->m_SkillObjectElement->SkillObjects())
            n += s && s->type == SkillObjectType::OctopusInk ? 1 : 0;
        return n;
    }
};

TEST_F(CatClawLevel, TheCatCatchesOctopusAndFishAtTheirSpeedsAndTheOctopusInksTheShooter) {
    EXPECT_NE(dynamic_cast<CatMiner*>(claw), nullptr);
    EXPECT_FLOAT_EQ(claw->RopeY(), -80);
    struct Case {
        BallStyle style;
        float factor;  // rope speed coming back, against an empty hook's 1.5
        int inks;      // ink objects left at the shooter on cash-in
    };
    for (Case c : {Case{BallStyle::OctopusBall, 0.2f, 1}, Case{BallStyle::FishBall, 1, 0},
                   Case{BallStyle::Stone, 0.2f, 0}, Case{BallStyle::GoldBall, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        ClawOut();
        clears = {};
        const int inksBefore = Inks();
        BaseBall* ball = Target(c.style, 400);
        Throw();
        FramesIn(MinerState::HookOut, ball);
        ASSERT_EQ(claw->State(), MinerState::Grab);
        ASSERT_EQ(claw->GoldBall(), ball);
        // The cat pulls its catch in 0.05 s after the grab (two frames).
        EXPECT_EQ(FramesIn(MinerState::Grab, ball) + 1, 2 + MinerBase::kPullInFrames);
        const float grabbedAt = claw->RopeY();
        const int back = FramesIn(MinerState::HookPull, ball);
        EXPECT_NEAR(static_cast<float>(back), (-80 - grabbedAt) / (16 * c.factor), 1.0f);
        EXPECT_EQ(claw->State(), MinerState::Idle);
        EXPECT_FLOAT_EQ(claw->RopeY(), -80);
        ASSERT_EQ(clears.balls.size(), 1u);
        EXPECT_EQ(clears.balls[0].ballStyle, c.style);
        // Cashed in 130 units from the shooter along the throw.
        EXPECT_NEAR(clears.balls[0].position.x, 0, 1e-3f);
        EXPECT_NEAR(clears.balls[0].position.y, 130, 1e-3f);
        EXPECT_EQ(clears.groups, std::vector<ClearType>{ClearType::Gold});
        EXPECT_EQ(Inks() - inksBefore, c.inks);
        tower->MinerTransitionState(TowerBodyState::Tower);
    }
}

TEST_F(ClawLevel, TheGoldMinerLetsAnOctopusPass) {
    ClawOut();
    BaseBall* octopus = Target(BallStyle::OctopusBall, 300);
    Throw();
    FramesIn(MinerState::HookOut, octopus);
    EXPECT_EQ(claw->State(), MinerState::HookPull);
    EXPECT_EQ(claw->GoldBall(), nullptr);
    EXPECT_FALSE(octopus->isGrab);
}

class ClawGauge : public ClawLevel {
protected:
    void SetUp() override {
        ClawLevel::SetUp();
        gauge = tower->GetMinerTime();
        ASSERT_NE(gauge, nullptr);
        energy = data->m_EnergyElement.get();
        ASSERT_NE(energy, nullptr);
    }
    void Fill() {
        energy->SetMinerEnergy(1000);
        TypeEventSystem::Send(EventType::MinerEnergyFull{});
    }
    MinerTime* gauge = nullptr;
    EnergyElement* energy = nullptr;
};

TEST_F(ClawGauge, AFullGaugeBringsTheClawForTenSecondsAndEmptiesTheEnergy) {
    EXPECT_EQ(gauge->State(), MinerTimeState::idle);
    Fill();
    EXPECT_EQ(gauge->State(), MinerTimeState::Full);
    Frame();
    EXPECT_EQ(gauge->State(), MinerTimeState::InAnim);
    EXPECT_EQ(energy->MinerEnergy(), 0);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(tower->BodyState(), TowerBodyState::Miner);
    EXPECT_EQ(gauge->State(), MinerTimeState::Countdown);
    const int started = GameController::g_CurLogicFrame;
    // A hook still out when the time is up finishes its throw first.
    while (GameController::g_CurLogicFrame < started + MinerTime::kClawFrames - 5) Frame();
    EXPECT_LT(gauge->EnergyAngle(), MinerTime::kEmptyAngle + 1);
    Throw();
    ASSERT_EQ(claw->State(), MinerState::HookOut) << GameController::g_CurLogicFrame << " " << started;
    while ((claw->State() == MinerState::HookOut || claw->State() == MinerState::HookPull) &&
           GameController::g_CurLogicFrame < started + 1000) {
        EXPECT_NE(gauge->State(), MinerTimeState::OutAnim);
        Frame();
    }
    // The frame the hook is back, the claw leaves.
    EXPECT_GT(GameController::g_CurLogicFrame, started + MinerTime::kClawFrames);
    EXPECT_EQ(gauge->State(), MinerTimeState::OutAnim);
    EXPECT_EQ(claw->State(), MinerState::Out);
    EXPECT_EQ(tower->BodyState(), TowerBodyState::Miner);
    for (int i = 0; i < MinerTime::kOutFrames; ++i) Frame();
    EXPECT_EQ(gauge->State(), MinerTimeState::idle);
    EXPECT_EQ(tower->BodyState(), TowerBodyState::Tower);
    EXPECT_EQ(claw->State(), MinerState::Idle);
}

TEST_F(ClawGauge, AReadyEnergyBallKeepsAFullGaugeWaiting) {
    tower->Replace(BallStyle::Energy);
    Fill();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(gauge->State(), MinerTimeState::Full);
    EXPECT_FALSE(tower->isclaw);
    TypeEventSystem::Send(EventType::ShootBallAction{{0, 0}, {0, 1}});
    Frame();
    EXPECT_EQ(gauge->State(), MinerTimeState::InAnim);
}

TEST_F(ClawGauge, TheClawButtonCostsOneItemKeepsTheEnergyAndOnlyWorksWhileFilling) {
    AssetData& items = AssetDataMgr::GetAssetData(AssetType::TowerMiner);
    items.SetCount(0);
    energy->SetMinerEnergy(40);
    TypeEventSystem::Send(EventType::MinerClaw{});
    EXPECT_EQ(gauge->State(), MinerTimeState::idle);

    items.SetCount(2);
    TypeEventSystem::Send(EventType::MinerClaw{});
    EXPECT_EQ(gauge->State(), MinerTimeState::InAnim);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(energy->MinerEnergy(), 40);
    // Arriving, counting down: the button does nothing and costs nothing.
    TypeEventSystem::Send(EventType::MinerClaw{});
    for (int i = 0; i < 17; ++i) Frame();
    ASSERT_EQ(gauge->State(), MinerTimeState::Countdown);
    TypeEventSystem::Send(EventType::MinerClaw{});
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(gauge->State(), MinerTimeState::Countdown);
}

TEST_F(ClawGauge, OtherLevelsHaveAnIdleHiddenGaugeAndNoClaw) {
    tower->Release();
    LevelManager::Instance().isMiner = false;
    tower->InitData(data, {{0, 0, 0}}, TowerMoveType::Default, 0, 0, false);
    EXPECT_EQ(tower->Miner(), nullptr);
    ASSERT_NE(tower->GetMinerTime(), nullptr);
    Fill();
    Frame();
    EXPECT_EQ(tower->GetMinerTime()->State(), MinerTimeState::idle);
    EXPECT_EQ(tower->BodyState(), TowerBodyState::Tower);
}
}  // namespace

TEST(ClawGaugePicture, EachStepOfFillHasItsFrameFromEmptyToFull) {
    EXPECT_EQ(MinerTime::GaugeFrame(MinerTime::kEmptyAngle - 1), 0);
    EXPECT_EQ(MinerTime::GaugeFrame(MinerTime::kEmptyAngle), 0);
    EXPECT_EQ(MinerTime::GaugeFrame(MinerTime::kFullAngle + 5), MinerTime::kGaugeFrames - 1);
    EXPECT_EQ(MinerTime::GaugeFrame((MinerTime::kEmptyAngle + MinerTime::kFullAngle) / 2),
              MinerTime::kGaugeFrames / 2);
    EXPECT_LT(MinerTime::GaugeFrame(MinerTime::kFullAngle - 5), MinerTime::kGaugeFrames - 1);
}
