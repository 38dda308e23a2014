/*
 * Steps the chef's cast through cooking, burst and throw on the logic frames. cookingNum is the
 * step reached and nextFrame the earliest frame of the next one; each timed step moves nextFrame
 * on, so no two steps share a frame. The food drawn in OnEnter stays in the boss's SkillIndex and
 * decides both the clip and the ball thrown.
 */
#include "actors/bosses/skills/BossCookingFood.h"

#include <string>

#include "actors/BaseBoss.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "actors/bosses/skills/SequencedSkill.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

const char* BossCookingFood::FoodSuffix(int index) {
    switch (index) {
        case 0:
            return "_donut";
        case 1:
            return "_bread";
        case 2:
            return "_cake";
        default:
            return "";
    }
}

void BossCookingFood::OnEnter() {
    owner->SkillIndex = GameData::g_Random.Range(0, 3);
    // Starts the sequence; until then kIdle (500) matches no step, which holds as long as value1
    // stays below 499.
    cookingNum = 0;
    SoundManager::PlayAudioEffect("Boss10Attack");
}

void BossCookingFood::UpdateLogic() {
    const int now = SequencedSkill::Now();
    const int steps = skillConfig.value1;
    // With value1 = 2 and a first step on frame 100, the animations start on 100 and 140, the
    // burst comes on 180 and the throw on 194.
    if (cookingNum < steps && now >= nextFrame) {
        cookingNum += 1;
        nextFrame = now + 40;
        owner->PlayAnim(
            std::string("shoot").append(owner->GetAnimStr()).append(FoodSuffix(owner->SkillIndex)), false);
    }
    if (cookingNum == steps && now >= nextFrame) {
        nextFrame = now + 14;
        EffectManager::Instance().Play(10172, owner->LogicPosition());
        cookingNum += 1;
    }
    if (cookingNum == steps + 1 && now >= nextFrame) {
        cookingNum += 1;
        if (m_Candidates.capacity() < 128) m_Candidates.reserve(128);
        SequencedSkill::Candidates(playerData, 25, false, m_Candidates);
        if (!m_Candidates.empty()) {
            const int n = static_cast<int>(m_Candidates.size());
            // A draw of 0 is moved to 1, so with several candidates the second ball comes up for
            // two of the draws.
            int k = GameData::g_Random.Range(0, n);
            if (k == 0 && n > 1) k = 1;  // never the very first ball while another is there
            // Relies on the bad donut, bread and cake styles following one another in BallStyle in
            // the order of FoodSuffix: index 2 is the cake.
            const auto style =
                static_cast<BallStyle>(static_cast<int>(BallStyle::BadDonutBall) + owner->SkillIndex);
            MakeSkillObject(SkillObjectType::BadFoodFly,
                            {m_Candidates[static_cast<size_t>(k)], owner->LogicPosition(), style});
        }
        // Outside the candidate check, so the boss leaves the attack even when there was no ball
        // to throw at.
        SequencedSkill::BackToIdle(owner);
    }
}

void BossCookingFood::Release() {
    Reset();
    nextFrame = 0;  // a pooled skill never waits on a frame of an earlier level
    m_Candidates.clear();
    BossSkillPool<BossCookingFood>::Release(this);
}
