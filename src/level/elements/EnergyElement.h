#pragma once
// The two gauges of a level: the energy bar of the in-level window, filled by cleared balls,
// finished combos and some special balls, and the claw gauge of miner levels, filled by the same
// gains while the shooter has its normal body. The bar is locked in the very first main level.
#include <array>
#include <vector>

#include "core/Timer.h"
#include "fx/PopTextManager.h"
#include "level/elements/BaseElement.h"
#include "platform/engine/Math.h"

namespace EventType {
struct LevelLoaded;
struct ClearBall;
struct ClearGroupBall;
struct GameOver;
}  // namespace EventType
enum class BallStyle : int;

class EnergyElement final : public BaseElement {
public:
    explicit EnergyElement(GameData* playerData);
    void Release();

    int Energy() const { return energy; }
    // Ignored while the bar is locked.
    void SetEnergy(int value);
    int MinerEnergy() const { return minerEnergy; }
    void SetMinerEnergy(int value);
    float Progress() const { return static_cast<float>(energy) / static_cast<float>(energyFullValue); }
    float MinerProgress() const {
        return static_cast<float>(minerEnergy) / static_cast<float>(MinerEnergyFullBalue);
    }
    bool IsUnlock() const;
    bool IsFull() const { return energy >= energyFullValue; }
    bool IsMinerFull() const { return minerEnergy >= MinerEnergyFullBalue; }
    bool IsFullAnim() const { return isFullAnim; }

    // Gain of an award (a finished combo, a push or a gap clear), then its flight to the bar.
    void ClearEnergy(PopTextType type, plat::Vector3 position, int delay, int combo);
    // The flight of energy from a level position to the bar.
    void CollectEnergy(plat::Vector3 position, int delay, PopTextType type);
    // The flight of an energy-carrying ball and its gain.
    void ClearEnergyBall(BallStyle style, plat::Vector3 position, int delay);

    // The launch of a full bar: the energy goes to 0 at once and, kLaunchFrames logic frames
    // later, the shooter holds the energy ball. With automatic launch on (the player's setting)
    // a full bar launches on its own, one logic frame after it filled, whenever the plain
    // shooter is active; otherwise the player taps the bottle (LaunchByTap). False when the bar
    // is not full, a launch runs, or the shooter cannot take the ball now.
    bool Launch();
    // The player's tap on the full bottle: launched and written into the shot record.
    static bool LaunchByTap();
    static bool AutoLaunchOn();
    bool IsLaunching() const { return m_LaunchEnd >= 0; }
    // The energy award of a push or gap text, granted kAwardFrames logic frames after the text
    // showed (when its energy flight sets off).
    void AwardLater(PopTextType type, plat::Vector3 position);
    // A push or gap text asked for: counted in the level's result (at most once per logic frame
    // and kind) and its energy awarded later.
    void CountBonus(PopTextType type, plat::Vector3 position);
    static constexpr int kAwardFrames = 40;

    // 0.3 s before the launcher opens, 0.2 s before the sphere leaves, 0.5 s of flight.
    static constexpr int kLaunchFrames = 50;
    static constexpr float kSphereFlightSeconds = 0.5f;

    int energy = 0;
    int baseValue = 0;
    int comboValue = 0;
    int propValue = 0;
    int aceClearValue = 0;
    int gapClearValue = 0;
    bool isFulling = false;
    bool isFullAnim = false;
    bool isMinerFullAnim = false;
    int energyFullValue = 200;
    plat::Vector2 energyCollectPoint{};
    int MinerEnergyFullBalue = 150;
    int minerEnergy = 0;
    std::vector<int> combesValue;
    int launchEnergy = 0;  // the energy a running launch took, given back if it cannot end

private:
    struct Award {
        int frame;
        PopTextType type;
        plat::Vector3 position;
    };
    TimerHandle m_Tick;
    int m_CheckAt = -1;    // logic frame of the automatic-launch check, -1 none
    int m_LaunchEnd = -1;  // logic frame the running launch hands the ball over, -1 none
    std::array<Award, 16> m_Awards{};
    size_t m_AwardCount = 0;
    std::array<int, 2> m_CountedFrame{-1, -1};  // push, gap: the logic frame last counted

private:
    void AddGain(int gain);
    // A bar that just filled is checked for the automatic launch on the next logic frame.
    void FilledCheck();
    bool CanTakeBall() const;
    void FinishLaunch();
    void GameOverCallback(const EventType::GameOver& e);
    // One logic-frame step for the timed work above, made once and kept, so that scheduling
    // allocates nothing during play.
    void EnsureTick();
    void LogicStep();
    void CancelTimed();
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void ClearBallCallback(const EventType::ClearBall& e);
    void ClearGroupBallCallback(const EventType::ClearGroupBall& e);
};
