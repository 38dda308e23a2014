/*
 * Declares a flow state that has no fields and acts only through its owner, the GameData.
 */
#pragma once
// Game-flow state "ready": the tracks push their first balls in.
#include "core/StateMachine.h"

class GameData;

class StateReady final : public StateOwner<GameData> {
public:
    // The string is the state's key for transitions and comparisons, so callers must spell it the
    // same.
    explicit StateReady(GameData* owner_) : StateOwner<GameData>("ready", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;
};
