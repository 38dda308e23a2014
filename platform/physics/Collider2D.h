#pragma once
// Base of the 2D colliders. A collider takes part in queries while it is enabled and its
// object is active; its layer is the object's layer. Shapes are given in local space and
// follow the object's world position, z rotation and scale.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), offset(o.offset), isTrigger(o.isTrigger) {}
    ~Collider2D() override;

    Vector2 offset{};
    bool isTrigger = false;

    int layer() const;
    // World-space tests. direction must be a unit vector. A ray that starts inside the shape
    // hits at distance 0 with the normal facing back along the ray.
    virtual bool OverlapPoint(Vector2 point) const = 0;
    virtual bool OverlapCircle(Vector2 center, float radius) const = 0;
    virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                         Vector2& normal) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Every collider that takes part in queries, in the order they were enabled.
    static const std::vector<Collider2D*>& All();

protected:
    void ReadCommon(const nlohmann::json& props);
    Vector2 WorldCenter() const;
};

}  // namespace plat
