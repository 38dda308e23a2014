// Energy from cleared groups and finished combos, the claw gauge beside it, and the locked bar
// of the very first main level.
#include <map>

#include "ShooterLevelFixture.h"
#include "fx/ClearEffectQueue.h"
#include "fx/EffectManager.h"
#include "level/LevelManager.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/UIRoot.h"

namespace {
// Fixture with small, distinct award values, so each expected total shows which value was applied.
// The tests mostly send events and read the gauges back, which also covers the element's
// subscriptions.
class Energy : public ShooterLevel {
protected:
    // The base set-up runs first because energy is taken out of data. Theme 0 with level 1 is the
    // smallest step past the locked level.
    void SetUp() override {
        ShooterLevel::SetUp();
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = LevelType::Theme;
        lm.playingTheme = 0;
        lm.playingLevel = 1;  // the second main level: the bar is open
        lm.isMiner = false;
        energy = data->m_EnergyElement.get();
        energy->baseValue = 2;
        energy->propValue = 3;
        energy->aceClearValue = 7;
        energy->gapClearValue = 9;
        // Indexed by combo length minus one: a combo of two reads entry 1, worth 5, and a combo of
        // one reads 0.
        energy->combesValue = {0, 5, 10, 20};
        regs.Add(TypeEventSystem::Register<EventType::MinerEnergyChange>(&miner, &Count::On));
    }
    void TearDown() override {
        // LevelManager is a singleton that outlives the test, so the level number is put back.
        LevelManager::Instance().playingLevel = 0;
        ShooterLevel::TearDown();
    }
    // Counts the change events of the claw gauge, to tell a gauge left alone from one that was
    // updated.
    struct Count {
        int n = 0;
        void On(const EventType::MinerEnergyChange&) { ++n; }
    } miner;
    EnergyElement* energy = nullptr;
};

TEST_F(Energy, ClearedGroupsFillBothGauges) {
    ASSERT_TRUE(energy->IsUnlock());
    // Both numbers of the event are added before the multiplication: (5 + 1) x baseValue 2 = 12.
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Normal, 5, 1, {}});
    EXPECT_EQ(energy->Energy(), 12);
    EXPECT_EQ(energy->MinerEnergy(), 12);
    EXPECT_EQ(miner.n, 1);
    // A prop clear uses propValue instead: (5 + 1) x 3 = 18, on top of 12.
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Prop, 5, 1, {}});
    EXPECT_EQ(energy->Energy(), 30);
    // Clears of type Result add nothing.
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Result, 5, 1, {}});
    EXPECT_EQ(energy->Energy(), 30);
    // Set just below the limit: 195 + 12 would be 207, and the gauge stops at 200.
    energy->energy = 195;
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Normal, 5, 1, {}});
    EXPECT_EQ(energy->Energy(), 200);
    EXPECT_TRUE(energy->IsFull());
}

// With the tower in its Miner body the main gauge still gains 3 x 2 = 6, but the claw gauge stays
// at zero and no change event goes out.
TEST_F(Energy, TheClawBodyGetsNoClawEnergy) {
    tower->bodyState = TowerBodyState::Miner;
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Normal, 3, 0, {}});
    EXPECT_EQ(energy->Energy(), 6);
    EXPECT_EQ(energy->MinerEnergy(), 0);
    EXPECT_EQ(miner.n, 0);
}

// Calls ClearEnergy directly, with the combo length as last argument. The expected totals
// accumulate through the test, so the order of the calls matters.
TEST_F(Energy, FinishedCombosAndAwardsByKind) {
    energy->ClearEnergy(PopTextType::Combo1, {}, 0, 2);
    EXPECT_EQ(energy->Energy(), 5);
    energy->ClearEnergy(PopTextType::Combo2, {}, 0, 7);  // beyond the table: its last entry
    EXPECT_EQ(energy->Energy(), 25);
    // A length of zero gives no energy, yet it still gets an entry in the combo count below.
    energy->ClearEnergy(PopTextType::Combo1, {}, 0, 0);
    EXPECT_EQ(energy->Energy(), 25);
    // Push pays aceClearValue (7) and Space pays gapClearValue (9), whatever the combo table
    // holds.
    energy->ClearEnergy(PopTextType::Push, {}, 0, 0);
    energy->ClearEnergy(PopTextType::Space, {}, 0, 0);
    EXPECT_EQ(energy->Energy(), 25 + 7 + 9);
    // Every finished combo is counted by its length for the level; pushes and gap clears are not.
    energy->ClearEnergy(PopTextType::Combo2, {}, 0, 2);
    std::map<int, int>& counted = data->m_ResultElement->comboCountDict;
    EXPECT_EQ(counted[0], 1);
    EXPECT_EQ(counted[2], 2);
    EXPECT_EQ(counted[7], 1);
}

