/*
 * Gives the throw-and-insert flight of BallMakeFly its rotten-food picture, trail, pool and
 * landing effect, while the arc and the insertion run in the base class.
 */
#include "shooter/skills/BadFoodFly.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void BadFoodFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BadFoodFly");
}

void BadFoodFly::ToPool() {
    ObjectPool<BadFoodFly>::Release(this);
}

void BadFoodFly::DressLook() {
    plat::Transform* root = GetTransform();
    plat::Transform* trail = root ? root->Find("effect_badfoodtuowei") : nullptr;
    ShowLook("Assets/Arts/Textures/Scene/Ball/Kinds/BadFoodBall.png", plat::Color::white(),
             trail ? trail->gameObject() : nullptr);
}

// The sound plays even without a ball; the effect needs the ball's position.
void BadFoodFly::Landed(BaseBall* made) {
    if (made) EffectManager::Instance().Play(10097, made->m_LogicPosition);
    SoundManager::PlayAudioEffect("FoodIn");
}
