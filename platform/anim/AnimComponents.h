#pragma once
// Animation and drawing stand-ins: sprite and line renderers, animators, skeletal animation
// and particle systems. RegisterAnimComponents makes them available to object templates.
namespace plat {

// Registers SpriteRenderer, LineRenderer, Animator, SkeletonAnimation and ParticleSystem.
void RegisterAnimComponents();

}  // namespace plat
