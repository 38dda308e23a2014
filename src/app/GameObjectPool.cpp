/*
 * Recycles instances of one prefab: Push switches an object off and stores a handle, and Pop hands
 * back the last one stored or builds a new one.
 */
#include "app/GameObjectPool.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

GameObjectPool::GameObjectPool(std::shared_ptr<const nlohmann::json> prefab_, std::string source)
    : prefab(std::move(prefab_)), m_Source(std::move(source)) {}

plat::GameObject* GameObjectPool::Pop(plat::Transform* parent) {
    plat::GameObject* obj = nullptr;
    // Handles of objects destroyed while pooled come back null and are thrown away here; with two
    // such on top of a live one, the third is returned.
    while (!pool.empty() && !obj) {
        obj = pool.back().Get();
        pool.pop_back();
    }
    if (!obj) {
        if (!prefab) {
            plat::Debug::LogError("GameObjectPool 没有模板, 无法创建实例 " + m_Source);
            return nullptr;
        }
        obj = plat::Template::Instantiate(*prefab, parent, false, m_Source);
        if (!obj) return nullptr;
    }
    obj->transform()->SetParent(parent, true);
    obj->SetActive(true);
    return obj;
}

void GameObjectPool::Push(plat::Component* component) {
    if (component) Push(component->gameObject());
}

void GameObjectPool::Push(plat::GameObject* obj) {
    if (!obj) return;
    pool.push_back(plat::MakeHandle(obj));
    obj->SetActive(false);
}
