/*
 * Keeps a list of the enabled cameras and converts points between world, screen and viewport
 * space. OnEnable and OnDisable maintain the list, which main() and AllByDepth() read in enabling
 * order. Conversions fetch the letterboxed rectangle from Canvas on each call, so they follow
 * window and design size changes.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/JsonProps.h"

namespace plat {
namespace {
std::vector<Camera*>& Cameras() {
    // Never destroyed: objects released during static destruction still unregister.
    static auto* c = new std::vector<Camera*>();
    return *c;
}
Vector2 CenterOf(const Camera& c) {
    Vector3 p = c.transform() ? c.transform()->position() : Vector3{};
    return {p.x, p.y};
}
}  // namespace

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    // Erasing keeps the order of the rest; a camera enabled again goes to the end, which affects
    // depth ties and the fallback in main().
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject()->tag() == "MainCamera") return c;
    // Reached only when no enabled camera has the main tag, so a tagged one wins even if enabled
    // later.
    for (Camera* c : Cameras())
        if (c->gameObject()->tag() != kUiCameraTag) return c;
    return nullptr;
}

void Camera::AllByDepth(std::vector<Camera*>& out) {
    out.assign(Cameras().begin(), Cameras().end());
    // Insertion sort: stable, and no scratch buffer for the few cameras there are.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Vector3 Camera::WorldToScreen(Vector3 world, Vector2 center, float orthoSize) {
    Rect v = Canvas::viewportRect();
    // Half the viewport height shows orthoSize units: 1920 pixels at size 9.6 give 960 / 9.6 = 100
    // pixels per unit. The floor keeps a zero size from dividing by zero.
    float ppu = v.height * 0.5f / std::max(1e-6f, orthoSize);
    return {v.x + v.width * 0.5f + (world.x - center.x) * ppu,
            v.y + v.height * 0.5f + (world.y - center.y) * ppu, world.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screen, Vector2 center, float orthoSize) {
    Rect v = Canvas::viewportRect();
    float ppu = v.height * 0.5f / std::max(1e-6f, orthoSize);
    return {center.x + (screen.x - (v.x + v.width * 0.5f)) / ppu,
            center.y + (screen.y - (v.y + v.height * 0.5f)) / ppu, screen.z};
}

float Camera::pixelsPerUnit() const {
    return Canvas::viewportRect().height * 0.5f / std::max(1e-6f, orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 s = WorldToScreen(world, CenterOf(*this), orthographicSize);
    float camZ = transform() ? transform()->position().z : 0;
    // Replaces the world z with the distance from the camera, which ScreenToWorldPoint adds back.
    s.z = world.z - camZ;
    return s;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 w = ScreenToWorld(screen, CenterOf(*this), orthographicSize);
    w.z = (transform() ? transform()->position().z : 0) + screen.z;
    return w;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect v = Canvas::viewportRect();
    return {v.x + vp.x * v.width, v.y + vp.y * v.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect v = Canvas::viewportRect();
    return {v.width > 0 ? (s.x - v.x) / v.width : 0, v.height > 0 ? (s.y - v.y) / v.height : 0, s.z};
}

Rect Camera::worldRect() const {
    Vector2 c = CenterOf(*this);
    Vector2 d = Canvas::designResolution();
    // Width follows the design aspect, not the window: size 9.6 at 1080 x 1920 gives 19.2 high and
    // 10.8 wide.
    float h = orthographicSize * 2, w = h * d.x / d.y;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void Camera::Deserialize(const nlohmann::json& j) {
    orthographicSize = ReadFloat(j, "orthographicSize", orthographicSize);
    depth = ReadFloat(j, "depth", depth);
    backgroundColor = ReadColor(j, "backgroundColor", backgroundColor);
    cullingMask = ReadInt(j, "cullingMask", cullingMask);
    // Only 1 selects Nothing; other numbers mean SolidColor. A missing key keeps the current mode.
    clearFlags = ReadInt(j, "clearFlags", static_cast<int>(clearFlags)) == 1 ? ClearFlags::Nothing
                                                                             : ClearFlags::SolidColor;
    overScreenOrder = ReadInt(j, "overScreenOrder", overScreenOrder);
}

}  // namespace plat