// The break event carries no length, so the element must keep the running combo itself and reset
// it once it is paid out.
TEST_F(Energy, AComboBreakHandsTheComboOverOnce) {
    TypeEventSystem::Send(EventType::ComboBreak{});  // no combo running: no energy
    EXPECT_EQ(energy->Energy(), 0);
    // Combo clears also pay at baseValue: 3 x 2 = 6 each, 12 for the two.
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Combo, 3, 0, {}});
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Combo, 3, 0, {}});
    EXPECT_EQ(energy->Energy(), 12);
    TypeEventSystem::Send(EventType::ComboBreak{});
    EXPECT_EQ(energy->Energy(), 12 + 5);  // a combo of two
    // The combo was already handed over, so a second break must not pay the 5 again.
    TypeEventSystem::Send(EventType::ComboBreak{});
    EXPECT_EQ(energy->Energy(), 17);
}

// While the bar is locked every way in is tried: a clear event, a direct award and SetEnergy. Each
// must leave the gauge at zero.
TEST_F(Energy, TheFirstMainLevelKeepsTheBarLocked) {
    LevelManager::Instance().playingLevel = 0;
    ASSERT_FALSE(energy->IsUnlock());
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Normal, 5, 1, {}});
    energy->ClearEnergy(PopTextType::Push, {}, 0, 0);
    EXPECT_EQ(energy->Energy(), 0);
    energy->SetEnergy(100);
    EXPECT_EQ(energy->Energy(), 0);
}

// The same clear is worth 12 during play; in the "over" state it must be dropped.
TEST_F(Energy, NothingIsGainedOutsidePlay) {
    data->TransitionState("over");
    TypeEventSystem::Send(EventType::ClearGroupBall{ClearType::Normal, 5, 1, {}});
    EXPECT_EQ(energy->Energy(), 0);
}
}  // namespace

TEST_F(Energy, AnEnergyBallIsCountedAtOnceAndItsPictureFliesToTheBar) {
    data->TransitionState("playing");
    ASSERT_NE(UIRoot::Ensure(), nullptr);
    EffectManager& effects = EffectManager::Instance();
    // Taken before the flight as the baseline for the effect handed back at the end.
    const size_t pooled = effects.PooledCount(ClearEffectQueue::kEnergyBallEffect);
    energy->ClearEnergyBall(BallStyle::OnigiriBall, {100, 200, 0}, 0);
    EXPECT_EQ(energy->Energy(), 50) << "the gain does not wait for the picture";
    EXPECT_EQ(energy->MinerEnergy(), 50);
    for (int i = 0; i < 5; ++i) plat::Engine::Tick();
    bool flying = false;
    // The lookups are nested so that a missing root, effect or icon leaves flying false and fails
    // the check below instead of dereferencing null.
    if (UIRoot* ui = UIRoot::Instance(); ui && ui->EffectRoot())
        if (plat::Transform* fx = ui->EffectRoot()->Find("effect_ui_energyball"))
            if (plat::Transform* icon = fx->Find("ball/icon")) {
                flying = fx->gameObject()->activeInHierarchy();
                EXPECT_EQ(icon->gameObject()->GetComponent<plat::Image>()->sprite(),
                          "Assets/Arts/Textures/Single/TargetIcon/3_183.png");
            }
    EXPECT_TRUE(flying) << "the ball's picture is on its way";
    for (int i = 0; i < 120; ++i) plat::Engine::Tick();
    EXPECT_EQ(effects.PooledCount(ClearEffectQueue::kEnergyBallEffect), pooled + 1)
        << "given back on arrival";
    // Arrival must not add the 50 a second time.
    EXPECT_EQ(energy->Energy(), 50);
}
