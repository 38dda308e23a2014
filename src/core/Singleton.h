#pragma once
// Process-wide single instance of a manager, created on first use:
// class TimerManager : public Singleton<TimerManager> { ... };  TimerManager::Instance().
#include <memory>

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }
    // Drops the instance so the next Instance() builds a fresh one; tests only.
    static void ResetInstance() { _instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::unique_ptr<T> _instance;
};
