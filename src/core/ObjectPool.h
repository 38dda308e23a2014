#pragma once
// Static pool of scene-object wrappers of one class (balls, adornments, bosses, skill objects,
// popups). Reuse hides and shows the scene object; it never reloads the template. The pool owns
// every object it has made; callers use them between Get and Release.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/VornObject.h"

template <typename T>
class ObjectPool {
public:
    // A live object from the pool, activated; or a newly made one. An object whose scene object
    // does not exist (still loading, or destroyed) stays on top of the pool and a new one is made.
    static T* Get() {
        auto& s = Free();
        if (!s.empty()) {
            T* top = s.back();
            if (top && top->isLife()) {
                s.pop_back();
                top->Activate();
                return top;
            }
        }
        All().push_back(VornObject::Create<T>());
        return All().back().get();
    }
    // Hides obj and keeps it for reuse; releasing it twice keeps one entry.
    static void Release(T* obj) {
        if (!obj) return;
        obj->Recycle();
        auto& s = Free();
        if (std::find(s.begin(), s.end(), obj) == s.end()) s.push_back(obj);
    }
    static size_t PooledCount() { return Free().size(); }
    // Drops every object the pool made; tests only (objects handed out become invalid).
    static void Clear() {
        Free().clear();
        All().clear();
    }

private:
    // Never destroyed at exit: a pooled object's destructor reaches into other subsystems'
    // statics (ball registries, the event bus), which may already be gone by then.
    static std::vector<T*>& Free() {
        static auto* s = new std::vector<T*>();
        return *s;
    }
    static std::vector<std::unique_ptr<T>>& All() {
        static auto* all = new std::vector<std::unique_ptr<T>>();
        return *all;
    }
};

template <typename T>
void Release2Pool(T* toRelease) requires std::is_base_of_v<VornObject, T> {
    ObjectPool<T>::Release(toRelease);
}
