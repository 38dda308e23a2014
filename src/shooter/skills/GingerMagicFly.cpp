/*
 * Steers a spell to a chain ball and swaps that ball for a ginger ball. UpdateLogic keeps the
 * target valid and moves the logic position; LateUpdateLogic tests for arrival, counts down the
 * wait and does the swap. The flag isSpriteSelect on the target is the reservation that keeps
 * other picks off it, so each way of dropping a target has to clear it. With no target left, the
 * same flight and wait run towards a random point, and the spell ends there without a swap.
 */
#include "shooter/skills/GingerMagicFly.h"

#include <cmath>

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

namespace {
bool IsGuide(const BaseBall* b) {
    return b->Vo().name.find("GuideBall") != std::string::npos;
}
// From `from` towards `to` (both unit vectors in the plane) by the fraction t of the angle.
plat::Vector3 Slerp(plat::Vector3 from, plat::Vector3 to, float t) {
    if (t >= 1) return to;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives no
    // number.
    const float dot = std::clamp(from.x * to.x + from.y * to.y, -1.0f, 1.0f);
    float angle = std::acos(dot);
    if (angle < 1e-5f) return to;
    // Turning to the opposite side: clockwise, like any other turn of that size.
    const float cross = from.x * to.y - from.y * to.x;
    if (cross < 0 || (cross == 0 && dot < 0)) angle = -angle;
    // A positive angle turns counter-clockwise. From up (0, 1) to right (1, 0) the cross product
    // is -1, so the angle is -90 degrees, and t = 0.5 gives about (0.71, 0.71).
    const float a = angle * t, c = std::cos(a), s = std::sin(a);
    return {from.x * c - from.y * s, from.x * s + from.y * c, 0};
}
}  // namespace

void GingerMagicFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GingerMagicFly");
}

bool GingerMagicFly::IsLive(const BaseBall* b) {
    return b && !b->m_IsKilled && b->StateEquals("going") && !b->MoveStateEquals("generate");
}

// Gathers the candidates in list, which is emptied first, and draws one at random. Passing false
// for reserve sets isSpriteSelect on the pick, as Pick does; passing true leaves the flag as it
// was. The order of the list decides which ball a given random number yields, so another order of
// insertion would change the result for the same seed.
BaseBall* GingerMagicFly::GingerSelectTargetBall(GameData* data, bool reserve, std::vector<BaseBall*>& list) {
    list.clear();
    if (!data) return nullptr;
    // The bare group first, then the covered one, each last met first.
    size_t bare = 0;
    data->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (!IsLive(b) || b->isGrab || IsGuide(b) || !b->IsCanCollision() || !b->IsNormal(false) ||
            b->isSpriteSelect)
            return false;
        const bool isBare = b->IsButterflyNormal(false);
        // A colour-selected ball is passed over only when it is bare; a covered one stays a
        // candidate.
        if (b->isColorSelect && isBare) return false;
        if (isBare) {
            list.insert(list.begin(), b);
            ++bare;
        } else {
            // The count of bare balls is also the index where the covered group begins. Meeting
            // bare A, covered X, bare B, covered Y gives B, A, Y, X.
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(bare), b);
        }
        return false;
    });
    if (list.empty()) return nullptr;
    // Covered balls take part only when there is no bare one: with 2 bare balls in a list of 4,
    // the draw covers indices 0 and 1. This relies on Range leaving out its upper bound.
    const int from = 0, to = static_cast<int>(bare > 0 ? bare : list.size());
    BaseBall* pick = list[static_cast<size_t>(GameData::g_Random.Range(from, to))];
    if (!reserve) pick->isSpriteSelect = true;
    return pick;
}

void GingerMagicFly::Pick() {
    targetBall = GingerSelectTargetBall(playerData, false, targetBallList);
    if (targetBall) return;
    // Stays set until the next InitData, so a spell without a target doesn't search again.
    isNoTarget = true;
    SRandom& r = GameData::g_Random;
    const int b = r.Range(0, 2), c = r.Range(0, 2), v = r.Range(-1000, 1000);
    const float side = c == 1 ? -1000.0f : 1000.0f;
    // One coordinate is fixed at 1000 or -1000 and the other is random: b = 1, c = 0, v = 250
    // gives (250, 1000), while b = 0, c = 1 gives (-1000, 250).
    targetPosition = b == 1 ? plat::Vector3{static_cast<float>(v), side, 0}
                            : plat::Vector3{side, static_cast<float>(v), 0};
}

void GingerMagicFly::InitData() {
    startPos = m_LogicPosition = m_LastPosition = args.Get<plat::Vector3>(0);
    SetLocalPosition(startPos);
    ballStyle = BallStyle::Green;
    flyTimeCount = 0;
    isFinish = isNoTarget = false;
    startFlyFrame = GameController::g_CurLogicFrame;
    finishFlyFrame.reset();
    direction = {0, 1, 0};
    targetBall = nullptr;
    // Has to come after the resets, since it may set isNoTarget and fills targetBall.
    Pick();
}

