#pragma once
// A sea tentacle beside the tracks: it rises, stands for a while and sinks again on a fixed
// cycle. While standing it is a wall for shot balls (each touching ball is handed to the ball's
// own OnShooted); a rocket or boomerang flight or a blast knocks it down, and it stays under
// water a while before the cycle resumes. The four level-file styles share this behaviour: the
// first halves its level times, the second times its first rise from its set-up. Its hit boxes
// hang on its three bones, which the tentacle poses itself from the logic frames of its current
// animation (rising, swaying while it stands, sinking or knocked down), so the boxes it stops
// shots with are the same headless and on screen.
#include <vector>

#include "actors/BaseAdornment.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"
#include "level/scene/TentacleBox.h"

namespace EventType {
struct ClearWood;
struct OpeningStageChange;
}  // namespace EventType

class Tentacle final : public BaseAdornment, public ICollision {
public:
    enum class TentacleType : int { Water = 0, UnderWater = 1 };
    static constexpr float ShotRadius = 41;
    static constexpr float FlightRadius = 20.5f;
    static constexpr float SinkExtra = 1.833f;
    static constexpr float StandExtra = 2.667f;
    // Logic frames from a rise until the rise animation's event makes the tentacle a wall.
    static constexpr int StandEventFrames = 20;
    // The bones, foot to tip, and how a pose turns them.
    static constexpr int BoneCount = 3;
    static constexpr int SwayPeriodFrames = 100;
    static constexpr int SinkPoseFrames = 25;
    enum class Pose : int { None, Up, Idle, Down, Death };

    // kind 1 to 4 (the styles 1025 to 1028).
    explicit Tentacle(int kind);
    static const char* ClassNameOf(int kind);

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    ::CollisionType CollisionType() const override { return ::CollisionType::Octopus; }
    float Radius() const override { return 0; }
    plat::Vector3 FixPosition() const override { return logicPosition; }

    // Blast handler: `rotation` carries the blast's reach.
    void ClearTentacle(const EventType::ClearWood& e);
    void OpeningIsOverCallback(const EventType::OpeningStageChange& e);

    // Whether a circle touches any hit box (boxes refreshed first).
    bool Touches(plat::Vector3 at, float radius);
    // The box's centre in logic coordinates, through the bones it hangs on and the tentacle's
    // place, turn and mirror; its angle is the sum of its bones' turns, mirrored, plus the turn.
    void UpdateInfo(TentacleBox& box) const;
    // Turns the bones for the current animation at logic frame `now`.
    void ApplyPose(int now);
    // The turn in degrees of bone `i` (0 = foot) in `pose`, `frames` logic frames after it began.
    static float BoneAngle(Pose pose, int frames, int i);
    bool IsBlocking() const { return !m_IsKilled; }

    int kind = 1;
    float oneFrequency = 5;
    float frequency = 5;
    float continueTime = 8;
    float easterTime = 5;
    int delayFrame = 0;
    // The frame at which the current rise's event fires (0: none pending).
    int standFrame = 0;
    // Rises since the set-up.
    int riseCount = 0;
    TentacleType m_type = TentacleType::UnderWater;
    Pose pose = Pose::None;
    int poseFrame = 0;
    // Every hit box of the shown template, in hierarchy order.
    std::vector<plat::Handle<TentacleBox>> m_TentacleBox;

protected:
    void InitData() override;

private:
    void Rise(int now);
    void Sink(int now);
    void KnockDown();
    void PlayModel(const char* animation, bool loop);
    void ShowModel(bool shown);
    void PlayEffect(const char* name);
    void StopEffects();
    void StartPose(Pose p, int now);
    void BindBones();

    plat::Handle<plat::Transform> m_Bones[BoneCount];
    plat::Handle<plat::Transform> m_Model;

    TypeEventUnregister<EventType::ClearWood> m_ClearWood;
    TypeEventUnregister<EventType::OpeningStageChange> m_Opening;
};
