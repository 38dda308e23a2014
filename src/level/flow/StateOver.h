#pragma once
// Game-flow state "over": the level is settled.
#include "core/StateMachine.h"

class GameData;

class StateOver final : public StateOwner<GameData> {
public:
    explicit StateOver(GameData* owner_) : StateOwner<GameData>("over", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};
