/*
 * Declares the track state named "neardeath". Its waitUntil counts the frames the head has spent
 * at the end and outlives a change of state.
 */
#pragma once
#include "level/track/states/StatePathBase.h"

class StatePathNearDeath final : public StatePathBase {
public:
    explicit StatePathNearDeath(Path* owner) : StatePathBase("neardeath", owner) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;

    int waitUntil = 0;
};
