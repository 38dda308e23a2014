/*
 * Turns clears and awards into energy for the two gauges and runs the launch of a full bar. A gain
 * that fills the bar makes FilledCheck schedule a check; LogicStep then calls Launch and,
 * kLaunchFrames later, FinishLaunch, which gives the shooter its ball or the bar its energy back.
 * Pending work is stored as logic frame numbers, with -1 for none, and polled by a single tick, so
 * code that schedules something calls EnsureTick first.
 */
#include "level/elements/EnergyElement.h"

#include <algorithm>
#include <cstdint>

#include "app/ConfigLimits.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "fx/ClearEffectQueue.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "level/elements/ResultElement.h"
#include "shooter/Tower.h"
#include "ui/UIRoot.h"

namespace {
// Energy values are clamped into the range the meters can add up without overflow.
int GlobalInt(Global_Key key) {
    return ConfigLimits::GlobalInt(key);
}
// A meter filled by a gain; the sum stops at the meter's full value (which a level file sets).
int Filled(int value, int gain, int full) {
    // The sum is made in 64 bits so it cannot overflow before the cap: 190 plus 30 with a full
    // value of 200 gives 200.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(value) + gain, full));
}
}  // namespace

EnergyElement::EnergyElement(GameData* playerData_) : BaseElement(playerData_) {
    baseValue = GlobalInt(Global_Key::Base_Energy);
    comboValue = GlobalInt(Global_Key::Combo_Energy);
    propValue = GlobalInt(Global_Key::Prop_Energy);
    aceClearValue = GlobalInt(Global_Key::AceClear_Energy);
    gapClearValue = GlobalInt(Global_Key::GapClear_Energy);
    combesValue = ConfigLimits::GlobalInts(Global_Key::MaxCombo_Energy);
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &EnergyElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::ClearBall>(this, &EnergyElement::ClearBallCallback));
    m_Events.Add(
        TypeEventSystem::Register<EventType::ClearGroupBall>(this, &EnergyElement::ClearGroupBallCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(this, &EnergyElement::GameOverCallback));
}

void EnergyElement::GameOverCallback(const EventType::GameOver&) {
    // A launch still in flight when the level is decided gives no ball to the next level.
    CancelTimed();
    isFullAnim = false;
}

void EnergyElement::CancelTimed() {
    // Forgetting the counted frames lets a bonus count even if the same frame number comes up
    // again.
    m_CountedFrame = {-1, -1};
    m_CheckAt = -1;
    m_LaunchEnd = -1;
    m_AwardCount = 0;
}

void EnergyElement::EnsureTick() {
    if (!m_Tick.IsAlive()) m_Tick = TimerManager::Instance().FixUpdate([this] { LogicStep(); });
}

void EnergyElement::LogicStep() {
    const int frame = GameController::g_CurLogicFrame;
    // Using >= means a due frame that was stepped over still fires.
    if (m_CheckAt >= 0 && frame >= m_CheckAt) {
        m_CheckAt = -1;
        // The setting is read again here because it may have changed since the check was
        // scheduled.
        if (AutoLaunchOn()) Launch();
    }
    if (m_LaunchEnd >= 0 && frame >= m_LaunchEnd) {
        m_LaunchEnd = -1;
        FinishLaunch();
    }
    // Grants due awards and closes the gaps in place, keeping the order. At frame 110, awards due
    // at 100, 120 and 110 leave only the second, moved to index 0 with a count of 1.
    size_t kept = 0;
    for (size_t i = 0; i < m_AwardCount; ++i) {
        const Award a = m_Awards[i];
        if (frame >= a.frame)
            ClearEnergy(a.type, a.position, 0, 0);
        else
            m_Awards[kept++] = a;
    }
    m_AwardCount = kept;
}

void EnergyElement::AwardLater(PopTextType type, plat::Vector3 position) {
    if (m_AwardCount >= m_Awards.size()) {
        // More pushes and gaps at once than the list holds: the award is granted now.
        ClearEnergy(type, position, 0, 0);
        return;
    }
    EnsureTick();
    m_Awards[m_AwardCount++] = {GameController::g_CurLogicFrame + kAwardFrames, type, position};
}

