/*
 * Serves templates, texts and sprites by address from one cache, and turns templates into objects.
 * Blocking calls look in the cache, load on a miss and store the result. Asynchronous calls put
 * their callback on a list for the address, and the first one on an empty list starts the load.
 * Template loads finish in the addressable loader's completion handler, while sprites wait in a
 * queue that a per-frame system drains. All of this state sits in one static object, which Reset
 * empties. Sheet frames bypass the cache and are rebuilt on each call.
 */
#include "app/AssetLoader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/RectTransform.h"

namespace {

using nlohmann::json;

enum class Kind { Template, Text, Sprite };

// An entry fills the pointer that matches its kind and leaves the other two null. The matching
// pointer can be null too, when a load gave nothing; the entry then still counts as cached and
// stops further loads of that address.
struct Cached {
    Kind kind = Kind::Template;
    std::shared_ptr<const json> tmpl;
    std::shared_ptr<const std::string> text;
    SpriteRef sprite;
};

struct PendingSprite {
    // The frame in which the request was made; the load completes in a later one.
    int frame;
    std::string key;
};

// A non-empty callback list means that a load for its address is under way. Both request paths
// rely on this, so a list must be emptied once its load has finished.
struct State {
    std::unordered_map<std::string, Cached> cacheDict;
    std::unordered_map<std::string, std::vector<AssetLoader::InstantiateAsyncInfo>> loadGameObjectCallbacks;
    std::unordered_map<std::string, std::vector<AssetLoader::SpriteCallback>> loadSpriteCallbacks;
    std::deque<PendingSprite> spriteLoads;
    int systemId = 0;
    bool resetHooked = false;
};

State& S() {
    static State s;
    return s;
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Template:
            return "template";
        case Kind::Text:
            return "text";
        default:
            return "sprite";
    }
}

// Takes the file name without folder or last extension: "a/b/3_100.png" gives "3_100". The folder
// is cut first, so a dot in a folder name does no harm.
std::string Stem(const std::string& key) {
    size_t slash = key.find_last_of('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Pictures are addressed by path and drawn as placeholders where no file exists, so a sprite
// load always yields the sprite of its address.
SpriteRef MakeSprite(const std::string& key) {
    // A single picture is described as frame 0 of 1, in the same field order SheetFrames uses for
    // sheets.
    return std::make_shared<const Sprite>(Sprite{key, Stem(key), 0, 1});
}

void FinishSpriteLoad(const std::string& key) {
    SpriteRef sprite = MakeSprite(key);
    auto& list = S().loadSpriteCallbacks[key];
    // Callbacks added while this pass runs are called too.
    for (size_t i = 0; i < list.size(); ++i) {
        // The callback is copied because it may request the same address again; that appends to
        // this list and can move its elements while the callback is still running.
        auto cb = list[i];
        if (cb) cb(sprite);
    }
    // Emptying the list lets the next request for this address queue a new load.
    S().loadSpriteCallbacks[key].clear();
}

// Entries are queued in frame order, so testing the front is enough. A request made in frame 10
// completes in frame 11 at the earliest, and one added by a callback during this loop carries the
// current frame and waits as well.
void PumpSprites() {
    auto& q = S().spriteLoads;
    const int now = plat::Time::frameCount();
    while (!q.empty() && q.front().frame < now) {
        // The key is taken out and the entry removed before any callback runs, since callbacks may
        // add to the queue.
        std::string key = std::move(q.front().key);
        q.pop_front();
        FinishSpriteLoad(key);
    }
}

// Both steps can be repeated without effect. resetHooked stays set through Reset, so the hook is
// registered once, while systemId returns to 0 there and the system is added again on the next
// asynchronous request.
void EnsureInstalled() {
    auto& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        plat::Engine::OnReset([] { AssetLoader::Reset(); });
    }
    if (s.systemId == 0) s.systemId = plat::Engine::AddSystem(plat::FramePhase::Loaders, PumpSprites);
}

// Accepts either a plain array of names or an object with such an array under "frames". Parsing
// does not throw: malformed text gives a discarded value, which fails the array test and ends in
// the logged error and an empty list.
std::vector<SpriteRef> SheetFrames(const std::string& key, const std::string& text) {
    std::vector<SpriteRef> frames;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_object()) doc = doc.value("frames", json());
    if (!doc.is_array()) {
        plat::Debug::LogError("AssetLoader 图集帧表格式错误: " + key);
        return frames;
    }
    std::vector<std::string> names;
    for (const auto& n : doc)
        if (n.is_string()) names.push_back(n.get<std::string>());
    // Sorting comes before numbering, so frame indexes follow numeric order: "10" and "9" become
    // "9" at index 0 and "10" at index 1. The stable sort keeps the listed order of names that
    // compare equal.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return AssetLoader::CompareSpriteNames(a, b) < 0;
    });
    // Entries that are not strings were skipped above and do not count.
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i)
        frames.push_back(std::make_shared<const Sprite>(Sprite{key, names[i], i, count}));
    return frames;
}

