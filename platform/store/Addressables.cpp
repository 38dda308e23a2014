/*
 * Turns addresses into JSON templates, text or live objects, and counts the references taken on
 * each. The two acquire functions find the file, read it and take a reference in the cache;
 * instantiation builds on them and ties that reference to a record of the new object. Blocking
 * calls do this at once, while asynchronous ones queue a closure that Pump runs in a later frame.
 * The cache, the instance records and the queue sit in one static State without a lock, so calls
 * belong on the main thread.
 */
#include "platform/store/Addressables.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/store/DataPath.h"
#include "platform/store/FileIO.h"

namespace plat {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// An address loaded both as template and as text shares one entry and one count, so neither form
// leaves the cache until the references of both are given back.
struct Entry {
    std::shared_ptr<const json> tmpl;
    std::shared_ptr<const std::string> text;
    int refs = 0;
};
// The handle tells whether the recorded object still lives, which the raw pointer used as map key
// cannot, since its memory may be reused.
struct Instance {
    Handle<GameObject> obj;
    std::string address;
};
struct Request {
    int frame;
    std::function<void()> run;
    std::function<void()> abandon;
};
struct State {
    std::unordered_map<std::string, Entry> cache;
    std::unordered_map<GameObject*, Instance> instances;
    // Table size at which the next record triggers a sweep; each sweep sets it anew.
    size_t pruneAt = 64;
    // Records made since the last sweep: a new instance may reuse a dead one's memory and take
    // its record over, so the table alone need not grow for dead records to pile up.
    size_t sinceSweep = 0;
    std::deque<Request> queue;
    int systemId = 0;
    bool resetHooked = false;
};

State& S() {
    static State s;
    return s;
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

std::optional<fs::path> TemplateFile(const std::string& address) {
    auto base = DataPath::Resolve(address, "Addressables");
    if (!base) return std::nullopt;
    // An address that already names an existing .json file is taken as it stands; otherwise the
    // extension is appended, so "a.json" can still match "a.json.json".
    if (address.ends_with(".json") && DataPath::IsFile(*base)) return base;
    fs::path p = *base;
    p += ".json";
    if (DataPath::IsFile(p)) return p;
    // A template the game names by folder and name ("Scene/Tower/Tower_0") is also found by its
    // full address ("Assets/Arts/Prefabs/Scene/Tower/Tower_0.prefab").
    if (std::string shortName = Addressables::ShortTemplateName(address); !shortName.empty())
        return TemplateFile(shortName);
    return std::nullopt;
}

std::optional<fs::path> TextFile(const std::string& address) {
    auto base = DataPath::Resolve(address, "Addressables");
    if (!base) return std::nullopt;
    if (DataPath::IsFile(*base)) return base;
    // The exact name has been tried first; after that the order here decides, so with both x.json
    // and x.txt on disk, address "x" gives x.json.
    for (const char* ext : {".json", ".txt", ".bytes"}) {
        fs::path p = *base;
        p += ext;
        if (DataPath::IsFile(p)) return p;
    }
    return std::nullopt;
}

void DropRef(const std::string& address) {
    auto& cache = S().cache;
    auto it = cache.find(address);
    // Erasing ends only the cache's share: a caller still holding the shared pointer keeps its
    // data, and the next load reads the file again.
    if (it != cache.end() && --it->second.refs <= 0) cache.erase(it);
}

// Takes one reference on success and none on failure. The cache is keyed by the address as given,
// so the short and full names of one template have separate entries and counts.
std::shared_ptr<const json> AcquireTemplate(const std::string& address, std::string* error) {
    auto& cache = S().cache;
    if (auto it = cache.find(address); it != cache.end() && it->second.tmpl) {
        ++it->second.refs;
        return it->second.tmpl;
    }
    auto file = TemplateFile(address);
    if (!file) {
        *error = "no template at address " + Quote(address);
        return nullptr;
    }
    auto text = FileIO::ReadAll(*file, error);
    if (!text) return nullptr;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // turns into an error text.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        *error = "template " + Quote(address) + " (" + file->string() + ") is not valid JSON";
        return nullptr;
    }
    // The entry is made only after reading and parsing succeeded, so a failure leaves no empty
    // entry behind. It may already exist with text alone, and then its count goes on from there.
    Entry& e = cache[address];
    e.tmpl = std::make_shared<const json>(std::move(j));
    ++e.refs;
    return e.tmpl;
}

std::shared_ptr<const std::string> AcquireText(const std::string& address, std::string* error) {
    auto& cache = S().cache;
    if (auto it = cache.find(address); it != cache.end() && it->second.text) {
        ++it->second.refs;
        return it->second.text;
    }
    auto file = TextFile(address);
    if (!file) {
        *error = "no asset at address " + Quote(address);
        return nullptr;
    }
    auto text = FileIO::ReadAll(*file, error);
    if (!text) return nullptr;
    Entry& e = cache[address];
    e.text = std::make_shared<const std::string>(std::move(*text));
    ++e.refs;
    return e.text;
}

void RecordInstance(GameObject* go, const std::string& address) {
    auto& s = S();
    // Two triggers bound the dead records. With 40 survivors the size limit becomes 80 and is met
    // first; with 100 it becomes 200, and the count of 64 new records fires before it.
    if (s.instances.size() >= s.pruneAt || ++s.sinceSweep >= 64) {
        s.sinceSweep = 0;
        // Instances destroyed by other means (scene unloads) give their reference back here.
        for (auto it = s.instances.begin(); it != s.instances.end();) {
            if (it->second.obj.Get() == it->first) {
                ++it;
                continue;
            }
            DropRef(it->second.address);
            it = s.instances.erase(it);
        }
        s.pruneAt = std::max<size_t>(64, 2 * s.instances.size());
    }
    auto [it, inserted] = s.instances.try_emplace(go, Instance{go->handle(), address});
    if (!inserted) {  // a dead record whose memory was reused by this object
        // The caller has already taken the new object's reference, so even when both records name
        // the same address the count stays above zero here.
        DropRef(it->second.address);
        it->second = Instance{go->handle(), address};
    }
}

// The reference taken here passes to the instance record; if the template yields no object, it is
// given back at once.
GameObject* InstantiateNow(const std::string& address, Transform* parent, bool worldPositionStays,
                           std::string* error) {
    auto tmpl = AcquireTemplate(address, error);
    if (!tmpl) return nullptr;
    GameObject* go = Template::Instantiate(*tmpl, parent, worldPositionStays, address);
    if (!go) {
        DropRef(address);
        *error = "template " + Quote(address) + " could not be instantiated";
        return nullptr;
    }
    RecordInstance(go, address);
    return go;
}

void LogFailure(const std::string& error) {
    Debug::LogError("Addressables: " + error);
}
}  // namespace

