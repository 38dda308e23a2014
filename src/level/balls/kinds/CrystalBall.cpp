/*
 * Holds two colours with a broken flag each and breaks the halves one at a time, either when a
 * MatchClear event reports a fitting run next to the ball or when the ball is cleared directly.
 * While a half is still whole after a direct clear, the ball returns to "going"; otherwise it
 * leaves through BaseBall::OnClear. RefreshVo writes the four values in the order in which
 * OnInitData reads them, so the two must change together.
 */
#include "level/balls/kinds/CrystalBall.h"

#include <cmath>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/BallElement.h"

void CrystalBall::OnInitData() {
    isFirstTarget = false;
    const BallParams& p = ExtraParams();
    if (p && !p->empty()) {
        prevStyle = static_cast<BallStyle>(KindParams::At(p, 0, -1));
        nextStyle = static_cast<BallStyle>(KindParams::At(p, 1, -1));
        prevIsCleared = KindParams::At(p, 2, 0) == 1;
        nextIsCleared = KindParams::At(p, 3, 0) == 1;
    }
    // Colours are drawn only when both are unset. If one was given, the other stays kNone. Reused
    // balls rely on ResetKind having put both back to kNone.
    if (prevStyle == kNone && nextStyle == kNone && playerData) {
        BallElement* be = playerData->m_BallElement.get();
        prevStyle = be->RandomBallStyleByInit(std::nullopt, nullptr).value_or(BallStyle::Orange);
        nextStyle = be->RandomBallStyleByInit(prevStyle, nullptr).value_or(BallStyle::Orange);
    }
    DrawBall();
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
}

void CrystalBall::ResetKind() {
    prevStyle = nextStyle = kNone;
    prevIsCleared = nextIsCleared = false;
    BallEventList<EventType::MatchClear>::Remove(this);
}

bool CrystalBall::CarriesColour(BallStyle colour) const {
    return (!prevIsCleared && prevStyle == colour) || (!nextIsCleared && nextStyle == colour);
}

void CrystalBall::HalfBroken(BallStyle colour, plat::Vector3 at) {
    isFirstTarget = true;
    EffectManager::Instance().Play(10100 + static_cast<int>(colour), at);
}

void CrystalBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    auto* c = static_cast<CrystalBall*>(self);
    bool* half = nullptr;
    BallStyle colour = kNone;
    // The run must lie on the half's own side. With prevStyle 2 and nextStyle 4, a run of 4 whose
    // prevBall is this crystal breaks the next half, while a run of 2 there changes nothing.
    if (e.prevBall == self && e.clearStyle == c->nextStyle && !c->nextIsCleared) {
        half = &c->nextIsCleared;
        colour = c->nextStyle;
    } else if (e.nextBall == self && e.clearStyle == c->prevStyle && !c->prevIsCleared) {
        half = &c->prevIsCleared;
        colour = c->prevStyle;
    }
    if (half) {
        *half = true;
        c->DrawBall();
        c->HalfBroken(colour, c->m_LogicPosition);
        SoundManager::PlayAudioEffect("CrystalBreak");
        TypeEventSystem::Send(EventType::CheckTowerBallColor{});
    }
    // A crystal restored with both halves broken goes at the next run anywhere.
    if (c->prevIsCleared && c->nextIsCleared) NeighbourRun::Clear(c);
}

void CrystalBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        plat::Vector3 dir = modelDirction;
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
        // Scales the direction to length 15, so (0, 3, 4) becomes (0, 9, 12). A zero vector is
        // left as it is, which avoids a division by zero and puts the effect at the centre.
        if (len > 0) dir = {dir.x / len * 15, dir.y / len * 15, dir.z / len * 15};
        bool broke = false;
        // Colour does not matter here, and one call breaks one half at most, next before prev. A
        // whole crystal thus needs two calls, the second of which falls through to the removal
        // below.
        if (!nextIsCleared) {
            nextIsCleared = broke = true;
            HalfBroken(nextStyle, m_LogicPosition + dir);
        } else if (!prevIsCleared) {
            prevIsCleared = broke = true;
            HalfBroken(prevStyle, m_LogicPosition - dir);
        }
        if (broke) {
            SoundManager::PlayAudioEffect("CrystalBreak");
            DrawBall();
        }
        if (!prevIsCleared || !nextIsCleared) {
            TransitionState("going");
            return;
        }
    }
    // A Result clear comes straight here, whatever the halves' state.
    EffectManager::Instance().Play(10110, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}

void CrystalBall::RefreshVo() {
    vo.extraParams = KindParams::Make({static_cast<int>(prevStyle), static_cast<int>(nextStyle),
                                       prevIsCleared ? 1 : 0, nextIsCleared ? 1 : 0});
}
