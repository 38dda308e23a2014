/*
 * Sends a sprite after a ball that may move or leave play meanwhile. UpdateLogic first makes sure
 * of a live target, then refreshes targetPosition and moves; LateUpdateLogic measures the distance
 * afterwards, starts the hold and finally clears the ball. A picked ball counts as reserved, so
 * each path that lets go of a ball not yet killed hands the reservation back.
 */
#include "shooter/skills/SpriteFly.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/TargetPicker.h"
#include "shooter/skills/FlightTurn.h"

void SpriteFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SpriteFly");
}

const char* SpriteFly::GetStringName(BallStyle style) {
    static const char* const names[] = {"orange", "yellow", "blue", "red", "green", "purple", "white"};
    const int i = static_cast<int>(style);
    return i >= 0 && i <= 6 ? names[i] : "purple";
}

bool SpriteFly::IsLive(const BaseBall* b) {
    // A CycloneNinjaDog ball counts as live without being in the going state, but not while it is
    // being generated.
    return b && !b->m_IsKilled && (b->StateEquals("going") || b->Style() == BallStyle::CycloneNinjaDog) &&
           !b->MoveStateEquals("generate");
}

void SpriteFly::InitData() {
    startPos = args.Get<plat::Vector3>(0);
    ballStyle = args.Get<BallStyle>(1);
    m_LogicPosition = m_LastPosition = startPos;
    SetLocalPosition(startPos);
    direction = {0, 1, 0};
    flyTimeCount = 0;
    isFinish = false;
    const int now = GameController::g_CurLogicFrame;
    startFlyFrame = now + kDelayFrames;
    endFrame = now + kMaxFrames;
    finishFlyFrame.reset();
    // Must be cleared before Pick, which would otherwise give back a reservation for a ball left
    // over from an earlier life.
    targetBall = nullptr;
    Pick();
    // Nothing to take at all: the sprite has nowhere to go and ends at once.
    if (!targetBall) {
        Release();
        return;
    }
    targetPosition = targetBall->m_LogicPosition;
}

void SpriteFly::Pick() {
    if (targetBall && !targetBall->m_IsKilled) TargetPicker::Unreserve(targetBall);
    targetBall = playerData && playerData->m_SkillElement
                     ? playerData->m_SkillElement->NewSelectTargetBall(false, static_cast<BallStyle>(-1))
                     : nullptr;
}

void SpriteFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    const int now = GameController::g_CurLogicFrame;
    // Also runs during the hover. If nothing is found, targetPosition keeps its last value and the
    // sprite flies on to that point.
    if (!IsLive(targetBall)) Pick();
    // The limit counts from InitData, hover included: 500 frames are 10 s.
    if (now >= endFrame) {
        Release();
        return;
    }
    if (now < startFlyFrame) return;
    if (targetBall && !targetBall->m_IsKilled) targetPosition = targetBall->m_LogicPosition;
    // After arrival the sprite sticks to its target, so a moving chain does not leave it behind
    // during the hold.
    if (finishFlyFrame) {
        m_LogicPosition = targetPosition;
        return;
    }
    // The turn factor grows by 0.2 a step, from 0 on the first move to 1 on the sixth.
    const plat::Vector3 v = flight::SlerpFromUp(flight::UnitToward(m_LogicPosition, targetPosition),
                                                static_cast<float>(flyTimeCount) * 0.02f * 10);
    direction = v;
    const float step = 0.02f * kSpeed;
    m_LogicPosition = {m_LogicPosition.x + v.x * step, m_LogicPosition.y + v.y * step,
                       m_LogicPosition.z + v.z * step};
    ++flyTimeCount;
}

void SpriteFly::LateUpdateLogic() {
    SkillObject::LateUpdateLogic();
    if (GameController::g_CurLogicFrame < startFlyFrame) return;
    const float dx = targetPosition.x - m_LogicPosition.x, dy = targetPosition.y - m_LogicPosition.y,
                dz = targetPosition.z - m_LogicPosition.z;
    // 100 is the square of 10 units.
    if (dx * dx + dy * dy + dz * dz > 100) return;
    const int now = GameController::g_CurLogicFrame;
    // Set once: arrival on frame 200 clears on frame 218.
    if (!finishFlyFrame) finishFlyFrame = now + kHoldFrames;
    isFinish = true;
    if (now < *finishFlyFrame) return;
    if (IsLive(targetBall)) {
        BaseBall* hit = targetBall;
        // Emptied before the clear, so Release below does not hand the same reservation back a
        // second time.
        targetBall = nullptr;
        TargetPicker::Unreserve(hit);
        playerData->m_ClearElement->SingleClear(hit, ClearType::Normal, ClearAudioType::Sprite);
    }
    Release();
}

void SpriteFly::Release() {
    // A target not cleared by this sprite is free for the next picker.
    if (targetBall && !targetBall->m_IsKilled) TargetPicker::Unreserve(targetBall);
    targetBall = nullptr;
    finishFlyFrame.reset();
    SkillObject::Release();
    ObjectPool<SpriteFly>::Release(this);
}
