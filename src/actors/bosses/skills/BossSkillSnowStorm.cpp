/*
 * Exerts the row's buff at once, then creates one SnowStorm object at the origin with value1 as
 * its ball limit; unlike an aimed skill, it reads neither the boss's position nor the track.
 */
#include "actors/bosses/skills/BossSkillSnowStorm.h"

#include "actors/bosses/skills/BossSkillPool.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillSnowStorm::OnEnter() {
    SoundManager::PlayAudioEffect("Boss3Roar");
    SoundManager::PlayAudioEffect("Boss3Attack", false, 0.1f);
    Log::I("释放暴风雪技能");
    ExertBuff();
    MakeSkillObject(SkillObjectType::SnowStorm, {plat::Vector3{0, 0, 0}, skillConfig.value1});
}

void BossSkillSnowStorm::Release() {
    // Nothing of a cast outlives it.
    BossSkillPool<BossSkillSnowStorm>::Release(this);
}
