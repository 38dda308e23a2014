#pragma once
// A loaded scene: owns its root objects. SceneManager keeps scenes registered by build index.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name, int buildIndex) : m_Name(std::move(name)), m_BuildIndex(buildIndex) {}
    ~Scene();

    const std::string& name() const { return m_Name; }
    int buildIndex() const { return m_BuildIndex; }
    const std::vector<Transform*>& roots() const { return m_RootOrder; }
    // Root object by name, or a path "Root/child/..." starting at a root.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    void AdoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* obj);

    std::string m_Name;
    int m_BuildIndex;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
    std::vector<Transform*> m_RootOrder;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Scenes are code: a builder fills the fresh scene with its objects.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    // Loads at the end of the current frame (at once when no frame runs): every root that is
    // not kept on load is destroyed, then the builder runs.
    static void LoadScene(int buildIndex);
    static Scene& ActiveScene();
    // Applies a pending load; the frame driver calls this after the frame.
    static void ApplyPendingLoad();
    static void Reset();
};

}  // namespace plat
