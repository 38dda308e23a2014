/*
 * Gives the flight of an egg its own look and landing, with the trail coloured by the style the
 * flight was started with while the ball it makes is a dinosaur egg.
 */
#include "shooter/skills/EggBallFly.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/NormalBall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void EggBallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/EggBallFly");
}

void EggBallFly::ToPool() {
    ObjectPool<EggBallFly>::Release(this);
}

void EggBallFly::DressLook() {
    plat::Transform* root = GetTransform();
    plat::Transform* trail = root ? root->Find("effect_dragoneggs_tuowei") : nullptr;
    ShowLook("Assets/Arts/Textures/Scene/Ball/Kinds/DinosaurEggBall.png",
             NormalBall::StyleColor(m_ColorStyle), trail ? trail->gameObject() : nullptr);
}

void EggBallFly::Landed(BaseBall* made) {
    // The sound plays on every landing; the effect needs the new ball's position.
    SoundManager::PlayAudioEffect("Boss_Clown_Impact");
    if (made) EffectManager::Instance().Play(10372, made->m_LogicPosition);
}
