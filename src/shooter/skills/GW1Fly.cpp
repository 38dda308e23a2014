/*
 * Registers GWSprite before naming the template that uses it; pools by concrete type.
 */
#include "shooter/skills/GW1Fly.h"

#include "core/ObjectPool.h"
#include "shooter/skills/GWSprite.h"

void GW1Fly::OnInit() {
    RegisterGWSprite();
    SetAssetAddress("Scene/SkillObject/GW1Fly");
}

void GW1Fly::ReturnToPool() {
    ObjectPool<GW1Fly>::Release(this);
}
