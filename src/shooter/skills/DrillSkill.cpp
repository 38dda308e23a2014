#include "shooter/skills/DrillSkill.h"

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void DrillSkill::OnInit() {
    SetAssetAddress("Scene/SkillObject/DrillSkill");
}

void DrillSkill::InitData() {
    move = false;
    m_DieFrame = 0;
    pathData = args.Get<Path*>(0);
    if (!pathData) {
        // Nothing to run along: it ends at once and is never registered.
        Log::E("钻头没有轨道");
        Release();
        return;
    }
    const float length = pathData->TotalDistance();
    satrProgress = length - 10;
    endProgress = length * 0.5f;
    moveSpeed = (satrProgress - endProgress) / kSteps;
    currentProgress = satrProgress;
    Place();
    m_LastPosition = m_LogicPosition;
    SetLocalPosition(m_LogicPosition);
    SoundManager::PlayAudioEffect("PropDrill_in");
    // TODO(SkeletonAnimation): the "in" animation, the preview lines of the swept stretch and the
    // arrow preview are drawn only; the run does not wait for them.
}

void DrillSkill::Place() {
    if (!pathData) return;
    m_LogicPosition = pathData->GetPositionAtDis(currentProgress);
    const plat::Vector3 d = pathData->GetBackDirectionAtDis(satrProgress, currentProgress);
    SetLocalDirection(d);
}

void DrillSkill::Show() {
    if (!playerData || !playerData->m_SkillElement->moveState || move || m_DieFrame) return;
    for (Path* p : playerData->m_PathElement->m_Paths)
        if (p) p->TransitionState("pause");
    // TODO(SkeletonAnimation): the run starts when "ready" completes; without art it starts at once.
    moveSpeed = (satrProgress - endProgress) / kSteps;
    currentProgress = satrProgress;
    move = true;
    SoundManager::PlayAudioEffect("PropDrill_go");
}

void DrillSkill::UpdateLogic() {
    if (m_DieFrame) {
        if (GameController::g_CurLogicFrame >= m_DieFrame) Release();
        return;
    }
    if (move) Moving();
}

void DrillSkill::Moving() {
    if (!(currentProgress > endProgress) || !pathData) {
        move = false;
        DrillOver();
        return;
    }
    Place();
    BaseBall* b = pathData->GetChain()->Head();
    while (b && b->beClearOnce) b = b->next;
    if (b && b->progress >= currentProgress - kReach) {
        b->beClearOnce = true;
        if (!ClearElement::IsGuardedCrown(b))
            playerData->m_ClearElement->SingleClear(b, ClearType::Prop, ClearAudioType::Normal);
    }
    currentProgress -= moveSpeed;
}

void DrillSkill::DrillOver() {
    if (pathData)
        for (BaseBall* b = pathData->GetChain()->Head(); b && b->beClearOnce; b = b->next)
            b->beClearOnce = false;
    // TODO(EffectManager): the burst effect; the running sound stops.
    SoundManager::PlayAudioEffect("PropDrill_Break");
    m_DieFrame = GameController::g_CurLogicFrame + kBurstFrames;
}

void DrillSkill::Release() {
    move = false;
    m_DieFrame = 0;
    pathData = nullptr;
    SkillObject::Release();
    ObjectPool<DrillSkill>::Release(this);
}
