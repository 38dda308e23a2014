#pragma once
// One page dot of the offer scroll: its light shows while its page is the current one.
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

class LightItem {
public:
    explicit LightItem(plat::GameObject* dot) : self(dot ? dot->handle() : plat::Handle<plat::GameObject>{}) {
        if (plat::Transform* l = dot ? dot->transform()->Find("Light") : nullptr)
            Light = l->gameObject()->handle();
    }
    void SetHidden(bool show) {
        if (plat::GameObject* l = Light.Get()) l->SetActive(show);
    }
    void SetActive(bool on) {
        if (plat::GameObject* d = self.Get()) d->SetActive(on);
    }
    bool Lit() const {
        plat::GameObject* l = Light.Get();
        return l && l->activeSelf();
    }
    plat::Handle<plat::GameObject> self;
    plat::Handle<plat::GameObject> Light;
};
