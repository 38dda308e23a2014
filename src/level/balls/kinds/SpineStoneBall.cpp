/*
 * Breaks the stone in two steps and lets the last one of a chain destroy itself. A raised isCheck
 * makes UpdateLogic count the chain's spine stones once the path's pool is empty; a count of one
 * starts the shake and sets delayDieFrame, the frame at which the stone clears itself. Cracking
 * raises isCheck on the stone itself, and breaking for good sends an event that raises it on the
 * registered stones.
 */
#include "level/balls/kinds/SpineStoneBall.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/marks/BallMarkBase.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/track/Path.h"
#include "platform/anim/Animator.h"

void SpineStoneBall::OnInitData() {
    BallEventList<EventType::CheckSpineStoneBall>::Add(this, &CheckSpineStoneBall);
    layerNum = KindParams::At(ExtraParams(), 0, 2);
    isFirstTarget = layerNum == 1;
    delayDieFrame = 0;
    isCheck = true;
    // Undoes what an earlier shake may have left behind: a running animator and a turned or
    // shifted model.
    if (plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) a->SetEnabled(false);
    if (plat::Transform* m = modelTrans.Get()) {
        m->SetLocalEulerAngles({0, 0, 0});
        m->SetLocalPosition({0, 0, 0});
    }
    if (plat::Transform* t = transform.Get())
        if (plat::Transform* s = t->Find("shadow")) s->SetLocalPosition({0, -6.4f, 0});
}

void SpineStoneBall::ResetKind() {
    layerNum = 2;
    isCheck = true;
    delayDieFrame = 0;
    BallEventList<EventType::CheckSpineStoneBall>::Remove(this);
}

// The event only raises the flag; the count waits for the stone's own UpdateLogic.
void SpineStoneBall::CheckSpineStoneBall(BaseBall* self, const EventType::CheckSpineStoneBall&) {
    static_cast<SpineStoneBall*>(self)->isCheck = true;
}

void SpineStoneBall::CheckBall() {
    if (!ownerPath) return;
    int count = 0;
    for (BaseBall* b = ownerPath->GetChain()->Head(); b; b = b->next)
        if (b->Style() == BallStyle::SpineStone) ++count;
    if (count != 1) return;
    if (plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) {
        a->SetEnabled(true);
        a->Play("SpineStoneBall_Shake", 0, 0);
    }
    delayDieFrame = GameController::g_CurLogicFrame + kShakeFrames;
}

void SpineStoneBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!playerData) return;
    // The flag is spent only when all conditions hold, so a request made while balls are still
    // queued waits for the pool to run dry.
    if (ownerPath && StateEquals("going") && playerData->m_BallElement->PoolCount(ownerPath->Index()) < 1 &&
        isCheck) {
        isCheck = false;
        CheckBall();
    }
    // A request raised during the shake holds the end back until the recount; if the stone is
    // still alone, the 75 frames start again.
    if (delayDieFrame > 0 && GameController::g_CurLogicFrame >= delayDieFrame && !isCheck) {
        delayDieFrame = 0;
        // A count of 1 lets a single OnClear shatter even an uncracked stone; as Impact is silent
        // there, the sound is played here.
        layerNum = 1;
        SoundManager::PlayAudioEffect("Match_RagingStoneSingle");
        playerData->m_ClearElement->SingleClear(this, ClearType::Impact, ClearAudioType::Normal);
    }
}

void SpineStoneBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        EffectManager::Instance().Play(10570, m_LogicPosition);
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    const int had = layerNum--;
    if (had >= 2) {
        DrawBall();
        isFirstTarget = true;
        EffectManager::Instance().Play(10598, m_LogicPosition);
        // The crash animation's end asks for the last-stone check again; without the animator
        // that is at once.
        isCheck = true;
        if (clearType != ClearType::Impact) SoundManager::PlayAudioEffect("Match_RagingStone_Strike");
        TransitionState("going");
        return;
    }
    EffectManager::Instance().Play(10597, m_LogicPosition);
    if (clearType != ClearType::Impact) SoundManager::PlayAudioEffect("Match_RagingStoneSingle");
    BaseBall::OnClear(clearType, index, audioType);
    TypeEventSystem::Send(EventType::CheckSpineStoneBall{});
}

void SpineStoneBall::SetLayer(int layer_) {
    // For layer 10 the shadow gets 10, the base 11 and the mark 12, while the layer field is put
    // back to 10.
    BaseBall::SetLayer(layer_ + 1);
    layer = layer_;
    if (!IsLoaded()) return;
    if (auto* s = shadowRenderer.Get()) s->sortingOrder = layer_;
    if (mark) mark->SetLayer(layer_ + 2);
}

void SpineStoneBall::RefreshVo() {
    m_Params.Write(vo.extraParams, {layerNum});
}
