#pragma once
// The game's front to the addressable loader: object templates, sprites and sprite sheets by
// address. Templates and blocking sprite loads are cached for the whole run; simultaneous
// asynchronous requests for one address share one load. Main thread only.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/Sprite.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

class AssetLoader {
public:
    using ObjectCallback = std::function<void(plat::GameObject*)>;
    using SpriteCallback = std::function<void(SpriteRef)>;
    using SpritesCallback = std::function<void(const std::vector<SpriteRef>&)>;

    // One instantiation waiting for an asynchronous template load.
    struct InstantiateAsyncInfo {
        plat::Handle<plat::GameObject> parent;  // the parent transform's object
        bool hasParent = false;                 // a parent was given (a destroyed one drops the request)
        ObjectCallback callback;
        bool instantiateInWorldSpace = false;
    };

    // The sprite at an address. Asynchronous loads are not cached; blocking ones are.
    static void LoadSpriteAsync(const std::string& key, SpriteCallback callback, bool isAsync = true);
    // A new instance of the template at an address under parent, handed to the callback
    // (nullptr when the template is missing). Asynchronous requests complete in a later frame.
    static void InstantiateAsync(const std::string& key, ObjectCallback callback,
                                 plat::Transform* parent = nullptr, bool instantiateInWorldSpace = false,
                                 bool isAsync = true);
    // Blocking instantiation; nullptr when the template is missing.
    static plat::GameObject* InstantiateSync(const std::string& key, plat::Transform* parent = nullptr,
                                             bool instantiateInWorldSpace = false);
    // Blocking load of an asset of type T: nlohmann::json (a template), std::string (a text
    // asset) or Sprite. An address cached as another type logs an error and gives nullptr.
    template <class T>
    static void LoadObjectAsync(const std::string& key,
                                const std::function<void(std::shared_ptr<const T>)>& callback);
    template <class T>
    static std::shared_ptr<const T> LoadObject(const std::string& key);

    // Hands one load reference on the address back to the addressable loader.
    static void Release(const std::string& key);
    // Releases an instance made from an addressable template, or destroys any other object.
    static void ReleaseInstance(plat::GameObject* obj);

    // All frames of a sprite sheet, sorted by CompareSpriteNames; a failed load calls nothing.
    static void LoadMultipleSpritesAsync(const std::string& key, SpritesCallback callback);
    // Blocking form; empty when the sheet is missing.
    static std::vector<SpriteRef> LoadMultipleSprites(const std::string& key);

    // A full-screen background from "Assets/Arts/Textures/BigBgPref/{0}.prefab", centred in parent.
    static void LoadBigTexture(const std::string& name, plat::Transform* parent, ObjectCallback callback);
    // The icon "Assets/Arts/Textures/Single/AssetIcon/{assetType}-{type}.png".
    static void LoadAssetIcon(int assetType, SpriteCallback callback, int type);

    // Frame order: parts split at "_" compared as integers (non-numbers last), fewer parts first.
    static int CompareSpriteNames(std::string_view a, std::string_view b);
    // The integer value of a text, or 2147483647 when it is not an integer.
    static int ParseNumber(std::string_view part);

    static bool IsCached(const std::string& key);
    static size_t CacheCount();
    // Drops the cache and pending requests (also done by Engine::Reset).
    static void Reset();

private:
    static std::shared_ptr<const nlohmann::json> CachedTemplate(const std::string& key, bool* found);
    static plat::GameObject* Make(const std::shared_ptr<const nlohmann::json>& tmpl, const std::string& key,
                                  plat::Transform* parent, bool worldSpace);
};

template <>
std::shared_ptr<const nlohmann::json> AssetLoader::LoadObject<nlohmann::json>(const std::string& key);
template <>
std::shared_ptr<const std::string> AssetLoader::LoadObject<std::string>(const std::string& key);
template <>
std::shared_ptr<const Sprite> AssetLoader::LoadObject<Sprite>(const std::string& key);
