/*
 * Casts by sending a ForgetFire event, which ForgetMonster::isOpenFire receives; the flights are
 * made there, and this skill keeps no state.
 */
#include "actors/bosses/skills/BossSkillFire.h"

#include "actors/bosses/skills/BossSkillPool.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"

void BossSkillFire::OnEnter() {
    TypeEventSystem::Send(EventType::ForgetFire{false, true, 0});
    SoundManager::PlayAudioEffect("Boss7Attack");
}

void BossSkillFire::Release() {
    // Nothing of a cast outlives it.
    BossSkillPool<BossSkillFire>::Release(this);
}
