/*
 * Lights a bulb on its first hit and sets off a whole string of touching bulbs once all are lit.
 * MatchClearCallback picks the bulb a cleared run should hit, OnClear lights it, and GatherString
 * sends a complete string to "clearing" with ClearType::BuldBall. A clear of that type goes to
 * GoOff, which takes the bulb off its chain and sets a frame for Off to finish it. The lit state
 * is held in both ClearCount and the description's first parameter, and the two must be kept
 * equal.
 */
#include "level/balls/kinds/BuldBall.h"

#include "level/balls/kinds/BallSheet.h"
#include "platform/anim/Animator.h"

#include <algorithm>

#include "core/EventType.h"
#include "core/Pools.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

// Reads the description and not ClearCount, so a bulb lit without RefreshVo would still count as
// unlit here.
bool BuldBall::IsLit(const BaseBall* b) {
    return KindParams::At(b->Vo().extraParams, 0, 0) > 0;
}

void BuldBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
    ClearCount = KindParams::At(ExtraParams(), 0, 0);
    Check = true;
    DrawBall();
}

void BuldBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
    ClearCount = 0;
    Check = true;
    // Only a waiting ball is among the loose balls; a pooled ball released again by the next
    // level's warm-up may still point at the old level's state.
    if (Waiting() && playerData)
        std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    m_OffFrame = m_OffIndex = 0;
    m_OffNeeded = false;
    m_OffAudio = ClearAudioType::Normal;
}

void BuldBall::RefreshVo() {
    m_Params.Write(vo.extraParams, {ClearCount});
}

void BuldBall::DrawBall() {
    // The bulb, brighter when lit, with its "model/light" glow scaled in while lit.
    if (!IsLoaded()) return;
    plat::Color c = plat::Color::FromName(kName);
    if (ClearCount > 0) c = {1.0f, 0.95f, 0.4f, c.a};
    SetColor(c);
    // True only when the glow goes from hidden to shown, so redrawing a lit bulb does not restart
    // its animation.
    if (ShowBallPart(transform.Get(), "model/light", ClearCount > 0))
        if (auto* a = GetComponent<plat::Animator>(); a && a->HasState("BuldBall_Light")) {
            a->SetEnabled(true);
            a->Play("BuldBall_Light", 0, 0);
        }
}

// Asks for a new look at the string. UpdateLogic acts only on a bulb with no bulb behind it, so
// the request is passed to the last one. That bulb has none behind it either, so the call goes
// just one level deeper.
void BuldBall::CheakClear() {
    Check = true;
    if (!IsBulb(next)) return;
    BaseBall* last = next;
    while (IsBulb(last->next)) last = last->next;
    last->CheakClear();
}

void BuldBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    auto* bulb = static_cast<BuldBall*>(self);
    if (e.prevBall != self && e.nextBall != self) return;
    BaseBall* target = nullptr;
    // An unlit bulb takes the hit itself. A lit one passes it along the string, away from the run:
    // if this bulb and the next are lit and the third is not, the third is hit.
    if (bulb->ClearCount <= 0) {
        target = bulb;
    } else if (e.prevBall == self) {
        // The run lies behind: the first unlit bulb in front, touching all the way.
        for (BaseBall* b = bulb->prev && !bulb->prev->isBreak ? bulb->prev : nullptr; IsBulb(b);
             b = b->prev && !b->prev->isBreak ? b->prev : nullptr)
            if (!IsLit(b)) {
                target = b;
                break;
            }
    } else {
        // isBreak marks a gap between a ball and its next. Walking back therefore tests the ball
        // being left, while walking forward tests the ball being entered.
        for (BaseBall* b = !bulb->isBreak ? bulb->next : nullptr; IsBulb(b);
             b = !b->isBreak ? b->next : nullptr)
            if (!IsLit(b)) {
                target = b;
                break;
            }
    }
    // No target means the string is lit as far as the walk went, so the flag is raised for
    // UpdateLogic to look again.
    if (target && bulb->playerData)
        bulb->playerData->m_ClearElement->SingleClear(target, ClearType::Normal, ClearAudioType::Normal);
    else
        bulb->Check = true;
}

