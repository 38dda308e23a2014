#pragma once
// Game-flow state "opening": the camera and interface intro and the pre-level booster stages, then "ready".
#include "core/Disposable.h"
#include "core/StateMachine.h"

class GameData;

class StateOpening final : public StateOwner<GameData> {
public:
    explicit StateOpening(GameData* owner_);
    void OnEnter(const StateArgs& args) override;
    void OnExit(const StateArgs& args) override;
    // The opening's stage sequence; started on enter, it moves the flow to "ready" itself.
    void PlayOpening();
    // Called before each logic frame of the level: goes on with the stages whose wait has
    // passed. The waits are counted in logic frames (the screen shows them on its own clock),
    // so play starts on the same logic frame at any drawing rate, with or without a window.
    void BeforeLogicFrame(int logicFrame);

    // Logic frames of a wait of `seconds` (a wait of 1.3 s is 65 frames, not 66 for the float's
    // last bit).
    static int WaitFrames(float seconds);

private:
    enum class Step { Idle, UI, Props, PropBomb, Boss, BossIn, Dialogue, End };
    // Runs steps until one has to wait (or the opening has ended).
    void Run(int logicFrame);
    void WaitFor(float seconds, Step next, int logicFrame);

    Step m_Step = Step::Idle;
    int m_ResumeFrame = 0;  // the logic frame (frames done) the next step waits for
    DisposableList m_Events;
};
