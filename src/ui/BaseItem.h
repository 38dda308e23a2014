#pragma once
// Base of view sub-parts and list rows: wraps one existing child object of a view. Make it with
// BaseItem::Create<T>(object), which runs the row's OnAwake once it is constructed (no virtual
// call runs from a constructor). Show and Hide switch the object and call OnOpen and OnClose.
#include <memory>
#include <type_traits>

#include "core/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
}

class BaseItem {
public:
    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(plat::GameObject* go, Args&&... args) {
        static_assert(std::is_base_of_v<BaseItem, T>);
        std::unique_ptr<T> item(new T(std::forward<Args>(args)...));
        static_cast<BaseItem*>(item.get())->Bind(go);
        return item;
    }
    virtual ~BaseItem() = default;
    BaseItem(const BaseItem&) = delete;
    BaseItem& operator=(const BaseItem&) = delete;

    virtual void Release() {}
    void Show();
    void Hide();
    float Width() const;
    float Height() const;
    plat::GameObject* GameObject() const { return gameObject.Get(); }
    bool ActiveSelf() const { return activeSelf; }

protected:
    BaseItem() = default;
    virtual void OnAwake() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}

    plat::Handle<plat::GameObject> gameObject;
    plat::Handle<plat::RectTransform> rectTransform;
    bool activeSelf = false;

private:
    void Bind(plat::GameObject* go);
};

// An empty manager on the plain singleton base; it holds nothing.
class BaseManager : public Singleton<BaseManager> {};
