#pragma once
// Game-flow state "grant": bonus balls handed out before play.
#include "core/StateMachine.h"

class GameData;

class StateGrant final : public StateOwner<GameData> {
public:
    explicit StateGrant(GameData* owner_) : StateOwner<GameData>("grant", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;
};
