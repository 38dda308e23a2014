/*
 * Throws a ball in a straight line and puts it into a chain, either beside a ball met on the way
 * or at the target spot. UpdateLogic calls FlyMakeBall on each frame of the flight until made is
 * set, and MakeBall once the flight time has passed without a meeting. An early ball leaves the
 * piece where it met the chain until the flight time is over; then the piece follows it until
 * kLinger has passed.
 */
#include "shooter/skills/SpotOutFly.h"

#include "core/ObjectPool.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/NormalBall.h"
#include "level/track/Path.h"
#include "shooter/skills/BallMakeFly.h"

void SpotOutFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SpotOutFly");
}

void SpotOutFly::SetScale(float s) {
    scale = s;
    m_LogicScale = {s, s, s};
    SetLocalScale(plat::Vector3{s, s, s});
}

void SpotOutFly::InitData() {
    m_TargetInfo = args.Get<BaseBallInfo>(0);
    StartPosition = args.Get<plat::Vector3>(1);
    m_ColorStyle = m_TargetStyle = args.Get<BallStyle>(2);
    ball = nullptr;
    made = false;
    shadowShown = true;
    t = 0;
    m_time = kTime;
    hasSpot = m_TargetInfo.path != nullptr;
    overlapInDepth = true;
    SetScale(kStartScale);
    if (!m_TargetInfo.path) {
        Release();
        return;
    }
    EndPosition = m_TargetInfo.position;
    m_LogicPosition = m_LastPosition = StartPosition;
    SetLocalPosition(StartPosition);
}

void SpotOutFly::UpdateLogic() {
    if (t <= m_time) {
        const float k = t / m_time;
        // Halfway along, k is 0.5 and the scale 0.75; at the end it reaches 1.
        SetScale(kStartScale * (1 + k));
        // Once a ball is made the line no longer moves the piece.
        if (shadowShown || !made) {
            m_LogicPosition.x = StartPosition.x + (EndPosition.x - StartPosition.x) * k;
            m_LogicPosition.y = StartPosition.y + (EndPosition.y - StartPosition.y) * k;
        }
        // Runs after the move, so the meeting is tested at this frame's position and scale.
        if (!made) FlyMakeBall();
        t += 0.02f;
        return;
    }
    t += 0.02f;
    SetScale(1);
    if (!shadowShown && ball && !ball->m_IsKilled) m_LogicPosition = ball->m_LogicPosition;
    if (t > m_time && !made) MakeBall();
    if (t > m_time + kLinger && !shadowShown) Release();
}

BaseBall* SpotOutFly::NewBall(plat::Vector3 at, Path* path, bool inFlight) {
    BaseBall* b =
        LandingBallFly::NewBall(m_TargetStyle, m_ColorStyle, at, path, ExtraObstacleType::None, false);
    if (!b) return nullptr;
    b->SetLayer(BallLayer::Going);
    b->UpdateRenderPosition(0);
    // A ball made in flight starts at the piece's present size, so it does not jump to full size
    // at the meeting.
    if (inFlight) b->m_LogicScale = {scale, scale, scale};
    return b;
}

void SpotOutFly::InsertBeside(BaseBall* hit, bool inFlight) {
    Path* path = hit->ownerPath;
    const plat::Vector3 g = path->GetDirectionAtDis(hit->progress);
    const plat::Vector3 me = m_LogicPosition, c = hit->m_LogicPosition;
    const GameRoot* root = GameRoot::Instance();
    // True puts the ball after hit, false before it. PlaceMarkingGap and the insert state must
    // both receive the same choice.
    bool after;
    if (root && root->isNewInsertBall)
        // In flight the piece flies towards the ball it met; at the landing it has no direction.
        after =
            inFlight ? NormalBall::InsertBallByFC(me, c - me, c, g) : BallMakeFly::InsertBallByFC(me, c, g);
    else
        after = NormalBall::InsertBall(g, c - me);
    const float p = BallMakeFly::PlaceMarkingGap(hit, ball, after);
    ball->TransitionState("going");
    if (inFlight)
        ball->TransitionMoveState("insert", BallArgs::Five(p, hit->layer, after, true, 0.05f));
    else
        ball->TransitionMoveState("insert", BallArgs::Four(p, hit->layer, after, true));
}

// At scale 0.5 the reach is 61.5 units and at full size 82.
void SpotOutFly::FlyMakeBall() {
    // The piece's reach grows with it.
    BaseBall* hit = HitAt(m_LogicPosition, 41.0f + 41.0f * scale);
    if (!hit) return;
    made = true;
    ball = NewBall(m_LogicPosition, hit->ownerPath, true);
    if (ball) InsertBeside(hit, true);
    // Cleared even when no ball came of it, since UpdateLogic releases the piece only after this
    // is false.
    shadowShown = false;
}

void SpotOutFly::MakeBall() {
    // Set before the path checks, so a landing on a path without a chain is not repeated and the
    // piece still ends after kLinger.
    made = true;
    shadowShown = false;
    Path* path = m_TargetInfo.path;
    if (!path || !path->GetChain()) return;
    const Around a = Look(EndPosition);
    if (a.hit) {
        ball = NewBall(EndPosition, a.hit->ownerPath, false);
        if (ball) InsertBeside(a.hit, false);
        return;
    }
    ball = NewBall(EndPosition, path, false);
    if (!ball) return;
    // The ball gets its place in the chain before its states are entered.
    PutAtFreeSpot(ball, a, true);
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
}

void SpotOutFly::Release() {
    ball = nullptr;
    made = false;
    SetScale(1);
    SkillObject::Release();
    ObjectPool<SpotOutFly>::Release(this);
}
