#pragma once
// The level's targets and limits: copies them from the level file when it loads, counts clears,
// shots, freed birds and boss hits against them, and runs the result check that decides a win
// (the flow goes to "result") or a loss (the continue offer). It also turns a continue into a
// revive and answers whether a ball of some style still counts for a target.
//
// The result check waits across engine frames (three frames, then until the level has come to
// rest). It is kept as explicit steps rather than a routine so that starting one, which happens
// on every shot and clear group, allocates nothing; the steps run once per engine frame (phase
// Routines) through StepResultChecks.
#include <map>
#include <optional>
#include <vector>

#include "core/BallVo.h"
#include "core/EventEnums.h"
#include "level/LevelInfo.h"
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct ShootBall;
struct BallToEnd;
struct ClearBall;
struct ClearGroupBall;
struct BossHurt;
struct BossDied;
struct BirdcageBreak;
struct BirdFlyEnd;
}  // namespace EventType

enum class ReviveWay : int { Coin = 0, Video = 1, Free = 2 };

class ResultElement final : public BaseElement {
public:
    explicit ResultElement(GameData* playerData);
    ~ResultElement() override;

    // The per-level reset (level scene released). Targets, remainStep, recordRemainStep keep
    // their values until the next load; failType is reset too so an earlier loss cannot leak.
    void Release();
    // Each logic frame in "playing".
    void UpdateLogic();

    int RemainStep() const { return remainStep; }
    void SetRemainStep(int v);
    void StartResultCheck(FailType type);
    // Debug win and loss: a forced check beside the running one.
    void GMSuccess() { RunForcedCheck(true); }
    void GMFail() { RunForcedCheck(false); }
    int CollectBallCount(BallStyle key) const;
    bool BallStyleIsNeed(BallStyle style) const;
    bool IsCompoundCollect() const;
    bool IsCompoundTargetCollect(BallStyle style) const;
    bool ExtraObstacleTypeIsNeed(ExtraObstacleType type) const;
    int RemainTime() const;
    std::vector<BallStyle> UnfinishedCollect() const;
    // Whether UnfinishedCollect() would name any kind, without building the list.
    bool HasUnfinishedCollect() const;
    bool IsHasStep() const { return hasUnlimitedStep || remainStep > 0; }
    bool IsHasReviveCount() const { return true; }
    void Revive(FailType failType, ReviveWay reviveWay);
    // The level is lost and still waits for a revive; a revive clears the loss, so two listeners
    // of one purchase revive it once.
    bool AwaitsRevive() const;
    void RecordStep() { recordRemainStep = remainStep; }
    void DoubleRewards(int ratio);
    void BadFoodLose();

    // One logic frame of the running checks of this element: the wait for the level to settle
    // and the decision, so a replay decides on the very frame the recording did.
    void StepResultCheck();
    // One logic frame of the checks of every level slot (run at the end of each logic frame).
    static void StepResultChecks();
    // One engine frame of the pauses that follow a decision while the level logic is paused
    // (the reward level's hold, the lose banner); they count real time.
    void StepPausedCheck();
    static void StepPausedChecks();
    bool IsCheckRunning() const { return m_Check.active; }

    TargetType targetType = TargetType::ClearAll;
    int targetSubType = 0;
    int targetValue = 0;
    int currentValue = 0;
    int showValue = 0;
    std::map<BallStyle, int> collectBallDict;
    std::map<BallStyle, int> collectBallFrame;
    std::map<BallStyle, int> targetBallDict;
    std::map<BallStyle, int> dailyTaskBallDict;
    float playingTime = 0;
    int rewards = 0;
    bool isDoubleRewards = false;
    int usedStep = 0;
    int remainStep = 0;
    bool hasUnlimitedStep = false;
    int revivedCount = 0;
    int revivedOneType = -1;
    int recordRemainStep = 0;
    FailType failType = FailType::None;
    bool isResultWaited = false;
    int timeCount = 0;
    int specialCollectCount = 0;
    int m_OpenTips = 0;
    float ResultWaitedTime = 0;
    int m_AnimTime = 0;
    // Logic frames until a multi-wave level's next wave comes in; -1 when none is due.
    int nextWaveFrames = -1;
    bool isBadFood = false;
    int aceClearCount = 0, spaceClearCount = 0, energyCount = 0;
    // Combos of the level by length (a length seen in an earlier level may stay at 0).
    std::map<int, int> comboCountDict;
    // Summary figures of the headless runner: every shot fired and every ball cleared.
    int shootCount = 0;
    int clearCount = 0;
    // The level has been settled (StateOver::Settlement runs once per level).
    bool isSettled = false;
    // Whether the level was beyond the passed ones when it settled (a win passes it there).
    bool isNewLevel = false;
    // The headless level runner declines every revive offer at once (no banner, no panel), so
    // its levels end; the app shows the lose banner and the continue panel and waits.
    static inline bool autoDeclineContinue = true;

private:
    enum class Phase { Idle, Waiting, RewardPause, LoseBanner, BadFoodWait };
    struct Check {
        bool active = false;
        Phase phase = Phase::Idle;
        FailType fType = FailType::None;
        int frames = 0;
        float seconds = 0;
    };

    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void ShootBallCallback(const EventType::ShootBall& e);
    void BallToEndCallback(const EventType::BallToEnd& e);
    void ClearBallCallback(const EventType::ClearBall& e);
    void ClearGroupBallCallback(const EventType::ClearGroupBall& e);
    void BossHurtCallback(const EventType::BossHurt& e);
    void BossDiedCallback(const EventType::BossDied& e);
    void BirdcageBreakCallback(const EventType::BirdcageBreak& e);
    void BirdFlyEndCallback(const EventType::BirdFlyEnd& e);

    // The first step of a check, run inside the caller.
    void BeginCheck(Check& c, FailType fType, std::optional<bool> forceResult);
    void Decide(Check& c);
    void Apply(Check& c, std::optional<bool> result);
    void Lose(Check& c);
    void OpenContinue();
    void RunForcedCheck(bool result);
    void StepCheck(Check& c);
    void StepPaused(Check& c);
    bool AllTargetsAreMetCollects() const;

    Check m_Check;
    Check m_BadFoodCheck;
    int m_SystemId = -1;
};
