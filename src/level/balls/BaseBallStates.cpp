/*
 * Gives a ball its life and move states and lends out the argument lists that state transitions
 * take. AddBaseBallStates fills both machines of one ball, handing that ball to each state as its
 * owner. The BallArgs functions move their values into a list from Next and return a reference to
 * it, so the caller owns nothing and must not keep it for long.
 */
#include "level/balls/BaseBallStates.h"

#include <array>

#include "level/balls/BaseBall.h"

// Argument lists are reused from a small ring, so a transition made while another one's list is
// still being read gets its own.
namespace BallArgs {
namespace {
// Each length N has its own ring of eight lists, sized once on first use. A reference stays intact
// through seven more calls of the same length; the eighth refills it. Calls of another length
// don't disturb it.
template <size_t N>
StateArgs& Next() {
    static std::array<StateArgs, 8> ring = [] {
        std::array<StateArgs, 8> r;
        for (auto& a : r) a.resize(N);
        return r;
    }();
    static size_t at = 0;
    at = (at + 1) % ring.size();
    return ring[at];
}
}  // namespace
// The old value in the slot lives on until this assignment replaces it.
const StateArgs& One(std::any a) {
    StateArgs& r = Next<1>();
    r[0] = std::move(a);
    return r;
}
const StateArgs& Two(std::any a, std::any b) {
    StateArgs& r = Next<2>();
    r[0] = std::move(a);
    r[1] = std::move(b);
    return r;
}
const StateArgs& Three(std::any a, std::any b, std::any c) {
    StateArgs& r = Next<3>();
    r[0] = std::move(a);
    r[1] = std::move(b);
    r[2] = std::move(c);
    return r;
}
const StateArgs& Four(std::any a, std::any b, std::any c, std::any d) {
    StateArgs& r = Next<4>();
    r[0] = std::move(a);
    r[1] = std::move(b);
    r[2] = std::move(c);
    r[3] = std::move(d);
    return r;
}
const StateArgs& Five(std::any a, std::any b, std::any c, std::any d, std::any e) {
    StateArgs& r = Next<5>();
    r[0] = std::move(a);
    r[1] = std::move(b);
    r[2] = std::move(c);
    r[3] = std::move(d);
    r[4] = std::move(e);
    return r;
}
}  // namespace BallArgs

void AddBaseBallStates(BaseBall* ball) {
    StateMachine& life = ball->LifeMachine();
    life.AddState<StateGoing>(ball);
    life.AddState<StateBackup>(ball);
    life.AddState<StateShooting>(ball);
    life.AddState<StateDied>(ball);
    life.AddState<StateClearing>(ball);
    life.AddState<StateIdle>(ball);
    life.AddState<StateGrab>(ball);
    StateMachine& move = ball->MoveMachine();
    move.AddState<StateMoveNormal>(ball);
    move.AddState<StateMoveInsert>(ball);
    move.AddState<StateMoveSquash>(ball);
    move.AddState<StateMoveSuck>(ball);
    move.AddState<StateMoveKickBack>(ball);
    move.AddState<StateMoveGenerate>(ball);
}
