/*
 * Hands the component registry three collider types, each under a string key spelled like its
 * class, so the keys do not follow a class rename.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"

namespace plat {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
}

}  // namespace plat
