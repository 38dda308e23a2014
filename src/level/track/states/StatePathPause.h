/*
 * Declares the track state named "pause". It has no fields of its own: the test for leaving reads
 * the player's skill objects on each stay.
 */
#pragma once
#include "level/track/states/StatePathBase.h"

class StatePathPause final : public StatePathBase {
public:
    explicit StatePathPause(Path* owner) : StatePathBase("pause", owner) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;
};
