#pragma once
// Handles to the parts of a view, found by path below its root, and showing or hiding a part
// through its handle. A part that is missing gives an empty handle and is skipped when shown.
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace parts {

template <class T>
plat::Handle<T> Part(plat::Transform* root, std::string_view path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? plat::MakeHandle(t->gameObject()->GetComponent<T>()) : plat::Handle<T>{};
}

inline plat::Handle<plat::GameObject> ObjectAt(plat::Transform* root, std::string_view path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}

inline void Show(const plat::Handle<plat::GameObject>& h, bool on) {
    if (plat::GameObject* go = h.Get()) go->SetActive(on);
}

// Shows or hides the object a component handle's component sits on.
template <class T>
void ShowOf(const plat::Handle<T>& h, bool on) {
    if (T* c = h.Get()) c->gameObject()->SetActive(on);
}

}  // namespace parts
