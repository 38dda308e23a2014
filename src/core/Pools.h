#pragma once
// Static pools of temporary collections, and the instance pool with a factory. Logic that runs
// every frame takes its scratch lists from here, so reuse allocates nothing: a released
// collection keeps its capacity. A pooled collection is held through a unique_ptr, so it has
// one user at a time and cannot be released twice.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pool_detail {

template <typename C>
class CollectionPool {
public:
    using Ptr = std::unique_ptr<C>;
    static Ptr Get() {
        auto& s = Stack();
        if (s.empty()) {
            auto c = std::make_unique<C>();
            c->reserve(8);
            return c;
        }
        Ptr c = std::move(s.back());
        s.pop_back();
        return c;
    }
    static void Release(Ptr toRelease) {
        if (!toRelease) return;
        toRelease->clear();
        Stack().push_back(std::move(toRelease));
    }
    static size_t PooledCount() { return Stack().size(); }

private:
    static std::vector<Ptr>& Stack() {
        static std::vector<Ptr> s = [] {
            std::vector<Ptr> v;
            v.reserve(8);
            return v;
        }();
        return s;
    }
};

}  // namespace pool_detail

template <typename T>
class ListPool : public pool_detail::CollectionPool<std::vector<T>> {};

template <typename K, typename V>
class DictPool : public pool_detail::CollectionPool<std::unordered_map<K, V>> {};

// Stacks are vectors used at the back (push_back / back / pop_back), which keep their capacity.
template <typename T>
class StackPool : public pool_detail::CollectionPool<std::vector<T>> {};

template <typename T>
using PooledList = std::unique_ptr<std::vector<T>>;
template <typename K, typename V>
using PooledDict = std::unique_ptr<std::unordered_map<K, V>>;
template <typename T>
using PooledStack = std::unique_ptr<std::vector<T>>;

// Hands a pooled collection back in one call; the caller's pointer is left empty.
template <typename T>
void Release2Pool(PooledList<T>& toRelease) {
    ListPool<T>::Release(std::move(toRelease));
}
template <typename K, typename V>
void Release2Pool(PooledDict<K, V>& toRelease) {
    DictPool<K, V>::Release(std::move(toRelease));
}

// Instance pool of values (handles, pointers) with a factory for when it is empty.
template <typename T>
class Pool {
public:
    using Create = std::function<T()>;
    // The most recently pushed item, or createFunc() when empty (that result is not kept).
    T Pop(const Create& createFunc) {
        if (ts.empty()) return createFunc();
        T t = std::move(ts.back());
        ts.pop_back();
        return t;
    }
    void Push(T t) { ts.push_back(std::move(t)); }
    size_t Count() const { return ts.size(); }

private:
    std::vector<T> ts;
};
