/*
 * Keeps the process-wide list of enabled colliders that All exposes, and supplies the layer,
 * centre and common properties shared by the shapes. OnEnable adds to the list; OnDisable and the
 * destructor take away.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/anim/JsonRead.h"
#include "platform/engine/GameObject.h"

namespace plat {
namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> r;
    return r;
}
void Remove(Collider2D* c) {
    auto& r = Registry();
    // Order-preserving: query results must not depend on which collider went away.
    r.erase(std::remove(r.begin(), r.end(), c), r.end());
}
}  // namespace

Collider2D::~Collider2D() {
    // Removal here as well keeps a dangling pointer out of the list if the object dies while
    // enabled.
    Remove(this);
}

void Collider2D::OnEnable() {
    auto& r = Registry();
    // A repeated enable adds no duplicate, but a collider disabled and enabled again moves to the
    // end.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void Collider2D::OnDisable() {
    Remove(this);
}
const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

Vector2 Collider2D::WorldCenter() const {
    return transform() ? Vector2(transform()->TransformPoint(offset)) : offset;
}

void Collider2D::ReadCommon(const nlohmann::json& j) {
    offset = json_read::Vec2At(j, "offset", offset);
    isTrigger = json_read::Bool(j, "isTrigger", isTrigger);
}

}  // namespace plat
