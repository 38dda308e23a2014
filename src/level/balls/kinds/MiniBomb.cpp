/*
 * Holds the bomb until the chain is closed on both sides, then times its blast. LateUpdateLogic
 * calls Boom, which sets boomFrame, and a later pass clears the neighbours at that frame.
 */
#include "level/balls/kinds/MiniBomb.h"

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameData.h"
#include "level/chain/Chain.h"
#include "level/elements/ClearElement.h"
#include "level/track/Path.h"

void MiniBomb::OnInit() {
    SetAssetAddress(kTemplate);
}

void MiniBomb::Init() {
    isAllSuck = true;
}

void MiniBomb::LateUpdateLogic() {
    BaseBall::LateUpdateLogic();
    if (!StateEquals("going")) return;
    if (!isBooming) {
        // A missing neighbour counts as no gap.
        const bool closedFront = !prev || !prev->isBreak;
        // A ball's isBreak marks the gap behind it, so the gap ahead is read from prev.
        const bool closedBack = !next || !isBreak;
        if (ownerPath && closedFront && closedBack) Boom();
        return;
    }
    if (boomFrame > 0 && Now() >= boomFrame && playerData) {
        boomFrame = 0;
        playerData->m_ClearElement->AdjoinClear(this, 2, ClearType::Prop, ClearAudioType::Normal);
    }
}

void MiniBomb::Boom() {
    Log::I("炸弹奖励球爆炸");
    isBooming = true;
    // Not drawn yet: the drawing step starts the animation.
    if (!IsLoaded()) return;
    Log::I("炸弹奖励球爆炸动画触发");
    PlayAnim("boom", false);
    // A blast begun at frame 200 clears at 225.
    boomFrame = Now() + kBoomFrames;
}

void MiniBomb::DrawBall() {
    SpecialBall::DrawBall();
    if (isBooming) {
        if (boomFrame == 0) Boom();
        return;
    }
    // "In" once, then "Idle" looping; the look follows "Idle".
    PlayAnim("In", false, "Idle");
}

// The clear type is ignored, so even a Result clear removes the bomb this way.
void MiniBomb::OnClear(ClearType, int, ClearAudioType) {
    if (ownerPath) ownerPath->GetChain()->ClearBall(this);
    EffectManager::Instance().Play(10010, m_LogicPosition);
    TransitionState("died");
}

void MiniBomb::Release() {
    isBooming = false;
    boomFrame = 0;
    SpecialBall::Release();
    ObjectPool<MiniBomb>::Release(this);
}
