#pragma once
#include "level/track/states/StatePathBase.h"

// Speeds the chain up while it is short, then slows back to the track speed.
class StatePathQuick final : public StatePathBase {
public:
    explicit StatePathQuick(Path* owner) : StatePathBase("quick", owner) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;

    float quickProgress = 0;
    float speedFactor = 1;
    float endSpeed = 0;
    bool isQuickEnd = false;
    int slowCount = 0;
};
