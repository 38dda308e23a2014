#pragma once
// The win-streak chest of a main level's start: a chest for one to five wins drops in and opens,
// and its props jump one after another to chosen balls, each replaced by its prop ball on landing.
// Runs on scaled engine time, one step per engine frame; its owner can stop it.
// TODO(FiveWinsAnimation): the chest templates, the jump arcs with their scale and shadow curves
// and the sounds' pictures are not drawn; only the timeline and its callbacks run.
#include <functional>
#include <vector>

#include "core/BallVo.h"
#include "platform/engine/Math.h"

class BaseBall;

class FiveWinsAnimation {
public:
    // (prop index, prop kind) -> the ball that replaced the chosen ball, or none.
    using ChangeBallFunc = std::function<BaseBall*(int a, BallStyle b)>;

    static FiveWinsAnimation& Instance();

    // Starts the chest of min(max(winCount, 1), 5) props; prop i jumps to targetPositions[i]
    // (level points). Props without a target stay in the chest. showBallFunc reveals the balls
    // after the last jump and completeleFunc ends the sequence.
    void Move(int winCount, std::vector<plat::Vector3> targetPositions, ChangeBallFunc changeBallFunc,
              std::function<void()> completeleFunc, std::function<void()> showBallFunc,
              const void* owner = nullptr);
    // Drops the sequences of `owner` without calling back.
    void StopAll(const void* owner);
    bool IsPlaying(const void* owner) const;

    // The kind of prop i of a chest: the chests hold GainBomb, GainRocket and Boomerang in turn.
    static BallStyle PropStyle(int i);
    static int ChestNumber(int winCount);

    static constexpr float kTotalTime = 0.5f;  // one prop's jump
    static constexpr float kChestIn = 1.0f;
    static constexpr float kPropGap = 0.1f;
    static constexpr float kPropLift = 0.33f;  // the prop's scale pop before it leaves the chest
    static constexpr float kBeforeShow = 0.3f;
    static constexpr float kChestOut = 0.417f + 0.3f;

    // One step of every sequence; the engine system calls it with the frame's scaled time.
    void Step(float dt);

private:
    struct Cue {
        float at = 0;
        std::function<void()> fn;
    };
    struct Sequence {
        const void* owner = nullptr;
        float time = 0;
        std::vector<Cue> cues;  // in time order
        size_t next = 0;
    };
    void Install();
    std::vector<Sequence> m_Sequences;
};
