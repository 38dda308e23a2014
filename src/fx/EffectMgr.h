#pragma once
// Effects played inside a view's canvas: loaded at once, drawn in the 20-wide band of sorting
// orders that holds the view's canvas, ended by time (NEffect) and pooled per effect id.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class NEffect;
namespace plat {
class Transform;
}

class EffectMgr {
public:
    // Plays effect id under parent at worldPosition, moved by offsetPosition locally; nothing
    // (nullptr) when parent is not shown or the effect cannot load.
    static NEffect* Play(int id, plat::Vector3 worldPosition, plat::Vector3 offsetPosition,
                         plat::Transform* parent);
    // Play, then layered for view T: shown while T is open; while T only sits in the view cache,
    // the whole view is put on the hidden layer so the effect shows only once T does.
    template <typename T>
    static NEffect* Play(int id, plat::Vector3 worldPosition, plat::Vector3 offsetPosition,
                         plat::Transform* parent);
    static NEffect* PlayForView(const std::string& viewName, int id, plat::Vector3 worldPosition,
                                plat::Vector3 offsetPosition, plat::Transform* parent);
    // The last idle effect of id re-parented under parent (local position kept), else a new one.
    static NEffect* GetNEffect(int id, plat::Transform* parent);
    static void Cache(NEffect* nEffect);
    static void RemoveCache(NEffect* nEffect);
    // The sorting order a renderer of order `own` takes under a canvas of order `canvas`.
    static int BandOrder(int canvas, int own) { return canvas / 20 * 20 + own % 20; }
    static size_t IdleCount(int id);
    static void Clear() { dict.clear(); }

private:
    static inline std::unordered_map<int, std::vector<plat::Handle<NEffect>>> dict;
};

#include "ui/UIManager.h"

template <typename T>
NEffect* EffectMgr::Play(int id, plat::Vector3 worldPosition, plat::Vector3 offsetPosition,
                         plat::Transform* parent) {
    return PlayForView(UIManager::ViewNameOf<T>(), id, worldPosition, offsetPosition, parent);
}
