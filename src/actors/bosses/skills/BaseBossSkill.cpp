/*
 * Sets up a skill from its table row and gives the skill classes shared helpers for buffs,
 * throwing and skill objects.
 */
#include "actors/bosses/skills/BaseBossSkill.h"

#include "actors/BaseBoss.h"
#include "core/EventEnums.h"
#include "core/Log.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/SkillArgs.h"

void BaseBossSkill::InitData(GameData* playerData_, BaseBoss* boss, int id_) {
    playerData = playerData_;
    owner = boss;
    id = id_;
    // The row is copied, and a missing one is replaced by defaults, so a pooled skill never keeps
    // the values of its previous row.
    if (const BossSkillConfigData* row = BossSkillConfig::GetData(id_))
        skillConfig = *row;
    else
        skillConfig = BossSkillConfigData{};
    // Runs last because a class's own set-up may read skillConfig and owner.
    InitData();
}

void BaseBossSkill::ExertBuff() {
    if (skillConfig.buffID == 0 || !playerData || !playerData->m_BuffElement) return;
    playerData->m_BuffElement->AddBuff(skillConfig.buffID);
}

void BaseBossSkill::RemoveBuff() {
    if (skillConfig.buffID == 0 || !playerData || !playerData->m_BuffElement) return;
    // Removal goes by the skill's type and not by buffID, so the BuffType numbers must agree with
    // the skill types.
    playerData->m_BuffElement->RemoveBuffByType(static_cast<BuffType>(skillConfig.type), false);
}

plat::Vector3 BaseBossSkill::ThrowPoint() const {
    const plat::Vector2 facing = owner->info.FixRotation();
    const plat::Vector3 at = owner->LogicPosition();
    // A boss at (100, 200) facing (0, 1) throws from (100, 160).
    return {at.x + facing.x * -40.0f, at.y + facing.y * -40.0f, at.z};
}

void BaseBossSkill::MakeSkillObject(SkillObjectType kind, const SkillArgs& args) const {
    if (!playerData || !playerData->m_SkillObjectElement) return;
    playerData->m_SkillObjectElement->Create(kind, args);
}
