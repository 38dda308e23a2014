#pragma once
// Game-flow state "grant": between the tracks' push-in and play, bonus balls (win streak, the
// retry offer's prop, the player's booster balls, boss cards) are handed out onto the chains;
// then "playing". On leaving it grants a free prop at its unlock level, starts the level's
// tutorials and wakes the ninja-dog scene skills.
#include <array>
#include <optional>
#include <vector>

#include "core/BallVo.h"
#include "core/StateMachine.h"
#include "core/Timer.h"
#include "level/action/ActionManager.h"
#include "level/balls/BaseBallInfo.h"
#include "platform/engine/Math.h"

class GameData;
class BaseBall;
class Path;

class StateGrant final : public StateOwner<GameData> {
public:
    explicit StateGrant(GameData* owner_) : StateOwner<GameData>("grant", owner_) {}
    ~StateGrant() override;
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;

    // A ball to turn into a bonus ball: uniform over the best class (low ordinary balls, high or
    // tail ordinary balls, low sprites, high or tail sprites); marked picked. Null when none.
    BaseBall* SelectTargetBall();
    // The best free spot 82 ahead of a track's head; none when no track has room.
    std::optional<BaseBallInfo> SelectBallInfo();
    // The free prop granted at its unlock level (AssetType number), or 0.
    static int GrantFreeProp(int passLevel);
    // The number of win-streak balls of a streak: min(winningCount, 5), at least 1.
    static int WinStreakCount(int winningCount);
    // A bonus ball of `style` at a free spot, linked into the spot's chain; null without a spot.
    BaseBall* CreateBall(const std::optional<BaseBallInfo>& spot, BallStyle style);

    // Bonus balls handed out by this level's grant and those that have landed.
    int handedOut = 0;
    int arrived = 0;

    int grantCount = 0;
    std::vector<float> pathHeadProgress;

private:
    // Where a bonus ball lands: a ball it replaces, else a free spot.
    struct Target {
        BaseBall* ball = nullptr;
        std::optional<BaseBallInfo> spot;
        plat::Vector3 point{};
    };
    bool PickTarget(Target& t);
    // The bonus ball that replaced the target or filled the spot; none when the target is gone.
    BaseBall* Land(const Target& t, BallStyle style);
    void WinStreakHandout(int winningCount);
    // The player's booster balls by hand-out index, or the replayed record's stock.
    int Owned(size_t booster) const;
    bool CanPay(size_t booster) const;
    bool Pay(size_t booster);
    void RetryPropHandout();
    void BoosterHandout();
    void BossCardHandout();
    static void StartGuides();
    static void SceneGuideCheck();
    // Flies a ball in from the left edge; play starts 0.5 s after the last of all has landed.
    void FlyIn(float delay, const Target& t, BallStyle style);
    void ToPlayingAfter(int ms);

    bool m_ToPlaying = false;
    std::vector<BaseBall*> m_Candidates;
    std::vector<Target> m_StreakTargets;
    std::vector<BaseBall*> m_StreakBalls;
    TimerHandle m_Timer;
    GrantStock m_Stock;                  // what this grant hands out from
    std::optional<GrantStock> m_Replay;  // set while a replay hands out from its record
    std::array<bool, 4> m_Unlimited{};   // boosters on unlimited time: one ball from m_Stock
};
