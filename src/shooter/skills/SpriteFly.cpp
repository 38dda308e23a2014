#include "shooter/skills/SpriteFly.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/TargetPicker.h"

void SpriteFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SpriteFly");
}

void SpriteFly::InitData() {
    const plat::Vector3 start = args.Get<plat::Vector3>(0);
    colour = args.Get<BallStyle>(1);
    m_LogicPosition = m_LastPosition = start;
    SetLocalPosition(start);
    arriveFrame = 0;
    endFrame = GameController::g_CurLogicFrame + kMaxFrames;
    if (!Pick()) Release();
}

bool SpriteFly::Pick() {
    target = playerData ? playerData->m_SkillElement->NewSelectTargetBall(false, static_cast<BallStyle>(-1))
                        : nullptr;
    arriveFrame = 0;
    return target != nullptr;
}

void SpriteFly::UpdateLogic() {
    const int now = GameController::g_CurLogicFrame;
    if (!target || target->m_IsKilled || !target->StateEquals("going")) {
        if (!Pick()) {
            Release();
            return;
        }
    }
    if (now >= endFrame) {
        TargetPicker::Unreserve(target);
        Release();
        return;
    }
    const plat::Vector3 to = target->m_LogicPosition;
    const float dx = to.x - m_LogicPosition.x, dy = to.y - m_LogicPosition.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (arriveFrame == 0) {
        if (d <= kArrive) {
            arriveFrame = now;
        } else {
            const float k = d > kSpeed ? kSpeed / d : 1;
            m_LogicPosition = {m_LogicPosition.x + dx * k, m_LogicPosition.y + dy * k, m_LogicPosition.z};
        }
        return;
    }
    m_LogicPosition = to;
    if (now - arriveFrame < kHoldFrames) return;
    BaseBall* hit = target;
    target = nullptr;
    TargetPicker::Unreserve(hit);
    playerData->m_ClearElement->SingleClear(hit, ClearType::Normal, ClearAudioType::Sprite);
    Release();
}

void SpriteFly::Release() {
    target = nullptr;
    arriveFrame = 0;
    SkillObject::Release();
    ObjectPool<SpriteFly>::Release(this);
}
