#pragma once
// The component on every loaded scene object's root that leads back to its owning VornObject
// (a touched collider finds the game object that owns it). Empty until the owner has loaded,
// and again once the owner is gone.
#include "platform/engine/Component.h"

class VornObject;

class VornObjectBehaviour final : public plat::ComponentT<VornObjectBehaviour> {
public:
    VornObjectBehaviour() = default;
    // A copy belongs to nobody until its own owner loads it.
    VornObjectBehaviour(const VornObjectBehaviour& o) : plat::ComponentT<VornObjectBehaviour>(o) {}

    VornObject* vornObject = nullptr;
};

// Registers the foundation kit's component types with the engine's component registry.
void RegisterCoreComponents();
