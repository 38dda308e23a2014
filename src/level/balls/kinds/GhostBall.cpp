/*
 * Runs a small state of its own beside the ball's life states. A clear turns normal into
 * disappear, and the next UpdateLogic turns that into hit with a time limit. A clear in disappear
 * or hit goes on to the base clear, and a hit ghost that outlasts the limit returns to normal.
 */
#include "level/balls/kinds/GhostBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"

namespace {
// Theme 15 is enough by itself; the Christmas level type counts only when the caller asks for it.
bool WinterLook(bool withChristmas) {
    const LevelManager& lm = LevelManager::Instance();
    return lm.playingTheme == 15 || (withChristmas && lm.playingLevelType == LevelType::Christmas);
}
}  // namespace

void GhostBall::OnInitData() {
    state = State::normal;
    isFirstTarget = false;
    targetFrame = 0;
}

void GhostBall::UpdateLogic() {
    if (state == State::disappear) {
        // Sprite flights may pick the stunned ghost again.
        isSpriteSelect = false;
        isFirstTarget = true;
        // waitTime is in seconds at 50 logic frames each: 6 * 50 = 300, so a ghost stunned at
        // frame 1000 recovers at 1300.
        targetFrame = GameController::g_CurLogicFrame + static_cast<int>(waitTime * 50);
        state = State::hit;
        RefreshSkin();
    }
    if (state == State::hit && GameController::g_CurLogicFrame >= targetFrame) {
        state = State::normal;
        isFirstTarget = false;
        RefreshSkin();
    }
    BaseBall::UpdateLogic();
}

void GhostBall::RefreshSkin() {
    if (!IsLoaded()) return;
    const bool winter = WinterLook(true);
    if (state == State::normal)
        SetSkin(winter ? "christmas" : nullptr);
    else
        SetSkin(winter ? "christmas_hit" : "hit");
}

void GhostBall::OnCollision(BallStyle) {
    SingleClearSelf();
}

// The Christmas level type changes the effect only for a ghost that is no collect target. In such
// a level with a theme other than 15, a target gets 10112 with "animation" and any other ghost
// 10583 with "animation2".
int GhostBall::KillEffectId(bool isTarget, const char*& variant) {
    variant = isTarget ? "animation" : "animation2";
    return WinterLook(!isTarget) ? 10583 : 10112;
}

void GhostBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    EffectManager::Instance().Play(10111, m_LogicPosition);
    if (state == State::normal) {
        state = State::disappear;
        // The first hit skips the base clear and puts the life state back to "going", so the ghost
        // stays in play.
        TransitionState("going");
        SoundManager::PlayAudioEffect("GhostHit");
        return;
    }
    SoundManager::PlayAudioEffect("GhostKill");
    const bool isTarget = playerData && playerData->m_ResultElement &&
                          playerData->m_ResultElement->BallStyleIsNeed(BallStyle::Ghost);
    const char* variant = nullptr;
    const int effect = KillEffectId(isTarget, variant);
    EffectManager::Instance().Play(effect, m_LogicPosition, {}, variant, false);
    BaseBall::OnClear(clearType, index, audioType);
}

void GhostBall::Release() {
    // Reset before the ball goes to the pool, so that a reused ghost does not start stunned.
    state = State::normal;
    targetFrame = 0;
    BaseBall::Release();
    ObjectPool<GhostBall>::Release(this);
}
