/*
 * Works out rectangles on demand from anchors, pivot and sizeDelta, going up parent by parent
 * until a root canvas or an object without a RectTransform ends the climb. Sizes are not stored,
 * so a change in a parent shows up in the next rect() call. Positions live in the Transform and
 * are converted to and from anchored form through the anchor reference point. Canvas conversions
 * pass through world space.
 */
#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/JsonProps.h"

namespace plat {

Rect RectTransform::RectOf(const Transform* t) {
    if (!t) return {};
    const GameObject* go = t->gameObject();
    if (auto* rt = go->GetComponent<RectTransform>()) return rt->rect();
    if (auto* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) return DesignRect();
    return {};
}

// Keeps overwriting root while climbing, so the topmost canvas wins over nested ones; t itself
// counts.
const Transform* RectTransform::CanvasRootOf(const Transform* t) {
    const Transform* root = nullptr;
    for (; t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) root = t;
    return root;
}

Rect RectTransform::parentRect() const {
    const Transform* t = transform();
    return t ? RectOf(t->parent()) : Rect{};
}

bool RectTransform::IsRootCanvas() const {
    RootCanvasCache& cache = m_RootCanvas;
    const unsigned canvases = Canvas::generation();
    const unsigned long long hierarchy = Transform::HierarchyGeneration();
    // Both generations must match, since either a canvas change or a reparenting can alter the
    // answer.
    if (cache.canvasGeneration == canvases && cache.hierarchyGeneration == hierarchy) return cache.isRoot;
    const GameObject* go = gameObject();
    // Leaves the cache untouched, so the question is asked afresh once there is an object.
    if (!go) return false;
    auto* c = go->GetComponent<Canvas>();
    cache.isRoot = c && c->isRootCanvas();
    cache.canvasGeneration = canvases;
    cache.hierarchyGeneration = hierarchy;
    return cache.isRoot;
}

Rect RectTransform::rect() const {
    return IsRootCanvas() ? DesignRect() : SizedIn(parentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    return IsRootCanvas() ? DesignRect() : SizedIn(parent);
}

Rect RectTransform::DesignRect() {
    Vector2 d = Canvas::designResolution();
    // Centred on the origin: a 1000 x 600 design gives x -500, y -300.
    return {-d.x * 0.5f, -d.y * 0.5f, d.x, d.y};
}

// The anchors claim a share of the parent and sizeDelta is added to it. With a parent 400 wide,
// anchors 0.25 to 0.75 and sizeDelta 20, w is 400 * 0.5 + 20 = 220, and pivot 0.5 puts x at -110.
// When both anchors coincide, sizeDelta is the size itself.
Rect RectTransform::SizedIn(const Rect& p) const {
    float w = p.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x;
    float h = p.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y;
    return {-m_Pivot.x * w, -m_Pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    return AnchorReferenceIn(parentRect());
}

// The pivot picks the point between the two anchors. For a parent with x -200 and width 400,
// anchors 0.25 to 0.75 and pivot 0, ax is 0.25 and the reference x is -100.
Vector2 RectTransform::AnchorReferenceIn(const Rect& p) const {
    float ax = m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x;
    float ay = m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y;
    return {p.x + p.width * ax, p.y + p.height * ay};
}

// The parent rectangle must be the one this object really anchors into, as it is not checked here.
// The anchors are set before AnchorReferenceIn reads them. For a parent {-200, -150, 400, 300} the
// reference is (-200, 150), so pos (10, -20) puts the pivot at (-190, 130).
void RectTransform::PlaceAtTopLeft(const Rect& parent, Vector2 size, Vector2 pos) {
    m_AnchorMin = {0, 1};
    m_AnchorMax = {0, 1};
    m_SizeDelta = size;
    Transform* t = transform();
    if (!t) return;
    Vector2 ref = AnchorReferenceIn(parent);
    Vector3 lp = t->localPosition();
    t->SetLocalPosition({ref.x + pos.x, ref.y + pos.y, lp.z});
}

Vector2 RectTransform::anchoredPosition() const {
    Transform* t = transform();
    if (!t) return {};
    Vector3 lp = t->localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Transform* t = transform();
    if (!t) return;
    Vector2 ref = AnchorReference();
    Vector3 lp = t->localPosition();
    t->SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

// The anchored position has to be read before the anchor changes, because it is computed from the
// anchors; writing it back then moves the local position. SetAnchorMax and SetPivot follow the
// same order.
void RectTransform::SetAnchorMin(Vector2 v) {
    Vector2 ap = anchoredPosition();
    m_AnchorMin = v;
    SetAnchoredPosition(ap);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Vector2 ap = anchoredPosition();
    m_AnchorMax = v;
    SetAnchoredPosition(ap);
}
void RectTransform::SetPivot(Vector2 v) {
    Vector2 ap = anchoredPosition();
    m_Pivot = v;
    SetAnchoredPosition(ap);
}

// Inverts SizedIn for one axis: for size 220 in a parent 400 wide with anchors 0.25 to 0.75,
// sizeDelta.x becomes 220 - 200 = 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = parentRect();
    if (axis == Axis::Horizontal)
        m_SizeDelta.x = size - p.width * (m_AnchorMax.x - m_AnchorMin.x);
    else
        m_SizeDelta.y = size - p.height * (m_AnchorMax.y - m_AnchorMin.y);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Transform* t = transform();
    Vector3 local[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    for (int i = 0; i < 4; ++i) out[i] = t ? t->TransformPoint(local[i]) : local[i];
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    Transform* t = transform();
    if (!t) return canvasPoint;
    const Transform* root = CanvasRootOf(t);
    // Without a canvas above, the point is taken as a world point; LocalToCanvas mirrors this.
    Vector3 world = root ? root->TransformPoint(canvasPoint) : Vector3(canvasPoint);
    return t->InverseTransformPoint(world);
}

Vector2 RectTransform::LocalToCanvas(Vector2 localPoint) const {
    Transform* t = transform();
    if (!t) return localPoint;
    Vector3 world = t->TransformPoint(localPoint);
    const Transform* root = CanvasRootOf(t);
    return root ? root->InverseTransformPoint(world) : world;
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    // Testing in local space keeps the rectangle axis-aligned even when the object is rotated.
    return rect().Contains(CanvasToLocal(canvasPoint));
}

void RectTransform::Deserialize(const nlohmann::json& j) {
    m_AnchorMin = ReadVec2(j, "anchorMin", m_AnchorMin);
    m_AnchorMax = ReadVec2(j, "anchorMax", m_AnchorMax);
    m_Pivot = ReadVec2(j, "pivot", m_Pivot);
    m_SizeDelta = ReadVec2(j, "sizeDelta", m_SizeDelta);
    // The object is not attached yet: anchoredPosition is applied once it is (see Awake).
    if (j.contains("anchoredPosition")) {
        m_PendingPosition = ReadVec2(j, "anchoredPosition", {});
        m_HasPendingPosition = true;
    }
}

void RectTransform::Awake() {
    if (m_HasPendingPosition) {
        // Cleared so that a later Awake cannot put the object back at its loaded position.
        m_HasPendingPosition = false;
        SetAnchoredPosition(m_PendingPosition);
    }
}

namespace RectTransformUtility {
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    // On failure localPoint is left as it was, so callers must check the result before using it.
    if (!rect.transform() || !RectTransform::CanvasRootOf(rect.transform())) return false;
    localPoint = rect.CanvasToLocal(Canvas::ScreenToCanvas(screenPoint));
    return true;
}
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}
}  // namespace RectTransformUtility

}  // namespace plat
