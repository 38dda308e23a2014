/*
 * Plays two sounds and hands the throw point and the row's buffID to a Lava object; the cast
 * itself exerts no buff, so the silence depends on that object.
 */
#include "actors/bosses/skills/BossSkillSilent.h"

#include "actors/bosses/skills/BossSkillPool.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillSilent::OnEnter() {
    SoundManager::PlayAudioEffect("Boss4Roar");
    SoundManager::PlayAudioEffect("Boss4Attack", false, 0.1f);
    Log::I("释放沉默技能");
    MakeSkillObject(SkillObjectType::Lava, {ThrowPoint(), skillConfig.buffID});
}

void BossSkillSilent::Release() {
    // Nothing of a cast outlives it.
    BossSkillPool<BossSkillSilent>::Release(this);
}
