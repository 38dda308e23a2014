#pragma once
// One of the two flames circling the shooter while its aim is reversed; it fades out once neither
// a reverse nor a fire buff is left.
#include "core/TypeEventSystem.h"
#include "shooter/skills/SkillObject.h"

namespace EventType {
struct BuffChanged;
}

class ReverseFly final : public SkillObject {
public:
    static constexpr float kRadius = 150;
    static constexpr int kFadeFrames = 20;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    bool IsFading() const { return isEffDie; }
    float Circular_X(float angle) const;
    float Circular_Y(float angle) const;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void BuffDie(const EventType::BuffChanged& e);
    void StartFading();
    bool Reversed() const;

    plat::Vector3 startPosition{};
    int index = 0;
    float angleIndex = 0;
    int fireFly = 0;
    int maxFire = 0;
    bool isEffDie = false;
    int dieFrame = 0;
    TypeEventUnregister<EventType::BuffChanged> m_BuffChanged;
};
