#include "shooter/skills/VineSpriteFly.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/balls/BaseBall.h"

void VineSpriteFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/VineSpriteFly");
}

void VineSpriteFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    target = args.Get<BaseBall*>(1);
    colour = args.Get<BallStyle>(2);
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    startFrame = GameController::g_CurLogicFrame;
}

void VineSpriteFly::UpdateLogic() {
    if (!target || target->m_IsKilled || !target->StateEquals("going")) {
        if (target) target->isButterflySelect = false;
        Release();
        return;
    }
    const float k = static_cast<float>(GameController::g_CurLogicFrame - startFrame) / kFlightFrames;
    const plat::Vector3 to = target->m_LogicPosition;
    if (k < 1) {
        m_LogicPosition = {startPosition.x + (to.x - startPosition.x) * k,
                           startPosition.y + (to.y - startPosition.y) * k, startPosition.z};
        return;
    }
    BaseBall* ball = target;
    target = nullptr;
    ball->isButterflySelect = false;
    SoundManager::PlayAudioEffect("Match_VineSpirit_Impact");
    EffectManager::Instance().Play(10596, ball->m_LogicPosition);
    const ExtraObstacleType cover = ball->GetExtraObstacleType();
    if (cover == ExtraObstacleType::None) {
        ball->SetExtraObstacle(ExtraObstacleType::VineOneLayer);
    } else if (cover == ExtraObstacleType::VineOneLayer) {
        // A cover never gives way to another; the one-layer vine goes first.
        ball->SetExtraObstacle(ExtraObstacleType::None);
        ball->SetExtraObstacle(ExtraObstacleType::VineTowLayer);
    }
    Release();
}

void VineSpriteFly::Release() {
    target = nullptr;
    SkillObject::Release();
    ObjectPool<VineSpriteFly>::Release(this);
}
