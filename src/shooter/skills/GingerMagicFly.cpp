#include "shooter/skills/GingerMagicFly.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/GingerBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/track/Path.h"
#include "shooter/skills/FlightTurn.h"

GingerMagicFly::GingerMagicFly() {
    m_Bare.reserve(BallElement::MaxWalkSteps);
    m_Covered.reserve(BallElement::MaxWalkSteps);
}

void GingerMagicFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GingerMagicFly");
}

bool GingerMagicFly::IsLive(const BaseBall* b) {
    return b && !b->m_IsKilled && b->StateEquals("going") && !b->MoveStateEquals("generate");
}

bool GingerMagicFly::IsCandidate(const BaseBall* b) {
    return b->StateEquals("going") && !b->MoveStateEquals("generate") && !b->isGrab && b->IsCanCollision() &&
           b->IsNormal(false) && !b->isSpriteSelect && !(b->isColorSelect && b->IsButterflyNormal(false));
}

void GingerMagicFly::InitData() {
    startPos = args.Get<plat::Vector3>(0);
    m_LogicPosition = m_LastPosition = startPos;
    SetLocalPosition(startPos);
    ballStyle = BallStyle::Green;
    direction = {0, 1, 0};
    flyTimeCount = 0;
    isFinish = isNoTarget = false;
    startFlyFrame = GameController::g_CurLogicFrame;
    finishFlyFrame.reset();
    targetBall = nullptr;
    GingerSelectTargetBall(false);
}

void GingerMagicFly::Unreserve() {
    if (targetBall && !targetBall->m_IsKilled) targetBall->isSpriteSelect = false;
    targetBall = nullptr;
}

void GingerMagicFly::GingerSelectTargetBall(bool isTarget) {
    // A ball given up is free for the other flights again.
    if (!isTarget) Unreserve();
    targetBall = nullptr;
    m_Bare.clear();
    m_Covered.clear();
    if (playerData)
        playerData->m_BallElement->AccessAllBalls([this](BaseBall* b, int) {
            if (IsCandidate(b)) (b->IsButterflyNormal(false) ? m_Bare : m_Covered).push_back(b);
            return false;
        });
    // Each group is listed in the reverse of the walk order; the pick is uniform over the first
    // group that has any.
    std::vector<BaseBall*>& group = m_Bare.empty() ? m_Covered : m_Bare;
    if (group.empty()) {
        isNoTarget = true;
        const int b = GameData::g_Random.Range(0, 2);
        const int c = GameData::g_Random.Range(0, 2);
        const auto v = static_cast<float>(GameData::g_Random.Range(-1000, 1000));
        const float side = c == 1 ? -1000.0f : 1000.0f;
        targetPosition = b == 1 ? plat::Vector3{v, side, 0} : plat::Vector3{side, v, 0};
        return;
    }
    const int n = static_cast<int>(group.size());
    const int index = GameData::g_Random.Range(0, n);
    targetBall = group[static_cast<size_t>(n - 1 - index)];
    if (!isTarget) targetBall->isSpriteSelect = true;
}

void GingerMagicFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    if (!isNoTarget && !IsLive(targetBall)) GingerSelectTargetBall(false);
    if (GameController::g_CurLogicFrame < startFlyFrame) return;
    if (IsLive(targetBall)) targetPosition = targetBall->m_LogicPosition;
    if (finishFlyFrame) {
        m_LogicPosition = targetPosition;
        return;
    }
    direction = flight::SlerpFromUp(flight::UnitToward(m_LogicPosition, targetPosition),
                                    static_cast<float>(flyTimeCount) * 0.02f * 10);
    const float step = 0.02f * kSpeed;
    m_LogicPosition = {m_LogicPosition.x + direction.x * step, m_LogicPosition.y + direction.y * step,
                       m_LogicPosition.z + direction.z * step};
    ++flyTimeCount;
}

void GingerMagicFly::LateUpdateLogic() {
    SkillObject::LateUpdateLogic();
    const float dx = targetPosition.x - m_LogicPosition.x, dy = targetPosition.y - m_LogicPosition.y,
                dz = targetPosition.z - m_LogicPosition.z;
    if (dx * dx + dy * dy + dz * dz > kReach2) return;
    const int now = GameController::g_CurLogicFrame;
    if (!finishFlyFrame) {
        finishFlyFrame = now + kWaitFrames;
        if (IsLive(targetBall)) {
            EffectManager::Instance().Play(10585, m_LogicPosition);
            SoundManager::PlayAudioEffect("GBMan_MagicImpact");
        }
    }
    isFinish = true;
    if (now < *finishFlyFrame) return;
    if (IsLive(targetBall)) {
        BaseBall* old = targetBall;
        targetBall = nullptr;
        old->isSpriteSelect = false;
        GenerateAndReplaceBall(BallStyle::GingerBall, BallStyle::GingerBall, old);
    }
    Release();
}

void GingerMagicFly::GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall) {
    if (!oldBall) return;
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return;
    if (oldBall->playerData && oldBall->playerData->BallRoot())
        ball->SetParent(oldBall->playerData->BallRoot(), false);
    ball->SetLocalPosition(oldBall->LocalPosition());
    ball->Init(oldBall->playerData, oldBall->ownerPath, 0);
    if (auto* ginger = dynamic_cast<GingerBall*>(ball)) ginger->isMagic = true;
    ball->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                   BallStyle::None, BallStyle::None, nullptr);
    if (!oldBall->next) Log::E("111");
    if (!oldBall->prev) Log::E("222");
    if (oldBall->ownerPath) oldBall->ownerPath->GetChain()->Replace(oldBall, ball);
    ball->SetProgress(oldBall->progress);
    ball->lastProgress = oldBall->lastProgress;
    ball->m_LastPosition = ball->m_LogicPosition = oldBall->m_LogicPosition;
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    ball->RefreshLayer();
    ball->PathIsChangeCheck();
    EffectManager::Instance().PlayClearEffect(oldBall->Style(), m_LogicPosition);
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, oldBall->Style(), oldBall->ClearStyle(),
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                               oldBall->SpriteIndex(), oldBall->ModelEulerAngles().z});
    oldBall->TransitionState("died");
}

void GingerMagicFly::Release() {
    Unreserve();
    finishFlyFrame.reset();
    SkillObject::Release();
    ObjectPool<GingerMagicFly>::Release(this);
}
