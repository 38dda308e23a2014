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
    // An idle object from the pool, activated; or a newly made one. An idle object whose scene
    // object was destroyed (with its parent or its scene) leaves the idle list for good, so it
    // never blocks the ones below it; one still loading its template stays and a new one is
    // made. An object whose template is missing plays without a scene object and is reused.
    static T* Get() {
        auto& s = Free();
        while (!s.empty()) {
            T* top = s.back();
            if (top && top->IsLoading()) break;
            s.pop_back();
            if (!top || top->LostSceneObject()) continue;
            top->Activate();
            return top;
        }
        All().push_back(VornObject::Create<T>());
        return All().back().get();
    }
    // Makes idle objects until `count` are idle, so the first ones a level asks for are made
    // while it loads rather than in its logic frames. Each keeps its template referenced.
    static void Prewarm(size_t count) {
        auto& s = Free();
        std::erase_if(s, [](T* o) { return !o || o->LostSceneObject(); });
        if (s.capacity() < count) s.reserve(count);
        while (s.size() < count) {
            All().push_back(VornObject::Create<T>());
            T* made = All().back().get();
            made->Recycle();
            s.push_back(made);
        }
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
