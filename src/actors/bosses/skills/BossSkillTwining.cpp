/*
 * Fires Vine objects from one shared start point, in a fan around the boss's fixed rotation, with
 * the number of vines read from the skill row.
 */
#include "actors/bosses/skills/BossSkillTwining.h"

#include <cmath>

#include "actors/BaseBoss.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillTwining::InitData() {
    vineCount = skillConfig.value1;
}

void BossSkillTwining::OnEnter() {
    Log::I("释放藤曼缠绕技能");
    SoundManager::PlayAudioEffect("Boss1Attack");
    const plat::Vector2 f = owner->info.FixRotation();
    const plat::Vector3 from = ThrowPoint();
    // Turns f clockwise by `a` radians: with a = pi/2, (1, 0) becomes (0, -1). A negative angle
    // turns it the other way.
    auto vine = [&](float a) {
        const plat::Vector3 d{f.x * std::cos(a) + f.y * std::sin(a), f.y * std::cos(a) - f.x * std::sin(a),
                              0};
        MakeSkillObject(SkillObjectType::Vine, {from, d});
    };
    constexpr float kPi = 3.14159265358979f;
    if (vineCount == 3) {
        vine(-kPi / 4);
        vine(kPi / 4);
        vine(0);
    } else if (vineCount == 2) {
        vine(-kPi / 6);
        vine(kPi / 6);
    } else {
        // Counts other than 2 and 3, 0 included, give a single straight vine.
        vine(0);
    }
}

void BossSkillTwining::Reset() {
    vineCount = 0;
}

void BossSkillTwining::Release() {
    // Cleared before pooling, so a reused instance depends on InitData to set vineCount again.
    Reset();
    BossSkillPool<BossSkillTwining>::Release(this);
}
