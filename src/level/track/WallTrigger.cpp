/*
 * Places rectangular walls in a level and bounces the player's shot balls off them. InitData
 * copies the pose and size from the level data, and LateUpdateLogic then hands each flying ball to
 * WallBounce together with that box. IsCollision answers the same contact question for a single
 * position without moving anything.
 */
#include "level/track/WallTrigger.h"

#include "core/ObjectPool.h"
#include "core/UtilsPhysics.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/scene/WallBounce.h"

void BaseTrigger::InitData(GameData* playerData_, const TriggerInfo& info) {
    playerData = playerData_;
    style = info.style;
    width = static_cast<float>(info.width);
    height = static_cast<float>(info.height);
    m_IsKilled = false;
    SetLogicPosition(info.FixPosition());
    SetLocalPosition(info.FixPosition());
    SetLocalEulerAngles(plat::Vector3{0, 0, static_cast<float>(info.r)});
    UpdateRenderPosition(0);
}

void WallTrigger::Release() {
    // Set before the pool takes the object; InitData clears the flag when the trigger is used
    // again.
    m_IsKilled = true;
    ObjectPool<WallTrigger>::Release(this);
}

namespace {
float WallAngle(WallTrigger& wall) {
    // A wall without a stored rotation counts as unrotated.
    std::optional<plat::Vector3> e = wall.LocalEulerAngles();
    return e ? e->z : 0.0f;
}
}  // namespace

int WallTrigger::IsCollision(plat::Vector3 ballPosition) {
    plat::Vector2 u;
    return UtilsPhysics::BoxCircleIntersect(m_LogicPosition, width, height, WallAngle(*this), ballPosition,
                                            WallBounce::kBallRadius, u);
}

void WallTrigger::LateUpdateLogic() {
    if (!playerData || !playerData->m_BallElement) return;
    float angle = WallAngle(*this);
    plat::Vector2 centre = m_LogicPosition;
    playerData->m_BallElement->AccessShootBalls([&](BaseBall* ball, int) {
        // WallBounce works on this flat copy, so the ball keeps its own z when the result is
        // written back.
        plat::Vector2 pos = ball->m_LogicPosition;
        if (WallBounce::Apply(centre, width, height, angle, pos, ball->shootDirction)) {
            // Moved out of the wall: drawn there at once, not interpolated across the jump.
            ball->m_LogicPosition = plat::Vector3{pos.x, pos.y, ball->m_LogicPosition.z};
            ball->m_LastPosition = ball->m_LogicPosition;
            ball->SetLocalPosition(ball->m_LogicPosition);
        }
        return false;
    });
}
