#pragma once
// The touch-to-dismiss hand hint: hides its object when a touch begins.
#include "platform/engine/Component.h"

class HandTip final : public plat::ComponentT<HandTip> {
public:
    void Awake() override { WantUpdate(true); }
    void Update(float deltaTime) override;
};
