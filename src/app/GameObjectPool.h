#pragma once
// Ready instances of one object template for views that show many rows of one kind: taken out
// active under a parent, given back deactivated. Instances destroyed meanwhile are skipped.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class GameObjectPool {
public:
    GameObjectPool() = default;
    explicit GameObjectPool(std::shared_ptr<const nlohmann::json> prefab, std::string source = "");

    plat::GameObject* Pop(plat::Transform* parent);
    template <class T>
    T* Pop(plat::Transform* parent) {
        plat::GameObject* obj = Pop(parent);
        T* c = obj ? obj->GetComponent<T>() : nullptr;
        if constexpr (requires(T * t) { t->rank = -1; }) {
            if (c) c->rank = -1;  // a list row starts unranked
        }
        return c;
    }
    void Push(plat::Component* component);
    template <class C>
    void Push(const std::vector<C*>& components) {
        for (C* c : components) Push(c);
    }
    void Push(plat::GameObject* obj);

    size_t IdleCount() const { return pool.size(); }

private:
    std::vector<plat::Handle<plat::GameObject>> pool;
    std::shared_ptr<const nlohmann::json> prefab;
    std::string m_Source;
};
