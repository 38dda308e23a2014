/*
 * Turns raw pointer actions into enter, exit, down, up, click and drag calls on scene objects.
 * ProcessPointer keeps one state per button, finds the top-most object with RaycastAll, and climbs
 * the parents for a component that implements the wanted handler interface. Down records who took
 * the press and who may be dragged; Move and Up act on those records and do nothing without an
 * earlier Down. Handlers run in the middle of these steps and may change objects, so handles are
 * read again between calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask2D.h"

namespace plat {
namespace {
// enter is the object last hit, rawPress the one hit by the press, press the one that accepted it,
// and drag the nearest drag handler at or above it. pressed spans Down to Up.
struct PointerState {
    PointerEventData data;
    Handle<GameObject> enter, press, rawPress, drag;
    bool pressed = false;
};
// The vectors are scratch buffers kept between calls to reuse their memory; their contents are
// overwritten by the next raycast or enter update.
struct State {
    PointerState pointers[3];  // one per mouse button; button 0 is the touch
    float dragThreshold = 10;
    bool overUI = false;
    std::vector<GameObject*> hits;
    std::vector<GameObject*> chainA, chainB;
};
State& S() {
    static State s;
    return s;
}

// Handlers of interface I on one object (active and enabled components only).
template <typename I, typename Fn>
bool ExecuteOn(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    // Index loop: a handler may add components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) {
            any = true;
            fn(*h);
        }
    }
    return any;
}

template <typename I>
bool HasHandler(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// First object from go upwards that handles I.
template <typename I>
GameObject* HandlerOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Only the nearest object with a handler is called; the event does not travel further up. The
// target is returned so that the caller can remember it.
template <typename I, typename Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = HandlerOf<I>(go);
    if (target) ExecuteOn<I>(target, fn);
    return target;
}

// Sibling-index path from the scene root, for hierarchy order.
void PathOf(const Transform* t, std::vector<int>& out) {
    out.clear();
    for (; t; t = t->parent()) {
        if (t->parent() || !t->gameObject()->scene()) {
            out.push_back(t->GetSiblingIndex());
        } else {
            // A scene root has no parent to give it a sibling index, so its place in the scene's
            // root list is used.
            const auto& roots = t->gameObject()->scene()->roots();
            out.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), t) - roots.begin()));
        }
    }
    // Indices were collected from the object upwards; comparison has to start at the root.
    std::reverse(out.begin(), out.end());
}

void Chain(GameObject* go, std::vector<GameObject*>& out) {
    out.clear();
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
}

// Copies the handles into the data that handlers receive. Call it after changing a handle, or
// handlers see the previous objects; it also clears the used mark.
void FillData(PointerState& p) {
    p.data.pointerEnter = p.enter.Get();
    p.data.pointerPress = p.press.Get();
    p.data.rawPointerPress = p.rawPress.Get();
    p.data.pointerDrag = p.drag.Get();
    p.data.used = false;
}

// Sends exit to the old chain and enter to the new one, skipping their shared ancestors.
void UpdateEnter(PointerState& p, GameObject* now) {
    GameObject* old = p.enter.Get();
    if (old == now) return;
    auto& s = S();
    Chain(old, s.chainA);
    Chain(now, s.chainB);
    // Stored before the handlers run, so exit handlers already see the new object in pointerEnter.
    p.enter = MakeHandle(now);
    FillData(p);
    // Moving from A/B/C to A/B/D sends exit to C and enter to D only. Chains start at the hit
    // object, so children are called before their parents.
    for (GameObject* g : s.chainA)
        if (std::find(s.chainB.begin(), s.chainB.end(), g) == s.chainB.end())
            ExecuteOn<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    Chain(old, s.chainA);  // a handler may have changed the hierarchy
    Chain(now, s.chainB);
    for (GameObject* g : s.chainB)
        if (std::find(s.chainA.begin(), s.chainA.end(), g) == s.chainA.end())
            ExecuteOn<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

GameObject* TopHit(Vector2 pos) {
    auto& s = S();
    EventSystem::RaycastAll(pos, s.hits);
    return s.hits.empty() ? nullptr : s.hits.front();
}
}  // namespace

float EventSystem::pixelDragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetPixelDragThreshold(float px) {
    // At 0 the first Move after a press starts a drag, even without any distance covered.
    S().dragThreshold = px < 0 ? 0 : px;
}
bool EventSystem::IsPointerOverGameObject() {
    return S().overUI;
}
GameObject* EventSystem::currentPressed() {
    return S().pointers[0].press.Get();
}

// Compares layer, then order, then hierarchy path. A parent's path is a prefix of its child's and
// so sorts first: {0,2} is drawn before {0,2,1}, which is drawn before {0,3}.
bool EventSystem::DrawsBefore(const Graphic* a, const Graphic* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    static thread_local std::vector<int> pa, pb;
    PathOf(a->transform(), pa);
    PathOf(b->transform(), pb);
    if (pa != pb) return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
    // Same object: earlier component first.
    const auto& comps = a->gameObject()->components();
    auto ia = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == a; });
    auto ib = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == b; });
    return ia < ib;
}

void EventSystem::RaycastAll(Vector2 screenPos, std::vector<GameObject*>& outHits) {
    outHits.clear();
    // The sorting fields on graphics are copies, so they are refreshed before the sort below
    // relies on them.
    Graphic::SyncSorting();
    Vector2 canvasPoint = Canvas::ScreenToCanvas(screenPos);
    static thread_local std::vector<Graphic*> found;
    found.clear();
    for (Graphic* g : Graphic::All()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled() || !g->canvas()) continue;
        if (!CanvasGroup::EffectiveBlocksRaycasts(g->transform())) continue;
        if (g->Raycast(canvasPoint) && RectMask2D::IsVisibleAt(g->transform(), canvasPoint))
            found.push_back(g);
    }
    // The swapped arguments reverse draw order, putting the graphic drawn last at the front.
    std::sort(found.begin(), found.end(),
              [](const Graphic* a, const Graphic* b) { return DrawsBefore(b, a); });
    // An object with two graphics under the point is listed twice.
    for (Graphic* g : found) outHits.push_back(g->gameObject());
}

void EventSystem::ProcessPointer(PointerAction action, Vector2 pos, int button) {
    auto& s = S();
    PointerState& p = s.pointers[button >= 0 && button < 3 ? button : 0];
    // Buttons 0, 1 and 2 get ids 0, -2 and -3.
    p.data.pointerId = button == 0 ? 0 : -1 - button;
    p.data.button = static_cast<PointerButton>(button >= 0 && button < 3 ? button : 0);
    p.data.delta = pos - p.data.position;
    p.data.position = pos;

    if (action == PointerAction::Down) {
        if (p.pressed) return;  // a second down without an up is ignored
        p.pressed = true;
        GameObject* hit = TopHit(pos);
        s.overUI = hit != nullptr;
        p.data.pressPosition = pos;
        // Drops the jump from wherever the pointer was last seen.
        p.data.delta = {};
        p.data.eligibleForClick = true;
        p.data.dragging = false;
        UpdateEnter(p, hit);
        FillData(p);
        // A press elsewhere ends text entry.
        if (InputField* f = InputField::focused();
            f && (!hit || !hit->transform()->IsChildOf(f->transform())))
            f->DeactivateInputField();
        GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
        // Without a down handler the press goes to the nearest click handler, so objects that
        // handle only clicks can still be clicked.
        if (!pressed) pressed = HandlerOf<IPointerClickHandler>(hit);
        p.press = MakeHandle(pressed);
        p.rawPress = MakeHandle(hit);
        p.data.clickTime = Time::unscaledTime();
        p.drag = MakeHandle(HandlerOf<IDragHandler>(hit));
        FillData(p);
        if (GameObject* d = p.drag.Get())
            ExecuteOn<IInitializePotentialDragHandler>(
                d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
        return;
    }
    if (!p.pressed) return;  // hover without a press: touch semantics, nothing to do

    if (action == PointerAction::Move) {
        UpdateEnter(p, TopHit(pos));
        FillData(p);
        GameObject* d = p.drag.Get();
        if (!d) return;
        // Measured from the press position, so slow movement adds up. With a threshold of 10, an
        // offset of (6, 8) is exactly enough.
        if (!p.data.dragging && (pos - p.data.pressPosition).Magnitude() >= s.dragThreshold) {
            ExecuteOn<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
            // Set after the call, so OnBeginDrag still sees dragging as false. The same Move then
            // goes on to deliver the first OnDrag.
            p.data.dragging = true;
            // Dragging a list by a button inside it releases the button and cancels its click. An
            // object that takes both press and drag keeps the press and can still be clicked on
            // release.
            if (GameObject* pr = p.press.Get(); pr && pr != d) {
                ExecuteOn<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
                p.data.eligibleForClick = false;
                p.press.Reset();
            }
            FillData(p);
        }
        if (p.data.dragging && p.drag)
            ExecuteOn<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
        return;
    }

    // Up.
    p.pressed = false;
    GameObject* hit = TopHit(pos);
    s.overUI = hit != nullptr || p.press.Get() != nullptr;
    UpdateEnter(p, hit);
    FillData(p);
    if (GameObject* pr = p.press.Get()) {
        ExecuteOn<IPointerUpHandler>(pr, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        // The press is read again because the up handler may have changed it. Releasing over a
        // child of the pressed object still clicks, as the search climbs to the same handler.
        if (p.data.eligibleForClick && p.press.Get() == HandlerOf<IPointerClickHandler>(hit)) {
            p.data.clickCount = 1;
            ExecuteOn<IPointerClickHandler>(pr, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
        }
    }
    // Comes after up and click, and only if a drag really began.
    if (GameObject* d = p.drag.Get(); d && p.data.dragging)
        ExecuteOn<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.press.Reset();
    p.rawPress.Reset();
    p.drag.Reset();
    // A lifted finger is over nothing.
    UpdateEnter(p, nullptr);
}

// Drops presses and drags without calling exit, up or end-drag handlers. The drag threshold is
// kept.
void EventSystem::Reset() {
    auto& s = S();
    for (auto& p : s.pointers) p = PointerState{};
    s.overUI = false;
    s.hits.clear();
}

}  // namespace plat
