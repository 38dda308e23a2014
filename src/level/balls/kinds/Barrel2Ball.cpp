/*
 * Takes two hits by changing its own style: the first turns Barrel2 into Barrel on the same
 * object, the second goes to BarrelBall::BreakOpen, which replaces the ball. Cleared runs reach it
 * through the MatchClear list that OnInitData joins and ResetKind leaves.
 */
#include "level/balls/kinds/Barrel2Ball.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/BarrelBall.h"

int Barrel2Ball::SurplusClear() const {
    const int n = Style() == BallStyle::Barrel2 ? 2 : 1;
    surplusClear = n;
    return n;
}

void Barrel2Ball::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &BarrelBall::MatchClearCallback);
}

void Barrel2Ball::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void Barrel2Ball::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    SoundManager::PlayAudioEffect("Match_Wooden");
    if (Style() != BallStyle::Barrel2) {
        BarrelBall::BreakOpen(this, clearType, index, audioType);
        return;
    }
    EffectManager::Instance().Play(10114, m_LogicPosition);
    // The first hit names Barrel2 outright, while BreakOpen later sends Style(), which is Barrel
    // by then, so the two hits are reported under different styles.
    TypeEventSystem::Send(EventType::ClearBall{clearType, BallStyle::Barrel2, ClearStyle(),
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                               SpriteIndex(), modelEulerAngles.z});
    SetStyleField(BallStyle::Barrel);
    DrawBall();
    TransitionState("going");
}
