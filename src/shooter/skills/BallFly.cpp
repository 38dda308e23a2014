#include "shooter/skills/BallFly.h"

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "shooter/skills/FlightArc.h"

void BallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BallFly");
    m_IsTween = true;  // drawn by its own flight, not interpolated from logic positions
}

void BallFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    targetPosition = args.Get<plat::Vector3>(1);
    ballStyle = args.Get<BallStyle>(2);
    ballIndex = args.Get<int>(3);
    delay = static_cast<float>(args.Get<int>(4)) * 0.1f;
    kneePoint = args.Get<plat::Vector2>(5);
    const float rotation = args.size() > 6 ? args.Get<float>(6) : 0.0f;
    collectorId = args.size() > 7 ? args.Get<int>(7) : 0;
    flightId = 0;
    isFlyStart = false;
    flyTime = 1;
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    SetLocalEulerAngles(plat::Vector3{0, 0, rotation});
    // TODO(AssetPreload): the ball skin of (ballStyle, ballStyle) at ballIndex on "ball".
}

void BallFly::UpdateInitData(const SkillArgs& newArgs) {
    delay = static_cast<float>(newArgs.Get<int>(0)) * 0.1f;
    kneePoint = newArgs.Get<plat::Vector2>(1);
}

void BallFly::UpdateLogic() {
    if (!isFlyStart) {
        if (delay > 0) {
            delay -= 0.02f;
            return;
        }
        if (!IsLoaded()) return;
        m_LogicPosition = startPosition;
        // TODO(SimpleFlyStarAnimation): the fly-star animation's eased move, scale and shadow; the
        // flight stands in with the plain arc through the knee.
        isFlyStart = true;
    }
    if (flyTime <= 0) {
        TypeEventSystem::Send(EventType::BallFlyEnd{ballStyle, collectorId});
        Release();
        return;
    }
    const plat::Vector2 ps[3] = {
        {startPosition.x, startPosition.y}, kneePoint, {targetPosition.x, targetPosition.y}};
    const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, 1 - flyTime);
    m_LogicPosition.x = p.x;
    m_LogicPosition.y = p.y;
    flyTime -= 0.02f;
}

void BallFly::Release() {
    SkillObject::Release();
    ObjectPool<BallFly>::Release(this);
}
