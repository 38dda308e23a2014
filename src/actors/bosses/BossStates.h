/*
 * Declares the six states of a BaseBoss, each bound at construction to one boss and to a fixed
 * name. All six override OnEnter and OnExit; idle and hurt also have OnStay and OnLateStay, attack
 * and NoDefense only OnLateStay, while died and escape add no per-frame hook. What a state counts
 * or flags sits in the state object, so it is kept apart for each boss.
 */
#pragma once
// The states of a boss, registered by name: "idle", "attack", "hurt", "NoDefense" (the storm
// bird's window in which it can be hit), "died" and "escape". Frames are the level's logic frames.
#include "core/StateMachine.h"

// A declaration is enough here because the states only pass a BaseBoss pointer on; code that calls
// into the boss needs its full header.
class BaseBoss;

class StateBossIdle final : public StateOwner<BaseBoss> {
public:
    explicit StateBossIdle(BaseBoss* boss) : StateOwner<BaseBoss>("idle", boss) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};

class StateBossAttack final : public StateOwner<BaseBoss> {
public:
    explicit StateBossAttack(BaseBoss* boss) : StateOwner<BaseBoss>("attack", boss) {}
    void OnEnter(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    // A member and not a local, so that a value set in one hook is still there in the next; it
    // also outlasts OnExit unless a hook resets it.
    int targetFrames = 0;
};

class StateBossHurt final : public StateOwner<BaseBoss> {
public:
    explicit StateBossHurt(BaseBoss* boss) : StateOwner<BaseBoss>("hurt", boss) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    int targetFrames = 0;

private:
    void OnShakeDone();
    void LeaveForGood();
};

class StateBossNoDefense final : public StateOwner<BaseBoss> {
public:
    explicit StateBossNoDefense(BaseBoss* boss) : StateOwner<BaseBoss>("NoDefense", boss) {}
    void OnEnter(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    int targetFrame = 0;
    bool isAni = false;
    bool isSettargetFrame = false;
};

class StateBossDied final : public StateOwner<BaseBoss> {
public:
    explicit StateBossDied(BaseBoss* boss) : StateOwner<BaseBoss>("died", boss) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};

class StateBossEscape final : public StateOwner<BaseBoss> {
public:
    explicit StateBossEscape(BaseBoss* boss) : StateOwner<BaseBoss>("escape", boss) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};
