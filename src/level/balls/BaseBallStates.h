#pragma once
// TODO(StateGoing): the ball life states ("going", "backup", "shooting", "died", "clearing",
// "idle", "grab") and move states ("normal", "insert", "squash", "suck", "kickback",
// "generate") are not built yet. These stand-ins give the chains what they need to roll: a riding
// ball follows its track, leaves it at either end, runs its node actions and is counted by the
// ball element; "died" returns the ball to its pool; "clearing" hands the clear to the ball kind.
// The other states do nothing yet (no collision, gap check, insertion timing, suction or kick-back).
#include "core/StateMachine.h"

class BaseBall;

// Adds the base life and move states to a ball's two machines.
void AddBaseBallStates(BaseBall* ball);

class BallLifeGoing final : public StateOwner<BaseBall> {
public:
    explicit BallLifeGoing(BaseBall* ball) : StateOwner<BaseBall>("going", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};

class BallLifeDied final : public StateOwner<BaseBall> {
public:
    explicit BallLifeDied(BaseBall* ball) : StateOwner<BaseBall>("died", ball) {}
    void OnEnter(const StateArgs& args) override;
};

class BallLifeClearing final : public StateOwner<BaseBall> {
public:
    explicit BallLifeClearing(BaseBall* ball) : StateOwner<BaseBall>("clearing", ball) {}
    void OnEnter(const StateArgs& args) override;
};

// A state that only holds its name for now.
class BallStateNamed final : public StateOwner<BaseBall> {
public:
    BallStateNamed(const char* name, BaseBall* ball) : StateOwner<BaseBall>(name, ball) {}
};

// The pull a ball carries while the gap-closing suction or a kick-back moves it: the suck factor
// of "suck", the suck speed of "kickback".
class IBallPull {
public:
    virtual ~IBallPull() = default;
    virtual float Pull() const = 0;
    virtual void SetPull(float v) = 0;
};

class BallMovePull final : public StateOwner<BaseBall>, public IBallPull {
public:
    BallMovePull(const char* name, BaseBall* ball) : StateOwner<BaseBall>(name, ball) {}
    void OnEnter(const StateArgs& args) override;
    float Pull() const override { return pull; }
    void SetPull(float v) override { pull = v; }
    float pull = 0;
};

// The insertion's opening fraction (0..1) decides the ball's size in its chain.
class BallMoveInsert final : public StateOwner<BaseBall> {
public:
    explicit BallMoveInsert(BaseBall* ball) : StateOwner<BaseBall>("insert", ball) {}
    void OnEnter(const StateArgs& args) override;
    float InsertProgress() const { return insertProgress; }
    float insertProgress = 1;
};
