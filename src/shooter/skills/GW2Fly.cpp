/*
 * Registers GWSprite before naming the template that uses it; pools by concrete type.
 */
#include "shooter/skills/GW2Fly.h"

#include "core/ObjectPool.h"
#include "shooter/skills/GWSprite.h"

void GW2Fly::OnInit() {
    RegisterGWSprite();
    SetAssetAddress("Scene/SkillObject/GW2Fly");
}

void GW2Fly::ReturnToPool() {
    ObjectPool<GW2Fly>::Release(this);
}
