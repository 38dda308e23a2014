#pragma once
// The target counter of the HUD: the level's targets with their counts, lowered as the level
// reports each counted clear, a check mark once a target is done, and the clock of a survival
// level. It only shows: the result element keeps the true counts and decides the level.
#include <array>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/TypeEventSystem.h"
#include "fx/BaseEffect.h"
#include "hud/GameTarget_Multiwave.h"
#include "level/LevelInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct TargetValueChange;
struct GameOver;
struct RewardLevelTargetRefresh;
struct MultiwaveComplete;
struct BallFlyTarget;
struct BirdLandShown;
}  // namespace EventType
namespace plat {
class Text;
class Image;
class Animator;
class Transform;
}  // namespace plat
class FlyTargetAnimation;

class TargetItem {
public:
    static constexpr int kSlots = 4;

    // Binds the counter to its root ("targetRoot": one child per target kind).
    void Bind(plat::GameObject* root);
    void InitData(const std::vector<TargetInfo>& infos, bool isStartTargetPanel);
    // Registers the handlers (and the clock of a survival target); OnDisable drops them.
    void OnEnable();
    void OnDisable();

    int GetInfoIndex(int type, int subType) const;
    const std::vector<TargetInfo>& Infos() const { return infos; }
    int CollectCount(int slot) const { return slot >= 0 && slot < kSlots ? collectCounts[slot] : 0; }
    // The flight component the collected things fly in with (the game window's).
    void SetFlyAnimation(FlyTargetAnimation* fly);
    // Collect flights started for this filling of the counter and not landed yet.
    int FlightsPending() const;
    GameTarget_Multiwave& Multiwave() { return multiwave; }
    // Where dragon eyes land (the counter itself when none is set).
    void SetFlyTargetOut(plat::Transform* t);
    // A dragon eye of the cleared colour flies from where it was cleared to `target` with the
    // flight component; it counts nothing. Other styles fly nothing. Returns whether it flies.
    static bool FlyDragonEye(const EventType::BallFlyTarget& e, FlyTargetAnimation* fly,
                             plat::Transform* target);
    // The skin of an eye of a clear colour; empty for colours outside the six (the template's).
    static const char* EyeSkin(int clearStyle);
    void RefreshClock();
    // The survival clock's text for `left` seconds: never negative. Kept per second and
    // language, so the clock shown every frame formats each text once.
    static const std::string& ClockText(int left);
    // The picture of a target of a kind (0 clear all ... 6 waves) and sub kind.
    static std::string IconPath(int type, int subType);

private:
    void InitUI(bool isStartTargetPanel);
    void RefreshData(const EventType::TargetValueChange& e);
    void GameOverCallback(const EventType::GameOver& e);
    void RefreshRewardsValue(const EventType::RewardLevelTargetRefresh& e);
    void WaveDone(const EventType::MultiwaveComplete& e);
    void BallFlyTargetTrans(const EventType::BallFlyTarget& e);
    void BirdLanded(const EventType::BirdLandShown& e);
    void ShowDone(plat::GameObject* mark);
    plat::GameObject* Kind(int k) const;
    plat::GameObject* Child(int k, const char* path) const;
    void SetText(plat::GameObject* go, const std::string& s);

    // Collect flights: a picture of each counted clear flies into its slot.
    struct Landing {
        bool used = false;
        int generation = 0;
        int slot = 0;
        int style = 0;
        int flightClass = 0;
        int landingCount = 0;
        plat::Handle<BaseEffect> effect;  // the pooled effect
        TimerHandle wait;
    };
    void CollectFlight(const EventType::TargetValueChange& e, int slot);
    void FlyLanding(int index);
    void FlyAfterWait(int index);
    void DressShared(int index, const EventType::TargetValueChange& e, plat::Vector2 start);
    void DropFlights();
    int NewLanding();
    void ShowSlotCount(int slot, int count);
    plat::Transform* SlotAnimatorTrans(int slot) const;

    plat::Handle<plat::GameObject> m_Root;
    std::vector<TargetInfo> infos;
    std::array<int, kSlots> collectCounts{};
    std::array<bool, kSlots> isFinishs{};
    int rewardsCount = 0;
    bool IsHoldOn = false;
    bool m_Enabled = false;
    GameTarget_Multiwave multiwave;
    plat::Handle<FlyTargetAnimation> flyAnimation;
    plat::Handle<plat::GameObject> flyTargetOutTrans;
    std::vector<Landing> m_Landings;
    // Reused by every flight's dressing (its pictures, the path of the one it shows).
    std::vector<plat::Image*> m_FlightImages;
    std::string m_FlightSprite;
    int m_Generation = 0;
    TimerHandle clockTimer;
    TypeEventUnregister<EventType::TargetValueChange> m_OnValue;
    TypeEventUnregister<EventType::GameOver> m_OnOver;
    TypeEventUnregister<EventType::RewardLevelTargetRefresh> m_OnReward;
    TypeEventUnregister<EventType::MultiwaveComplete> m_OnWave;
    TypeEventUnregister<EventType::BallFlyTarget> m_OnEye;
    TypeEventUnregister<EventType::BirdLandShown> m_OnBird;
};
