/*
 * Flies a potion drop to a chain ball and recolours that ball on landing. While the target is
 * alive and in its going state the curve is aimed at it afresh each step; otherwise the drop flies
 * on to the last known point. After the landing it stays 0.3 s, and Release then frees the target
 * for another pick. The last drop to go asks for a check of the shooter's ball colours.
 */
#include "shooter/skills/BottleBallFly.h"

#include <algorithm>
#include <cmath>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/FlyRocket.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/FlightArc.h"

void BottleBallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BottleBallFly");
}

void BottleBallFly::InitData() {
    StartPosition = args.Get<plat::Vector3>(0);
    targetBall = args.Get<BaseBall*>(1);
    ClearStyle = args.Get<BallStyle>(2);
    isFlyEnd = false;
    EndPosition = targetBall ? targetBall->m_LogicPosition : StartPosition;
    m_LogicPosition = m_LastPosition = StartPosition;
    SetLocalPosition(StartPosition);
    knee = {StartPosition.x + (EndPosition.x - StartPosition.x) / 3,
            std::max(StartPosition.y, EndPosition.y) + 350};
    ps[0] = {StartPosition.x, StartPosition.y};
    ps[1] = knee;
    ps[2] = {EndPosition.x, EndPosition.y};
    t = 0;
    const float dx = EndPosition.x - StartPosition.x, dy = EndPosition.y - StartPosition.y;
    // The flight time is the distance at 1000 units per second, held within limits: 300 units take
    // 0.5 s, 650 take 0.65 s and 1200 take 0.8 s.
    m_time = std::clamp(std::sqrt(dx * dx + dy * dy) / 1000, 0.5f, 0.8f);
}

void BottleBallFly::Recolour(BaseBall* ball, BallStyle colour) {
    if (GameData* data = ball->playerData) {
        data->m_BallElement->AddStyleCount(colour, 1, "none");
        // Must run before SetClearStyle, because it takes the old colour off the count.
        data->m_BallElement->RemoveStyleCount(ball->ClearStyle());
    }
    if (ball->IsNormal(false)) ball->SetStyleField(colour);
    ball->SetClearStyle(colour);
    ball->UpdateSkin();
    SoundManager::PlayAudioEffect("Match_Jelly");
    const int c = static_cast<int>(colour);
    // Colours 0 to 6 have effects with consecutive ids, so colour 3 plays 10038; other values play
    // none.
    if (c >= 0 && c <= 6) EffectManager::Instance().Play(10035 + c, ball->m_LogicPosition);
}

// Only the knee and the end move with the target; the curve's first point stays at the launch
// position. Callers pass follow only for a live target, since it is dereferenced here.
void BottleBallFly::Step(bool follow) {
    if (follow) {
        const plat::Vector3 to = targetBall->m_LogicPosition;
        const float x = m_LogicPosition.x, y = m_LogicPosition.y;
        knee = {x + (to.x - x) / 3, std::max(to.y, y) + 350};
        ps[1] = knee;
        ps[2] = {to.x, to.y};
    }
    const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, FlyRocket::GetEvaluate(t, m_time));
    m_LogicPosition = {p.x, p.y, m_LogicPosition.z};
    t += 0.02f;
}

void BottleBallFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    const bool live = targetBall && !targetBall->m_IsKilled && targetBall->StateEquals("going");
    if (t <= m_time) {
        Step(live);
        return;
    }
    t += 0.02f;
    if (live) m_LogicPosition = targetBall->m_LogicPosition;
    // The flag makes the landing happen once, although this part runs on each step until the
    // release.
    if (!isFlyEnd) {
        // A drop whose ball went away lands without effect.
        isFlyEnd = true;
        if (live) Recolour(targetBall, ClearStyle);
    }
    if (t > m_time + 0.3f) Release();
}

void BottleBallFly::Release() {
    // The potion reserved its target; the mark goes with the drop, so the ball can be picked again.
    if (targetBall && !targetBall->m_IsKilled) targetBall->isDyeSelect = false;
    targetBall = nullptr;
    // Copied first, because it is still needed after this object has gone back to its pool. The
    // question below is asked after this drop's own release, so the event waits until no BottleFly
    // object is left.
    GameData* data = playerData;
    SkillObject::Release();
    ObjectPool<BottleBallFly>::Release(this);
    if (data && data->m_SkillObjectElement &&
        !data->m_SkillObjectElement->HasSkillObject(SkillObjectType::BottleFly))
        TypeEventSystem::Send(EventType::CheckTowerBallColor{});
}
