#pragma once
// Game-flow state "opening": the camera and interface intro and the pre-level booster stages, then "ready".
#include "core/StateMachine.h"

class GameData;

class StateOpening final : public StateOwner<GameData> {
public:
    explicit StateOpening(GameData* owner_) : StateOwner<GameData>("opening", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    // The opening's stage sequence; started on enter, it moves the flow to "ready" itself.
    void PlayOpening();
};
