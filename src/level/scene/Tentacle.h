#pragma once
// A sea tentacle beside the tracks: it rises, stands for a while and sinks again on a fixed
// cycle. While standing it is a wall for shot balls (each touching ball is handed to the ball's
// own OnShooted); a rocket or boomerang flight or a blast knocks it down, and it stays under
// water a while before the cycle resumes. The four level-file styles share this behaviour: the
// first halves its level times, the second times its first rise from its set-up.
#include <array>

#include "actors/BaseAdornment.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"

namespace EventType {
struct ClearWood;
struct OpeningStageChange;
}  // namespace EventType

// A hit box hanging on the tentacle: its centre and angle follow the tentacle's place,
// rotation and mirror.
struct TentacleBox {
    plat::Vector2 offset{};  // centre in the tentacle's own space
    float width = 0;
    float height = 0;
    float angle = 0;  // degrees, in the tentacle's own space
    // Refreshed by UpdateInfo.
    plat::Vector3 m_Position{};
    float r = 0;
};

class Tentacle final : public BaseAdornment, public ICollision {
public:
    enum class TentacleType : int { Water = 0, UnderWater = 1 };
    static constexpr float ShotRadius = 41;
    static constexpr float FlightRadius = 20.5f;
    static constexpr float SinkExtra = 1.833f;
    static constexpr float StandExtra = 2.667f;
    // Logic frames from a rise until the rise animation's event makes the tentacle a wall.
    static constexpr int StandEventFrames = 20;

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
    void UpdateInfo(TentacleBox& box) const;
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
    std::array<TentacleBox, 1> m_TentacleBox{};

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

    TypeEventUnregister<EventType::ClearWood> m_ClearWood;
    TypeEventUnregister<EventType::OpeningStageChange> m_Opening;
};
