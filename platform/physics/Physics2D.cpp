/*
 * Runs ray, point and circle queries by a linear scan over Collider2D::All(), with Counts deciding
 * which colliders take part. Ray queries share CastRay, which checks the input, normalises the
 * direction and hands each hit to a callback; the callbacks do the sorting. Overlap queries do not
 * sort, so their results follow registration order.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace plat {
namespace {
bool Counts(const Collider2D* c, int mask) {
    if (!c->isActiveAndEnabled()) return false;
    if (c->isTrigger && !Physics2D::queriesHitTriggers) return false;
    int layer = c->layer();
    // The range test comes first because shifting by a negative amount or by 32 or more is
    // undefined.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

// Calls fn(hit) for each collider the ray hits, in registration order.
template <typename Fn>
void CastRay(Vector2 origin, Vector2 direction, float distance, int mask, Fn fn) {
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(distance >= 0)) return;
    Vector2 d = direction.Normalized();
    if (d.SqrMagnitude() == 0) return;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    bool bounded = std::isfinite(distance);
    for (Collider2D* c : Collider2D::All()) {
        if (!Counts(c, mask)) continue;
        RaycastHit2D hit;
        if (!c->Raycast(origin, d, distance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.point = origin + d * hit.distance;
        // A hit at 2.5 on a ray of length 10 gives 0.25. An infinite or zero length gives 0, which
        // avoids dividing by zero.
        hit.fraction = bounded && distance > 0 ? hit.distance / distance : 0.0f;
        fn(hit);
    }
}
}  // namespace

Transform* RaycastHit2D::transform() const {
    // An empty hit has no collider, so this returns null for it.
    return collider ? collider->transform() : nullptr;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int size,
                               float distance, int layerMask) {
    if (!results || size <= 0) return 0;
    int count = 0;
    CastRay(origin, direction, distance, layerMask, [&](const RaycastHit2D& hit) {
        // Insertion into the sorted prefix; a later hit at an equal distance goes after.
        int i = count < size ? count : size;
        // When the array is full, a hit must be strictly nearer than the last one to enter. With
        // size 2 holding 3 and 5, a hit at 4 starts at slot 1, is not nearer than 3, and
        // overwrites the 5; count stays 2.
        if (i == size && !(hit.distance < results[size - 1].distance)) return;
        if (i == size) --i;
        while (i > 0 && hit.distance < results[i - 1].distance) {
            results[i] = results[i - 1];
            --i;
        }
        results[i] = hit;
        if (count < size) ++count;
    });
    return count;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // If nothing is hit, the default-constructed result is returned, and it converts to false.
    RaycastNonAlloc(origin, direction, &hit, 1, distance, layerMask);
    return hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    CastRay(origin, direction, distance, layerMask, [&](const RaycastHit2D& hit) {
        // Searching back from the end and stopping at an equal distance places a later tie after
        // the earlier one.
        auto at = hits.end();
        while (at != hits.begin() && hit.distance < (at - 1)->distance) --at;
        hits.insert(at, hit);
    });
    return hits;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, Collider2D** results, int size, int layerMask) {
    if (!results || size <= 0) return 0;
    int count = 0;
    for (Collider2D* c : Collider2D::All()) {
        // A full array ends the scan, so the colliders registered earliest win and the count
        // cannot reveal that more would have matched.
        if (count >= size) break;
        if (Counts(c, layerMask) && c->OverlapPoint(point)) results[count++] = c;
    }
    return count;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Collider2D* c = nullptr;
    OverlapPointNonAlloc(point, &c, 1, layerMask);
    return c;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    // Rejects NaN as well as negative radii; a radius of zero is still queried.
    if (!(radius >= 0)) return nullptr;
    for (Collider2D* c : Collider2D::All())
        if (Counts(c, layerMask) && c->OverlapCircle(center, radius)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (!(radius >= 0)) return out;
    for (Collider2D* c : Collider2D::All())
        if (Counts(c, layerMask) && c->OverlapCircle(center, radius)) out.push_back(c);
    return out;
}

}  // namespace plat
