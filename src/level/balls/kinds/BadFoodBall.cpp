/*
 * Draws a rotten food ball, ties it to matches beside it and gives it its own clear effect.
 * OnInitData joins the MatchClear list and ResetKind leaves it, so the two must stay paired for a
 * pooled ball. Drawing waits for both the template and a style.
 */
#include "level/balls/kinds/BadFoodBall.h"

#include <string>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BallLifeStates.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"

void BadFoodBall::InitStateMachine() {
    BaseBall::InitStateMachine();
    // Added on top of the states that the base class sets up, so the base call comes first.
    LifeMachine().AddState<StateToEnd>(this);
}

void BadFoodBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void BadFoodBall::DrawBall() {
    // Nothing to draw until the ball has its style (made for the pool, it has none yet).
    if (!IsLoaded() || Style() == BallStyle::None) return;
    const int style = static_cast<int>(Style());
    m_Sheet.assign(std::to_string(style));
    // When no sheet exists under the style's number, the ball falls back to the colour drawing.
    if (!ShowSheet(m_Sheet)) DrawColour(false);
    // The good food it went bad from: donut, bread, cake (143-145 from 134-136); jelly has none.
    const bool shadowed = Style() != BallStyle::BadJellyBall;
    if (plat::SpriteRenderer* s = shadowRenderer.Get()) {
        s->SetEnabled(shadowed);
        if (shadowed) {
            // The good food's number is nine lower, so style 144 shows shadow_135.
            m_Sheet.assign("shadow_").append(std::to_string(style - 9));
            ShowBallSheet(s, m_Sheet);
        }
    }
}

void BadFoodBall::SetLayer(int layer_) {
    KindBall::SetLayer(layer_);
    if (!IsLoaded()) return;
    static const char* const kPuffs[] = {"idle_1", "idle_2", "idle_3"};
    // The puffs sit one step above the ball, at 21 for layer 20; a missing puff is skipped.
    for (const char* puff : kPuffs)
        if (plat::GameObject* p = BallPart(transform.Get(), puff))
            if (auto* r = p->GetComponent<plat::SpriteRenderer>()) r->sortingOrder = layer + 1;
}

void BadFoodBall::ResetKind() {
    // DrawBall turns the shadow off for the jelly, so it is switched on again for the ball's next
    // use.
    if (plat::SpriteRenderer* s = shadowRenderer.Get()) s->SetEnabled(true);
    // Also works while a MatchClear is being sent: the entry is blanked at once and erased after
    // the send.
    BallEventList<EventType::MatchClear>::Remove(this);
}

int BadFoodBall::ClearEffect(BallStyle style) {
    // The effect numbers do not follow the order of the styles, so they are listed one by one.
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
        // An effect of 0 means there is no burst to play.
        if (const int effect = ClearEffect(Style())) EffectManager::Instance().Play(effect, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_RotFood");
    }
    BaseBall::OnClear(clearType, index, audioType);
}
