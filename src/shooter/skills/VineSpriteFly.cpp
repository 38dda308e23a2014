#include "shooter/skills/VineSpriteFly.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/FlyRocket.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/covers/ExtraObstacleBase.h"
#include "shooter/skills/FlightArc.h"

void VineSpriteFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/VineSpriteFly");
}

void VineSpriteFly::InitData() {
    StartPosition = args.Get<plat::Vector3>(0);
    targetBall = args.Get<BaseBall*>(1);
    isFlyEnd = false;
    if (!targetBall) {
        Release();
        return;
    }
    EndPosition = targetBall->m_LogicPosition;
    m_LogicPosition = m_LastPosition = StartPosition;
    SetLocalPosition(StartPosition);
    UpdateRenderPosition(0);
    const float x = m_LogicPosition.x, y = m_LogicPosition.y;
    knee = {x + (EndPosition.x - x) / 3, std::max(y, EndPosition.y) + 350};
    ps[0] = {x, y};
    ps[1] = knee;
    ps[2] = {EndPosition.x, EndPosition.y};
    t = 0;
    const float dx = EndPosition.x - x, dy = EndPosition.y - y;
    m_time = std::clamp(std::sqrt(dx * dx + dy * dy) / 1000, 0.5f, 0.8f);
}

void VineSpriteFly::Wrap(BaseBall* ball) {
    const ExtraObstacleType cover = ball->GetExtraObstacleType();
    ExtraObstacleBase* old = ball->GetExtraObstacle();
    if (cover == ExtraObstacleType::Butterfly && old) {
        old->OnClear(ClearType::Normal);  // the butterfly takes off as if its ball were cleared
    } else if (cover != ExtraObstacleType::None && old) {
        // A cover never gives way by itself: the old one goes back to its pool first.
        old->Release();
    }
    if (ball->GetExtraObstacle()) return;  // a cover that would not leave keeps its ball
    ball->SetExtraObstacle(cover == ExtraObstacleType::VineOneLayer ? ExtraObstacleType::VineTowLayer
                                                                    : ExtraObstacleType::VineOneLayer,
                           false, 0);
}

void VineSpriteFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    if (!targetBall) return;
    // A ball gone from play is not followed (its pooled object may serve another ball): the vine
    // ends at the ball's last place and wraps nothing.
    const bool gone = targetBall->m_IsKilled;
    if (!gone) EndPosition = targetBall->m_LogicPosition;
    const plat::Vector3 to = EndPosition;
    if (t <= m_time) {
        const float x = m_LogicPosition.x, y = m_LogicPosition.y;
        knee = {x + (to.x - x) / 3, std::max(y, to.y) + 350};
        ps[1] = knee;
        ps[2] = {to.x, to.y};
        const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, FlyRocket::GetEvaluate(t, m_time));
        m_LogicPosition = {p.x, p.y, m_LogicPosition.z};
        t += 0.02f;
        return;
    }
    t += 0.02f;
    m_LogicPosition = to;
    if (!isFlyEnd) {
        isFlyEnd = true;
        if (!gone) {
            if (targetBall->IsNormal(false)) Wrap(targetBall);
            targetBall->isButterflySelect = false;
        }
        SoundManager::PlayAudioEffect("Match_VineSpirit_Impact");
        EffectManager::Instance().Play(10596, to);
    }
    if (t > m_time + 0.1f) Release();
}

void VineSpriteFly::Release() {
    // A vine ended before its arrival (a game over) leaves its ball free for the others.
    if (targetBall && !isFlyEnd && !targetBall->m_IsKilled) targetBall->isButterflySelect = false;
    targetBall = nullptr;
    SkillObject::Release();
    ObjectPool<VineSpriteFly>::Release(this);
}
