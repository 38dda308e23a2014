/*
 * Decides when the shooter has its claw body and shows this on a gauge. The states run in a ring:
 * idle fills with energy, Full waits for the shooter, InAnim waits for the claw, Countdown runs
 * the claw time, and OutAnim leads back to idle. A claw item jumps from idle straight to InAnim.
 * Energy arrives by events, while waiting and timing happen in UpdateLogic, counted in logic
 * frames. Tower and claw are told of each change here, and their states are read back to move on.
 */
#include "shooter/MinerTime.h"

#include <algorithm>
#include <cmath>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResUseTo.h"
#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/EnergyElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "shooter/MinerBase.h"
#include "shooter/Tower.h"

namespace {
// The effect of the claw leaving.
constexpr int kOutEffect = 10361;
}  // namespace

void MinerTime::OnInit() {
    SetAssetAddress("Scene/Tower/minerTime");
}

void MinerTime::Awake() {
    DrawAngle(energyAngle);
}

// Maps the angle range 245 to 295 onto frames 0 to 20: 270 is half full and gives frame 10. Angles
// outside the range are clamped, so the starting 244 shows an empty gauge and the 300 drawn in
// Countdown a full one.
int MinerTime::GaugeFrame(float angle) {
    const float fill = std::clamp((angle - kEmptyAngle) / (kFullAngle - kEmptyAngle), 0.0f, 1.0f);
    return static_cast<int>(std::lround(fill * (kGaugeFrames - 1)));
}

void MinerTime::DrawAngle(float angle) {
    // The gauge only shows energyAngle, which the logic keeps: one frame of the ring sheet per
    // step of fill.
    if (!GetGameObjectRaw()) return;
    auto* sr = GetComponent<plat::SpriteRenderer>("gauge");
    if (!sr) return;
    sr->frameCount = kGaugeFrames;
    sr->frameIndex = GaugeFrame(angle);
}

// Must be matched by Release, which drops the three event registrations. After a Release the state
// is already idle, so the transition below returns at once and causes no messages.
void MinerTime::InitData(Tower* tower_) {
    Activate();
    Frame = kClawFrames;
    tower = tower_;
    energyAngle = 244;
    TransitionState(MinerTimeState::idle);
    DrawAngle(244);
    m_Full = TypeEventSystem::Register<EventType::MinerEnergyFull>(this, &MinerTime::EnergyFullCallback);
    m_Change =
        TypeEventSystem::Register<EventType::MinerEnergyChange>(this, &MinerTime::EnergyChangeCallback);
    m_Claw = TypeEventSystem::Register<EventType::MinerClaw>(this, &MinerTime::OnClickMinerClaw);
    SetLocalPosition(plat::Vector3{0, 130, 0});
}

void MinerTime::Release() {
    minerTimeState = MinerTimeState::idle;
    m_OutFrames = 0;
    m_Full.Dispose();
    m_Change.Dispose();
    m_Claw.Dispose();
    // Without a shooter ShooterReady is false and the callbacks find nothing to do, so a released
    // gauge stays quiet even if its owner keeps stepping it.
    tower = nullptr;
    Recycle();
}

// A progress of 0.4 gives 245 + 20 = 265. Without an energy element the gauge reads empty.
float MinerTime::ProgressAngle() const {
    EnergyElement* energy =
        tower && tower->PlayerData() ? tower->PlayerData()->m_EnergyElement.get() : nullptr;
    return kEmptyAngle + 50 * (energy ? energy->MinerProgress() : 0);
}

// A level without an energy element has no celebration to wait for and counts as ready, but a
// missing shooter never does.
bool MinerTime::ShooterReady() const {
    if (!tower || tower->IsEnergyBall()) return false;
    EnergyElement* energy = tower->PlayerData() ? tower->PlayerData()->m_EnergyElement.get() : nullptr;
    return !energy || !energy->IsFullAnim();
}

bool MinerTime::IsMinerClow() const {
    return minerTimeState == MinerTimeState::idle && ShooterReady() && energyAngle < kFullAngle;
}

