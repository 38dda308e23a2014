#pragma once
// Position, rotation (Euler degrees; only z turns the 2D world) and scale, plus the hierarchy.
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace plat {

class GameObject;

// Aligned to a cache line: the local position and angles (read and written by every moving object
// each frame) then share one line.
class alignas(64) Transform {
public:
    explicit Transform(GameObject* owner) : m_Owner(owner) {}

    GameObject* gameObject() const { return m_Owner; }
    Transform* parent() const { return m_Parent; }
    // Moves this object under newParent (nullptr: scene root). worldPositionStays keeps the
    // world position, rotation and scale; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    Vector3 localEulerAngles() const { return m_LocalEuler; }
    void SetLocalEulerAngles(Vector3 e) { m_LocalEuler = e; }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 eulerAngles() const;  // world; z is the sum of the chain's z rotations
    void SetEulerAngles(Vector3 e);
    Vector3 lossyScale() const;
    // The transform's y axis in world space.
    Vector3 up() const;
    void SetUp(Vector3 dir);
    Vector3 right() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;

    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int i) const;
    // Child by relative path "a/b/c" (names, '/' separated); nullptr when not found.
    Transform* Find(std::string_view path) const;
    // Told of every Find that comes back empty (where it searched, the path asked for); tests
    // use it to check the paths code asks for against the templates. Empty by default.
    using FindMissObserver = void (*)(const Transform* from, std::string_view path);
    static void SetFindMissObserver(FindMissObserver observer);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    // Counts every change of some object's parent (and every object destroyed): caches of a
    // parent chain are still good while it has not moved.
    static unsigned long long HierarchyGeneration() { return s_HierarchyGeneration; }

private:
    static inline unsigned long long s_HierarchyGeneration = 0;
    static inline FindMissObserver s_FindMissObserver = nullptr;
    friend class GameObject;
    friend class Scene;
    GameObject* m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;  // sibling order; owned through GameObject
    Vector3 m_LocalPosition{};
    Vector3 m_LocalEuler{};
    Vector3 m_LocalScale{1, 1, 1};
    // The turn of m_LocalEuler.z, kept for the angle (by its bits) it was worked out for: points
    // are carried up the parents many times per frame and most angles rarely change.
    mutable float m_TurnZ = 0;
    mutable Turn m_Turn;
    const Turn& LocalTurn() const;
};

}  // namespace plat