// The frame list of a sheet lives beside its address as "<address>.frames.json".
std::string FramesAddress(const std::string& key) {
    return key + ".frames";
}

}  // namespace

plat::GameObject* AssetLoader::Make(const std::shared_ptr<const json>& tmpl, const std::string& key,
                                    plat::Transform* parent, bool worldSpace) {
    if (!tmpl) return nullptr;
    return plat::Template::Instantiate(*tmpl, parent, worldSpace, key);
}

// found reports that the address has an entry, not that the template is usable. For an entry of
// another kind it is true while the result is nullptr, so callers give up instead of loading over
// that entry.
std::shared_ptr<const json> AssetLoader::CachedTemplate(const std::string& key, bool* found) {
    auto& cache = S().cacheDict;
    auto it = cache.find(key);
    *found = it != cache.end();
    if (!*found) return nullptr;
    if (it->second.kind != Kind::Template) {
        plat::Debug::LogError("AssetLoader 资源类型不符: " + key + " 已作为" + KindName(it->second.kind) +
                              "加载");
        return nullptr;
    }
    return it->second.tmpl;
}

void AssetLoader::LoadSpriteAsync(const std::string& key, SpriteCallback callback, bool isAsync) {
    auto& s = S();
    if (auto it = s.cacheDict.find(key); it != s.cacheDict.end()) {
        if (callback) callback(it->second.sprite);
        return;
    }
    // This path does not write the cache. Later requests join the pending list until the load
    // completes, then start a new one.
    if (isAsync) {
        EnsureInstalled();
        auto& list = s.loadSpriteCallbacks[key];
        // This must be read before the push, which makes the list non-empty. An empty callback is
        // stored too, and so also marks the load as under way.
        const bool underWay = !list.empty();
        list.push_back(std::move(callback));
        if (!underWay) s.spriteLoads.push_back({plat::Time::frameCount(), key});
        return;
    }
    SpriteRef sprite = MakeSprite(key);
    s.cacheDict[key] = Cached{Kind::Sprite, nullptr, nullptr, sprite};
    if (callback) callback(sprite);
}

