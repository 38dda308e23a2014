/*
 * Copies the mole settings out of the skill row at set-up, then on each cast walks from the head
 * of the first track's chain to a ball and has the track generate and insert the mole there.
 */
#include "actors/bosses/skills/BossSkillMole.h"

#include <memory>
#include <vector>

#include "actors/bosses/skills/BossSkillPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/MoleBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void BossSkillMole::InitData() {
    moleType = skillConfig.value1;
    moleSpeedScale = skillConfig.value2;
    moleMakeRange = skillConfig.value3;
    moleParams = std::make_shared<std::vector<int>>(std::vector<int>{moleType, moleSpeedScale});
}

void BossSkillMole::OnEnter() {
    // The sound and the draw come before the track checks, so g_Random is handed out even when no
    // chain can take a mole.
    SoundManager::PlayAudioEffect("Boss6Attack");
    // The draw gives 3 ... moleMakeRange; a smaller range is logged and taken as 3.
    const int count = MoleBall::MakeCount(moleMakeRange, GameData::g_Random);
    if (!playerData || !playerData->m_PathElement) return;
    const auto& paths = playerData->m_PathElement->Paths();
    if (paths.empty() || !paths.front()) return;
    Path* path = paths.front();
    BaseBall* ball = path->GetChain() ? path->GetChain()->Head() : nullptr;
    if (!ball) return;
    // With count 3 the walk ends on the fourth ball. A chain of two stops at its last ball, so
    // `ball` is never null here.
    for (int i = 0; i < count && ball->next; ++i) ball = ball->next;
    path->GenerateAndInsert(BallStyle::Mole, BallStyle::Mole, moleParams, ball, 0);
}

void BossSkillMole::Release() {
    // Nothing of a cast outlives it.
    BossSkillPool<BossSkillMole>::Release(this);
}
