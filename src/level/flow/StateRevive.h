#pragma once
// Game-flow state "revive": the chains are pulled back after a revive.
#include "core/StateMachine.h"

class GameData;

class StateRevive final : public StateOwner<GameData> {
public:
    explicit StateRevive(GameData* owner_) : StateOwner<GameData>("revive", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;
};
