/*
 * Runs a timed tap on one track and turns the balls it hits into wool balls. OutBallInitData sets
 * the track, the point and the first delay. UpdateLogic waits for play to begin, starts the hit
 * animation and books tapFrame; a later UpdateLogic then runs Tap, which gathers the balls in
 * reach and hands those not yet wool to Wrap. Both nextFrame and tapFrame are absolute logic
 * frames, so a booked tap lands only while UpdateLogic keeps being called.
 */
#include "level/scene/CatTapTheBall.h"

#include <cmath>

#include "core/Log.h"
#include "core/StateMachine.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/covers/ExtraObstacleBase.h"
#include "level/balls/kinds/WoolBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/scene/AdornmentSkeleton.h"
#include "level/track/Path.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
// A logic frame is 0.02 s, so 8 seconds become 400 frames.
int FramesOf(int seconds) {
    return static_cast<int>(static_cast<float>(seconds) / 0.02f);
}
bool HasBalls(Path* p) {
    return p && p->GetChain() && p->GetChain()->Head();
}
}  // namespace

void CatTapTheBall::OutBallInitData(Path* path, float progress_, int param1_, int param2_, int param3_,
                                    int param4_) {
    BaseAdornment::OutBallInitData(path, progress_, param1_, param2_, param3_, param4_);
    ownerLine = path;
    startHz = param2_;
    ballCount = 99999;
    nextFrame = Now() + FramesOf(param2_ + 8);
    targetPos = path ? path->GetPositionAtDis(progress_) : plat::Vector3{};
    isOne = true;
    tapFrame = -1;
}

void CatTapTheBall::InitData() {
    PlayAnim("idle", false);
}

void CatTapTheBall::PlayAnim(const char* name, bool thenIdle) {
    m_Anim = name;
    AdornmentSkeleton::Play(Child("model"), name, !thenIdle, thenIdle ? "idle" : nullptr);
}

void CatTapTheBall::UpdateLogic() {
    if (m_IsKilled || !m_PlayerData) return;
    const int now = Now();
    if (isOne) {
        // The first wait is counted afresh from the frame play begins: with startHz 2 the first
        // hit comes 500 frames later.
        if (m_PlayerData->IsPlaying()) {
            isOne = false;
            nextFrame = now + FramesOf(startHz + 8);
        }
        return;
    }
    if (tapFrame >= 0 && now >= tapFrame) {
        tapFrame = -1;
        Tap();
    }
    if (now < nextFrame || ballCount == 0) return;
    // The timer moves on even when the track is empty, so that hit is skipped, not retried in the
    // next frame. At ballCount 1 the next test comes 35 frames on, after the tap booked 10 frames
    // ahead has spent the last count.
    nextFrame = now + (ballCount == 1 ? LastTapFrames : TapEveryFrames);
    if (!HasBalls(ownerLine)) return;
    PlayAnim("hit", true);
    tapFrame = now + HitEventFrames;
}

void CatTapTheBall::Tap() {
    // The chain may have emptied in the 10 frames since the hit began; such a tap spends no count.
    if (!HasBalls(ownerLine)) return;
    --ballCount;
    targetBallList.clear();
    const int track = ownerLine->Index();
    // Balls are gathered first and wrapped after the walk, because Wrap swaps entries of the
    // chain. Both ends of the reach count: with the cat at progress 500, a ball from 459 to 541 is
    // hit.
    m_PlayerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int index) {
        if (index == track && b->StateEquals("going") && !b->MoveStateEquals("generate") && !b->isGrab &&
            std::fabs(b->progress - progress) <= Reach)
            targetBallList.push_back(b);
        return false;
    });
    if (targetBallList.empty()) {
        EffectManager::Instance().Play(10617, targetPos);
        return;
    }
    SoundManager::PlayAudioEffect("Match_Cat_YarnBalls");
    EffectManager::Instance().Play(10617, targetBallList.front()->LogicPosition());
    for (BaseBall* b : targetBallList) {
        if (static_cast<int>(b->Style()) == -1) continue;
        if (b->Style() == BallStyle::WoolBall) {
            static_cast<WoolBall*>(b)->UpdateVariantExtraParams();
            continue;
        }
        Wrap(b);
    }
    targetBallList.clear();
}

// Puts a new wool ball into the chain in old's place, with its position, progress, obstacle type
// and both styles, so the wool can stand for the ball it covers.
void CatTapTheBall::Wrap(BaseBall* old) {
    if (old->GetExtraObstacleType() == ExtraObstacleType::Butterfly && old->GetExtraObstacle())
        old->GetExtraObstacle()->OnClear(ClearType::Normal);
    BaseBall* wool = UtilsCore::GetBallObj(BallStyle::WoolBall);
    if (!wool) return;
    wool->SetParent(m_PlayerData->BallRoot(), false);
    wool->SetLogicPosition(old->LogicPosition());
    wool->SetLocalPosition(old->LogicPosition());
    old->RefreshVo();
    wool->Init(m_PlayerData, old->ownerPath, 0);
    wool->InitData(BallStyle::WoolBall, BallStyle::WoolBall, old->GetExtraObstacleType(),
                   SpecialCollectType::None, old->ExtraParams(), old->Style(), old->ClearStyle(), nullptr);
    if (!old->next) Log::E("111");
    if (!old->prev) Log::E("222");
    ownerLine->GetChain()->Replace(old, wool);
    wool->progress = old->progress;
    wool->lastProgress = old->lastProgress;
    // One reused argument list: a tap allocates nothing once the pools are warm.
    static StateArgs goingArgs(1);
    goingArgs[0] = old->LogicPosition();
    wool->TransitionState("going", goingArgs);
    wool->TransitionMoveState("normal");
    wool->RefreshLayer();
    wool->PathIsChangeCheck();
    old->TransitionState("died");
    // The neighbours are checked last, when the wool ball stands in the chain with its states set
    // and old has died; either is null at an end of the chain.
    if (wool->next) wool->next->CheakClear();
    if (wool->prev) wool->prev->CheakClear();
}

void CatTapTheBall::Release() {
    ownerLine = nullptr;
    targetBallList.clear();
    tapFrame = -1;
    BaseAdornment::Release();
}
