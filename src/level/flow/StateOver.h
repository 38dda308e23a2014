#pragma once
// Game-flow state "over": settles a lost level and announces the end (GameResultComplete).
// Settlement is where a level's outcome reaches the player's data; a won level is settled by
// "result" during its banner. It runs once per level: a second call for the same level is ignored.
#include "core/StateMachine.h"

class DailyTaskDataMgr;
class GameData;
class ResultElement;

class StateOver final : public StateOwner<GameData> {
public:
    explicit StateOver(GameData* owner_) : StateOwner<GameData>("over", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    static void Settlement(GameData* owner);
    // The daily-task counts a won main level reports: its colours, the steps left, the win and a
    // first try (a win after a loss instead clears the loss count).
    static void SetDailyTaskTargets(DailyTaskDataMgr& tasks, const ResultElement& re);
};
