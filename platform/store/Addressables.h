#pragma once
// Assets by address. An object template at address "Assets/Prefabs/Ball.prefab" is the JSON
// file data/Assets/Prefabs/Ball.prefab.json (or data/<address> when the address already ends
// in ".json"); text assets are data/<address>, also tried with ".json", ".txt" and ".bytes".
// Loaded assets are cached with a reference count: every load and every instance made here
// holds one reference, Release and ReleaseInstance give it back, and the asset is dropped from
// the cache when none is left. Asynchronous requests complete on the main thread, in request
// order, in a later frame than the one that asked (frame phase Loaders). A missing or broken
// asset logs an error and gives nullptr or a failed handle.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/AssetHandle.h"
#include "platform/store/AsyncHandle.h"

namespace plat {

class GameObject;
class Transform;

class Addressables {
public:
    // Blocking loads; each success holds one reference on the address.
    template <typename T>
    static std::shared_ptr<const T> LoadAsset(const std::string& address);
    static std::shared_ptr<const nlohmann::json> LoadTemplate(const std::string& address);
    static std::shared_ptr<const std::string> LoadText(const std::string& address);
    // Whether a template file is at the address (cached or on disk); loads and logs nothing.
    static bool HasTemplate(const std::string& address);
    // "Scene/Tower/Tower_0" for the full address "Assets/Arts/Prefabs/Scene/Tower/Tower_0.prefab"
    // (a template found by either); empty for any other address.
    static std::string ShortTemplateName(const std::string& address);

    // A new instance of the template under parent (nullptr: scene root); nullptr on failure.
    static GameObject* InstantiateSync(const std::string& address, Transform* parent = nullptr,
                                       bool worldPositionStays = false);
    // The same, completed in a later frame. A parent destroyed meanwhile fails the request.
    static AsyncHandle InstantiateAsync(const std::string& address, Transform* parent = nullptr,
                                        bool worldPositionStays = false);
    template <typename T>
    static AssetHandle<T> LoadAssetAsync(const std::string& address);
    static AssetHandle<std::string> LoadTextAsync(const std::string& address);

    // Gives back one reference taken by a load; false when the address holds none.
    static bool Release(const std::string& address);
    // Destroys an instance made here (at the end of the frame) and gives back its reference;
    // false, doing nothing, for objects the loader did not make.
    static bool ReleaseInstance(GameObject* obj);

    // References held on an address (0 when not cached).
    static int ReferenceCount(const std::string& address);
    // Asynchronous requests not completed yet.
    static int PendingCount();
    // Drops the cache, the instance records and the pending requests (pending handles fail
    // without calling back); also done by Engine::Reset.
    static void Reset();

private:
    static void EnsureInstalled();
    static void Pump();
};

template <>
std::shared_ptr<const nlohmann::json> Addressables::LoadAsset<nlohmann::json>(const std::string& address);
template <>
std::shared_ptr<const std::string> Addressables::LoadAsset<std::string>(const std::string& address);
template <>
AssetHandle<nlohmann::json> Addressables::LoadAssetAsync<nlohmann::json>(const std::string& address);
template <>
AssetHandle<std::string> Addressables::LoadAssetAsync<std::string>(const std::string& address);

}  // namespace plat
