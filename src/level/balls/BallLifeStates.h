#pragma once
// The life states of a ball: what it is right now (waiting in the shooter, flying, riding a track,
// held, being cleared, dead, hidden, rolling into the hole). A ball on a track is ticked by its
// track from head to tail; flying and rolling balls are ticked by the ball element.
#include "core/EventEnums.h"
#include "core/StateMachine.h"
#include "platform/engine/Handle.h"

class SoundItem;
class BaseBall;
class Tower;
enum class ClearAudioType : int;

// Waiting in the shooter's queue.
class StateBackup final : public StateOwner<BaseBall> {
public:
    explicit StateBackup(BaseBall* ball) : StateOwner<BaseBall>("backup", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    Tower* m_Tower = nullptr;
};

// In flight: moves against its shot direction every logic frame; the riding balls test it.
class StateShooting final : public StateOwner<BaseBall> {
public:
    explicit StateShooting(BaseBall* ball) : StateOwner<BaseBall>("shooting", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    int m_OwnerPlayer = 0;
    float towerSpeed = 1;
    float angle = 0;

private:
    // One step of the flight; false when the ball left the play area and died.
    bool Fly();
};

// Riding a track: follows it, takes hits from flying balls and marks shots through gaps.
class StateGoing final : public StateOwner<BaseBall> {
public:
    explicit StateGoing(BaseBall* ball) : StateOwner<BaseBall>("going", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    // The first flying ball touching this riding ball takes the hit.
    void CollisionCheck();
    // Marks flying balls that pass through the gap behind this ball.
    void SpaceCheck();
    // A ball destroyed while riding is no longer told about the game's end.
    static void Forget(BaseBall* ball);
};

// Held by a claw, a gun or a tentacle; the holder moves the ball.
class StateGrab final : public StateOwner<BaseBall> {
public:
    explicit StateGrab(BaseBall* ball) : StateOwner<BaseBall>("grab", ball) {}
};

// Being cleared: hands any pull on to the ball behind, then lets the kind clear itself.
class StateClearing final : public StateOwner<BaseBall> {
public:
    explicit StateClearing(BaseBall* ball) : StateOwner<BaseBall>("clearing", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    ClearType clearType = ClearType::Normal;
    ClearAudioType audioType{1};
};

// Released back to its pool.
class StateDied final : public StateOwner<BaseBall> {
public:
    explicit StateDied(BaseBall* ball) : StateOwner<BaseBall>("died", ball) {}
    void OnEnter(const StateArgs& args) override;
};

// Hidden; no level operation enters it.
class StateIdle final : public StateOwner<BaseBall> {
public:
    explicit StateIdle(BaseBall* ball) : StateOwner<BaseBall>("idle", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};

// A stone or food ball that left the chain at the head and rolls into the end hole. Only the
// rolling kinds add it to their machine.
class StateToEnd final : public StateOwner<BaseBall> {
public:
    explicit StateToEnd(BaseBall* ball) : StateOwner<BaseBall>("toend", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    bool isIdleAnim = false;

private:
    void EatOnce();
    plat::Handle<SoundItem> rollingSound;  // the looping roll of a stone ball
};
