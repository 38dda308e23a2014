/*
 * Homes on the shooter over a fixed number of frames, adds a buff once on landing and then rides
 * along until Release. landFrame is the phase switch: 0 means flying, so InitData and Release both
 * reset it. The inherited type chooses the buff and whether there is a stay.
 */
#include "shooter/skills/ShooterBuffFly.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "shooter/Tower.h"

void ShooterBuffFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BeeFly");
}

void ShooterBuffFly::InitData() {
    startPosition = args.size() > 0 ? args.Get<plat::Vector3>(0) : plat::Vector3{};
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    startFrame = GameController::g_CurLogicFrame;
    landFrame = 0;
}

plat::Vector3 ShooterBuffFly::ShooterPosition() const {
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return tower ? tower->m_LogicPosition : startPosition;
}

void ShooterBuffFly::UpdateLogic() {
    const int now = GameController::g_CurLogicFrame;
    if (landFrame == 0) {
        const float k = static_cast<float>(now - startFrame) / kFlightFrames;
        const plat::Vector3 to = ShooterPosition();
        if (k < 1) {
            // The end point is read afresh each frame: 20 frames in, the flight is halfway from
            // its start to where the shooter is now.
            m_LogicPosition = {startPosition.x + (to.x - startPosition.x) * k,
                               startPosition.y + (to.y - startPosition.y) * k, startPosition.z};
            return;
        }
        m_LogicPosition = to;
        landFrame = now;
        // The buff's row decides what it does to the shooter (stung or reversed, and how long).
        if (playerData && playerData->m_BuffElement)
            playerData->m_BuffElement->AddBuff(type == SkillObjectType::BeeFly ? kBeeBuff : kReverseBuff);
    }
    m_LogicPosition = ShooterPosition();
    // Landed at frame 140, the bees go at 290; another type ends in its landing frame.
    if (type != SkillObjectType::BeeFly || now - landFrame >= kBeeStayFrames) Release();
}

void ShooterBuffFly::Release() {
    landFrame = 0;
    SkillObject::Release();
    ObjectPool<ShooterBuffFly>::Release(this);
}