void AssetLoader::InstantiateAsync(const std::string& key, ObjectCallback callback, plat::Transform* parent,
                                   bool instantiateInWorldSpace, bool isAsync) {
    bool found = false;
    auto tmpl = CachedTemplate(key, &found);
    // On a hit the callback runs before this method returns, even with isAsync set, so callers
    // must not count on a delay.
    if (found) {
        plat::GameObject* obj = Make(tmpl, key, parent, instantiateInWorldSpace);
        if (callback) callback(obj);
        return;
    }
    if (!isAsync) {
        plat::GameObject* obj = InstantiateSync(key, parent, instantiateInWorldSpace);
        if (callback) callback(obj);
        return;
    }
    EnsureInstalled();
    auto& list = S().loadGameObjectCallbacks[key];
    const bool underWay = !list.empty();
    // The parent is kept as a handle, not a pointer, because it may be destroyed before the load
    // completes. hasParent separates that case from a request made without a parent.
    list.push_back({plat::MakeHandle(parent ? parent->gameObject() : nullptr), parent != nullptr,
                    std::move(callback), instantiateInWorldSpace});
    if (underWay) return;
    plat::Addressables::LoadAssetAsync<json>(key).Completed([key](const plat::AssetHandle<json>& h) {
        auto& s = S();
        // The result is stored before the callbacks run, so a callback that asks for the same
        // address is served from the cache. A null result is stored as well, and later requests
        // then get nullptr without another load.
        s.cacheDict[key] = Cached{Kind::Template, h.Result(), nullptr, nullptr};
        // The requests are moved out so that callbacks can change the map freely. A moved-from
        // vector has no guaranteed content, hence the explicit clear that the under-way test
        // depends on.
        auto requests = std::move(s.loadGameObjectCallbacks[key]);
        s.loadGameObjectCallbacks[key].clear();
        for (auto& req : requests) {
            plat::GameObject* po = req.parent.Get();
            plat::Transform* p = po ? po->transform() : nullptr;
            if (req.hasParent && !p) {
                // The requester's part of the scene is gone; there is nothing to attach to.
                plat::Debug::LogWarning("AssetLoader 父节点已销毁, 放弃实例化: " + key);
                // A dropped request never has its callback called, so a requester cannot rely on
                // hearing back.
                continue;
            }
            plat::GameObject* obj = Make(h.Result(), key, p, req.instantiateInWorldSpace);
            if (req.callback) req.callback(obj);
        }
    });
}

plat::GameObject* AssetLoader::InstantiateSync(const std::string& key, plat::Transform* parent,
                                               bool instantiateInWorldSpace) {
    bool found = false;
    auto tmpl = CachedTemplate(key, &found);
    if (!found) {
        tmpl = plat::Addressables::LoadTemplate(key);
        S().cacheDict[key] = Cached{Kind::Template, tmpl, nullptr, nullptr};
    }
    return Make(tmpl, key, parent, instantiateInWorldSpace);
}

template <>
std::shared_ptr<const json> AssetLoader::LoadObject<json>(const std::string& key) {
    bool found = false;
    auto tmpl = CachedTemplate(key, &found);
    if (found) return tmpl;
    tmpl = plat::Addressables::LoadTemplate(key);
    S().cacheDict[key] = Cached{Kind::Template, tmpl, nullptr, nullptr};
    return tmpl;
}

template <>
std::shared_ptr<const std::string> AssetLoader::LoadObject<std::string>(const std::string& key) {
    auto& cache = S().cacheDict;
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second.kind == Kind::Text) return it->second.text;
        plat::Debug::LogError("AssetLoader 资源类型不符: " + key + " 已作为" + KindName(it->second.kind) +
                              "加载");
        return nullptr;
    }
    // A null text is cached like any other result, so a missing asset is looked up once until
    // Reset.
    auto text = plat::Addressables::LoadText(key);
    cache[key] = Cached{Kind::Text, nullptr, text, nullptr};
    return text;
}

template <>
std::shared_ptr<const Sprite> AssetLoader::LoadObject<Sprite>(const std::string& key) {
    auto& cache = S().cacheDict;
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second.kind == Kind::Sprite) return it->second.sprite;
        plat::Debug::LogError("AssetLoader 资源类型不符: " + key + " 已作为" + KindName(it->second.kind) +
                              "加载");
        return nullptr;
    }
    SpriteRef sprite = MakeSprite(key);
    cache[key] = Cached{Kind::Sprite, nullptr, nullptr, sprite};
    return sprite;
}

// Despite the name, this loads in place and calls back before it returns.
template <class T>
void AssetLoader::LoadObjectAsync(const std::string& key,
                                  const std::function<void(std::shared_ptr<const T>)>& callback) {
    auto obj = LoadObject<T>(key);
    if (callback) callback(obj);
}

// The template body is in this source file, so other files can link just the types instantiated
// here. A new type needs a line here and its own LoadObject specialization.
template void AssetLoader::LoadObjectAsync<json>(const std::string&,
                                                 const std::function<void(std::shared_ptr<const json>)>&);
template void AssetLoader::LoadObjectAsync<std::string>(
    const std::string&, const std::function<void(std::shared_ptr<const std::string>)>&);
