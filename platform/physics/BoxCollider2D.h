#pragma once
#include "platform/physics/Collider2D.h"

namespace plat {

// A rectangle of `size`, turned by the object's world z rotation and scaled by its scale.
class BoxCollider2D final : public ComponentT<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 center, float r) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct Frame {
        Vector2 center, half;
        float angle;
    };
    Frame WorldFrame() const;
};

}  // namespace plat
