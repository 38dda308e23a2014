/*
 * Turns a skill id into a pooled instance of the class that its row's type calls for. Only the
 * type is used here: the caller still has to run InitData, which looks the row up again and stores
 * it with the owner. A null result must be handled by the caller.
 */
#include "actors/bosses/skills/BossSkillFactory.h"

#include "actors/bosses/skills/BossCookingFood.h"
#include "actors/bosses/skills/BossSkillBall.h"
#include "actors/bosses/skills/BossSkillFire.h"
#include "actors/bosses/skills/BossSkillGW.h"
#include "actors/bosses/skills/BossSkillGun.h"
#include "actors/bosses/skills/BossSkillMole.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "actors/bosses/skills/BossSkillSandStorm.h"
#include "actors/bosses/skills/BossSkillShootInk.h"
#include "actors/bosses/skills/BossSkillSilent.h"
#include "actors/bosses/skills/BossSkillSnowStorm.h"
#include "actors/bosses/skills/BossSkillTwining.h"
#include "actors/bosses/skills/BossSkillWind.h"
#include "app/configs/BossSkillConfig.h"
#include "core/Log.h"

BaseBossSkill* BossSkillFactory::Get(int skillId) {
    const BossSkillConfigData* row = BossSkillConfig::GetData(skillId);
    if (!row) {
        Log::E("Boss技能配置不存在：", skillId);
        return nullptr;
    }
    // A row of type 3 gives a BossSkillSilent, while type 12 matches no case and falls through to
    // the log below. There is no default label, so compilers that check enum switches can point
    // out a new BossSkillType without a case.
    switch (static_cast<BossSkillType>(row->type)) {
        case BossSkillType::Twining:
            return BossSkillPool<BossSkillTwining>::Get();
        case BossSkillType::SandStorm:
            return BossSkillPool<BossSkillSandStorm>::Get();
        case BossSkillType::SnowStorm:
            return BossSkillPool<BossSkillSnowStorm>::Get();
        case BossSkillType::Silent:
            return BossSkillPool<BossSkillSilent>::Get();
        case BossSkillType::ShootInk:
            return BossSkillPool<BossSkillShootInk>::Get();
        case BossSkillType::Mole:
            return BossSkillPool<BossSkillMole>::Get();
        case BossSkillType::Fire:
            return BossSkillPool<BossSkillFire>::Get();
        case BossSkillType::Wind:
            return BossSkillPool<BossSkillWind>::Get();
        // From here on the type names and class names differ. The pool named in a case must be the
        // one that the class's Release hands back to.
        case BossSkillType::TowerGW:
            return BossSkillPool<BossSkillGW>::Get();
        case BossSkillType::CowGun:
            return BossSkillPool<BossSkillGun>::Get();
        case BossSkillType::ChefArrange:
            return BossSkillPool<BossCookingFood>::Get();
        case BossSkillType::Acrobatics:
            return BossSkillPool<BossSkillBall>::Get();
    }
    Log::E("Boss技能类型不存在：", row->type);
    return nullptr;
}
