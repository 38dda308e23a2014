/*
 * Does the whole cast in OnEnter: starts the animation, draws three targets, sorts them from left
 * to right and throws one ball at each. The animation's end, not the throw, brings the boss back
 * to idle.
 */
#include "actors/bosses/skills/BossSkillBall.h"

#include <string>

#include "actors/BaseBoss.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "actors/bosses/skills/SequencedSkill.h"
#include "core/EngineRandom.h"
#include "fx/SoundManager.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillBall::OnEnter() {
    // Offsets from the boss, kept in rising x so that they pair with the sorted targets: picks at
    // x 300, -50 and 120 become -50, 120 and 300 and get the balls from -140, 7 and 166.
    ballPos[0] = {-140, 92, 0};
    ballPos[1] = {7, 352, 0};
    ballPos[2] = {166, 141, 0};
    infoList.clear();
    // Captured by the callback below in place of this, so the callback does not touch the skill.
    BaseBoss* boss = owner;
    boss->PlayAnim(std::string("shoot").append(boss->GetAnimStr()), false,
                   [boss] { SequencedSkill::BackToIdle(boss); });
    if (m_Candidates.capacity() < 128) m_Candidates.reserve(128);
    SequencedSkill::Candidates(playerData, 30, true, m_Candidates);
    // The animation is already running, so the boss still returns to idle without a throw.
    if (m_Candidates.empty()) return;
    for (int i = 0; i < 3; ++i)
        infoList.push_back(
            m_Candidates[static_cast<size_t>(EngineRandom::Range(0, static_cast<int>(m_Candidates.size())))]);
    // Insertion by x keeps equal positions in pick order and needs no strict-order care.
    for (size_t i = 1; i < infoList.size(); ++i)
        for (size_t j = i; j > 0 && infoList[j].position.x < infoList[j - 1].position.x; --j)
            std::swap(infoList[j], infoList[j - 1]);
    SoundManager::PlayAudioEffect("Boss_Clown_Attack");
    for (size_t i = 0; i < 3; ++i)
        MakeSkillObject(SkillObjectType::JokerBallFly, {infoList[i], boss->LogicPosition() + ballPos[i]});
}

void BossSkillBall::Release() {
    infoList.clear();
    BossSkillPool<BossSkillBall>::Release(this);
}