template void AssetLoader::LoadObjectAsync<Sprite>(const std::string&,
                                                   const std::function<void(std::shared_ptr<const Sprite>)>&);

// The entry in cacheDict stays, so IsCached does not change and the cached asset is still served.
void AssetLoader::Release(const std::string& key) {
    plat::Addressables::Release(key);
}

void AssetLoader::ReleaseInstance(plat::GameObject* obj) {
    if (!obj) return;
    if (!plat::Addressables::ReleaseInstance(obj)) plat::GameObject::Destroy(obj);
}

void AssetLoader::LoadMultipleSpritesAsync(const std::string& key, SpritesCallback callback) {
    plat::Addressables::LoadTextAsync(FramesAddress(key))
        .Completed([key, callback = std::move(callback)](const plat::AssetHandle<std::string>& h) {
            // A malformed frame table still reaches the callback, as an empty list; a failed load
            // does not.
            if (h.Status() != plat::AsyncStatus::Succeeded || !h.Result() || !callback) return;
            auto frames = SheetFrames(key, *h.Result());
            callback(frames);
        });
}

std::vector<SpriteRef> AssetLoader::LoadMultipleSprites(const std::string& key) {
    auto text = plat::Addressables::LoadText(FramesAddress(key));
    if (!text) return {};
    return SheetFrames(key, *text);
}

void AssetLoader::LoadBigTexture(const std::string& name, plat::Transform* parent, ObjectCallback callback) {
    plat::GameObject* obj = InstantiateSync("Assets/Arts/Textures/BigBgPref/" + name + ".prefab");
    // When the prefab is missing the callback is not called, unlike InstantiateAsync, which passes
    // nullptr.
    if (!obj) return;
    obj->transform()->SetParent(parent, false);
    if (auto* rt = obj->GetComponent<plat::RectTransform>()) {
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 0});
    }
    if (callback) callback(obj);
}

void AssetLoader::LoadAssetIcon(int assetType, SpriteCallback callback, int type) {
    LoadSpriteAsync("Assets/Arts/Textures/Single/AssetIcon/" + std::to_string(assetType) + "-" +
                        std::to_string(type) + ".png",
                    std::move(callback), false);
}

int AssetLoader::ParseNumber(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // std::from_chars rejects a leading plus sign, so one is removed by hand.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole text must be consumed: "3a" stops early, "2147483648" overflows, and both give
    // INT_MAX, as does an empty part.
    if (part.empty() || ec != std::errc{} || end != part.data() + part.size()) return INT_MAX;
    return value;
}

// Numbers decide before length: "2_10" sorts after "2_9" because 10 > 9, and "2" sorts before
// "2_0" because it has fewer parts. Two different non-numeric parts both read as INT_MAX and count
// as equal, so 0 does not mean the names are the same.
int AssetLoader::CompareSpriteNames(std::string_view a, std::string_view b) {
    auto split = [](std::string_view s) {
        std::vector<std::string_view> parts;
        size_t start = 0;
        while (true) {
            size_t p = s.find('_', start);
            parts.push_back(
                s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
            if (p == std::string_view::npos) break;
            start = p + 1;
        }
        return parts;
    };
    auto pa = split(a), pb = split(b);
    const size_t n = std::min(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i) {
        int x = ParseNumber(pa[i]), y = ParseNumber(pb[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (pa.size() == pb.size()) return 0;
    return pa.size() < pb.size() ? -1 : 1;
}

bool AssetLoader::IsCached(const std::string& key) {
    return S().cacheDict.count(key) != 0;
}

size_t AssetLoader::CacheCount() {
    return S().cacheDict.size();
}

// Waiting callbacks are discarded without being called.
void AssetLoader::Reset() {
    auto& s = S();
    s.cacheDict.clear();
    s.loadGameObjectCallbacks.clear();
    s.loadSpriteCallbacks.clear();
    s.spriteLoads.clear();
    // The next asynchronous request installs the system again.
    if (s.systemId != 0) plat::Engine::RemoveSystem(s.systemId);
    s.systemId = 0;
}