void EnergyElement::CountBonus(PopTextType type, plat::Vector3 position) {
    // Every type other than Push shares the gap slot, so a push and a gap on the same frame are
    // both counted.
    int& last = m_CountedFrame[type == PopTextType::Push ? 0 : 1];
    if (last == GameController::g_CurLogicFrame) return;
    last = GameController::g_CurLogicFrame;
    if (ResultElement* r = playerData ? playerData->m_ResultElement.get() : nullptr)
        ++(type == PopTextType::Push ? r->aceClearCount : r->spaceClearCount);
    AwardLater(type, position);
}

// The tick, the gain settings and the full values stay; LevelLoadedCallback sets new full values.
void EnergyElement::Release() {
    CancelTimed();
    launchEnergy = 0;
    energy = 0;
    minerEnergy = 0;
    isFulling = false;
    isFullAnim = false;
    isMinerFullAnim = false;
}

void EnergyElement::SetEnergy(int value) {
    if (!IsUnlock()) return;
    energy = std::min(value, energyFullValue);
    FilledCheck();
}

bool EnergyElement::AutoLaunchOn() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Without player data, automatic launch counts as on.
    return !player || player->EnergyAuto == 1;
}

void EnergyElement::FilledCheck() {
    // A pending check is left alone, so further gains cannot push it back.
    if (!IsFull() || isFullAnim || m_CheckAt >= 0 || !AutoLaunchOn()) return;
    EnsureTick();
    m_CheckAt = GameController::g_CurLogicFrame + 1;
}

bool EnergyElement::CanTakeBall() const {
    Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return tower && tower->BodyState() == TowerBodyState::Tower && playerData->IsPlaying();
}

bool EnergyElement::Launch() {
    // CanTakeBall is also what proves playerData is not null for the lines below.
    if (!IsUnlock() || !IsFull() || isFullAnim || IsLaunching() || !CanTakeBall()) return false;
    // The amount is kept aside so that FinishLaunch can return it if the ball cannot be handed
    // over.
    launchEnergy = energy;
    energy = 0;
    isFullAnim = true;
    if (playerData->m_ResultElement) ++playerData->m_ResultElement->energyCount;
    TypeEventSystem::Send(EventType::EnergyLaunch{playerData->PlayerID});
    EnsureTick();
    // A launch at frame 300 hands over the ball at frame 350.
    m_LaunchEnd = GameController::g_CurLogicFrame + kLaunchFrames;
    return true;
}

// Tests the shooter again, since its body or the play state may have changed during the launch.
// Returned energy is added to whatever was gained meanwhile and capped: 200 returned to a bar
// holding 30 with a full value of 200 ends at 200.
void EnergyElement::FinishLaunch() {
    isFullAnim = false;
    Tower* tower = playerData ? playerData->MyTower() : nullptr;
    if (CanTakeBall() && tower) {
        launchEnergy = 0;
        tower->Replace(BallStyle::Energy);
        TypeEventSystem::Send<EventType::EnergyClear>();
        return;
    }
    // The shooter could not take the ball (a claw body took over, or play stopped): the bar gets
    // its energy back instead of losing it.
    energy = Filled(energy, launchEnergy, energyFullValue);
    launchEnergy = 0;
    TypeEventSystem::Send<EventType::EnergyChange>();
    // The bar may be full again, so an automatic launch is scheduled anew.
    FilledCheck();
}

bool EnergyElement::LaunchByTap() {
    if (!GameData::HasMyGameData() || !GameController::IsCanPlay()) return false;
    EnergyElement* e = GameData::MyGameData()->m_EnergyElement.get();
    // A refused launch returns here, so only taps that really launched are recorded.
    if (!e || !e->Launch()) return false;
    ActionManager::Instance().RecordAction(
        ActionInfo(GameController::g_CurLogicFrame, ActionType::LaunchEnergy, 0, ""));
    return true;
}

void EnergyElement::SetMinerEnergy(int value) {
    minerEnergy = std::min(value, MinerEnergyFullBalue);
}

// A theme level is judged by the level being played, any other by the player's passed level; in
// both cases 1 is locked and 2 is open.
bool EnergyElement::IsUnlock() const {
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType == LevelType::Theme) return lm.PlayingPlusLevel() > 1;
    return LevelManager::CurrentPlusPassLevel() > 1;
}

// Does not test the lock itself; its callers do so first.
void EnergyElement::AddGain(int gain) {
    energy = Filled(energy, gain, energyFullValue);
    FilledCheck();
    Tower* tower = playerData ? playerData->MyTower() : nullptr;
    if (tower && tower->BodyState() == TowerBodyState::Tower) {
        minerEnergy = Filled(minerEnergy, gain, MinerEnergyFullBalue);
        TypeEventSystem::Send<EventType::MinerEnergyChange>();
    }
}

void EnergyElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    CancelTimed();
    EnsureTick();
    isFullAnim = false;
    launchEnergy = 0;
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    // Without a level config the full values and the collect point keep what they had.
    if (!level) return;
    energyFullValue = level->EnergyFull();
    MinerEnergyFullBalue = level->MinerFull();
    // The flights end at the viewport point (0.22, 0.06) of the UI effect root; without the UI
    // root the point stays at the origin.
    if (UIRoot* root = UIRoot::Instance()) energyCollectPoint = root->ViewportToUGUIPoint({0.22f, 0.06f});
}

void EnergyElement::ClearBallCallback(const EventType::ClearBall&) {}

void EnergyElement::ClearGroupBallCallback(const EventType::ClearGroupBall& e) {
    if (!playerData || !playerData->IsPlaying() || e.clearType == ClearType::Result || !IsUnlock()) return;
    // The rate applies to each ball and obstacle: with a rate of 2, three balls and one obstacle
    // give 2 * (3 + 1) = 8.
    int per = e.clearType == ClearType::Prop ? propValue : baseValue;
    AddGain(per * (e.baseCount + e.obstacleCount));
}

void EnergyElement::ClearEnergy(PopTextType type, plat::Vector3 position, int delay, int combo) {
    if (!playerData || !playerData->IsPlaying() || !IsUnlock()) return;
    int gain;
    if (type == PopTextType::Combo1 || type == PopTextType::Combo2) {
        if (ResultElement* r = playerData->m_ResultElement.get()) ++r->comboCountDict[combo];
        // Combo n reads entry n - 1 and longer combos use the last one: with five entries, combo 3
        // reads index 2 and combo 9 reads index 4. Combo 0 gains nothing but has been counted in
        // the result above.
        if (combo == 0 || combesValue.empty())
            gain = 0;
        else
            gain =
                combesValue[static_cast<size_t>(std::min(combo, static_cast<int>(combesValue.size())) - 1)];
    } else {
        // Any remaining type that is not Push earns the gap value.
        gain = type == PopTextType::Push ? aceClearValue : gapClearValue;
    }
    // The gain goes first because CollectEnergy reads the new gauge values to choose between an
    // event and a flight.
    AddGain(gain);
    CollectEnergy(position, delay, type);
}

void EnergyElement::CollectEnergy(plat::Vector3 position, int delay, PopTextType type) {
    if (!playerData || !playerData->IsPlaying()) return;
    // Tested before the lock, so a full claw gauge in a miner level is announced even while the
    // bar is locked.
    if (minerEnergy >= MinerEnergyFullBalue && LevelManager::Instance().isMiner) {
        TypeEventSystem::Send<EventType::MinerEnergyFull>();
        return;
    }
    if (!IsUnlock()) return;
    // A full bar gets only a change event, with no flight.
    if (IsFull()) {
        TypeEventSystem::Send<EventType::EnergyChange>();
        return;
    }
    // The energy is counted already; the flight only shows it arriving at the bar.
    ClearEffectQueue::ScheduleEnergyFlight(delay * 2, playerData->PlayerID, position, static_cast<int>(type));
}

void EnergyElement::ClearEnergyBall(BallStyle style, plat::Vector3 position, int) {
    if (!playerData || !playerData->IsPlaying() || !IsUnlock()) return;
    // The gain is granted at once: it changes play, so it cannot wait on a real-time flight;
    // the ball's picture only shows it travelling to the bar.
    ClearEffectQueue::FlyEnergyBall(playerData->PlayerID, position, style);
    // Only OnigiriBall brings energy, 50; other styles gain 0 but still fly and still send
    // EnergyChange.
    int gain = style == BallStyle::OnigiriBall ? 50 : 0;
    if (IsUnlock()) {
        energy = Filled(energy, gain, energyFullValue);
        FilledCheck();
    }
    Tower* tower = playerData->MyTower();
    // As in AddGain, the claw gauge fills only while the shooter has its normal body.
    if (tower && tower->BodyState() == TowerBodyState::Tower) {
        minerEnergy = Filled(minerEnergy, gain, MinerEnergyFullBalue);
        TypeEventSystem::Send<EventType::MinerEnergyChange>();
    }
    TypeEventSystem::Send<EventType::EnergyChange>();
}
