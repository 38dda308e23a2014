/*
 * Clears toggle a box between closed and open, and RefreshVo copies that state into the
 * description its neighbours read. Opening one raises Check, and UpdateLogic then runs GroupCheck,
 * which sends a fully open group to "clearing" as BuldBall. A BuldBall clear leads to Leave, which
 * moves the box from its chain to the loose balls and sets a frame; Gone finishes the clear when
 * that frame comes.
 */
#include "level/balls/kinds/PeekabooBall.h"

#include <algorithm>

#include "core/Pools.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/kinds/KindParams.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

bool PeekabooBall::IsOpenByVo(const BaseBall* b) {
    return KindParams::At(b->Vo().extraParams, 0, 0) > 0;
}

void PeekabooBall::OnInitData() {
    ClearCount = KindParams::At(ExtraParams(), 0, 0);
    isSpriteSelect = IsOpen();
    Check = true;
    DrawBall();
}

void PeekabooBall::ResetKind() {
    // Only a leaving box is among the loose balls; a pooled box released again by the next
    // level's warm-up may still point at the old level's state.
    if (Waiting() && playerData)
        std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    ClearCount = 0;
    Check = true;
    // Waiting() reads m_GoneFrame, so it is zeroed only after the loose list has been dealt with.
    m_GoneFrame = m_GoneIndex = 0;
}

void PeekabooBall::RefreshVo() {
    m_Params.Write(vo.extraParams, {ClearCount});
}

void PeekabooBall::DrawBall() {
    if (!IsLoaded()) return;
    DrawColour(false);
    m_Skeleton.Play(IsOpen() ? "cat_idle" : "cat_closedidle", IsOpen());
}

// The deciding box may have checked earlier and lowered its flag while this one was closed, so
// opening this one has to wake it. With touching boxes A, B, C in next order, opening A raises the
// flag on A and C.
void PeekabooBall::CheakClear() {
    Check = true;
    // The last box of a touching run (and each box before a gap) decides its group.
    for (BaseBall* b = IsBox(next) ? next : nullptr; b; b = IsBox(b->next) ? b->next : nullptr)
        if (b->isBreak || !IsBox(b->next)) static_cast<PeekabooBall*>(b)->Check = true;
}

void PeekabooBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // Tested before the toggle, or an open box leaving with its group would just close.
    if (clearType == ClearType::BuldBall) {
        Leave(index);
        return;
    }
    if (!IsOpen()) {
        ++ClearCount;
        isSpriteSelect = true;
        // Must follow each change of ClearCount, since GroupCheck judges the other boxes by their
        // descriptions.
        RefreshVo();
        SoundManager::PlayAudioEffect("Match_CatOut");
    } else {
        ClearCount = 0;
        isSpriteSelect = false;
        RefreshVo();
        SoundManager::PlayAudioEffect("Match_Hat03");
    }
    if (IsLoaded()) {
        DrawColour(false);
        m_Skeleton.Play(IsOpen() ? "cat_appear" : "cat_back", false, IsOpen() ? "cat_idle" : "cat_closedidle");
    }
    TransitionState("going");
    if (IsOpen()) CheakClear();
}

void PeekabooBall::GroupCheck() {
    // Lowered even when the check ends early; the box then stays idle until CheakClear raises it
    // again.
    Check = false;
    if (!IsOpen()) return;
    if (IsBox(next) && !isBreak) return;  // the last box of a group decides
    PooledList<BaseBall*> group = ListPool<BaseBall*>::Get();
    group->push_back(this);
    bool allOpen = true;
    // Walks forward until a gap or another kind ends the group; a single closed box keeps the
    // whole group in place.
    for (BaseBall* b = prev && !prev->isBreak ? prev : nullptr; IsBox(b);
         b = b->prev && !b->prev->isBreak ? b->prev : nullptr) {
        if (!IsOpenByVo(b)) {
            allOpen = false;
            break;
        }
        group->push_back(b);
    }
    // Clearing starts only after the walk is done, as leaving the chain would disturb the links it
    // follows. The deciding box gets index 0, the one ahead of it 1, and so on.
    if (allOpen)
        for (size_t i = 0; i < group->size(); ++i)
            (*group)[i]->TransitionState("clearing", BallArgs::Two(ClearType::BuldBall, static_cast<int>(i)));
    ListPool<BaseBall*>::Release(std::move(group));
}

void PeekabooBall::Leave(int index) {
    TransitionState("going");
    GameData* data = playerData;
    // Held up for the wait and lowered again in Gone.
    if (data) ++data->m_BallElement->flashCount;
    if (ownerPath) ownerPath->GetChain()->ClearBall(this);
    ownerPath = nullptr;
    m_GoneFrame = GameController::g_CurLogicFrame + UtilsTime::MilliSecond2Frame(kGoneMs);
    m_GoneIndex = index;
    if (data) {
        auto& loose = data->m_BallElement->otherBalls;
        if (std::find(loose.begin(), loose.end(), this) == loose.end()) loose.push_back(this);
    }
}

void PeekabooBall::Gone() {
    // Ends Waiting() first, so a ResetKind that follows finds nothing to take off the loose list.
    m_GoneFrame = 0;
    GameData* data = playerData;
    if (data) {
        std::erase(data->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
        --data->m_BallElement->flashCount;
    }
    EffectManager::Instance().Play(10620, m_LogicPosition);
    // Index 0 is the group's deciding box, so a group of three sounds for one box, not for three.
    if (m_GoneIndex == 0) {
        SoundManager::PlayAudioEffect("Match_GunBag");
        SoundManager::PlayAudioEffect("Match_GunBag");
    }
    if (data && !data->m_ResultElement->BallStyleIsNeed(BallStyle::Peekaboo))
        EffectManager::Instance().Play(10621, m_LogicPosition);
    // Calls the base directly, because this class's own OnClear would send a BuldBall back to
    // Leave.
    BaseBall::OnClear(ClearType::BuldBall, m_GoneIndex, ClearAudioType::Normal);
}

void PeekabooBall::UpdateLogic() {
    if (Waiting()) {
        if (GameController::g_CurLogicFrame >= m_GoneFrame) Gone();
        return;
    }
    BaseBall::UpdateLogic();
    // Check stays raised until the other conditions hold, so a box not yet ready is tested again
    // on later updates.
    if (Check && IsCanCollision() && progress > 164 && StateEquals("going")) GroupCheck();
}

void PeekabooBall::EarlyUpdateLogic() {
    if (!Waiting()) BaseBall::EarlyUpdateLogic();
}

void PeekabooBall::LateUpdateLogic() {
    if (!Waiting()) BaseBall::LateUpdateLogic();
}
