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
    m_Launch.Release();
    m_Check.Release();
    isFullAnim = false;
}

void EnergyElement::Release() {
    m_Launch.Release();
    m_Check.Release();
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
    return !player || player->EnergyAuto == 1;
}

void EnergyElement::FilledCheck() {
    if (!IsFull() || isFullAnim || m_Check.IsAlive() || !AutoLaunchOn()) return;
    m_Check = TimerManager::Instance().FixDelay(1, [this] {
        m_Check.Detach();
        if (AutoLaunchOn()) Launch();
    });
}

bool EnergyElement::CanTakeBall() const {
    Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return tower && tower->BodyState() == TowerBodyState::Tower && playerData->IsPlaying();
}

bool EnergyElement::Launch() {
    if (!IsUnlock() || !IsFull() || isFullAnim || m_Launch.IsAlive() || !CanTakeBall()) return false;
    launchEnergy = energy;
    energy = 0;
    isFullAnim = true;
    if (playerData->m_ResultElement) ++playerData->m_ResultElement->energyCount;
    TypeEventSystem::Send(EventType::EnergyLaunch{playerData->PlayerID});
    m_Launch = TimerManager::Instance().FixDelay(kLaunchFrames, [this] {
        m_Launch.Detach();
        FinishLaunch();
    });
    return true;
}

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
    FilledCheck();
}

bool EnergyElement::LaunchByTap() {
    if (!GameData::HasMyGameData() || !GameController::IsCanPlay()) return false;
    EnergyElement* e = GameData::MyGameData()->m_EnergyElement.get();
    if (!e || !e->Launch()) return false;
    ActionManager::Instance().RecordAction(
        ActionInfo(GameController::g_CurLogicFrame, ActionType::LaunchEnergy, 0, ""));
    return true;
}

void EnergyElement::SetMinerEnergy(int value) {
    minerEnergy = std::min(value, MinerEnergyFullBalue);
}

bool EnergyElement::IsUnlock() const {
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType == LevelType::Theme) return lm.PlayingPlusLevel() > 1;
    return LevelManager::CurrentPlusPassLevel() > 1;
}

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
    m_Launch.Release();
    m_Check.Release();
    isFullAnim = false;
    launchEnergy = 0;
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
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
    int per = e.clearType == ClearType::Prop ? propValue : baseValue;
    AddGain(per * (e.baseCount + e.obstacleCount));
}

void EnergyElement::ClearEnergy(PopTextType type, plat::Vector3 position, int delay, int combo) {
    if (!playerData || !playerData->IsPlaying() || !IsUnlock()) return;
    int gain;
    if (type == PopTextType::Combo1 || type == PopTextType::Combo2) {
        // TODO(ResultElement): count the combo length in comboCountDict for the level's statistics.
        if (combo == 0 || combesValue.empty())
            gain = 0;
        else
            gain =
                combesValue[static_cast<size_t>(std::min(combo, static_cast<int>(combesValue.size())) - 1)];
    } else {
        gain = type == PopTextType::Push ? aceClearValue : gapClearValue;
    }
    AddGain(gain);
    CollectEnergy(position, delay, type);
}

void EnergyElement::CollectEnergy(plat::Vector3 position, int delay, PopTextType type) {
    if (!playerData || !playerData->IsPlaying()) return;
    if (minerEnergy >= MinerEnergyFullBalue && LevelManager::Instance().isMiner) {
        TypeEventSystem::Send<EventType::MinerEnergyFull>();
        return;
    }
    if (!IsUnlock()) return;
    if (IsFull()) {
        TypeEventSystem::Send<EventType::EnergyChange>();
        return;
    }
    // The energy is counted already; the flight only shows it arriving at the bar.
    ClearEffectQueue::ScheduleEnergyFlight(delay * 2, playerData->PlayerID, position, static_cast<int>(type));
}

void EnergyElement::ClearEnergyBall(BallStyle style, plat::Vector3 position, int) {
    if (!playerData || !playerData->IsPlaying() || !IsUnlock()) return;
    // The gain is granted at once: it changes play, so it cannot wait on a real-time flight.
    // TODO(FlyTargetAnimation): the energy ball's icon (effect 10655) flies to the bar with the
    // game window's merge flight.
    (void)position;
    int gain = style == BallStyle::OnigiriBall ? 50 : 0;
    if (IsUnlock()) {
        energy = Filled(energy, gain, energyFullValue);
        FilledCheck();
    }
    Tower* tower = playerData->MyTower();
    if (tower && tower->BodyState() == TowerBodyState::Tower) {
        minerEnergy = Filled(minerEnergy, gain, MinerEnergyFullBalue);
        TypeEventSystem::Send<EventType::MinerEnergyChange>();
    }
    TypeEventSystem::Send<EventType::EnergyChange>();
}
