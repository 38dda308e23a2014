/*
 * Runs a countdown in absolute logic frames and then swaps the wool for the ball described in its
 * vo. OnInitData sets the two frame marks, and UpdateLogic compares them with the current frame to
 * start the shake and the unwrapping. A hit takes the same way out through ClearWoolBall, while
 * RefreshVo turns the deadline back into frames left so that a re-made ball can go on from there.
 */
#include "level/balls/kinds/WoolBall.h"

#include <algorithm>

#include "core/Log.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/KindParams.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/track/Path.h"
#include "platform/anim/Animator.h"

void WoolBall::OnInitData() {
    // A wool ball placed by a level file wraps no ball of its own: it wraps a colour ball.
    if (!IsColourStyle(vo.variantStyle) && !UtilsCore::IsObstacleBall(vo.variantStyle)) {
        Log::E("WoolBall: no wrapped ball in its description; it wraps a colour ball");
        BallStyle colour = BallStyle::Orange;
        if (playerData)
            colour = playerData->m_BallElement->RandomBallStyleByInit(std::nullopt, nullptr).value_or(colour);
        // Both styles get the same colour, because ClearWoolBall hands both to the new ball's
        // InitData.
        vo.variantStyle = vo.variantClearStyle = colour;
    }
    isShaking = false;
    if (plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) a->SetEnabled(false);
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles({0, 0, 0});
    const int now = GameController::g_CurLogicFrame;
    const BallParams& left = VariantExtraParams();
    // A new wool at frame 1000 is due at 1250 and shakes from 1150. One re-made with 30 frames
    // left would be due at 1030, so it is raised to 1100 and shakes at once for the full 100
    // frames.
    deidTargetFrame = now + KindParams::At(left, 0, kWrapFrames);
    deidTargetFrame = std::max(deidTargetFrame, now + kShakeFrames);
    AnimatorFrame = deidTargetFrame - kShakeFrames;
    isClear = false;
}

// With both marks at 0 the wool counts as overdue, so OnInitData has to run before the next
// UpdateLogic.
void WoolBall::ResetKind() {
    isShaking = false;
    isClear = false;
    deidTargetFrame = AnimatorFrame = 0;
}

void WoolBall::UpdateVariantExtraParams() {
    deidTargetFrame = GameController::g_CurLogicFrame + kWrapFrames;
    AnimatorFrame = deidTargetFrame - kShakeFrames;
}

void WoolBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (isClear) return;
    const int now = GameController::g_CurLogicFrame;
    if (now >= AnimatorFrame && !isShaking) {
        isShaking = true;
        if (plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) {
            a->SetEnabled(true);
            a->Play("Woolball_Shake", 0, 0);
        }
    } else if (now < AnimatorFrame && isShaking) {
        isShaking = false;
        if (plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) a->SetEnabled(false);
        if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles({0, 0, 0});
    }
    // A deadline that passes in another state is not lost; the wool unwraps on the first frame it
    // is "going" again.
    if (now >= deidTargetFrame && StateEquals("going")) {
        isClear = true;
        ClearWoolBall();
    }
}

void WoolBall::ClearWoolBall() {
    SoundManager::PlayAudioEffect("Match_YarnBallsBreak");
    EffectManager::Instance().Play(10618, m_LogicPosition);
    BaseBall* ball = UtilsCore::GetBallObj(vo.variantStyle);
    if (!ball) return;
    if (playerData) ball->SetParent(playerData->BallRoot(), false);
    ball->SetLocalPosition(LocalPosition());
    ball->Init(playerData, ownerPath, 0);
    ball->InitData(vo.variantStyle, vo.variantClearStyle, vo.extraObstacleType, SpecialCollectType::None,
                   vo.extraParams, BallStyle::None, BallStyle::None, nullptr);
    if (!next) Log::E("111");
    if (!prev) Log::E("222");
    // The swap comes before this ball dies, while its links still show where the wrapped ball
    // belongs. Progress is copied as well, so the new ball sits at the same point of the path.
    if (ownerPath) ownerPath->GetChain()->Replace(this, ball);
    ball->SetProgress(progress);
    ball->lastProgress = lastProgress;
    ball->TransitionState("going", BallArgs::One(m_LogicPosition));
    ball->TransitionMoveState("normal");
    ball->RefreshLayer();
    ball->PathIsChangeCheck();
    TransitionState("died");
    // Checked last, once the wrapped ball has its neighbours, its progress and its "going" state.
    ball->CheakClear();
}

void WoolBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        isClear = true;
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // The hit is spent on the wool, not on the wrapped ball.
    isClear = true;
    ClearWoolBall();
}

void WoolBall::RefreshVo() {
    // Frames left are stored, not the deadline: due at 1250 and saved at 1200 gives 50, which
    // OnInitData then raises to 100.
    vo.variantExtraParams = KindParams::Make({deidTargetFrame - GameController::g_CurLogicFrame});
}
