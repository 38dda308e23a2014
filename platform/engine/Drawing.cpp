#include "platform/engine/Drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace plat {
namespace {
// Never destroyed: objects torn down during static destruction still unregister safely.
std::vector<Drawable*>& Registry() {
    static auto* r = new std::vector<Drawable*>();
    return *r;
}
void Remove(Drawable* d) {
    auto& r = Registry();
    auto it = std::find(r.begin(), r.end(), d);
    if (it != r.end()) {
        *it = r.back();
        r.pop_back();
    }
}
}  // namespace

Drawable::~Drawable() {
    Remove(this);
}
// Subclasses that override these must call the base.
void Drawable::OnEnable() {
    Registry().push_back(this);
}
void Drawable::OnDisable() {
    Remove(this);
}
const std::vector<Drawable*>& Drawable::All() {
    return Registry();
}

Vector2 Drawable::ToDrawSpace(Vector3 world) const {
    return m_UiRoot ? Vector2(m_UiRoot->InverseTransformPoint(world)) : Vector2(world);
}
float Drawable::DrawSpaceScale() const {
    if (!m_UiRoot) return 1;
    float s = std::fabs(m_UiRoot->lossyScale().y);
    return s > 0 ? 1.0f / s : 1.0f;
}
float Drawable::DrawSpaceRotation() const {
    return m_UiRoot ? -m_UiRoot->eulerAngles().z : 0.0f;
}

}  // namespace plat
