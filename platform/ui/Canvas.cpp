/*
 * Tracks enabled canvases, resolves which canvas in a nested chain decides sorting, and maps
 * between screen pixels and design units. A shared generation counter moves whenever a canvas is
 * created, copied, destroyed, enabled, disabled or changes its sorting override. The screen
 * mapping is static and rests on one design size shared by all canvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace plat {
namespace {
Vector2 s_Design{1080, 1920};

std::vector<Canvas*>& Registry() {
    // Never destroyed: canvases released during static destruction still unregister.
    static auto* r = new std::vector<Canvas*>();
    return *r;
}

Canvas* ParentCanvas(const Canvas* c) {
    // The search starts at the parent, so a canvas never finds itself.
    Transform* p = c->transform() ? c->transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

Canvas::Canvas() {
    ++s_Generation;
}
Canvas::Canvas(const Canvas& o)
    : ComponentT<Canvas>(o),
      m_SortingOrder(o.m_SortingOrder),
      m_SortingLayer(o.m_SortingLayer),
      m_OverrideSorting(o.m_OverrideSorting) {
    ++s_Generation;
}
Canvas::~Canvas() {
    ++s_Generation;
}

void Canvas::OnEnable() {
    ++s_Generation;
    Registry().push_back(this);
}
void Canvas::OnDisable() {
    ++s_Generation;
    std::erase(Registry(), this);
}
void Canvas::SetOverrideSorting(bool on) {
    // Setting the same value again leaves the generation alone.
    if (on != m_OverrideSorting) ++s_Generation;
    m_OverrideSorting = on;
}
const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return c;
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or has no canvas above it; a plain canvas inside an
    // overriding one therefore yields the overriding one.
    while (!c->m_OverrideSorting) {
        const Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c;
}

void Canvas::Deserialize(const nlohmann::json& j) {
    m_SortingOrder = j.value("sortingOrder", m_SortingOrder);
    m_SortingLayer = j.value("sortingLayer", m_SortingLayer);
    // Goes through the setter so that a changed override also moves the generation.
    SetOverrideSorting(j.value("overrideSorting", m_OverrideSorting));
}

Vector2 Canvas::designResolution() {
    return s_Design;
}
void Canvas::SetDesignResolution(Vector2 size) {
    // A size with a zero or negative side is ignored, since scaleFactor() divides by both.
    if (size.x > 0 && size.y > 0) s_Design = size;
}

float Canvas::scaleFactor() {
    float sw = static_cast<float>(std::max(1, Screen::width()));
    float sh = static_cast<float>(std::max(1, Screen::height()));
    // The smaller ratio fits the whole design on screen: 1080 x 2400 with a 1080 x 1920 design
    // gives min(1, 1.25) = 1, and viewportRect() then leaves bars of 240 pixels above and below.
    return std::min(sw / s_Design.x, sh / s_Design.y);
}

Rect Canvas::viewportRect() {
    float s = scaleFactor();
    float w = s_Design.x * s, h = s_Design.y * s;
    return {(static_cast<float>(Screen::width()) - w) * 0.5f,
            (static_cast<float>(Screen::height()) - h) * 0.5f, w, h};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) {
    Rect v = viewportRect();
    float s = scaleFactor();
    // Canvas units have their origin at the viewport centre, so in that example pixel (540, 1200)
    // becomes (0, 0).
    return {(screen.x - (v.x + v.width * 0.5f)) / s, (screen.y - (v.y + v.height * 0.5f)) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) {
    Rect v = viewportRect();
    float s = scaleFactor();
    return {v.x + v.width * 0.5f + canvas.x * s, v.y + v.height * 0.5f + canvas.y * s};
}

}  // namespace plat
