#pragma once
// The move states of a ball riding a track: how it is moved relative to its neighbours on top of
// the track's own drive. "normal" is laid by its neighbours; "insert" opens the place of a shot
// ball; "generate" and "squash" make room for a ball appearing inside the chain. The gap-closing
// states "suck" and "kickback" are in BallMoveSuck.h.
#include "core/StateMachine.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

class BaseBall;

// The pull a ball carries while the gap closing moves it: the suck factor of "suck", the kick
// speed of "kickback". The track's suck check and the clearing state hand it on.
class IBallPull {
public:
    virtual ~IBallPull() = default;
    virtual float Pull() const = 0;
    virtual void SetPull(float v) = 0;
};

class StateMoveNormal final : public StateOwner<BaseBall> {
public:
    explicit StateMoveNormal(BaseBall* ball) : StateOwner<BaseBall>("normal", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
};

// A shot ball joining the chain: its share of a ball width grows over the insert time, then the
// match check runs.
class StateMoveInsert final : public StateOwner<BaseBall> {
public:
    explicit StateMoveInsert(BaseBall* ball) : StateOwner<BaseBall>("insert", ball) {}
    ~StateMoveInsert() override { m_InsertTween.Kill(); }
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;

    // Share (0..1) of a ball width the ball takes now; updates the stored value.
    float insertProgress();

    int delayTime = 0;
    int startFrames = 0;
    int targetFrames = 0;
    int layer = 0;
    plat::Vector3 insertPosition{};
    float insertAngle = 0;
    bool EffPlay = false;
    bool insertClear = true;
    bool isInsertAfter = false;
    float scale = 0;
    float _insertProgress = 0;

private:
    void StartInsertTween();
    void ApplyInsertTween(float factor);

    plat::Tween m_InsertTween;
    bool m_TurnsModel = true;
};

// Front neighbour of a generating ball, moved forward to make room.
class StateMoveSquash final : public StateOwner<BaseBall> {
public:
    explicit StateMoveSquash(BaseBall* ball) : StateOwner<BaseBall>("squash", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    int startFrames = 0;
    int targetFrames = 0;
};

// A ball appearing inside the chain.
class StateMoveGenerate final : public StateOwner<BaseBall> {
public:
    explicit StateMoveGenerate(BaseBall* ball) : StateOwner<BaseBall>("generate", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnLateStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    int startFrames = 0;
    int targetFrames = 0;
};
