/*
 * Runs the life of a wrapper around one scene object, from creation through loading, showing and
 * hiding to handing it back. The synchronous and callback loads meet in OnLoadCompleted, which
 * stores the handles, applies the cached properties, links the behaviour to the wrapper and runs
 * the hooks. Before that, setters just fill the caches; afterwards they also write to the scene
 * object, and getters refresh the caches from it. The scene object can vanish before its wrapper,
 * so methods ask the handle again on each call and do without the object when it is gone.
 */
#include "core/VornObject.h"

#include "app/AssetLoader.h"
#include "core/Log.h"
#include "core/VornObjectBehaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/store/Addressables.h"

namespace {

// The root gets the layer even when inactive. An inactive child is skipped with everything below
// it, and keeps its old layer when shown later until SetGoLayer runs again.
void SetLayerOfActiveTree(plat::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (plat::Transform* ch : go->transform()->children())
        if (ch->gameObject()->activeSelf()) SetLayerOfActiveTree(ch->gameObject(), layer);
}

}  // namespace

// The handle carries the Life of the transform's game object. A null pointer gives an empty
// handle, so SetParent(nullptr) clears the stored parent.
plat::Handle<plat::Transform> MakeTransformHandle(plat::Transform* t) {
    return t ? plat::Handle<plat::Transform>(t, t->gameObject()->Life()) : plat::Handle<plat::Transform>();
}

void RegisterCoreComponents() {
    plat::ComponentRegistry::Register<VornObjectBehaviour>("VornObjectBehaviour");
}

VornObject::VornObject() : m_Alive(std::make_shared<bool>(true)) {}

VornObject::~VornObject() {
    *m_Alive = false;
    // The behaviour is unlinked only while it still points here, since OnLoadCompleted of another
    // wrapper may have taken over the same scene object.
    if (plat::GameObject* go = gameObject.Get())
        if (auto* b = go->GetComponent<VornObjectBehaviour>(); b && b->vornObject == this)
            b->vornObject = nullptr;
}

// Called by Create once the constructor is done, because virtual calls from the base constructor
// would not reach the concrete class. With an empty address nothing is loaded and OnCreate runs
// without a scene object.
void VornObject::CreateSteps() {
    OnInit();
    if (!m_AssetAddress.empty()) Load();
    OnCreate();
}

void VornObject::Load() {
    LoadKind kind = GetLoadKind();
    if (kind == LoadKind::Adornment || IsAsyncLoad()) {
        // The callback captures a raw this, so it may touch members only after this flag shows
        // that the wrapper still exists. Holding it weakly keeps the callback from extending the
        // flag's life.
        std::weak_ptr<bool> alive = m_Alive;
        auto done = [this, alive](plat::GameObject* obj) {
            auto a = alive.lock();
            if (!a || !*a) {
                // The owner went while its template loaded: the instance has nobody to serve.
                if (obj) AssetLoader::ReleaseInstance(obj);
                return;
            }
            m_Loading = false;
            OnLoadCompleted(obj);
        };
        // Adornments take the callback route too, but ask the loader for a load that is not
        // asynchronous.
        bool async = kind != LoadKind::Adornment;
        // Set before the call: if the callback runs inside it, the false written there must be the
        // last value.
        m_Loading = true;
        AssetLoader::InstantiateAsync(m_AssetAddress, done, parent.Get(), worldPositionStays, async);
        return;
    }
    if (kind == LoadKind::View) {
        OnLoadCompleted(
            plat::Addressables::InstantiateSync(m_AssetAddress, GetViewRoot(), worldPositionStays));
        return;
    }
    OnLoadCompleted(AssetLoader::InstantiateSync(m_AssetAddress, parent.Get(), false));
}

void VornObject::OnLoadCompleted(plat::GameObject* obj) {
    if (!obj) {
        // A missing template: the object stays unloaded and works on its caches.
        plat::Debug::LogError("加载资源失败，资源名：" + m_AssetAddress);
        return;
    }
    gameObject = obj->handle();
    transform = MakeTransformHandle(obj->transform());
    plat::Transform* t = obj->transform();
    if (m_Name) obj->SetName(*m_Name);
    // Order decides when several are cached: the local position overrides the world position, and
    // the Euler angles replace the rotation set through the up direction.
    if (m_Position) t->SetPosition(*m_Position);
    if (m_LocalPosition) t->SetLocalPosition(*m_LocalPosition);
    if (m_LocalScale) t->SetLocalScale(*m_LocalScale);
    if (m_LocalDirection) t->SetUp(*m_LocalDirection);
    if (m_LocalEulerAngles) t->SetLocalEulerAngles(*m_LocalEulerAngles);
    if (m_GoLayer) SetGoLayer(*m_GoLayer);
    // An empty isActive leaves the template's own state.
    if (isActive) obj->SetActive(*isActive);
    Log::I("加载资源完成，资源名：", obj->name());
    auto* behaviour = obj->GetComponent<VornObjectBehaviour>();
    if (!behaviour) behaviour = obj->AddComponent<VornObjectBehaviour>();
    behaviour->vornObject = this;
    // Set before the hooks, so that Activate or Recycle called from one of them reaches the scene
    // object.
    m_IsLoaded = true;
    OnLoaded();
    Awake();
    Start();
    OnDraw();
    OnEnable();
}

