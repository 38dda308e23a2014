/*
 * Carries a stocking along an arc and turns it into one ball of a chain. UpdateLogic tries
 * FlyMakeBall on the frames just before the landing, which makes a ball only if another already
 * lies at the end point; if none was made by then, MakeBall settles it after the landing. The flag
 * made keeps the two from both producing a ball, and both go through InsertBeside when there is a
 * neighbour. From then on the flight copies the ball's position until it releases itself.
 */
#include "shooter/skills/SocksFly.h"

#include <algorithm>
#include <cmath>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/NormalBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "platform/engine/GameObject.h"
#include "shooter/skills/BallMakeFly.h"

namespace {
bool IsBulb(const BaseBall* b) {
    return b && b->Style() == BallStyle::BuldBall;
}
}  // namespace

void SocksFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SocksFly");
}

const char* SocksFly::GetEffStr(BallStyle colour) {
    switch (static_cast<int>(colour)) {
        case 1:
            return "effect_guo_paopao_tuowei_yellow";
        case 2:
            return "effect_guo_paopao_tuowei_blue";
        case 3:
            return "effect_guo_paopao_tuowei_red";
        case 4:
            return "effect_guo_paopao_tuowei_green";
        case 5:
            return "effect_guo_paopao_tuowei_purple";
        case 6:
            return "effect_guo_paopao_tuowei_grey";
        default:
            return "effect_guo_paopao_tuowei_orange";
    }
}

void SocksFly::InitData() {
    m_TargetInfo = args.Get<BaseBallInfo>(0);
    StartPosition = args.Get<plat::Vector3>(1);
    m_ColorStyle = m_TargetStyle = args.Get<BallStyle>(2);
    scale = 0;
    SetLocalScale(plat::Vector3{0, 0, 1});
    ball = nullptr;
    made = false;
    shadowShown = true;
    // MakeBall relies on this flag before it follows the path pointer.
    hasSpot = m_TargetInfo.path != nullptr;
    overlapInDepth = true;
    Launch(StartPosition, hasSpot ? m_TargetInfo.position : StartPosition + plat::Vector3{0, 2400, 0}, kKnee);
    // The sock lies along the track at its spot: turned from "down" to the direction of travel.
    float turn = 0;
    if (hasSpot) {
        const plat::Vector3 d = m_TargetInfo.path->GetDirectionAtDis(m_TargetInfo.progress);
        // Travel straight down, (0, -1), gives atan2(0, 1) = 0, and travel to the right, (1, 0),
        // gives 90. The result is rounded up to a whole degree.
        turn = std::ceil(std::atan2(d.x, -d.y) * plat::Mathf::Rad2Deg);
    }
    SetLocalEulerAngles(plat::Vector3{0, 0, turn});
    const int c = static_cast<int>(m_ColorStyle);
    // Every colour's trail is made with the flight's first use and kept with the pooled flight,
    // so a later flight of another colour makes nothing mid-level.
    for (int k = 0; k < 7; ++k)
        if (plat::GameObject* go = TrailObject(m_tuowei[k], GetEffStr(static_cast<BallStyle>(k))))
            go->SetActive(false);
    // A colour outside 0 to 6 has no slot in m_tuowei, so it flies without a trail.
    plat::GameObject* trail = c >= 0 && c < 7 ? m_tuowei[c].Get() : nullptr;
    ShowLook("Assets/Arts/Textures/Scene/Ball/Kinds/ChristmasBall.png", NormalBall::StyleColor(m_ColorStyle),
             trail);
}

void SocksFly::UpdateLogic() {
    auto follow = [this] {
        // A killed ball is no longer followed; the flight stays at the last position it copied.
        if (!shadowShown && ball && !ball->m_IsKilled) m_LogicPosition = ball->m_LogicPosition;
    };
    if (t <= m_time) {
        const plat::Vector2 p = ArcPoint();
        // The arc drives the position until the sock is hidden and a ball has been made; after
        // that follow() takes over.
        if (shadowShown || !made) {
            m_LogicPosition.x = p.x;
            m_LogicPosition.y = p.y;
        }
        t += 0.02f;
        // A t of 0.04 gives a scale of 0.4, and from 0.1 on it stays at 1.
        scale = std::min(t / 0.1f, 1.0f);
        SetLocalScale(plat::Vector3{scale, scale, 1});
        // While made is false this runs again on each remaining frame of the arc, so a ball that
        // rolls onto the spot late is still met.
        if (t >= m_time - kEarly && !made) {
            FlyMakeBall();
            if (shadowShown) HideLook();
            shadowShown = false;  // the sock is hidden here, ball or not
        }
        follow();
        return;
    }
    t += 0.02f;
    follow();
    if (!made) {
        MakeBall();
        if (shadowShown) HideLook();
        shadowShown = false;
    }
    if (t > m_time + kLinger && !shadowShown) Release();
}

