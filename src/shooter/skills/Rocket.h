#pragma once
// A homing rocket: it leaves a fixed point near the bottom of the scene at a seeded angle, turns
// fully towards its ball within 25 logic frames and clears it within 60 units. A target lost on
// the way (cleared by something else) leaves the rocket flying to the last point it knew, where
// it ends without clearing anything.
#include <optional>

#include "shooter/skills/SkillObject.h"

class BaseBall;

class Rocket final : public SkillObject {
public:
    static constexpr plat::Vector3 kStart{150, -880, 0};

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void UpdateRender() override;
    void Release() override;
    static bool IsLive(const BaseBall* b);

    BaseBall* targetBall = nullptr;
    bool isMiss = false;
    plat::Vector3 targetPosition{};
    float flySpeed = 800;
    plat::Vector3 startDirection{0, 1, 0};
    plat::Vector3 direction{0, 1, 0};
    int flyTimeCount = 0;
    std::optional<float> startDis;
    float minScale = 0.8f;
    float maxScale = 1.5f;
    float triggerRange = 60;

protected:
    void OnInit() override;
    void InitData() override;
    void Draw() override;

private:
    plat::GameObject* Model();
    // Real time at which the launch sound plays; below 0 once played.
    double m_SoundAt = -1;
    int m_SoundIndex = 1;
};
