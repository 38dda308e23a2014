#pragma once
// Game-flow state "opening": the camera and interface intro and the pre-level booster stages, then "ready".
#include "core/Disposable.h"
#include "core/StateMachine.h"
#include "platform/routines/Routines.h"

class GameData;

class StateOpening final : public StateOwner<GameData> {
public:
    explicit StateOpening(GameData* owner_);
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    // The opening's stage sequence; started on enter, it moves the flow to "ready" itself.
    void PlayOpening();

private:
    // The running opening; stopped when the flow leaves "opening" (the level ended or restarted),
    // so it cannot move a later level to "ready".
    plat::RoutineHandle m_Routine;
    DisposableList m_Events;
};
