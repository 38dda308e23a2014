/*
 * Tests one ball against the thrown hook and, on contact, hands it to the claw. Cheap refusals
 * come first, and a ball already grabbed or killed is never taken twice.
 */
#include "level/balls/kinds/ClawTarget.h"

#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "shooter/MinerBase.h"
#include "shooter/Tower.h"

namespace ClawTarget {

bool GrabTest(BaseBall* ball) {
    if (!ball || ball->isGrab || ball->m_IsKilled || !ball->playerData) return false;
    Tower* tower = ball->playerData->MyTower();
    MinerBase* claw = tower ? tower->Miner() : nullptr;
    if (!claw || claw->State() != MinerState::HookOut || !claw->Catches(ball->Style())) return false;
    if (!ball->IsCanCollision()) return false;
    const float reach = MinerBase::kGrabRadius * 2;
    // Squared lengths are compared, which avoids a square root; a distance exactly equal to the
    // reach still counts as a hit.
    if ((ball->m_LogicPosition - claw->HookVector3()).SqrMagnitude() > reach * reach) return false;
    ball->isGrab = true;
    // A stone already rolling to the end has left its chain.
    const bool inChain = !ball->StateEquals("toend") && ball->ownerPath;
    ball->m_IsKilled = true;
    ball->TransitionMoveState("normal");
    // This replaces the "toend" state, so inChain has to be worked out before it.
    ball->TransitionState("grab");
    ball->SetLayer(95);
    claw->Grab(ball, inChain);
    return true;
}

}  // namespace ClawTarget
