#pragma once
// A chest that flies on a parabola into place while it grows: the path is laid in a frame
// anchored at the target, sampled once into 100 points by length, and walked by the speed
// curve over `time` seconds.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class OpenChestAnimation final : public plat::ComponentT<OpenChestAnimation> {
public:
    OpenChestAnimation() = default;
    OpenChestAnimation(const OpenChestAnimation& o)
        : ComponentT(o), time(o.time), w(o.w), curScale(o.curScale), targetScale(o.targetScale) {}

    // Progress 0..1 over normalised time; linear until a template gives a curve.
    std::function<float(float)> curveSpeed;
    float time = 1;
    float w = 0;
    float curScale = 0.37f;
    float targetScale = 1;

    void Move(plat::Transform* t, plat::Vector3 targetPoint, std::function<void()> completeFunc);
    void Update(float dt) override;
    bool Moving() const { return m_Moving; }
    // The point of the path at progress p (0 at the start corner, 1 at the target).
    plat::Vector3 PointAt(float p) const;
    void Deserialize(const nlohmann::json& props) override;

private:
    plat::Handle<plat::Transform> m_Target;
    plat::Vector3 m_TargetPoint;
    std::function<void()> m_Done;
    std::vector<float> m_Lengths;
    std::vector<plat::Vector2> m_Points;
    float m_Elapsed = 0;
    bool m_Moving = false;
    bool m_FirstFrame = false;
};
