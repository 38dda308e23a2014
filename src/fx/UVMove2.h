#pragma once
// Scrolls a line's texture from one end to the other over `duration`, again and again, and
// keeps the line stretched between two transforms.
#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class LineRenderer;
class Transform;
}  // namespace plat

class UVMove2 final : public plat::ComponentT<UVMove2> {
public:
    UVMove2() = default;
    UVMove2(const UVMove2& o)
        : ComponentT(o),
          isMoveXOffset(o.isMoveXOffset),
          isMoveYOffset(o.isMoveYOffset),
          moveReverse(o.moveReverse),
          duration(o.duration) {}

    bool isMoveXOffset = true;
    bool isMoveYOffset = false;
    bool moveReverse = false;
    plat::Handle<plat::Transform> target, start;
    float duration = 1;
    MaterialProps mat;

    void OnEnable() override;
    void OnDestroy() override { m_Pass.Kill(); }
    void ResetUVOffset();
    void StartMove();
    void SetColor(plat::Color startColor, plat::Color endColor);
    void Deserialize(const nlohmann::json& props) override;

private:
    void Stretch();
    bool m_Started = false;
    plat::Tween m_Pass;
};