// Collects the string from back to front and clears it if complete; otherwise it returns false and
// changes no ball. The balls behind are added after this one, then the list is reversed before
// those in front follow. For A behind, this ball B and C in front, the list goes B, A, then A, B,
// then A, B, C, with indexes 0, 1 and 2.
bool BuldBall::GatherString(bool withBehind) {
    PooledList<BaseBall*> string = ListPool<BaseBall*>::Get();
    string->push_back(this);
    bool complete = true;
    if (withBehind)
        for (BaseBall* b = !isBreak ? next : nullptr; IsBulb(b); b = !b->isBreak ? b->next : nullptr) {
            if (!IsLit(b) || !OnScreen(b)) {
                complete = false;
                break;
            }
            string->push_back(b);
        }
    std::reverse(string->begin(), string->end());
    if (complete)
        for (BaseBall* b = prev && !prev->isBreak ? prev : nullptr; IsBulb(b);
             b = b->prev && !b->prev->isBreak ? b->prev : nullptr) {
            if (!IsLit(b)) {
                complete = false;
                break;
            }
            string->push_back(b);
        }
    // Transitions wait until both walks are done, since a bulb leaving the chain would change the
    // links they follow.
    if (complete)
        for (size_t i = 0; i < string->size(); ++i)
            (*string)[i]->TransitionState("clearing",
                                          BallArgs::Two(ClearType::BuldBall, static_cast<int>(i)));
    ListPool<BaseBall*>::Release(std::move(string));
    return complete;
}

void BuldBall::UpdateLogic() {
    // A waiting bulb has left its chain, so the base updates are skipped here and in the early and
    // late steps.
    if (Waiting()) {
        if (GameController::g_CurLogicFrame >= m_OffFrame) Off();
        return;
    }
    BaseBall::UpdateLogic();
    if (!Check || progress <= 164 || layer <= 4 || !StateEquals("going")) return;
    // The request is used up even if the string proves incomplete; a later hit or CheakClear has
    // to raise it again.
    Check = false;
    // The back bulb of a string looks along it towards the head.
    if (IsLit(this) && !IsBulb(next)) GatherString(false);
}

void BuldBall::GoOff(int index, ClearAudioType audioType) {
    TransitionState("going");
    GameData* data = playerData;
    // Off takes this count back when the wait ends, so the two must stay paired.
    if (data) ++data->m_BallElement->flashCount;
    if (ownerPath) ownerPath->GetChain()->ClearBall(this);
    ownerPath = nullptr;
    const bool needed = data && data->m_ResultElement->BallStyleIsNeed(BallStyle::BuldBall);
    // A bulb the goal needs waits kOffMs whatever its place. Others wait kStepMs longer per index,
    // so index 2 goes off at kOffMs + 2 * kStepMs and the string runs from back to front.
    m_OffFrame = GameController::g_CurLogicFrame +
                 UtilsTime::MilliSecond2Frame(needed ? kOffMs : kOffMs + kStepMs * index);
    m_OffIndex = index;
    m_OffNeeded = needed;
    m_OffAudio = audioType;
    if (data) {
        auto& loose = data->m_BallElement->otherBalls;
        if (std::find(loose.begin(), loose.end(), this) == loose.end()) loose.push_back(this);
    }
}

void BuldBall::Off() {
    m_OffFrame = 0;
    if (GameData* d = playerData) {
        std::erase(d->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
        --d->m_BallElement->flashCount;
    }
    if (!m_OffNeeded) {
        EffectManager::Instance().Play(10584, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_MerryLights02");
    }
    // The base version is called by name because this class's OnClear would answer the same clear
    // type with another GoOff.
    BaseBall::OnClear(ClearType::BuldBall, m_OffIndex, m_OffAudio);
}

void BuldBall::EarlyUpdateLogic() {
    if (!Waiting()) BaseBall::EarlyUpdateLogic();
}

void BuldBall::LateUpdateLogic() {
    if (!Waiting()) BaseBall::LateUpdateLogic();
}

void BuldBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (clearType == ClearType::BuldBall) {
        GoOff(index, audioType);
        return;
    }
    if (ClearCount <= 0) {
        ClearCount = 1;
        // Without this, the walks started from other bulbs would still see this one as unlit.
        RefreshVo();
        DrawBall();
        SoundManager::PlayAudioEffect("Match_MerryLights01");
    }
    TransitionState("going");
    // Off screen the bulb is lit but its string is not tried yet; Check stays raised for a later
    // update.
    if (!OnScreen(this)) {
        Check = true;
        return;
    }
    GatherString(true);
}
