#include "level/balls/kinds/BadFoodBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BallLifeStates.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"

void BadFoodBall::InitStateMachine() {
    BaseBall::InitStateMachine();
    LifeMachine().AddState<StateToEnd>(this);
}

void BadFoodBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void BadFoodBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

int BadFoodBall::ClearEffect(BallStyle style) {
    switch (style) {
        case BallStyle::BadDonutBall:
            return 10169;
        case BallStyle::BadBreadBall:
            return 10168;
        case BallStyle::BadCakeBall:
            return 10170;
        case BallStyle::BadJellyBall:
            return 10171;
        default:
            return 0;
    }
}

void BadFoodBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // Eaten at the track end or swept at the level's end, it goes quietly.
    if (clearType != ClearType::Stone && clearType != ClearType::Result) {
        if (const int effect = ClearEffect(Style())) EffectManager::Instance().Play(effect, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_RotFood");
    }
    BaseBall::OnClear(clearType, index, audioType);
}
