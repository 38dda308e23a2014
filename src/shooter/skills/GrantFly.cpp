/*
 * Carries a ball picture to a chain ball and swaps that ball for one of the carried style.
 * UpdateLogic waits out the delay, follows the target and moves the logic position, and
 * LateUpdateLogic detects arrival and does the swap a frame later. If the target leaves play, the
 * flight goes on to its last known position and ends without a swap.
 */
#include "shooter/skills/GrantFly.h"

#include <cstdio>

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/FlightTurn.h"

void GrantFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GrantFly");
}

// A ball must also belong to a path, because the replacement needs a chain to go into.
bool GrantFly::IsLive(const BaseBall* b) {
    return b && !b->m_IsKilled && b->StateEquals("going") && b->OwnerPath();
}

void GrantFly::InitData() {
    startPos = m_LogicPosition = m_LastPosition = args.Get<plat::Vector3>(0);
    SetLocalPosition(startPos);
    targetBall = args.Get<BaseBall*>(1);
    ballStyle = static_cast<BallStyle>(args.Get<int>(2));
    // Without a target the goal is the start itself, so the first LateUpdateLogic already counts
    // as arrival and the next frame releases the object.
    targetPosition =
        targetBall ? targetBall->LocalPosition().value_or(targetBall->m_LogicPosition) : startPos;
    delayFlyFrame = kDelayFrames;
    startFlyFrame = GameController::g_CurLogicFrame + delayFlyFrame;
    flyTimeCount = 0;
    isFinish = isNoTarget = false;
    finishFlyFrame.reset();
    direction = {0, 1, 0};
}

void GrantFly::Draw() {
    plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr;
    if (auto* sr = model ? model->GetComponent<plat::SpriteRenderer>() : nullptr) {
        char path[64];
        // The style's number names the picture, so style 7 loads 7.png. The fixed text and the
        // longest int fit in the 64 bytes.
        std::snprintf(path, sizeof path, "Assets/Arts/Textures/Scene/Ball/%d.png",
                      static_cast<int>(ballStyle));
        sr->sprite = path;
    }
    SetLocalEulerAngles(plat::Vector3{0, 0, 0});
    SetLocalPosition(m_LogicPosition);
}

void GrantFly::UpdateRender() {
    if (plat::Transform* t = IsLoaded() ? GetTransform() : nullptr) t->SetUp(direction);
}

void GrantFly::UpdateLogic() {
    if (GameController::g_CurLogicFrame < startFlyFrame) return;
    if (IsLive(targetBall)) targetPosition = targetBall->m_LogicPosition;
    if (finishFlyFrame) {
        m_LogicPosition = targetPosition;
        return;
    }
    // The share of the turn grows by 0.2 per flown frame, so the picture leaves straight up and
    // points at the target after about five frames.
    direction = flight::SlerpFromUp(flight::UnitToward(m_LogicPosition, targetPosition),
                                    static_cast<float>(flyTimeCount) * 0.02f * 10);
    // 18 units a frame, less than the 20-unit width of the arrival zone, so a straight course
    // can't skip over a resting target.
    const float step = 0.02f * flySpeed;
    m_LogicPosition = {m_LogicPosition.x + direction.x * step, m_LogicPosition.y + direction.y * step,
                       m_LogicPosition.z + direction.z * step};
    ++flyTimeCount;
}

void GrantFly::LateUpdateLogic() {
    const float dx = targetPosition.x - m_LogicPosition.x, dy = targetPosition.y - m_LogicPosition.y;
    const float dz = targetPosition.z - m_LogicPosition.z;
    if (dx * dx + dy * dy + dz * dz > kReach2) return;
    const int now = GameController::g_CurLogicFrame;
    if (!finishFlyFrame) finishFlyFrame = now + 1;
    isFinish = true;
    // Arrival at frame 300 sets 301, so this returns once and the swap happens on the next frame.
    if (now < *finishFlyFrame) return;
    if (IsLive(targetBall)) GenerateAndReplaceBall(ballStyle, ballStyle, targetBall);
    Release();
}

BaseBall* GrantFly::GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall) {
    // The granted ball takes the old one's place unselected, so the picker may choose it again.
    oldBall->isSpriteSelect = false;
    // The old ball must not be null here; LateUpdateLogic makes sure of that through IsLive. The
    // result may be null.
    BaseBall* ball = BaseBall::GenerateAndReplaceBall(style, clearStyle, oldBall);
    if (ball) ball->isSpriteSelect = false;
    return ball;
}

void GrantFly::Release() {
    targetBall = nullptr;
    finishFlyFrame.reset();
    SkillObject::Release();
    ObjectPool<GrantFly>::Release(this);
}