BaseBall* SocksFly::NewBall(plat::Vector3 at, Path* path) {
    return LandingBallFly::NewBall(m_TargetStyle, m_ColorStyle, at, path, ExtraObstacleType::CandyPaper,
                                   false);
}

void SocksFly::InsertBeside(BaseBall* hit) {
    Path* path = hit->ownerPath;
    ball->ownerPath = path;
    ball->RefreshRotation();
    ball->UpdateRenderPosition(0);
    const plat::Vector3 g = path->GetDirectionAtDis(hit->progress);
    const plat::Vector3 me = m_LogicPosition, c = hit->m_LogicPosition;
    const GameRoot* root = GameRoot::Instance();
    // The sock has no shot direction of its own: the newer rule takes it as vertical.
    const bool after = root && root->isNewInsertBall ? BallMakeFly::InsertBallByFC(me, c, g)
                                                     : NormalBall::InsertBall(g, c - me);
    // Never between two touching bulbs: the ball bursts instead.
    const bool bulbs = after ? (!hit->isBreak && IsBulb(hit) && IsBulb(hit->next))
                             : (hit->prev && !hit->prev->isBreak && IsBulb(hit) && IsBulb(hit->prev));
    // The pair checked is hit and next when inserting after, prev and hit when inserting before.
    // isBreak is read from the earlier ball of the pair, so two bulbs with a break between them do
    // not count as touching.
    if (bulbs) {
        // The event and the effect read the ball's style and position, so both must come before
        // its Release.
        TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, ball->Style(), ball->ClearStyle(),
                                                   plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}, 0,
                                                   0});
        EffectManager::Instance().Play(10160 + static_cast<int>(ball->ClearStyle()), ball->m_LogicPosition);
        ball->ownerPath = nullptr;
        ball->Release();
        ball = nullptr;  // made and gone: no other ball comes of this flight
        return;
    }
    // This has to precede the state changes, because its result p is an argument of the insert
    // state.
    const float p = BallMakeFly::PlaceMarkingGap(hit, ball, after);
    ball->TransitionState("going");
    ball->TransitionMoveState("insert", BallArgs::Four(p, hit->layer, after, false));
}

void SocksFly::FlyMakeBall() {
    // The test is made at the end point, not at the sock's present place on the arc. With no ball
    // there, made stays false and MakeBall can still act.
    BaseBall* hit = HitAt(EndPosition);
    if (!hit) return;
    made = true;
    ball = NewBall(m_LogicPosition, hit->ownerPath);
    if (ball) InsertBeside(hit);
}

void SocksFly::MakeBall() {
    // Set before the early return, so a flight without a spot or a chain does not come back here
    // each frame and still reaches its release.
    made = true;
    if (!hasSpot || !m_TargetInfo.path->GetChain()) return;
    Path* path = m_TargetInfo.path;
    const Around a = Look(EndPosition);
    if (a.hit) {
        // The new ball takes the path of the ball it met, which is the one it is inserted on.
        ball = NewBall(EndPosition, a.hit->ownerPath);
        if (ball) InsertBeside(a.hit);
        return;
    }
    ball = NewBall(EndPosition, path);
    if (!ball) return;
    PutAtFreeSpot(ball, a, true);
    ball->RefreshRotation();
    ball->UpdateRenderPosition(0);
    EffectManager::Instance().Play(10372, ball->m_LogicPosition);
    // With no ball to squeeze in beside, it starts in the normal move state instead of insert.
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
}

void SocksFly::Release() {
    HideLook();
    const int c = static_cast<int>(m_ColorStyle);
    if (c >= 0 && c < 7)
        if (plat::GameObject* trail = m_tuowei[c].Get()) trail->SetActive(false);
    scale = 0;
    // Drops just the reference; the ball lives on in its chain.
    ball = nullptr;
    made = false;
    SetLocalScale(plat::Vector3{1, 1, 1});
    SkillObject::Release();
    ObjectPool<SocksFly>::Release(this);
}
