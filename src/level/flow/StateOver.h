#pragma once
// Game-flow state "over": settles a lost level and announces the end (GameResultComplete).
// Settlement is where a level's outcome reaches the player's data; a won level is settled by
// "result" during its banner. It runs once per level: a second call for the same level is ignored.
#include "core/StateMachine.h"

class GameData;

class StateOver final : public StateOwner<GameData> {
public:
    explicit StateOver(GameData* owner_) : StateOwner<GameData>("over", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    static void Settlement(GameData* owner);
};
