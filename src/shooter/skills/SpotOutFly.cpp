#include "shooter/skills/SpotOutFly.h"

#include "core/ObjectPool.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "shooter/skills/BallMakeFly.h"

namespace {
bool Meets(const BaseBall* b, plat::Vector3 at, float radius) {
    const float dx = b->m_LogicPosition.x - at.x, dy = b->m_LogicPosition.y - at.y,
                dz = b->m_LogicPosition.z - at.z;
    const float reach = 41.0f + radius;
    return dx * dx + dy * dy + dz * dz <= reach * reach;
}
}  // namespace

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
        SetScale(kStartScale * (1 + k));
        if (shadowShown || !made) {
            m_LogicPosition.x = StartPosition.x + (EndPosition.x - StartPosition.x) * k;
            m_LogicPosition.y = StartPosition.y + (EndPosition.y - StartPosition.y) * k;
        }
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
    BaseBall* b = UtilsCore::GetBallObj(m_TargetStyle);
    if (!b) return nullptr;
    if (playerData && playerData->BallRoot()) b->SetParent(playerData->BallRoot(), false);
    b->Init(playerData, nullptr, 0);
    b->InitData(m_TargetStyle, m_ColorStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                BallStyle::None, BallStyle::None, nullptr);
    b->m_LogicPosition = b->m_LastPosition = at;
    b->SetProgress(m_TargetInfo.progress);
    b->SetLayer(BallLayer::Going);
    b->UpdateRenderPosition(0);
    b->SetGoLayer(GameLayer::Game);
    b->m_IsStatic = false;
    if (inFlight) b->m_LogicScale = {scale, scale, scale};
    b->ownerPath = path;
    return b;
}

void SpotOutFly::InsertBeside(BaseBall* hit, bool inFlight) {
    Path* path = hit->ownerPath;
    const plat::Vector3 g = path->GetDirectionAtDis(hit->progress);
    const plat::Vector3 me = m_LogicPosition, c = hit->m_LogicPosition;
    const GameRoot* root = GameRoot::Instance();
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

void SpotOutFly::FlyMakeBall() {
    if (!m_TargetInfo.path || !m_TargetInfo.path->GetChain()) return;
    BaseBall* hit = nullptr;
    for (BaseBall* b = m_TargetInfo.path->GetChain()->Head(); b; b = b->next)
        if (!b->m_IsKilled && Meets(b, m_LogicPosition, 41.0f * scale)) {
            hit = b;
            break;
        }
    if (!hit) return;
    made = true;
    ball = NewBall(m_LogicPosition, hit->ownerPath, true);
    if (ball) InsertBeside(hit, true);
    shadowShown = false;
}

void SpotOutFly::MakeBall() {
    made = true;
    shadowShown = false;
    Path* path = m_TargetInfo.path;
    if (!path || !path->GetChain()) return;
    BaseBall* hit = nullptr;
    BaseBall* frontBall = nullptr;
    BaseBall* backBall = nullptr;
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next) {
        if (b->m_IsKilled) continue;
        if (!hit && Meets(b, EndPosition, 41.0f)) {
            hit = b;
        } else {
            if (b->progress > m_TargetInfo.progress) frontBall = b;
            if (b->progress < m_TargetInfo.progress && !backBall) backBall = b;
        }
    }
    if (hit) {
        ball = NewBall(EndPosition, hit->ownerPath, false);
        if (ball) InsertBeside(hit, false);
        return;
    }
    ball = NewBall(EndPosition, path, false);
    if (!ball) return;
    Chain* chain = path->GetChain();
    ball->SetIsBreak(true);
    if (backBall) {
        chain->InsertBefore(backBall, ball);
    } else {
        if (frontBall) frontBall->SetIsBreak(true);
        chain->AddLast(ball);
    }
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
