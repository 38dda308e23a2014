#pragma once
// 2D colliders and queries. RegisterPhysicsComponents makes the colliders available to templates.
namespace plat {

// Registers CircleCollider2D, BoxCollider2D and EdgeCollider2D.
void RegisterPhysicsComponents();

}  // namespace plat