// Asking for the current state does nothing, so entry effects run once per change. `isClear`
// matters just for InAnim, where it spends the gathered energy.
void MinerTime::TransitionState(MinerTimeState state, bool isClear) {
    if (state == minerTimeState) return;
    minerTimeState = state;
    switch (state) {
        case MinerTimeState::Countdown:
            SetLocalPosition(plat::Vector3{0, 200, 0});
            DrawAngle(300);
            // Fixes the end of the claw time: entered at frame 1000, it runs out at frame 1500.
            nextFrame = GameController::g_CurLogicFrame + Frame;
            break;
        case MinerTimeState::idle:
            if (!tower) break;
            // Read before the body change below, while the shooter is surely still set. It also
            // picks up energy changes that were ignored while the claw was out.
            energyAngle = ProgressAngle();
            SetLocalPosition(plat::Vector3{0, 130, 0});
            // This call can lead back into Release, when a collect level needs no more claw
            // targets, and that clears `tower`. Nothing after it may use the shooter.
            tower->MinerTransitionState(TowerBodyState::Tower);
            TypeEventSystem::Send(EventType::EnergyChange{});
            DrawAngle(energyAngle);
            break;
        case MinerTimeState::InAnim: {
            if (!tower) break;
            const LevelManager& lm = LevelManager::Instance();
            if (lm.towerBodyState == TowerBodyState::Cat)
                SoundManager::PlayAudioEffect("CatIn");
            else if (lm.towerBodyState == TowerBodyState::Miner)
                SoundManager::PlayAudioEffect(lm.playingLevelType == LevelType::Christmas ? "SantaIn"
                                                                                          : "MinerIn");
            // Puts the claw into its In state. UpdateLogic leaves InAnim as soon as the claw is
            // Idle, so without this the countdown would start at once.
            tower->MinerTransitionState(TowerBodyState::Miner);
            if (isClear && tower->PlayerData() && tower->PlayerData()->m_EnergyElement)
                tower->PlayerData()->m_EnergyElement->SetMinerEnergy(0);
            break;
        }
        case MinerTimeState::OutAnim:
            if (!tower) break;
            SoundManager::PlayAudioEffect("MinerOut");
            EffectManager::Instance().Play(kOutEffect, tower->m_LogicPosition);
            // The normal body comes back a third of a second later (counted in logic frames).
            m_OutFrames = kOutFrames;
            break;
        default:
            break;
    }
}

void MinerTime::UpdateLogic() {
    MinerBase* claw = tower ? tower->Miner() : nullptr;
    switch (minerTimeState) {
        case MinerTimeState::Full: {
            EnergyElement* energy =
                tower && tower->PlayerData() ? tower->PlayerData()->m_EnergyElement.get() : nullptr;
            // A full gauge waits here, frame after frame, while an energy ball is ready or the
            // energy bar is still celebrating.
            if (energy && energy->MinerEnergy() >= 1 && ShooterReady())
                TransitionState(MinerTimeState::InAnim, true);
            break;
        }
        case MinerTimeState::InAnim:
            if (claw && claw->State() == MinerState::Idle) TransitionState(MinerTimeState::Countdown);
            break;
        case MinerTimeState::Countdown: {
            const int now = GameController::g_CurLogicFrame;
            // When time runs out during a throw, the claw first finishes it: neither branch
            // applies until the hook is back, and the gauge keeps its last reading.
            if (now >= nextFrame && (!claw || claw->State() == MinerState::Idle)) {
                TransitionState(MinerTimeState::OutAnim);
                // Out makes Tower refuse further throws during the 16 frames in which the claw
                // leaves.
                if (claw) claw->TransitionState(MinerState::Out);
            } else if (now < nextFrame) {
                // With 250 of 500 frames left the angle is 245 + 25 = 270, so the gauge stands at
                // half.
                energyAngle =
                    kEmptyAngle + 50 * static_cast<float>(nextFrame - now) / static_cast<float>(Frame);
                DrawAngle(energyAngle);
            }
            break;
        }
        case MinerTimeState::OutAnim:
            if (m_OutFrames > 0 && --m_OutFrames == 0) TransitionState(MinerTimeState::idle);
            break;
        default:
            break;
    }
}

void MinerTime::EnergyChangeCallback(const EventType::MinerEnergyChange&) {
    // Changes that come in other states are skipped, as energyAngle then shows the countdown. The
    // return to idle computes it afresh.
    if (!tower || minerTimeState != MinerTimeState::idle) return;
    energyAngle = ProgressAngle();
    DrawAngle(energyAngle);
    if (energyAngle >= kFullAngle) TransitionState(MinerTimeState::Full);
}

void MinerTime::EnergyFullCallback(const EventType::MinerEnergyFull&) {
    if (minerTimeState == MinerTimeState::idle) TransitionState(MinerTimeState::Full);
}

void MinerTime::OnClickMinerClaw(const EventType::MinerClaw&) {
    if (GameData::HasMyGameData() && GameData::MyGameData()->IsOver()) return;
    if (minerTimeState != MinerTimeState::idle || !ShooterReady()) return;
    // The cost is taken last, after the tests that could refuse the claw, so a refused press
    // spends no item. If it cannot be paid, the state stays idle.
    if (!AssetDataMgr::GetAssetData(AssetType::TowerMiner).Cost(1, QVCResUseTo::levels)) return;
    // A claw item keeps the miner energy gathered so far.
    TransitionState(MinerTimeState::InAnim, false);
}
