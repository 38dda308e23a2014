#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace plat {
namespace {
std::vector<Graphic*>& Registry() {
    // Never destroyed: objects released during static destruction still unregister.
    static auto* r = new std::vector<Graphic*>();
    return *r;
}
void Unregister(Graphic* g) {
    auto& r = Registry();
    if (auto it = std::find(r.begin(), r.end(), g); it != r.end()) r.erase(it);
}
}  // namespace

Graphic::~Graphic() {
    Unregister(this);
}

void Graphic::OnEnable() {
    UISystem::EnsureInstalled();
    Drawable::OnEnable();
    Registry().push_back(this);
}
void Graphic::OnDisable() {
    Drawable::OnDisable();
    Unregister(this);
}

const std::vector<Graphic*>& Graphic::All() {
    return Registry();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}
Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool Graphic::SortingCacheValid() const {
    if (m_ParentCount < 0 || m_CanvasGeneration != Canvas::generation()) return false;
    // No object changed parent since the parents were last checked: they are the same.
    if (m_HierarchyGeneration.value == Transform::HierarchyGeneration()) return true;
    const Transform* t = transform()->parent();
    for (int i = 0; i < m_ParentCount; ++i, t = t->parent())
        if (t != m_Parents[i]) return false;
    if (t != nullptr) return false;
    m_HierarchyGeneration.value = Transform::HierarchyGeneration();
    return true;
}

void Graphic::CacheSortingCanvas() {
    const Canvas* c = canvas();
    m_SortingCanvas = c ? c->sortingCanvas() : nullptr;
    m_CanvasGeneration = Canvas::generation();
    int n = 0;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (n == kMaxCachedDepth) {
            m_ParentCount = -1;  // too deep to cache: looked up every frame
            return;
        }
        m_Parents[n++] = t;
    }
    m_ParentCount = n;
    m_HierarchyGeneration.value = Transform::HierarchyGeneration();
}

void Graphic::SyncSorting() {
    // Only graphics that can be drawn or touched this frame; one that becomes active is synced
    // before the next draw. The walk up to the canvas runs only when the parents or the
    // canvases changed since the last frame.
    for (Graphic* g : Registry()) {
        if (!g->isEnabledState() || !g->gameObject()) continue;
        if (!g->SortingCacheValid()) g->CacheSortingCanvas();
        if (const Canvas* s = g->m_SortingCanvas) {
            g->sortingLayer = s->sortingLayer();
            g->sortingOrder = s->sortingOrder();
        }
    }
}

bool Graphic::Raycast(Vector2 canvasPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsCanvasPoint(canvasPoint);
}

bool Graphic::ComputePlacement(Placement& out) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Transform* t = transform();
    // The render pass knows the root canvas already; elsewhere it is looked up.
    const Transform* root = uiRoot() ? uiRoot() : RectTransform::CanvasRootOf(t);
    Rect r = rt->rect();
    out.local = r;
    Vector3 world = t->TransformPoint(Vector3{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    out.center = root ? Vector2(root->InverseTransformPoint(world)) : Vector2(world);
    Vector3 ls = t->lossyScale();
    float rot = t->eulerAngles().z;
    if (root) {
        Vector3 rs = root->lossyScale();
        ls = {rs.x != 0 ? ls.x / rs.x : 0, rs.y != 0 ? ls.y / rs.y : 0, 1};
        rot -= root->eulerAngles().z;
    }
    out.scale = {ls.x, ls.y};
    out.size = {r.width * ls.x, r.height * ls.y};
    out.rotation = rot;
    return true;
}

Color Graphic::DrawColor() const {
    Color c = m_Color;
    c.a *= CanvasGroup::EffectiveAlpha(transform());
    return c;
}

void Graphic::Deserialize(const nlohmann::json& j) {
    m_Color = ReadColor(j, "color", m_Color);
    raycastTarget = ReadBool(j, "raycastTarget", raycastTarget);
}

}  // namespace plat
