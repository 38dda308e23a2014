#pragma once
// Plain-object wrapper around one instantiated object template. Name, placement, layer and
// visibility can be set at once and are applied whenever the template finishes loading; after
// loading, OnLoaded, Awake, Start, OnDraw and OnEnable run in that order.
//
// Create with VornObject::Create<T>(...): it constructs T (field defaults only), runs OnInit
// (where T sets m_AssetAddress), loads, and then runs T's own construction work in OnCreate,
// so a synchronously loaded object is complete (all five steps run) before OnCreate and before
// Create returns.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class VornObjectBehaviour;

// How an object's template is loaded; view and adornment bases answer for their families.
enum class LoadKind { Plain, Adornment, View };

class VornObject {
public:
    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<VornObject, T>);
        std::unique_ptr<T> obj(new T(std::forward<Args>(args)...));
        static_cast<VornObject*>(obj.get())->CreateSteps();
        return obj;
    }

    VornObject(const VornObject&) = delete;
    VornObject& operator=(const VornObject&) = delete;
    // Unlinks the scene object's back-pointer; the scene object itself goes through Destroy().
    virtual ~VornObject();

    // Cached properties: getters re-read the live scene object when there is one; setters store
    // and apply at once when loaded. An empty value is stored and applies nothing.
    std::string Name();
    void SetName(std::optional<std::string> name);
    std::optional<plat::Vector3> Position();
    void SetPosition(std::optional<plat::Vector3> v);
    std::optional<plat::Vector3> LocalPosition();
    void SetLocalPosition(std::optional<plat::Vector3> v);
    std::optional<plat::Vector3> LocalScale();
    void SetLocalScale(std::optional<plat::Vector3> v);
    // The transform's up direction, in world space.
    std::optional<plat::Vector3> LocalDirection();
    void SetLocalDirection(std::optional<plat::Vector3> v);
    std::optional<plat::Vector3> LocalEulerAngles();
    void SetLocalEulerAngles(std::optional<plat::Vector3> v);
    std::optional<GameLayer> GoLayer();
    void SetGoLayerValue(std::optional<GameLayer> layer);
    const std::string& AssetAddress() const { return m_AssetAddress; }
    void SetAssetAddress(std::string address) { m_AssetAddress = std::move(address); }
    bool IsLoaded() const { return m_IsLoaded; }
    // An asynchronous template load is under way.
    bool IsLoading() const { return m_Loading; }
    // The object had a scene object and it is gone (destroyed with its parent or its scene).
    bool LostSceneObject() const { return m_IsLoaded && !isLife(); }
    std::optional<bool> IsActive() const { return isActive; }

    void SetParent(plat::Transform* parentTransform, bool worldPositionStays);
    // The layer of the scene object and of every active object below it; cached.
    void SetGoLayer(GameLayer layer);
    // Show (and OnEnable) unless already active; hide (and OnDisable) unless already inactive.
    void Activate();
    void Recycle();
    // True while the scene object exists (one being destroyed counts as gone).
    bool isLife() const {
        plat::GameObject* go = gameObject.Get();
        return go && !go->isDestroying();
    }
    // The scene object or component at a path below this one (empty path: this one); nullptr
    // and an error line when not loaded or the path is wrong.
    plat::GameObject* GetGameObject(std::string_view path = {});
    template <typename T>
    T* GetComponent(std::string_view path = {}) {
        plat::GameObject* go = GetGameObject(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Hands the scene object back to the asset loader, which destroys it.
    void Destroy();
    // The load callback; public so that views and loaders can deliver an object themselves.
    void OnLoadCompleted(plat::GameObject* obj);

    plat::GameObject* GetGameObjectRaw() const { return gameObject.Get(); }
    plat::Transform* GetTransform() const { return transform.Get(); }

protected:
    VornObject();

    virtual bool IsAsyncLoad() { return false; }
    virtual LoadKind GetLoadKind() const { return LoadKind::Plain; }
    // Where a view's template goes (the UI root's view root); the view base answers it.
    virtual plat::Transform* GetViewRoot() { return parent.Get(); }
    // Sets m_AssetAddress (and may set parent).
    virtual void OnInit() = 0;
    // The concrete class's own construction work, after loading when the load is synchronous.
    virtual void OnCreate() {}
    virtual void OnLoaded() {}
    virtual void OnDestroy() {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnDraw() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    plat::Handle<plat::GameObject> gameObject;
    plat::Handle<plat::Transform> transform;
    // Beside the transform: a moving object reads both every drawn frame.
    bool m_IsLoaded = false;
    bool m_Loading = false;
    plat::Handle<plat::Transform> parent;
    std::optional<std::string> m_Name;
    std::optional<plat::Vector3> m_Position;
    std::optional<plat::Vector3> m_LocalPosition;
    std::optional<plat::Vector3> m_LocalScale;
    std::optional<plat::Vector3> m_LocalDirection;
    std::optional<plat::Vector3> m_LocalEulerAngles;
    std::optional<GameLayer> m_GoLayer;
    std::optional<bool> isActive;
    bool worldPositionStays = false;
    std::string m_AssetAddress;

private:
    void CreateSteps();
    // Instantiates through the game's asset loader (or the addressables for views).
    void Load();

    // Cleared when the wrapper goes, so a late asynchronous load does not call into it.
    std::shared_ptr<bool> m_Alive;
};

plat::Handle<plat::Transform> MakeTransformHandle(plat::Transform* t);
