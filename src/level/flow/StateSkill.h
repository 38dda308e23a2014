#pragma once
// Game-flow state "skill": play holds while a prop is aimed.
#include "core/StateMachine.h"

class GameData;

class StateSkill final : public StateOwner<GameData> {
public:
    explicit StateSkill(GameData* owner_) : StateOwner<GameData>("skill", owner_) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};