std::string Addressables::ShortTemplateName(const std::string& address) {
    constexpr std::string_view kFolder = "Assets/Arts/Prefabs/", kExt = ".prefab";
    // The length test demands at least one character between folder and extension. For the
    // 46-character "Assets/Arts/Prefabs/Scene/Tower/Tower_0.prefab", dropping 20 and 7 leaves the
    // 19 of "Scene/Tower/Tower_0".
    if (!address.starts_with(kFolder) || !address.ends_with(kExt) ||
        address.size() <= kFolder.size() + kExt.size())
        return "";
    return address.substr(kFolder.size(), address.size() - kFolder.size() - kExt.size());
}

template <>
std::shared_ptr<const json> Addressables::LoadAsset<json>(const std::string& address) {
    std::string error;
    auto t = AcquireTemplate(address, &error);
    if (!t) LogFailure(error);
    return t;
}

template <>
std::shared_ptr<const std::string> Addressables::LoadAsset<std::string>(const std::string& address) {
    std::string error;
    auto t = AcquireText(address, &error);
    if (!t) LogFailure(error);
    return t;
}

std::shared_ptr<const json> Addressables::LoadTemplate(const std::string& address) {
    return LoadAsset<json>(address);
}

std::shared_ptr<const std::string> Addressables::LoadText(const std::string& address) {
    return LoadAsset<std::string>(address);
}

bool Addressables::HasTemplate(const std::string& address) {
    // An entry holding only text does not count, so the disk is asked. The file is not parsed, so
    // a broken template also gives true.
    if (auto it = S().cache.find(address); it != S().cache.end() && it->second.tmpl) return true;
    return TemplateFile(address).has_value();
}

GameObject* Addressables::InstantiateSync(const std::string& address, Transform* parent,
                                          bool worldPositionStays) {
    std::string error;
    GameObject* go = InstantiateNow(address, parent, worldPositionStays, &error);
    if (!go) LogFailure(error);
    return go;
}

AsyncHandle Addressables::InstantiateAsync(const std::string& address, Transform* parent,
                                           bool worldPositionStays) {
    EnsureInstalled();
    AsyncHandle h = AsyncHandle::MakePending();
    // Remembers that a parent was asked for: an empty handle alone could not tell "scene root"
    // from "parent destroyed since", and the object would land at the root.
    bool hadParent = parent != nullptr;
    Handle<GameObject> parentObj = parent ? MakeHandle(parent->gameObject()) : Handle<GameObject>();
    auto run = [h, address, hadParent, parentObj, worldPositionStays] {
        std::string error;
        GameObject* go = nullptr;
        if (hadParent && !parentObj)
            error = "parent of " + Quote(address) + " was destroyed before the instance was made";
        else
            go = InstantiateNow(address, hadParent ? parentObj->transform() : nullptr, worldPositionStays,
                                &error);
        if (!go) {
            LogFailure(error);
            h.Complete(AsyncStatus::Failed, {}, error);
        } else {
            h.Complete(AsyncStatus::Succeeded, go->handle(), "");
        }
    };
    // The frame stamp keeps Pump from running the request in this same frame.
    S().queue.push_back({Time::frameCount(), std::move(run), [h] { h.Abandon("loader reset"); }});
    return h;
}

