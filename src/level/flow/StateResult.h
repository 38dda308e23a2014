#pragma once
// Game-flow state "result": the end of the level is counted.
#include "core/StateMachine.h"

class GameData;

class StateResult final : public StateOwner<GameData> {
public:
    explicit StateResult(GameData* owner_) : StateOwner<GameData>("result", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;
};
