#pragma once
// The win-streak chest of a main level's start: a chest for one to five wins drops in and opens,
// and its props jump one after another to chosen balls, each replaced by its prop ball on landing.
// Runs on scaled engine time, one step per engine frame; its owner can stop it. The chest and
// its flying props are drawn under the interface's effect root; what they show never changes
// when the balls are replaced (the timeline does that).
#include <functional>
#include <vector>

#include "core/BallVo.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat
class MyShadow;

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

    // One step of every sequence; the engine system calls it with the frame's scaled time. The
    // sequences of an owner that runs them on logic frames are left to StepLogicFrame.
    void Step(float dt);
    // The sequences of `owner` step on the level's logic frames (its landings replace balls, so
    // they come on the same logic frame at any drawing rate), or again on drawn frames.
    void RunOnLogicFrames(const void* owner, bool on);
    // One logic frame (0.02 s) of the sequences of `owner`.
    void StepLogicFrame(const void* owner);

    // The chest template of a streak (1..5 wins).
    static std::string ChestAddress(int chestNumber);
    // The chest shown for `owner`'s sequence, or nullptr.
    plat::GameObject* Chest(const void* owner) const;
    // Scale profile of the landing and height profile of the jump, on 0..1.
    plat::AnimationCurve animationScaleCurve, animationShadowCurve;

private:
    struct Cue {
        float at = 0;
        std::function<void()> fn;
    };
    // One prop's jump from the chest to its ball, drawn only.
    struct Jump {
        plat::Handle<plat::GameObject> prop, ball, inner;
        plat::Handle<MyShadow> shadow;
        plat::Vector3 target;  // level point
        plat::Vector3 p0, p1, p2;
        float startAngle = 0;
        float t = -1;  // < 0: not thrown yet
        bool lifted = false, landed = false;
    };
    struct Sequence {
        const void* owner = nullptr;
        float time = 0;
        std::vector<Cue> cues;  // in time order
        size_t next = 0;
        plat::Handle<plat::GameObject> chest;
        std::vector<Jump> jumps;
    };
    FiveWinsAnimation();
    void Install();
    void ShowChest(Sequence& s, int chestNumber, const std::vector<plat::Vector3>& targets);
    void Throw(Jump& j);
    void StepJump(Jump& j, float dt);
    static void Land(Jump& j);
    static void ReleaseChest(Sequence& s);
    template <typename Pick>
    void StepSequences(float dt, Pick pick);
    std::vector<Sequence> m_Sequences;
    std::vector<const void*> m_LogicOwners;
};
