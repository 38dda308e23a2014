#pragma once
// One stack of idle skill instances per skill class. Get pops one or makes one; Release pushes it
// back. The pool owns every instance it made, for the life of the process.
#include <algorithm>
#include <memory>
#include <vector>

template <typename T>
class BossSkillPool {
public:
    static T* Get() {
        auto& s = Free();
        if (!s.empty()) {
            T* top = s.back();
            s.pop_back();
            return top;
        }
        All().push_back(std::make_unique<T>());
        return All().back().get();
    }
    // Releasing an instance twice keeps one entry.
    static void Release(T* skill) {
        if (!skill) return;
        auto& s = Free();
        if (std::find(s.begin(), s.end(), skill) == s.end()) s.push_back(skill);
    }
    static size_t PooledCount() { return Free().size(); }
    static size_t MadeCount() { return All().size(); }

private:
    static std::vector<T*>& Free() {
        static auto* s = new std::vector<T*>();
        return *s;
    }
    static std::vector<std::unique_ptr<T>>& All() {
        static auto* all = new std::vector<std::unique_ptr<T>>();
        return *all;
    }
};
