#include "level/balls/kinds/DinosaurEggBall.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"

#include <algorithm>

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"

void DinosaurEggBall::OnInitData() {
    bullet = KindParams::At(ExtraParams(), 0, 0);
    isFirstTarget = bullet == 1;
    dideFrame = 0;
    if (ClearStyle() == Style() && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
}

void DinosaurEggBall::ResetKind() {
    if (plat::SpriteRenderer* s = shadowRenderer.Get()) s->SetEnabled(true);
    bullet = 0;
    dideFrame = 0;
    needed = false;
    BallEventList<EventType::MatchClear>::Remove(this);
    // Only a hatching egg is among the loose balls; a pooled egg released again by the next
    // level's warm-up may still point at the old level's state.
    if (loose && playerData) std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    loose = false;
}

void DinosaurEggBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    if (e.clearStyle == self->ClearStyle() && (e.prevBall == self || e.nextBall == self) && self->playerData)
        self->playerData->m_ClearElement->SingleClear(self, ClearType::Normal, ClearAudioType::Normal);
}

void DinosaurEggBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (bullet == 0) {
        bullet = 1;
        isFirstTarget = true;
        DrawBall();
        SoundManager::PlayAudioEffect("Match_Dino01");
        TransitionState("going");
        return;
    }
    needed = playerData && playerData->m_ResultElement->BallStyleIsNeed(BallStyle::DinosaurEgg);
    dideFrame = GameController::g_CurLogicFrame + kHatchFrames;
    // The hatching pose "shoot_2" lasts the 65 frames to the egg's end; its event lies at its
    // start: the sound and the burst play here, in the logic frame, and the pose's event puts
    // the shadow out.
    if (plat::TrackEntry* hatch = IsLoaded() ? m_Skeleton.Play("shoot_2", false) : nullptr)
        hatch->Event.Add([this](plat::TrackEntry&, const plat::SpineEvent&) {
            if (plat::SpriteRenderer* s = shadowRenderer.Get()) s->SetEnabled(false);
        });
    SoundManager::PlayAudioEffect("Match_Dino02");
    if (IsColourStyle(ClearStyle()) && static_cast<int>(ClearStyle()) <= 6)
        EffectManager::Instance().Play(10550 + static_cast<int>(ClearStyle()), m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
    // Out of its chain now, the hatching egg is stepped with the loose balls until it goes.
    if (playerData) {
        auto& list = playerData->m_BallElement->otherBalls;
        if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
        loose = true;
    }
}

void DinosaurEggBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (dideFrame == 0 || GameController::g_CurLogicFrame < dideFrame || !StateEquals("clearing")) return;
    dideFrame = 0;
    const plat::Vector3 at = m_LogicPosition;
    const bool wasNeeded = needed;
    TransitionState("died");
    if (!wasNeeded) EffectManager::Instance().Play(10373, at);
}

void DinosaurEggBall::RefreshVo() {
    m_Params.Write(vo.extraParams, {bullet});
}
