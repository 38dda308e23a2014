/*
 * Registers the animation and drawing components with ComponentRegistry under strings equal to
 * their class names, so a name altered here no longer matches the templates that use it.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/TrailRenderer.h"
#include "platform/engine/ComponentRegistry.h"

namespace plat {

void RegisterAnimComponents() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
}

}  // namespace plat
