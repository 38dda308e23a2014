/*
 * Works through a copied target list in three stages: launch, wait, clear. UpdateLogic launches a
 * ColorFly for a target still marked isColorSelect, polls awaitDide on the sparks it owns, then
 * calls Finish, which announces and clears the balls together and ends in Release. Targets and
 * sparks may end or be reused meanwhile, so isColorSelect and owner are tested before they are
 * touched.
 */
#include "shooter/skills/ColorsSkill.h"

#include <algorithm>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/ColorFly.h"

ColorsSkill::ColorsSkill() {
    targetList.reserve(64);
    skillFly.reserve(64);
    m_Clear.reserve(64);
    m_Reported.reserve(128);
}

void ColorsSkill::OnInit() {
    SetAssetAddress("Scene/SkillObject/ColorsSkill");
}

bool ColorsSkill::IsPresent(const BaseBall* b) {
    return b && !b->m_IsKilled && b->isColorSelect;
}

void ColorsSkill::InitData() {
    isDide = false;
    index = 0;
    skillFly.clear();
    nextFrame = GameController::g_CurLogicFrame + 10;
    targeetStyle = args.Get<BallStyle>(0);
    targetList.clear();
    // The list is copied, so later changes to the caller's vector do not disturb index; a null
    // pointer leaves no targets.
    if (const std::vector<BaseBall*>* list = args.Get<const std::vector<BaseBall*>*>(1))
        targetList.assign(list->begin(), list->end());
    startPosition = args.Get<plat::Vector3>(2);
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    // Loops until the bomb goes.
    m_StartSound = plat::MakeHandle(SoundManager::PlayAudioEffect("StreakColorBallStart", true));
}

void ColorsSkill::UpdateLogic() {
    if (GameController::g_CurLogicFrame < nextFrame) return;
    const int count = static_cast<int>(targetList.size());
    if (index < count) {
        BaseBall* target = targetList[static_cast<size_t>(index)];
        // A missing target costs no 5-frame wait: the else branch jumps to the next one present
        // and, with nextFrame already past, it launches on the following update.
        if (IsPresent(target)) {
            nextFrame = GameController::g_CurLogicFrame + 5;
            SkillObject* fly = playerData->m_SkillObjectElement->Create(
                SkillObjectType::ColorFly, {m_LogicPosition, target->m_LogicPosition, target});
            if (auto* spark = dynamic_cast<ColorFly*>(fly)) {
                spark->owner = this;
                skillFly.push_back(spark);
            }
            ++index;
        } else {
            while (index < count && !IsPresent(targetList[static_cast<size_t>(index)])) ++index;
        }
        return;
    }
    if (!isDide) {
        // Assumed finished until an owned spark without awaitDide disproves it. Finish runs one
        // update after the check succeeds, also when no spark was launched.
        isDide = true;
        for (ColorFly* s : skillFly)
            if (s->owner == this && !s->awaitDide) isDide = false;
        return;
    }
    Finish();
}

void ColorsSkill::Finish() {
    for (ColorFly* s : skillFly)
        if (s->owner == this) s->Release();
    skillFly.clear();
    m_Clear.clear();
    for (BaseBall* b : targetList) {
        if (!IsPresent(b)) continue;
        b->isColorSelect = false;
        b->SetLight(false);
        if (b->StateEquals("going")) m_Clear.push_back(b);
    }
    // Taken before any ball changes state; an empty list announces no group (and no position).
    const bool any = !m_Clear.empty();
    EventType::ClearGroupBall record;
    if (any) record = UtilsCore::MakeClearBall(m_Clear, ClearType::Normal);
    m_Reported.clear();
    auto once = [this](BaseBall* n) -> BaseBall* {
        if (!n) return nullptr;
        // Neighbours are matched by exact progress. For adjacent targets A, B, C the message for A
        // names B, that for B names A and C, and that for C leaves prev null because B was already
        // named.
        if (std::find(m_Reported.begin(), m_Reported.end(), n->progress) != m_Reported.end()) return nullptr;
        m_Reported.push_back(n->progress);
        return n;
    };
    for (BaseBall* b : m_Clear) {
        // isBreak on a ball cuts it off from its next, so the link back is judged by prev and the
        // link on by b.
        BaseBall* prev = b->prev && !b->prev->isBreak ? b->prev : nullptr;
        BaseBall* next = !b->isBreak ? b->next : nullptr;
        TypeEventSystem::Send(EventType::MatchClear{b->ClearStyle(), once(prev), once(next)});
        b->TransitionState("clearing", BallArgs::Three(ClearType::Normal, 0, ClearAudioType::Normal));
    }
    if (any) TypeEventSystem::Send(record);
    EffectManager::Instance().Play(10567, m_LogicPosition);
    SoundManager::PlayAudioEffect("StreakColorBallExplosion");
    Release();
}

void ColorsSkill::Release() {
    // Finish has emptied this list on the normal path; the loop matters when the bomb is released
    // early.
    for (ColorFly* s : skillFly)
        if (s->owner == this) s->Release();
    skillFly.clear();
    // The loop fades out; stopped rather than left paused, so its voice goes back to the manager.
    if (SoundItem* s = m_StartSound.Get(); s && s->clipName == "StreakColorBallStart") s->Stop(true);
    m_StartSound = {};
    index = 0;
    SkillObject::Release();
    ObjectPool<ColorsSkill>::Release(this);
}
