/*
 * Picks chain balls through the level's ball element and starts one SandStorm object per ball,
 * built from that ball's position and progress at the moment of the cast and the configured range.
 */
#include "actors/bosses/skills/BossSkillSandStorm.h"

#include "actors/bosses/skills/BossSkillPool.h"
#include "core/Log.h"
#include "core/Pools.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillSandStorm::InitData() {
    count = skillConfig.value1;
    range = skillConfig.value2;
}

void BossSkillSandStorm::OnEnter() {
    SoundManager::PlayAudioEffect("Boss2Attack");
    Log::I("释放沙尘暴技能");
    // This return comes before the pooled list is taken, so there is nothing to give back.
    if (!playerData || !playerData->m_BallElement) return;
    PooledList<BaseBall*> list =
        playerData->m_BallElement->RandomGet(count, FilterBallType::NormalNoPropOrObstacle);
    for (BaseBall* b : *list)
        MakeSkillObject(SkillObjectType::SandStorm, {b->LogicPosition(), range, b->progress});
    // The list is on loan from the pool and must go back after the last read of it.
    Release2Pool(list);
}

void BossSkillSandStorm::Release() {
    // Nothing of a cast outlives it.
    BossSkillPool<BossSkillSandStorm>::Release(this);
}
