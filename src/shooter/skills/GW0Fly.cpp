/*
 * Registers GWSprite before naming the template that uses it; pools by concrete type.
 */
#include "shooter/skills/GW0Fly.h"

#include "core/ObjectPool.h"
#include "shooter/skills/GWSprite.h"

void GW0Fly::OnInit() {
    RegisterGWSprite();
    SetAssetAddress("Scene/SkillObject/GW0Fly");
}

void GW0Fly::ReturnToPool() {
    ObjectPool<GW0Fly>::Release(this);
}
