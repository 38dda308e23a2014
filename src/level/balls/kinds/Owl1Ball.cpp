/*
 * Steps one ball through its three styles, with the remaining hits derived from the style instead
 * of a counter.
 */
#include "level/balls/kinds/Owl1Ball.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"

int Owl1Ball::SurplusClear() const {
    surplusClear = Style() == BallStyle::Owl1 ? 3 : Style() == BallStyle::Owl2 ? 2 : 1;
    return surplusClear;
}

void Owl1Ball::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    SoundManager::PlayAudioEffect("Match_StatueBreak");
    if (Style() == BallStyle::Owl1 || Style() == BallStyle::Owl2) {
        const BallStyle next = Style() == BallStyle::Owl1 ? BallStyle::Owl2 : BallStyle::Owl3;
        // Both styles move together, so an Owl1 hit twice is an Owl3 in each, and its third hit
        // reaches the base clear as that.
        SetStyleField(next);
        SetClearStyle(next);
        // Matches what OnInitData sets for a statue that starts at this stage.
        if (next == BallStyle::Owl3) isFirstTarget = true;
        DrawBall();
        EffectManager::Instance().Play(10138, m_LogicPosition);
        TransitionState("going");
        return;
    }
    EffectManager::Instance().Play(10139, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}
