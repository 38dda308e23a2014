#pragma once
// The energy bottle at the bottom of the game window: the liquid rises in tenths as the level's
// energy grows, the full bottle glows and shows its badge, and a launch throws the energy
// sphere to the shooter. It only shows: the level core fills, empties and launches the energy
// in its logic frames (EnergyElement); a tap on the full bottle asks it to launch.
#include "core/TypeEventSystem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/BaseItem.h"

class EnergySphereAniamtion;
namespace EventType {
struct EnergyChange;
struct EnergyFull;
struct EnergyClear;
struct EnergyLaunch;
struct GameHideHand;
}  // namespace EventType
namespace plat {
class Animator;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace plat

class GameWindowEnergy final : public BaseItem {
public:
    static constexpr float bottleHeightByWaterWave = -365;
    static constexpr float topHeightByWaterWave = -156;

    // The bottle shows ten steps: trunc(10 * energy / full) / 10, 1 meaning full.
    static float FillLevel(int energy, int full);
    static float GetWaterWaveHeight(float percent) {
        return bottleHeightByWaterWave + percent * (topHeightByWaterWave - bottleHeightByWaterWave);
    }

    ~GameWindowEnergy() override;

    void RefreshData();
    void RefreshEnergy(bool isAnim);
    bool IsFull() const;
    // The tap on the bottle: a full bottle launches (the level decides whether it can).
    void OnClickEnergy();

    // One engine frame of the liquid's move and the launch show (its ticker component calls it).
    void Tick(float deltaTime);

    float WaterY() const;
    bool GlowShown() const;
    bool BadgeShown() const;
    bool Locked() const;
    int Launches() const { return m_Launches; }
    // The liquid's skin: "golden" for subscribers, else "purple".
    static const char* LiquidSkin();

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void EnergyChangeCallback(const EventType::EnergyChange&) { RefreshEnergy(true); }
    void EnergyFullCallback(const EventType::EnergyFull&);
    void EnergyClearCallback(const EventType::EnergyClear&) { EnergyClearAnim(); }
    void EnergyLaunchCallback(const EventType::EnergyLaunch&) { LoadBomb(); }
    void HideHande(const EventType::GameHideHand&);
    void EnergyClearAnim();
    void LoadBomb();
    void PlayEnergyTail();
    void SetWater(float y);
    void MoveWater(float to, float seconds, bool easeOutCubic);

    plat::Handle<plat::GameObject> lockGo, unlockGo, nengliangTrans, upEffectTrans, redPoint, hand, sphere;
    plat::Handle<plat::RectTransform> waterWaveSpineRTrans, launchPointRTrans;
    plat::Handle<plat::Animator> energyBottleAnimator;
    plat::Handle<plat::SkeletonAnimation> spine, waterspine;
    plat::Handle<EnergySphereAniamtion> energySphereAniamtion;
    plat::Handle<plat::Component> m_Ticker;
    // The liquid's move, the wait before the sphere leaves and the sphere's flight, stepped by
    // the ticker so that filling and launching allocate nothing.
    float m_WaterFrom = 0, m_WaterTo = 0, m_WaterTime = -1, m_WaterLength = 0;
    bool m_WaterEase = false;
    float m_TailIn = -1;
    float m_FlightTime = -1;
    plat::Vector3 m_FlightFrom{}, m_FlightTo{};
    int m_Launches = 0;
    TypeEventUnregister<EventType::EnergyChange> m_OnChange;
    TypeEventUnregister<EventType::EnergyFull> m_OnFull;
    TypeEventUnregister<EventType::EnergyClear> m_OnClear;
    TypeEventUnregister<EventType::EnergyLaunch> m_OnLaunch;
    TypeEventUnregister<EventType::GameHideHand> m_OnHand;
};
