#pragma once
// Game-flow state "result": the level is decided. It announces the end, and on a win shows the
// target banner, settles the level (StateOver::Settlement), sweeps the remaining balls from the
// tails and counts the distance left before each chain; on a loss it takes the life the level
// costs and reports the failure. Then it moves to "over".
//
// The count runs as explicit steps on engine time, one Step per engine frame (phase Routines);
// leaving the state stops it where it is.
#include <vector>

#include "core/Disposable.h"
#include "core/EventEnums.h"
#include "core/StateMachine.h"
#include "level/LevelInfo.h"

class BaseBall;
class GameData;
namespace EventType {
struct PassGameResult;
}

class StateResult final : public StateOwner<GameData> {
public:
    explicit StateResult(GameData* owner_);
    ~StateResult() override;
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;

    // One step of the count; `dt` is the step's time in seconds.
    void Step(float dt);
    // Steps the result state of every slot in "result" while the level logic is stopped.
    static void StepAll();

    // The failure percentage reported for a lost level (0 to 100; 0 when the total is 0 and
    // nothing remains, 100 when something remains of a zero total).
    static int FailPercent(float remaining, float total);
    // The interval of the distance count for `count` steps.
    static float DistanceInterval(int count);
    // The banner delay of a won level by target kind.
    static float BannerDelay(TargetType type, float resultWaitedTime);

    bool result = false;
    TargetType targetType = TargetType::ClearAll;
    FailType failType = FailType::None;
    float ResultWaitedTime = 0;
    bool isCanPass = false;
    bool isPass = false;
    int distanceEffects = 0;  // effects played by the distance count (tests and the summary)
    int sweptBalls = 0;       // remaining balls cleared from the tails on a win

private:
    enum class Phase { None, BannerDelay, BannerAfter, BannerTail, Remained, DistanceStart, Distance, Done };
    void PassGameResultCallback(const EventType::PassGameResult& e);
    void Settle();
    void LoseStart();
    void ReportFailure();
    void Finish();

    Phase m_Phase = Phase::None;
    float m_Wait = 0;
    float m_Interval = 0;
    float m_Dis = 0;
    bool m_Running = false;
    std::vector<BaseBall*> m_Tails;      // this frame's sweep group (kept to avoid allocating)
    std::vector<BaseBall*> m_LastTails;  // the previous frame's, to skip a ball that stays
    DisposableList m_Events;
};
