/*
 * Counts clears in bullet and turns the ball into a gun after the second. The first clear redraws
 * it and sends it back to "going"; the second takes it out of its chain and sets a frame that
 * UpdateLogic waits for. Meanwhile the ball is listed in otherBalls, and whichever comes first,
 * UpdateLogic or ResetKind, takes it off. A Result clear goes straight to the base.
 */
#include "level/balls/kinds/GunBall.h"

#include <algorithm>

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"

namespace {
int ColourEffect(BallStyle colour) {
    // Colour 2 gives 10150; a style that is no colour uses 10148 itself.
    return 10148 + (IsColourStyle(colour) ? static_cast<int>(colour) : 0);
}
}  // namespace

void GunBall::OnInitData() {
    bullet = KindParams::At(ExtraParams(), 0, 0);
    // A clear style equal to the ball's own style means it has no colour yet. One is drawn before
    // DrawBall, which builds the sheet name from it.
    if (ClearStyle() == Style() && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::OwnColour);
    DrawBall();
}

void GunBall::ResetKind() {
    // A ball released while still waiting must leave the loose list, or the list would keep a
    // pointer to a pooled ball. The flag is tested here before it is reset.
    if (isLaunch && playerData)
        std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    isLaunch = false;
    bullet = 0;
    nextFarme = 0;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void GunBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (bullet == 0) {
        bullet = 1;
        DrawBall();
        SoundManager::PlayAudioEffect("Match_GunBag");
        EffectManager::Instance().Play(ColourEffect(ClearStyle()), m_LogicPosition);
        TransitionState("going");
        return;
    }
    if (bullet == 1) {
        bullet = 2;
        if (ownerPath) ownerPath->GetChain()->ClearBall(this);
        TransitionMoveState("normal");
        TransitionState("grab");
        isLaunch = true;
        isGrab = true;
        // Launched at frame 100, it is due at 102: UpdateLogic returns early at 101 and creates
        // the gun at 102, or at its first call after that.
        nextFarme = GameController::g_CurLogicFrame + kLaunchFrames;
        // The level's result waits while it is among the loose balls.
        if (playerData) {
            auto& loose = playerData->m_BallElement->otherBalls;
            if (std::find(loose.begin(), loose.end(), this) == loose.end()) loose.push_back(this);
        }
        return;
    }
    TransitionState("going");
}

void GunBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!isLaunch || nextFarme < 1 || GameController::g_CurLogicFrame < nextFarme) return;
    isLaunch = false;
    if (playerData) std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    // The gun takes over from here: it shoots, then reports the gun ball itself.
    if (playerData && playerData->m_SkillObjectElement)
        playerData->m_SkillObjectElement->Create(SkillObjectType::GunSkill,
                                                 {plat::Vector3{m_LogicPosition.x, m_LogicPosition.y, 0}});
    TransitionState("died");
}

void GunBall::RefreshVo() {
    // OnInitData reads the count from entry 0 too, so the position must stay the same in both.
    m_Params.Write(vo.extraParams, {bullet});
}