template <>
AssetHandle<json> Addressables::LoadAssetAsync<json>(const std::string& address) {
    EnsureInstalled();
    auto h = AssetHandle<json>::MakePending();
    // The reference is taken when this runs, not when the request is made, so an abandoned request
    // owes no release.
    auto run = [h, address] {
        std::string error;
        auto t = AcquireTemplate(address, &error);
        if (!t) {
            LogFailure(error);
            h.Complete(AsyncStatus::Failed, nullptr, error);
        } else {
            h.Complete(AsyncStatus::Succeeded, std::move(t), "");
        }
    };
    S().queue.push_back({Time::frameCount(), std::move(run), [h] { h.Abandon("loader reset"); }});
    return h;
}

template <>
AssetHandle<std::string> Addressables::LoadAssetAsync<std::string>(const std::string& address) {
    EnsureInstalled();
    auto h = AssetHandle<std::string>::MakePending();
    auto run = [h, address] {
        std::string error;
        auto t = AcquireText(address, &error);
        if (!t) {
            LogFailure(error);
            h.Complete(AsyncStatus::Failed, nullptr, error);
        } else {
            h.Complete(AsyncStatus::Succeeded, std::move(t), "");
        }
    };
    S().queue.push_back({Time::frameCount(), std::move(run), [h] { h.Abandon("loader reset"); }});
    return h;
}

AssetHandle<std::string> Addressables::LoadTextAsync(const std::string& address) {
    return LoadAssetAsync<std::string>(address);
}

bool Addressables::Release(const std::string& address) {
    auto& cache = S().cache;
    auto it = cache.find(address);
    if (it == cache.end()) {
        Debug::LogWarning("Addressables: release of " + Quote(address) + ", which holds no reference");
        return false;
    }
    // The count does not tell loads from instances, so call this once per successful load; objects
    // go through ReleaseInstance.
    DropRef(address);
    return true;
}

bool Addressables::ReleaseInstance(GameObject* obj) {
    if (!obj) return false;
    auto& instances = S().instances;
    auto it = instances.find(obj);
    if (it == instances.end()) return false;
    std::string address = std::move(it->second.address);
    // Must be read before the record is erased. The reference is returned either way, because a
    // dead instance's record still held one.
    bool live = it->second.obj.Get() == obj;
    // With the record gone before the object is destroyed, a second call for the same object finds
    // nothing and cannot return the reference twice.
    instances.erase(it);
    DropRef(address);
    if (!live) return false;  // a stale record: this is another object at reused memory
    GameObject::Destroy(obj);
    return true;
}

int Addressables::ReferenceCount(const std::string& address) {
    auto it = S().cache.find(address);
    return it == S().cache.end() ? 0 : it->second.refs;
}

int Addressables::PendingCount() {
    // A request leaves the queue before it runs, so a callback asking here does not count its own.
    return static_cast<int>(S().queue.size());
}

void Addressables::Reset() {
    auto& s = S();
    // The queue is emptied before abandoning, so a request made while callbacks are being
    // discarded lands in the live queue and does not disturb this loop.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& r : queue) r.abandon();
    s.cache.clear();
    // Forgets the objects without destroying them; ReleaseInstance then returns false for them.
    s.instances.clear();
    s.pruneAt = 64;
    s.sinceSweep = 0;
}

void Addressables::EnsureInstalled() {
    auto& s = S();
    if (!s.resetHooked) {
        // The hook is registered once, while the system is added again by the first asynchronous
        // request after an engine reset.
        s.resetHooked = true;
        Engine::OnReset([] {
            Reset();
            S().systemId = 0;  // Engine::Reset drops every system
        });
    }
    if (s.systemId == 0) s.systemId = Engine::AddSystem(FramePhase::Loaders, [] { Pump(); });
}

void Addressables::Pump() {
    auto& q = S().queue;
    const int now = Time::frameCount();
    // Requests made during this frame (also by callbacks below) wait for the next one.
    while (!q.empty() && q.front().frame < now) {
        // Taken out before running, because its callbacks may add requests or reset the loader,
        // which would invalidate a reference to the front.
        Request r = std::move(q.front());
        q.pop_front();
        r.run();
    }
}

}  // namespace plat
