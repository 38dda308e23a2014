/*
 * Fills a reward slot by keeping a counted and a timed child and showing the one that matches the
 * type.
 */
#include "ui/PubRewards_Item.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"

namespace {
// Tries the cached handle, then a child of that name, then creates the child; the result is cached
// in h, so later calls stop at the first step.
template <class T>
T* Slot(plat::Transform* parent, const char* name, plat::Handle<T>& h) {
    if (T* s = h.Get()) return s;
    plat::Transform* t = parent->Find(name);
    plat::GameObject* go = t ? t->gameObject() : plat::GameObject::Create(name, parent);
    if (!go->GetComponent<plat::RectTransform>())
        go->AddComponent<plat::RectTransform>()->SetSizeDelta({130, 135});
    T* s = go->GetComponent<T>();
    if (!s) s = go->AddComponent<T>();
    h = plat::MakeHandle(s);
    return s;
}
}  // namespace

void PubRewards_Item::InitData(int id, int type, int count) {
    Res_0* counted = Slot(transform(), "Res_0", res_0);
    Res_1* timed = Slot(transform(), "Res_1", res_1);
    // Both children are switched on every call, so a reused slot can change kind; a type other
    // than 0 or 1 hides both.
    counted->gameObject()->SetActive(type == 0);
    timed->gameObject()->SetActive(type == 1);
    if (type == 0) counted->InitData(id, count);
    if (type == 1) timed->InitData(id, count);
}

plat::GameObject* PubRewards_Item::GetResIcon() {
    for (plat::Component* c :
         {static_cast<plat::Component*>(res_0.Get()), static_cast<plat::Component*>(res_1.Get())})
        if (c && c->gameObject()->activeSelf())
            if (plat::Transform* icon = c->transform()->Find("icon")) return icon->gameObject();
    return nullptr;
}
