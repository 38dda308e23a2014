#include "shooter/skills/CobwebFly.h"

#include "core/ObjectPool.h"
#include "level/balls/BaseBall.h"

void CobwebFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/CobwebFly");
}

void CobwebFly::InitData() {
    ps[0] = args.Get<plat::Vector3>(0);
    ball = args.Get<BaseBall*>(1);
    layer = args.Get<int>(2);
    ps[1] = ball ? ball->FixPosition() : ps[0];
    t = 0;
    isMove = true;
    m_LogicPosition = m_LastPosition = ps[0];
    SetLocalPosition(ps[0]);
}

void CobwebFly::UpdateLogic() {
    // A target gone or out of play ends the web at once, leaving no cobweb.
    if (!ball || ball->m_IsKilled || !ball->StateEquals("going")) {
        Release();
        return;
    }
    // TODO(CobwebFly): the web's jump animation and its events; the move stands in with a straight
    // line and the landing with a fixed ride time.
    if (t <= kMoveTime) {
        const float r = t / kMoveTime;
        m_LogicPosition = {ps[0].x + (ps[1].x - ps[0].x) * r, ps[0].y + (ps[1].y - ps[0].y) * r, 0};
        t += 0.02f;
        return;
    }
    m_LogicPosition = ball->FixPosition();
    t += 0.02f;
    if (t < kMoveTime + kRideTime) return;
    ball->isButterflySelect = false;
    ball->SetExtraObstacle(ExtraObstacleType::Cobweb, false, 0);
    ball->SetLayer(ball->Layer());
    Release();
}

void CobwebFly::Release() {
    if (ball) ball->isButterflySelect = false;
    ball = nullptr;
    isMove = false;
    SkillObject::Release();
    ObjectPool<CobwebFly>::Release(this);
}
