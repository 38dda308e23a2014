#pragma once
// Weak handles: a reference to an engine object that reads as empty once the object is gone.
// Game code that keeps an object beyond the current call holds one of these, never a raw pointer.
#include <memory>

namespace plat {

// Shared liveness flag of one engine object; the object clears it when it is destroyed.
struct LifeToken {
    bool alive = true;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj, std::shared_ptr<LifeToken> token) : m_Obj(obj), m_Token(std::move(token)) {}
    template <typename U>
    Handle(const Handle<U>& o) : m_Obj(o.RawUnchecked()), m_Token(o.Token()) {}

    T* Get() const { return (m_Obj && m_Token && m_Token->alive) ? m_Obj : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { m_Obj = nullptr; m_Token.reset(); }

    T* RawUnchecked() const { return m_Obj; }
    const std::shared_ptr<LifeToken>& Token() const { return m_Token; }

private:
    T* m_Obj = nullptr;
    std::shared_ptr<LifeToken> m_Token;
};

// Base of everything a handle can point at.
class Object {
public:
    Object() : m_Life(std::make_shared<LifeToken>()) {}
    virtual ~Object() { m_Life->alive = false; }
    // A copy is a new object with its own liveness (used when cloning components).
    Object(const Object&) : m_Life(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }

    bool IsAlive() const { return m_Life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return m_Life; }

protected:
    // Marks the object gone for every handle, before its memory is released.
    void Kill() { m_Life->alive = false; }
    // A killed object reused as a new one: handles to its former life stay empty.
    void Renew() {
        if (m_Life.use_count() == 1)
            m_Life->alive = true;
        else
            m_Life = std::make_shared<LifeToken>();
    }

private:
    std::shared_ptr<LifeToken> m_Life;
};

template <typename T>
Handle<T> MakeHandle(T* obj) {
    return obj ? Handle<T>(obj, obj->Life()) : Handle<T>();
}

}  // namespace plat
