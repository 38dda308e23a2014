/*
 * Moves a bullet along a two-point curve on logic frames and hands over to the subclass's Hit once
 * t passes time.
 */
#include "shooter/skills/BulletFly.h"

#include "shooter/skills/FlightArc.h"

void BulletFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GunBulletFly");
}

void BulletFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    endPosition = args.Get<plat::Vector3>(1);
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    ps[0] = {startPosition.x, startPosition.y};
    ps[1] = {endPosition.x, endPosition.y};
    t = 0;
}

void BulletFly::UpdateLogic() {
    if (t <= time) {
        const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 2, t / time);
        m_LogicPosition.x = p.x;
        m_LogicPosition.y = p.y;
        // The third update, with t at 0.04, places the bullet at 0.4 of the way.
        t += 0.02f;
        return;
    }
    Hit();
}
