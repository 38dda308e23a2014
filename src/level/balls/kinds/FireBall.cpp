/*
 * Runs a countdown held as an absolute frame, targetFrame. UpdateLogic turns the ball angry
 * flickerFrame frames before it, then requests its own clear at it. OnClear tells by isTimeEnd
 * whether the time ran out, and only then burns the balls on both sides. RefreshVo turns the
 * countdown back into frames left, which OnInitData reads.
 */
#include "level/balls/kinds/FireBall.h"

#include <memory>
#include <vector>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/Lava2Ball.h"
#include "level/elements/ClearElement.h"

void FireBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void FireBall::OnInitData() {
    flickerFrame = 100;
    isAnim = isTimeEnd = false;
    const BallParams& p = ExtraParams();
    // The first parameter is the number of frames left. Without one, a ball set up at frame 1000
    // turns angry at 1550 and burns at 1650.
    targetFrame = Now() + (p && !p->empty() ? (*p)[0] : kWaitFrames);
    ShowAngry(Now() >= targetFrame - flickerFrame);
    NeighbourClearBall::OnInitData();
}

void FireBall::ShowAngry(bool angry) {
    // The calm and the angry flame are the skeleton's "idle" and "fury" poses.
    PlayAnim(angry ? "fury" : "idle", true);
}

void FireBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!StateEquals("going")) return;
    if (!isAnim && Now() >= targetFrame - flickerFrame) {
        SoundManager::PlayAudioEffect("Match_FlameSpirit_Angry");
        isAnim = true;
        ShowAngry(true);
    }
    if (!isTimeEnd && Now() >= targetFrame) {
        // Set before the clear is requested, because OnClear reads it to choose the burn, and so
        // that the request is made once.
        isTimeEnd = true;
        if (playerData)
            playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
    }
}

void FireBall::SetBomb() {
    if (isAnim) return;
    // With 400 frames left this cuts the wait to 100, which also meets the angry test at the next
    // update in the chain.
    targetFrame = Now() + flickerFrame;
}

void FireBall::Burn(BaseBall* ball) {
    if (!ball || !ball->StateEquals("going")) return;
    const plat::Vector3 d = ball->m_LogicPosition - m_LogicPosition;
    // Squares are compared, which saves a root; a ball at exactly kBurnReach is out of reach.
    if (d.x * d.x + d.y * d.y >= kBurnReach * kBurnReach) return;
    if (ball->IsNormal(false) && ball->IsNoneObstacle()) {
        // The double lava that takes the ball's place carries the burn effect along.
        BaseBall* before = ball->prev;
        // The links and position are noted before the replacement, since the new ball has to be
        // found through its neighbours afterwards.
        BaseBall* after = ball->next;
        const plat::Vector3 at = ball->m_LogicPosition;
        BaseBall::GenerateAndReplaceBall(BallStyle::Lava2, BallStyle::Lava2, ball);
        BaseBall* lava = after ? after->prev : before ? before->next : nullptr;
        EffectManager::EffectHandle burn = EffectManager::Instance().Play(10573, at);
        if (lava && lava != ball && lava->Style() == BallStyle::Lava2)
            static_cast<Lava2Ball*>(lava)->effect = burn;
    } else if (ball->Style() == BallStyle::FireBall) {
        static_cast<FireBall*>(ball)->SetBomb();
    } else if (playerData) {
        playerData->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Normal);
    }
}

void FireBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        EffectManager::Instance().Play(10571, m_LogicPosition);
    } else if (isTimeEnd) {
        SoundManager::PlayAudioEffect("Match_FlameSpirit_Boom");
        EffectManager::Instance().Play(10572, m_LogicPosition);
        // Both neighbours are read before either burns, because a burn can replace or clear a ball
        // and change the links.
        BaseBall* front = prev;
        BaseBall* back = next;
        Burn(front);
        Burn(back);
    } else {
        SoundManager::PlayAudioEffect("Match_FlameSpirit");
        EffectManager::Instance().Play(10571, m_LogicPosition);
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void FireBall::RefreshVo() {
    // A target of 1650 saved at frame 1200 is stored as 450, so the wait resumes from any later
    // frame number.
    vo.extraParams = std::make_shared<std::vector<int>>(std::vector<int>{targetFrame - Now()});
}

void FireBall::Release() {
    targetFrame = 0;
    isAnim = isTimeEnd = false;
    NeighbourClearBall::Release();
    ObjectPool<FireBall>::Release(this);
}
