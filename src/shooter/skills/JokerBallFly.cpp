/*
 * Throws a ball along an arc and hands over to a real chain ball around the landing. InitData
 * reads the spot and launches; UpdateLogic moves along the arc until a ball exists, then follows
 * that ball. Two makers fill the same pointer: FlyMakeBall looks for a hit just before landing,
 * and MakeBall decides at the landing if that found none.
 */
#include "shooter/skills/JokerBallFly.h"

#include <array>
#include <vector>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/track/Path.h"

void JokerBallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/JokerFly");
}

void JokerBallFly::InitData() {
    shadowShown = true;
    ball = nullptr;
    // A spot without a track is no spot: the ball flies straight up and makes nothing.
    m_TargetInfo = args.Get<BaseBallInfo>(0);
    hasSpot = m_TargetInfo.path != nullptr;
    const plat::Vector3 start = args.Get<plat::Vector3>(1);
    // Without a spot the distance is 2400, which Launch turns into 2.4 s and clamps to a 1.2 s
    // flight.
    Launch(start, hasSpot ? m_TargetInfo.position : plat::Vector3{start.x, start.y + 2400, start.z}, 600);
}

void JokerBallFly::Follow() {
    if (!shadowShown && ball && !ball->m_IsKilled) m_LogicPosition = ball->m_LogicPosition;
}

void JokerBallFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    if (t <= m_time) {
        if (shadowShown || !ball) {
            const plat::Vector2 p = ArcPoint();
            m_LogicPosition.x = p.x;
            m_LogicPosition.y = p.y;
        }
        t += 0.02f;
        // With a flight of 0.6 s the tries start at about 0.54 and repeat each tick until a ball
        // is made.
        if (t >= m_time - 0.06f && !ball) {
            FlyMakeBall();
            shadowShown = false;  // the picture and its trail give way, ball made or not
        }
        Follow();
        return;
    }
    t += 0.02f;
    Follow();
    if (!ball) MakeBall();
    if (t > m_time + 0.8f && !shadowShown) Release();
}

void JokerBallFly::FlyMakeBall() {
    BaseBall* hit = HitAt(EndPosition);
    if (!hit) return;
    // The ball starts at the flight's present point, not at EndPosition, so the insertion
    // continues from where the picture was.
    ball = NewBall(BallStyle::JokerBall, BallStyle::JokerBall, m_LogicPosition, hit->ownerPath);
    if (ball) InsertBeside(ball, hit, false, true);
}

void JokerBallFly::MakeBall() {
    if (!hasSpot || !m_TargetInfo.path || !playerData) return;
    const Around a = Look(EndPosition);
    if (a.hit) {
        ball = NewBall(BallStyle::JokerBall, BallStyle::JokerBall, EndPosition, a.hit->ownerPath);
        if (ball) InsertBeside(ball, a.hit, false, true);
        return;
    }
    // A colour unlike the neighbours that exist, from the level's own colours.
    static std::vector<BallStyle> s_NoBall;
    // The list is static to reuse its storage, so the neighbours of an earlier landing must be
    // emptied out first.
    s_NoBall.clear();
    if (a.behind) s_NoBall.push_back(a.behind->Style());
    if (a.front) s_NoBall.push_back(a.front->Style());
    const BallStyle colour =
        playerData->m_BallElement->RandomBallStyleByInit(std::nullopt, &s_NoBall).value_or(BallStyle{});
    Path* path = m_TargetInfo.path;
    ball = NewBall(colour, colour, EndPosition, path);
    if (!ball) return;
    PutAtFreeSpot(ball, a, false);
    SoundManager::PlayAudioEffect("Boss_Clown_Impact");
    EffectManager::Instance().Play(10371, ball->m_LogicPosition);
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
}

void JokerBallFly::Release() {
    ball = nullptr;
    SkillObject::Release();
    ObjectPool<JokerBallFly>::Release(this);
}
