#pragma once
#include "platform/physics/Collider2D.h"

namespace plat {

// A circle; the world radius grows with the larger of the x and y scale.
class CircleCollider2D final : public ComponentT<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

    Vector2 worldCenter() const { return WorldCenter(); }
    float worldRadius() const;

    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 center, float r) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const override;
    void Deserialize(const nlohmann::json& props) override;
};

}  // namespace plat
