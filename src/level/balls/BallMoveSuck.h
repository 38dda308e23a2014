#pragma once
// Gap closing: "suck" pulls the part in front of a gap back until it meets the part behind, then
// merges (combo clear) or bounces; "kickback" knocks a part back with a decaying speed and eases
// the tail part back into the track's drive.
#include "level/balls/BallMoveStates.h"

class StateMoveSuck final : public StateOwner<BaseBall>, public IBallPull {
public:
    explicit StateMoveSuck(BaseBall* ball) : StateOwner<BaseBall>("suck", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    float Pull() const override { return suckFactor; }
    void SetPull(float v) override { suckFactor = v; }

    // Whether the ball in front of a gap (l) and the one behind it (r) may be pulled together.
    static bool IsCanSuck(BaseBall* l, BaseBall* r);
    // A join of two kinds that clear (or unite) together whatever their colours.
    static bool IsSpecialPair(BaseBall* l, BaseBall* r);
    // Hands a pull or kick found in b's part over to the part head (b is a part's front ball).
    void KickBackHandOver(BaseBall* b);

    float suckFactor = 0;

private:
    // The merge after a join; true when something was cleared.
    bool Merge(BaseBall* l, BaseBall* r);
    void PairGroupClear(BaseBall* l, BaseBall* r);
};

class StateMoveKickBack final : public StateOwner<BaseBall>, public IBallPull {
public:
    explicit StateMoveKickBack(BaseBall* ball) : StateOwner<BaseBall>("kickback", ball) {}
    void OnEnter(const StateArgs& args) override;
    void OnEarlyStay(const StateArgs& args) override;
    void OnStay(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    float Pull() const override { return suckSpeed; }
    void SetPull(float v) override { suckSpeed = v; }

    float suckSpeed = 0;
    bool isMarch = false;
    bool isIn = false;
    float t = 0;
};
