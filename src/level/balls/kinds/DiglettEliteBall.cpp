/*
 * Runs the mole ahead of its chain and counts down its hits, whether they come from a shot in
 * OnCollision or a clear in OnClear. Neither removes it at the last hit: both only set isDied, and
 * UpdateLogic then asks ClearElement for the clear that OnClear lets through. Movement happens in
 * EarlyUpdateLogic and stops once isDied is set.
 */
#include "level/balls/kinds/DiglettEliteBall.h"

#include <algorithm>

#include "core/EngineRandom.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/ClearElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "platform/engine/Debug.h"

void DiglettEliteBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void DiglettEliteBall::OnInitData() {
    HasMole = true;
    MoleRunnerBall::OnInitData();
    isFirstTarget = moleType != 0;
    const LevelInfo* level = LevelManager::Instance().playingLevelConfig;
    configNearSpeed = level ? level->nearSpeed : 0;
}

void DiglettEliteBall::EarlyUpdateLogic() {
    BaseBall::EarlyUpdateLogic();
    if (Now() < pushStartTargetFrame || !ownerPath || isDied) return;
    if (TrackRuns()) {
        const bool slowed = Slowed();
        ChangeState(slowed ? State::Back : State::Push);
        if (slowed) return;
        // The scales are percentages added to 1. A path speed of 2 with scales of 50 and 20 gives
        // 2 * 1.5 * 1.2 = 3.6.
        float step = ownerPath->PathSpeed() * (FeelController::MoleSpeedScale() / 100 + 1) *
                     (static_cast<float>(moleSpeedScale) / 100 + 1);
        // With a NearDeathSpeed of 0.4 and a configNearSpeed of 50, the step is multiplied by 0.6
        // * 1.5 = 0.9. The floor of 0 keeps a NearDeathSpeed above 1 from turning the mole around.
        if (ownerPath->StateEquals("neardeath"))
            step *= std::max(1 - FeelController::NearDeathSpeed(), 0.0f) *
                    (static_cast<float>(configNearSpeed) / 100 + 1);
        Run(step);
    } else if (TrackBacks()) {
        ChangeState(State::Back);
    }
}

void DiglettEliteBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    // Waits for "going", the state to which OnClear returns the mole after a hit.
    if (isDied && StateEquals("going") && playerData)
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void DiglettEliteBall::OnCollision(BallStyle ballStyle) {
    // Energy and bomb shots hit it through their blast instead.
    if (isDied || ballStyle == BallStyle::Energy || ballStyle == BallStyle::Bomb) return;
    isFirstTarget = false;
    if (Hit()) {
        ChangeState(State::Died);
        isDied = true;
    } else {
        SoundManager::PlayAudioEffect("HitMouse02");
    }
}

void DiglettEliteBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // With isDied set, this is the removal itself, so no further hit is counted. Result removes
    // the mole whatever hits it has left.
    if (clearType == ClearType::Result || isDied) {
        if (isDied && clearType != ClearType::Result) SoundManager::PlayAudioEffect("HitMouse02");
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    isFirstTarget = false;
    if (Hit()) {
        ChangeState(State::Died);
        isDied = true;
    } else {
        SoundManager::PlayAudioEffect("HitMouse02");
    }
    TransitionState("going");
}

void DiglettEliteBall::Release() {
    HasMole = false;
    configNearSpeed = 0;
    MoleRunnerBall::Release();
    ObjectPool<DiglettEliteBall>::Release(this);
}

int DiglettEliteBall::ThrowScope(const std::vector<int>& scope) {
    if (scope.empty()) {
        plat::Debug::LogError("mole throw scope is empty; the throw lands behind the head ball");
        return 1;
    }
    int lo = scope[0];
    int hi = scope.size() >= 2 ? scope[1] : lo;
    if (lo < 1 || hi < lo) {
        plat::Debug::LogError("mole throw scope [" + std::to_string(scope[0]) +
                              (scope.size() >= 2 ? ", " + std::to_string(scope[1]) : std::string()) +
                              "] is out of order or below 1; clamped");
        // The lower bound is corrected first and the upper one then measured against it: {0, 4}
        // becomes 1 to 4, and {5, 2} becomes a fixed 5.
        lo = std::max(lo, 1);
        hi = std::max(hi, lo);
    }
    // The upper bound is passed as hi + 1 so that hi itself can be drawn. Equal bounds skip the
    // generator and leave its sequence untouched.
    return lo == hi ? lo : EngineRandom::Range(lo, hi + 1);
}
