#pragma once
#include "level/track/states/StatePathBase.h"
#include "platform/engine/Handle.h"
class SoundItem;

// Pushes balls in fast: at level start (with an argument) and whenever the chain runs short.
class StatePathPushing final : public StatePathBase {
public:
    explicit StatePathPushing(Path* owner) : StatePathBase("push", owner) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnRenderStay(float interpolation) override;
    void OnExit(const StateArgs& args) override;

    float pushProgress = 0;
    float speedFactor = 1;
    float endSpeed = 0;
    bool isPushEnd = false;
    int slowCount = 0;
    bool isSend = false;
    bool isStart = true;
    plat::Handle<SoundItem> ballInSound;  // the "Ball_in" voice while it plays
    bool isOpenAudio = false;
    int generateIndex = 0;
    bool multiwavePush = false;
};