// Once the scene object is gone, the last name read or set is returned, or "" when there was none.
std::string VornObject::Name() {
    if (plat::GameObject* go = gameObject.Get()) m_Name = go->name();
    return m_Name.value_or("");
}

void VornObject::SetName(std::optional<std::string> name) {
    m_Name = std::move(name);
    if (plat::GameObject* go = gameObject.Get(); go && m_Name) go->SetName(*m_Name);
}

std::optional<plat::Vector3> VornObject::Position() {
    if (plat::Transform* t = transform.Get()) m_Position = t->position();
    return m_Position;
}

// An empty value only clears the cache: the live transform stays where it is, and the next
// Position() reads it back. The other setters of cached properties work the same way.
void VornObject::SetPosition(std::optional<plat::Vector3> v) {
    m_Position = v;
    if (plat::Transform* t = transform.Get(); t && v) t->SetPosition(*v);
}

std::optional<plat::Vector3> VornObject::LocalPosition() {
    if (plat::Transform* t = transform.Get()) m_LocalPosition = t->localPosition();
    return m_LocalPosition;
}

void VornObject::SetLocalPosition(std::optional<plat::Vector3> v) {
    m_LocalPosition = v;
    if (plat::Transform* t = transform.Get(); t && v) t->SetLocalPosition(*v);
}

std::optional<plat::Vector3> VornObject::LocalScale() {
    if (plat::Transform* t = transform.Get()) m_LocalScale = t->localScale();
    return m_LocalScale;
}

void VornObject::SetLocalScale(std::optional<plat::Vector3> v) {
    m_LocalScale = v;
    if (plat::Transform* t = transform.Get(); t && v) t->SetLocalScale(*v);
}

std::optional<plat::Vector3> VornObject::LocalDirection() {
    if (plat::Transform* t = transform.Get()) m_LocalDirection = t->up();
    return m_LocalDirection;
}

void VornObject::SetLocalDirection(std::optional<plat::Vector3> v) {
    m_LocalDirection = v;
    if (plat::Transform* t = transform.Get(); t && v) t->SetUp(*v);
}

std::optional<plat::Vector3> VornObject::LocalEulerAngles() {
    if (plat::Transform* t = transform.Get()) m_LocalEulerAngles = t->localEulerAngles();
    return m_LocalEulerAngles;
}

void VornObject::SetLocalEulerAngles(std::optional<plat::Vector3> v) {
    m_LocalEulerAngles = v;
    if (plat::Transform* t = transform.Get(); t && v) t->SetLocalEulerAngles(*v);
}

std::optional<GameLayer> VornObject::GoLayer() {
    if (plat::GameObject* go = gameObject.Get()) m_GoLayer = static_cast<GameLayer>(go->layer());
    return m_GoLayer;
}

void VornObject::SetGoLayerValue(std::optional<GameLayer> layer) {
    m_GoLayer = layer;
    if (layer && gameObject) SetGoLayer(*layer);
}

void VornObject::SetGoLayer(GameLayer layer) {
    m_GoLayer = layer;
    if (plat::GameObject* go = gameObject.Get()) SetLayerOfActiveTree(go, static_cast<int>(layer));
}

// Called before Load, for example in OnInit, this chooses where the instance goes; an existing
// transform is moved at once.
void VornObject::SetParent(plat::Transform* parentTransform, bool worldPositionStays_) {
    parent = MakeTransformHandle(parentTransform);
    worldPositionStays = worldPositionStays_;
    if (plat::Transform* t = transform.Get()) t->SetParent(parentTransform, worldPositionStays_);
}

void VornObject::Activate() {
    // An empty isActive equals neither true nor false, so the first Activate or Recycle gets past
    // its test.
    if (isActive == true) return;
    isActive = true;
    if (plat::GameObject* go = gameObject.Get(); go && m_IsLoaded) {
        go->SetActive(true);
        OnEnable();
    }
}

void VornObject::Recycle() {
    if (isActive == false) return;
    isActive = false;
    // Before loading ends only the flag changes; OnLoadCompleted then applies it to the new scene
    // object.
    if (plat::GameObject* go = gameObject.Get(); go && m_IsLoaded) {
        go->SetActive(false);
        OnDisable();
    }
}

plat::GameObject* VornObject::GetGameObject(std::string_view path) {
    plat::GameObject* go = gameObject.Get();
    plat::Transform* t = transform.Get();
    if (!go || !t) {
        Log::E("GOBehaviour未初始化，name:", go ? go->name() : std::string());
        return nullptr;
    }
    // The path is searched from this object's transform, so it must not include the object's own
    // name.
    plat::Transform* target = path.empty() ? t : t->Find(path);
    if (!target) {
        plat::Debug::LogError("找不到节点路径：path = " + std::string(path));
        return nullptr;
    }
    return target->gameObject();
}

// The handles and m_IsLoaded are left as they are, so LostSceneObject() turns true once the scene
// object is going.
void VornObject::Destroy() {
    if (plat::GameObject* go = gameObject.Get()) AssetLoader::ReleaseInstance(go);
}
