/*
 * Takes two hits in one object: the first changes its style to single lava, the second runs the
 * base clear. Sound and effect play at both hits, but not for a Result clear. An effect handed to
 * the ball is moved along with it at each render update.
 */
#include "level/balls/kinds/Lava2Ball.h"

#include "core/TypeEventSystem.h"
#include "fx/BaseEffect.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"

void Lava2Ball::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
}

void Lava2Ball::ResetKind() {
    effect = {};
    BallEventList<EventType::MatchClear>::Remove(this);
}

void Lava2Ball::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    SoundManager::PlayAudioEffect("Match_lava");
    EffectManager::Instance().Play(10051, m_LogicPosition);
    if (Style() != BallStyle::Lava2) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // The record is sent before the style changes, so it carries the clear style the ball had as
    // double lava. The base clear is not run for this hit.
    TypeEventSystem::Send(EventType::ClearBall{clearType, BallStyle::Lava2, ClearStyle(),
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                               SpriteIndex(), modelEulerAngles.z});
    SetStyleField(BallStyle::Lava);
    SetClearStyle(BallStyle::Lava);
    DrawBall();
    TransitionState("going");
}

void Lava2Ball::UpdateRenderPosition(float interpolation) {
    KindBall::UpdateRenderPosition(interpolation);
    BaseEffect* e = effect.Get();
    if (!e) return;
    // A released effect may be in use elsewhere, so the handle is dropped instead of moving it.
    if (e->IsReleased()) {
        effect = {};
        return;
    }
    e->SetPosition(m_LogicPosition);
}
