/*
 * Declares the track state named "reset". Its resetProgress is fixed on entry and is the head
 * distance at which the pull-back stops.
 */
#pragma once
#include "level/track/states/StatePathBase.h"

class StatePathReset final : public StatePathBase {
public:
    explicit StatePathReset(Path* owner) : StatePathBase("reset", owner) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;

    float resetProgress = 0;
};
