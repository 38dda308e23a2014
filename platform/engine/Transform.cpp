/*
 * Derives world position, rotation and scale from local values by walking the parent links on each
 * call; the one thing cached is each transform's own turn. World setters run the same walk
 * backwards to find the local value to store. The hierarchy is held twice: m_Children gives
 * sibling order, and the parent object's m_Owned owns the objects, so SetParent has to move both
 * together. Scene roots are held by the scene instead.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace plat {
namespace {
// Starts at t itself and adds up to the root without wrapping: 30 under a parent at 350 gives 380.
// Null gives 0.
float WorldRotZ(const Transform* t) {
    float z = 0;
    for (; t; t = t->parent()) z += t->localEulerAngles().z;
    return z;
}
}  // namespace

// Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled parent this is
// an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = m_LocalScale;
    for (Transform* p = m_Parent; p; p = p->m_Parent) s = Vector3::Scale(s, p->m_LocalScale);
    return s;
}

const Turn& Transform::LocalTurn() const {
    // Comparing bits rather than floats lets a NaN angle match its cached copy instead of being
    // recomputed on each call. A fresh transform at angle 0 matches at once and returns the
    // default m_Turn.
    if (std::bit_cast<std::uint32_t>(m_LocalEuler.z) != std::bit_cast<std::uint32_t>(m_TurnZ)) {
        m_TurnZ = m_LocalEuler.z;
        m_Turn = Turn::Of(m_TurnZ);
    }
    return m_Turn;
}

// At each level the point is scaled, then turned, then moved; another order gives another result.
// With scale 2, a turn of 180 and position (5, 0), local (1, 0) becomes (2, 0), (-2, 0), then (3,
// 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->m_Parent) {
        Vector3 s = Vector3::Scale(p, t->m_LocalScale);
        Vector2 r = t->LocalTurn().Apply(Vector2{s.x, s.y});
        p = Vector3{r.x, r.y, s.z} + t->m_LocalPosition;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo from the root down to this transform (recursion: no list to allocate per call).
    Vector3 p = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    Vector3 d = p - m_LocalPosition;
    Vector2 r = Rotate(Vector2{d.x, d.y}, -m_LocalEuler.z);
    // An axis scaled to 0 cannot be undone, so it yields 0 instead of infinity.
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    return Vector3{r.x * inv(m_LocalScale.x), r.y * inv(m_LocalScale.y), d.z * inv(m_LocalScale.z)};
}

// Applies rotation only; scale and position are left out, so the length is kept.
Vector3 Transform::TransformDirection(Vector3 local) const {
    Vector2 r = Rotate(Vector2{local.x, local.y}, WorldRotZ(this));
    return {r.x, r.y, local.z};
}

// m_LocalPosition is expressed in the parent's space, so the walk starts at the parent, not here.
Vector3 Transform::position() const {
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 p) {
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
}

// Only z is a world value here; x and y are passed through from the local angles.
Vector3 Transform::eulerAngles() const {
    Vector3 e = m_LocalEuler;
    e.z = Mathf::Repeat360(WorldRotZ(this));
    return e;
}

// The stored z may lie outside 0 to 360: world 10 under a parent at 350 stores -340, and the chain
// still sums to 10.
void Transform::SetEulerAngles(Vector3 e) {
    float parentZ = m_Parent ? WorldRotZ(m_Parent) : 0.0f;
    m_LocalEuler = Vector3{e.x, e.y, e.z - parentZ};
}

Vector3 Transform::up() const {
    return TransformDirection(Vector3::up());
}
Vector3 Transform::right() const {
    return TransformDirection(Vector3::right());
}

void Transform::SetUp(Vector3 dir) {
    if (dir.x == 0 && dir.y == 0) return;
    // The y axis turned by z points to (-sin z, cos z), which this solves for z: dir (1, 0) gives
    // -90. The length of dir does not matter.
    float z = std::atan2(-dir.x, dir.y) * Mathf::Rad2Deg;
    Vector3 e = eulerAngles();
    SetEulerAngles({e.x, e.y, z});
}

Transform* Transform::GetChild(int i) const {
    return (i >= 0 && i < childCount()) ? m_Children[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    const std::string_view whole = path;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" equals "a/b", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name is taken and there is no backtracking: a second "a" is not
        // tried if the first lacks "b".
        for (Transform* c : cur->m_Children)
            if (c->m_Owner->name() == part) {
                next = c;
                break;
            }
        if (!next) {
            if (s_FindMissObserver) s_FindMissObserver(this, whole);
            return nullptr;
        }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetFindMissObserver(FindMissObserver observer) {
    s_FindMissObserver = observer;
}

int Transform::GetSiblingIndex() const {
    // One branch is a temporary, so the conditional yields a copy of the list; the const reference
    // keeps it alive for the search.
    const auto& list = m_Parent ? m_Parent->m_Children
                                : (m_Owner->scene() ? m_Owner->scene()->roots() : std::vector<Transform*>{});
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int i) {
    std::vector<Transform*>* list = nullptr;
    if (m_Parent)
        list = &m_Parent->m_Children;
    else if (m_Owner->scene())
        list = &m_Owner->scene()->m_RootOrder;
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Clamping
    // to the shortened size makes oversized values mean last, which SetAsLastSibling relies on.
    i = std::clamp(i, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + i, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// A transform counts as its own child, which is how SetParent also refuses to parent an object to
// itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_Parent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Taken before unlinking, because all of these depend on the old parent chain.
    Vector3 wp = position(), we = eulerAngles(), ws = lossyScale();
    bool wasActive = m_Owner->activeInHierarchy();

    // Holds ownership between the two parents; erasing the old entry without moving it out first
    // would destroy the object.
    std::unique_ptr<GameObject> self;
    if (m_Parent) {
        auto& owned = m_Parent->m_Owner->m_Owned;
        for (auto it = owned.begin(); it != owned.end(); ++it)
            if (it->get() == m_Owner) {
                self = std::move(*it);
                owned.erase(it);
                break;
            }
        auto& ch = m_Parent->m_Children;
        ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
    } else if (m_Owner->scene()) {
        self = m_Owner->scene()->ReleaseRoot(m_Owner);
    }
    if (!self) return;

    m_Parent = newParent;
    ++s_HierarchyGeneration;
    if (newParent) {
        // Lists grow by at least eight, so objects moving between parents in play (covers, marks,
        // pooled pieces) rarely find a full list.
        auto grow = [](auto& list) {
            if (list.size() == list.capacity()) list.reserve(std::max<size_t>(8, list.size() * 2));
        };
        grow(newParent->m_Children);
        grow(newParent->m_Owner->m_Owned);
        newParent->m_Children.push_back(this);
        newParent->m_Owner->m_Owned.push_back(std::move(self));
        m_Owner->m_Scene = newParent->m_Owner->m_Scene;
    } else {
        SceneManager::ActiveScene().AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetEulerAngles(we);
        Vector3 ps = m_Parent ? m_Parent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // World scale 2 under a parent scale of 4 stores 0.5. Where the parent's scale is 0, the
        // old world value is stored undivided.
        m_LocalScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    if (wasActive != m_Owner->activeInHierarchy()) m_Owner->RefreshEnabledStates();
}

}  // namespace plat
