/*
 * Fires value1 bullets, each at a stand chosen anew, and then returns the boss to idle. OnEnter
 * only rewinds the counters; UpdateLogic does the shooting.
 */
#include "actors/bosses/skills/BossSkillGun.h"

#include <string>

#include "actors/BaseBoss.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "actors/bosses/skills/SequencedSkill.h"
#include "fx/SoundManager.h"
#include "level/input/TouchView.h"
#include "level/scene/TowerBase.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillGun::OnEnter() {
    nextFrame = 0;
    GWCount = 0;
}

void BossSkillGun::UpdateLogic() {
    const int now = SequencedSkill::Now();
    const int total = skillConfig.value1;
    // Shots are 17 frames apart: with value1 = 3 and a first shot on frame 100, the others come on
    // 117 and 134 and idle follows on 151.
    if (GWCount < total && nextFrame < now) {
        GWCount += 1;
        SoundManager::PlayAudioEffect("BossGun");
        if (TouchView* touch = TouchView::Instance()) touch->ClearSpaceCount();
        owner->PlayAnim(std::string("shoot").append(owner->GetAnimStr()), false);
        // Set before the search for a stand, so even when none is found the boss waits out this
        // shot's 17 frames before going idle.
        nextFrame = now + 16;
        if (TowerBase* stand = SequencedSkill::TargetStand(playerData)) {
            const plat::Vector3 from = owner->LogicPosition() + plat::Vector3{-35, -128, 0};
            // The bullet aims 80 units above the stand's position.
            const plat::Vector3 at = stand->LogicPosition();
            MakeSkillObject(SkillObjectType::BossBulletFly, {from, plat::Vector3{at.x, at.y + 80, 0}});
        } else {
            GWCount = total;
        }
    }
    if (GWCount == total && nextFrame < now) {
        // Moves the count past total, so the return to idle happens once per cast.
        GWCount += 1;
        SequencedSkill::BackToIdle(owner);
    }
}

void BossSkillGun::Release() {
    Reset();
    BossSkillPool<BossSkillGun>::Release(this);
}
