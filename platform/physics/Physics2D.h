#pragma once
// 2D queries against the enabled colliders of active objects, filtered by layer mask
// (bit 1 << layer). Ray results come nearest first; ties keep the order colliders were enabled.
#include <limits>
#include <vector>

#include "platform/engine/Math.h"

namespace plat {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // none when nothing was hit
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    float fraction = 0;  // distance / the query's distance (0 for an unbounded ray)
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Whether trigger colliders answer queries.
    static inline bool queriesHitTriggers = true;

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    // Fills up to `size` nearest hits without allocating; returns how many.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int size,
                               float distance = Infinity, int layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static int OverlapPointNonAlloc(Vector2 point, Collider2D** results, int size,
                                    int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = DefaultRaycastLayers);
};

}  // namespace plat
