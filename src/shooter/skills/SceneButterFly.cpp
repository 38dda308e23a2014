/*
 * Carries a butterfly through three phases told apart by targetNum and finishFlyFrame: approaching
 * a ball, settling on it, and leaving the screen. UpdateLogic replaces a lost ball and moves;
 * LateUpdateLogic then works out the height, starts and ends the landing, and releases the object.
 * targetNum counts landings, and 2 or more means leaving, which is also how a failed search for a
 * ball is recorded. The ball's isButterflySelect is held for this butterfly, so dropping a ball
 * that is not killed clears it.
 */
#include "shooter/skills/SceneButterFly.h"

#include <any>
#include <cmath>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/scene/skills/SceneButterflySkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "shooter/skills/FlightTurn.h"

namespace {
float Dist2(plat::Vector3 a, plat::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
}  // namespace

void SceneButterFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SceneButterFly");
}

plat::Vector2 SceneButterFly::ScreenHalfSize() {
    // The interface root's design size, not the window's: the butterflies' starts and their
    // leaving the screen are level logic, so a run replays the same on any window.
    const plat::Vector2 size = plat::Canvas::designResolution();
    return {size.x / 2, size.y / 2};
}

plat::Vector3 SceneButterFly::FixRotation() const {
    const float a = angle * 0.017453292f;
    // Angles grow anticlockwise from up: 0 gives (0, 1) and 90 gives (-1, 0).
    const plat::Vector3 v{-std::sin(a), std::cos(a), 0};
    return v.x * v.x + v.y * v.y < 1e-10f ? plat::Vector3{} : v;
}

void SceneButterFly::InitData() {
    const plat::Vector2 half = ScreenHalfSize();
    x = half.x;
    y = half.y;
    startPos = args.Get<plat::Vector3>(0);
    targetBall = args.Get<BaseBall*>(1);
    targetNum = args.Get<int>(2);
    angle = args.Get<float>(3);
    finishFlyFrame.reset();
    flyTimeCount = 0;
    km = 0;
    scale = 0;
    isdie = false;
    m_LogicPosition = m_LastPosition = startPos;
    SetLocalPosition(startPos);
    // Turn reads angle and scale, so it follows their reset.
    Turn();
    UpdateRenderPosition(0);
}

void SceneButterFly::Turn() {
    if (plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr) {
        model->transform()->SetLocalEulerAngles({0, 0, angle});
        model->transform()->SetLocalScale({1 + scale, 1 + scale, 1 + scale});
    }
}

bool SceneButterFly::TargetLost() const {
    return !targetBall || targetBall->m_IsKilled || !targetBall->StateEquals("going") ||
           targetBall->MoveStateEquals("generate") || !targetBall->IsButterflyNormal(false);
}

BaseBall* SceneButterFly::SelectflyTargetBall(bool) {
    if (!playerData) return nullptr;
    BaseBall* first = nullptr;
    playerData->m_BallElement->AccessAllBalls([&first](BaseBall* b, int) {
        if (!SceneButterflySkill::IsCandidate(b)) return false;
        first = b;
        return true;
    });
    if (!first) return nullptr;
    // The draw cannot change the choice, but the level's later draws count on it.
    GameData::g_Random.Range(0, 1);
    first->isButterflySelect = true;
    return first;
}

void SceneButterFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    if (targetNum >= 2) {
        Turn();
        const plat::Vector3 v = FixRotation();
        const float step = 0.02f * kSpeed;
        m_LogicPosition = {m_LogicPosition.x + v.x * step, m_LogicPosition.y + v.y * step, m_LogicPosition.z};
        return;
    }
    if (!isdie && TargetLost()) {
        // A lost ball gives up its mark, so it may be chosen again.
        if (targetBall && !targetBall->m_IsKilled) targetBall->isButterflySelect = false;
        targetBall = SelectflyTargetBall(false);
        if (!targetBall) {
            // Movement off the screen starts with the next UpdateLogic, along the last angle.
            targetNum = 2;
            return;
        }
    }
    if (!targetBall) return;
    if (finishFlyFrame) {
        if (km > 0) --km;
        // While settling, the butterfly sits on the moving ball. km falls here and again in
        // LateUpdateLogic, so it sinks by two counts a frame.
        m_LogicPosition = targetBall->m_LogicPosition;
        Turn();
        return;
    }
    const plat::Vector3 to = targetBall->m_LogicPosition;
    // The turn away from straight up is 0 on the first frame, 0.2 on the second and complete at
    // count 5.
    const plat::Vector3 v = flight::SlerpFromUp(flight::UnitToward(m_LogicPosition, to),
                                                static_cast<float>(flyTimeCount) * 0.02f * 10);
    ++flyTimeCount;
    const float step = 0.02f * kSpeed;
    m_LogicPosition = {m_LogicPosition.x + v.x * step, m_LogicPosition.y + v.y * step,
                       m_LogicPosition.z + v.z * step};
    // Measured after the move and kept: it turns the model, goes to the cover on landing and sets
    // the course when the butterfly leaves.
    angle = flight::SignedAngleFromUp({to.x - m_LogicPosition.x, to.y - m_LogicPosition.y, 0});
    Turn();
}

void SceneButterFly::LateUpdateLogic() {
    SkillObject::LateUpdateLogic();
    if (isdie) return;
    if (targetNum >= 2) {
        if (km < kMaxKm) ++km;
        // km runs from 0 to 50: 25 gives scale 0.25, which Turn shows as a size of 1.25.
        scale = static_cast<float>(km) / kMaxKm * 0.5f;
        const plat::Vector3 p = m_LogicPosition;
        // The margin is 40 units beyond each edge: with a half width of 500 the butterfly is gone
        // past 540 or -540.
        if (p.x > x + 40 || p.x < -40 - x || p.y > y + 40 || p.y < -40 - y) {
            TypeEventSystem::Send(EventType::ButterflyValueChange{});
            Release();
        }
        return;
    }
    if (!targetBall) return;
    const float d2 = Dist2(m_LogicPosition, targetBall->m_LogicPosition);
    // Squared distances: the limit is about 224 units.
    if (d2 > kFarDist2) {
        if (km < kMaxKm) ++km;
    } else if (km > 0) {
        --km;
    }
    scale = static_cast<float>(km) / kMaxKm * 0.5f;
    const int now = GameController::g_CurLogicFrame;
    // Arrival means within 10 units. It is set once, so riding the ball does not restart the wait:
    // arrival at frame 200 lands at 218.
    if (d2 <= 100 && !finishFlyFrame) finishFlyFrame = now + kLandFrames;
    if (!finishFlyFrame || now < *finishFlyFrame) return;
    ++targetNum;
    BaseBall* ball = targetBall;
    // Emptied so that Release leaves the ball alone; the mark is cleared below, after the cover is
    // on.
    targetBall = nullptr;
    // One argument list for every landing, so a landing allocates nothing.
    static StateArgs s_Args(1);
    // The next landing overwrites this shared entry, so the count must be read before then.
    s_Args[0] = targetNum;
    ball->SetExtraObstacle(ExtraObstacleType::Butterfly, false, angle, s_Args);
    ball->isButterflySelect = false;
    isdie = true;
    Release();
}

void SceneButterFly::Release() {
    // A butterfly ended before landing (a game over) gives its ball back to the others.
    if (targetBall && !targetBall->m_IsKilled) targetBall->isButterflySelect = false;
    targetBall = nullptr;
    scale = 0;
    km = 0;
    SkillObject::Release();
    ObjectPool<SceneButterFly>::Release(this);
}
