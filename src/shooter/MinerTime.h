#pragma once
// The claw gauge above the shooter in miner levels: it fills with the level's miner energy, and
// when full (or when the player spends a claw item) the shooter takes its claw body for ten
// seconds of claw shots while the gauge runs down; then the claw leaves and the gauge fills again.
// Every shooter owns one; outside miner levels it stays hidden and idle.
#include "core/FrameObject.h"
#include "core/TypeEventSystem.h"

class Tower;
namespace EventType {
struct MinerEnergyFull;
struct MinerEnergyChange;
struct MinerClaw;
}  // namespace EventType

enum class MinerTimeState : int { Full = 0, Countdown = 1, idle = 2, InAnim = 3, OutAnim = 4 };

class MinerTime final : public FrameObject {
public:
    // The "_Angle" of an empty and of a full gauge.
    static constexpr float kEmptyAngle = 245;
    static constexpr float kFullAngle = 295;
    // The claw time (10 s) and the leaving of the claw (330 ms), in logic frames.
    static constexpr int kClawFrames = 500;
    static constexpr int kOutFrames = 16;
    // The gauge picture's frames, from empty to full.
    static constexpr int kGaugeFrames = 21;
    static int GaugeFrame(float angle);

    void InitData(Tower* tower);
    void Release();
    // Whether the claw button may be used now.
    bool IsMinerClow() const;
    void TransitionState(MinerTimeState state, bool isClear = false);

    void UpdateLogic() override;

    MinerTimeState State() const { return minerTimeState; }
    float EnergyAngle() const { return energyAngle; }
    int NextFrame() const { return nextFrame; }

protected:
    void OnInit() override;
    void Awake() override;

private:
    void EnergyFullCallback(const EventType::MinerEnergyFull& e);
    void EnergyChangeCallback(const EventType::MinerEnergyChange& e);
    void OnClickMinerClaw(const EventType::MinerClaw& e);
    // The shooter's ready ball is not the energy ball and the energy bar is not celebrating.
    bool ShooterReady() const;
    float ProgressAngle() const;
    void DrawAngle(float angle);

    Tower* tower = nullptr;
    MinerTimeState minerTimeState = MinerTimeState::idle;
    int nextFrame = 0;
    int Frame = kClawFrames;
    float energyAngle = 244;
    // Logic frames left before a leaving claw gives way to the normal body.
    int m_OutFrames = 0;
    TypeEventUnregister<EventType::MinerEnergyFull> m_Full;
    TypeEventUnregister<EventType::MinerEnergyChange> m_Change;
    TypeEventUnregister<EventType::MinerClaw> m_Claw;
};
