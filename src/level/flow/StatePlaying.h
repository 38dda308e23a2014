/*
 * Declares a flow state without fields: everything it steps belongs to the GameData given as
 * owner.
 */
#pragma once
// Game-flow state "playing": the whole simulation runs.
#include "core/StateMachine.h"

class GameData;

class StatePlaying final : public StateOwner<GameData> {
public:
    // StateEquals and TransitionState find a state by this string, so renaming it means changing
    // callers too.
    explicit StatePlaying(GameData* owner_) : StateOwner<GameData>("playing", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;
};