void GingerMagicFly::UpdateLogic() {
    if (!isNoTarget && !IsLive(targetBall)) {
        // A target that left play is given back before another is picked.
        Unreserve();
        Pick();
    }
    if (GameController::g_CurLogicFrame < startFlyFrame) return;
    if (IsLive(targetBall)) targetPosition = targetBall->m_LogicPosition;
    // Arrived: the spell sticks to the target, which may still be moving along the track, so the
    // distance test keeps passing during the wait.
    if (finishFlyFrame) {
        m_LogicPosition = targetPosition;
        return;
    }
    plat::Vector3 u{targetPosition.x - m_LogicPosition.x, targetPosition.y - m_LogicPosition.y, 0};
    const float len = std::sqrt(u.x * u.x + u.y * u.y);
    u = len < 1e-5f ? plat::Vector3{} : plat::Vector3{u.x / len, u.y / len, 0};
    direction = len < 1e-5f ? plat::Vector3{0, 1, 0}
                            : Slerp({0, 1, 0}, u, static_cast<float>(flyTimeCount) * 0.02f * 10);
    // A step is 26 units, and the arrival circle is about 44.7 wide, so a straight course at a
    // resting target can't jump over it.
    m_LogicPosition.x += direction.x * 0.02f * flySpeed;
    m_LogicPosition.y += direction.y * 0.02f * flySpeed;
    ++flyTimeCount;
}

void GingerMagicFly::LateUpdateLogic() {
    const float dx = targetPosition.x - m_LogicPosition.x, dy = targetPosition.y - m_LogicPosition.y;
    if (dx * dx + dy * dy > kReach2) return;
    const int now = GameController::g_CurLogicFrame;
    if (!finishFlyFrame) {
        // Set once, on the first frame within reach: arrival at frame 200 means the swap and the
        // release come at 215.
        finishFlyFrame = now + kWaitFrames;
        if (IsLive(targetBall)) {
            EffectManager::Instance().Play(10585, m_LogicPosition);
            SoundManager::PlayAudioEffect("GBMan_MagicImpact");
        }
    }
    isFinish = true;
    if (now < *finishFlyFrame) return;
    if (!isNoTarget && IsLive(targetBall)) {
        targetBall->isSpriteSelect = false;
        GenerateAndReplaceBall(targetBall);
    }
    Release();
}

// Builds the ginger ball, puts it into the old ball's place in the chain and copies its position
// on the track. When no ball object can be had, the old ball stays as it is. A missing neighbour
// is only logged, and the swap goes on.
void GingerMagicFly::GenerateAndReplaceBall(BaseBall* oldBall) {
    BaseBall* ball = UtilsCore::GetBallObj(BallStyle::GingerBall);
    if (!ball) return;
    if (playerData && playerData->BallRoot()) ball->SetParent(playerData->BallRoot(), false);
    ball->SetLocalPosition(oldBall->LocalPosition());
    ball->Init(oldBall->playerData, oldBall->ownerPath, 0);
    if (auto* ginger = dynamic_cast<GingerBall*>(ball)) ginger->isMagic = true;
    ball->InitData(BallStyle::GingerBall, BallStyle::GingerBall, ExtraObstacleType::None,
                   SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
    if (!oldBall->next) Log::E("111");
    if (!oldBall->prev) Log::E("222");
    if (oldBall->ownerPath) oldBall->ownerPath->GetChain()->Replace(oldBall, ball);
    ball->SetProgress(oldBall->progress);
    ball->lastProgress = oldBall->lastProgress;
    // Both positions are set alike, so the new ball starts with no movement between them.
    ball->m_LastPosition = ball->m_LogicPosition = oldBall->m_LogicPosition;
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    ball->RefreshLayer();
    ball->PathIsChangeCheck();
    EffectManager::Instance().PlayClearEffect(oldBall->Style(), m_LogicPosition);
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, oldBall->Style(), oldBall->ClearStyle(),
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                               oldBall->SpriteIndex(), oldBall->modelEulerAngles.z});
    // Comes last, after the effect and the event have read the old ball's style, sprite and angle.
    oldBall->TransitionState("died");
}

void GingerMagicFly::Unreserve() {
    // A killed ball keeps its flag untouched; the pointer is dropped either way, so a second call
    // does nothing.
    if (targetBall && !targetBall->m_IsKilled) targetBall->isSpriteSelect = false;
    targetBall = nullptr;
}

void GingerMagicFly::Release() {
    Unreserve();
    targetBallList.clear();
    finishFlyFrame.reset();
    SkillObject::Release();
    ObjectPool<GingerMagicFly>::Release(this);
}
