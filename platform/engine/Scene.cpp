/*
 * Keeps the root objects of a scene and switches between scenes that are built by registered
 * functions. A scene holds its roots twice, as owners in m_Roots and as ordered pointers in
 * m_RootOrder, and AdoptRoot and ReleaseRoot change both. LoadScene only notes an index;
 * ApplyPendingLoad makes the new scene, carries kept roots over, destroys the old scene and then
 * runs the builder.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace plat {

Scene::~Scene() {
    // Destroy roots newest first; each tree runs its destroy callbacks.
    while (!m_Roots.empty()) GameObject::DestroyImmediate(m_Roots.back().get());
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj) {
    obj->m_Scene = this;
    obj->m_Transform.m_Parent = nullptr;
    ++Transform::s_HierarchyGeneration;
    m_RootOrder.push_back(&obj->m_Transform);
    m_Roots.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* obj) {
    m_RootOrder.erase(std::remove(m_RootOrder.begin(), m_RootOrder.end(), &obj->m_Transform),
                      m_RootOrder.end());
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](auto& p) { return p.get() == obj; });
    if (it == m_Roots.end()) return nullptr;
    // Taken out before erase, which then removes an empty slot and leaves the object alive for the
    // caller.
    auto out = std::move(*it);
    m_Roots.erase(it);
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (Transform* t : m_RootOrder) {
        if (t->gameObject()->name() != root) continue;
        if (slash == std::string_view::npos) return t->gameObject();
        // For "Root/a/b" this searches "a/b" below Root. If that fails, the loop goes on to
        // another root of the same name.
        if (Transform* f = t->Find(path.substr(slash + 1))) return f->gameObject();
    }
    return nullptr;
}

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
std::map<int, SceneEntry>& Registry() {
    static auto* r = new std::map<int, SceneEntry>();
    return *r;
}
// The active scene outlives static destruction on purpose: its objects' components may use
// other registries. Engine::Reset (or a scene load) tears it down in order.
std::unique_ptr<Scene>& Active() {
    static auto* s = new std::unique_ptr<Scene>();
    return *s;
}
// Below 0 means that no load is waiting, so loadable scenes need an index of 0 or more.
int g_PendingLoad = -1;
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    Registry()[buildIndex] = {std::move(name), std::move(builder)};
}

Scene& SceneManager::ActiveScene() {
    auto& s = Active();
    if (!s) s = std::make_unique<Scene>("Untitled", -1);
    return *s;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Registry().count(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    // A later call in the same frame replaces an earlier one.
    g_PendingLoad = buildIndex;
    if (!Engine::inFrame()) ApplyPendingLoad();
}

void SceneManager::ApplyPendingLoad() {
    if (g_PendingLoad < 0) return;
    int index = g_PendingLoad;
    // Cleared before any callback runs, so a load requested during the switch is not wiped out.
    g_PendingLoad = -1;
    auto& entry = Registry()[index];
    auto next = std::make_unique<Scene>(entry.name, index);
    auto& cur = Active();
    if (cur) {
        // Move kept roots across, destroy the rest with the old scene.
        std::vector<GameObject*> kept;
        // Collected first because ReleaseRoot changes the list being walked.
        for (Transform* t : cur->roots())
            if (t->gameObject()->keepOnLoad()) kept.push_back(t->gameObject());
        for (GameObject* g : kept) next->AdoptRoot(cur->ReleaseRoot(g));
    }
    std::unique_ptr<Scene> old = std::move(cur);
    // The new scene becomes active before the old one dies, so root objects created by destroy
    // callbacks land in the new scene.
    cur = std::move(next);
    old.reset();
    if (entry.builder) entry.builder(*cur);
}

void SceneManager::Reset() {
    g_PendingLoad = -1;
    Active().reset();
    Registry().clear();
}

}  // namespace plat
