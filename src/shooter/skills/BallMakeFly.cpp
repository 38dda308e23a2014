#include "shooter/skills/BallMakeFly.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "fx/FlyRocket.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "shooter/skills/FlightArc.h"

namespace {
bool Overlaps(const BaseBall* b, plat::Vector3 at) {
    const float dx = b->m_LogicPosition.x - at.x, dy = b->m_LogicPosition.y - at.y,
                dz = b->m_LogicPosition.z - at.z;
    return dx * dx + dy * dy + dz * dz <= 82.0f * 82.0f;
}
}  // namespace

void BallMakeFly::InitData() {
    const Figures f = Kind();
    m_TargetInfo = args.Get<BaseBallInfo>(0);
    StartPosition = args.Get<plat::Vector3>(1);
    ReadStyle(args.size() > 2 ? args.Get<BallStyle>(2) : BallStyle::None);
    EndPosition = m_TargetInfo.position;
    ball = nullptr;
    shadowShown = true;
    m_LogicPosition = m_LastPosition = StartPosition;
    SetLocalPosition(StartPosition);
    knee = {StartPosition.x + (EndPosition.x - StartPosition.x) / 3,
            std::max(StartPosition.y, EndPosition.y) + f.kneeHeight};
    ps[0] = {StartPosition.x, StartPosition.y};
    ps[1] = knee;
    ps[2] = {EndPosition.x, EndPosition.y};
    t = 0;
    const float dx = EndPosition.x - StartPosition.x, dy = EndPosition.y - StartPosition.y;
    m_time = std::clamp(std::sqrt(dx * dx + dy * dy) / 1000.0f, 0.6f, 1.2f);
    scale = f.growing ? 0.0f : 1.0f;
    SetLocalScale(plat::Vector3{scale, scale, 1});
    // TODO(EffectManager): the ball picture, its shadow and the trail particles by kind.
}

void BallMakeFly::UpdateLogic() {
    const Figures f = Kind();
    if (f.growing && scale < 1) {
        const bool still = scale < 0.5f;
        scale = std::min(scale + 0.05f, 1.0f);
        SetLocalScale(plat::Vector3{scale, scale, 1});
        if (still) return;
    }
    auto follow = [this] {
        if (!shadowShown && ball && !ball->m_IsKilled) m_LogicPosition = ball->m_LogicPosition;
    };
    if (t <= m_time) {
        const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, FlyRocket::GetEvaluate(t, m_time));
        if (shadowShown || !ball) {
            m_LogicPosition.x = p.x;
            m_LogicPosition.y = p.y;
        }
        t += 0.02f;
        if (t >= m_time - f.early && !ball) {
            FlyMakeBall();
            shadowShown = false;  // the picture gives way to the ball (or to the landing)
        }
        follow();
        return;
    }
    t += 0.02f;
    follow();
    if (t > m_time && !ball) MakeBall();
    if (t > m_time + f.linger && !shadowShown) Release();
}

BaseBall* BallMakeFly::NewBall(plat::Vector3 at, Path* path) {
    BaseBall* b = UtilsCore::GetBallObj(m_TargetStyle);
    if (!b) return nullptr;
    if (playerData && playerData->BallRoot()) b->SetParent(playerData->BallRoot(), false);
    b->Init(playerData, nullptr, 0);
    b->InitData(m_TargetStyle, m_ColorStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                BallStyle::None, BallStyle::None, nullptr);
    b->m_LogicPosition = b->m_LastPosition = at;
    b->SetProgress(m_TargetInfo.progress);
    b->UpdateRenderPosition(0);
    b->SetGoLayer(GameLayer::Game);
    b->m_IsStatic = false;
    b->ownerPath = path;
    return b;
}

bool BallMakeFly::InsertBallByFC(plat::Vector3 p, plat::Vector3 c, plat::Vector3 d) {
    plat::Vector3 q;
    const float px = p.x - c.x, py = p.y - c.y;
    if (px * px + py * py <= 41.0f * 41.0f) {
        if (std::fabs(d.x) <= 0.0001f) {
            q = {c.x, p.y, 0};
        } else if (std::fabs(d.y) <= 0.0001f) {
            q = {p.x, c.y, 0};
        } else {
            // The foot of the perpendicular from p to the line through c along d.
            const float len2 = d.x * d.x + d.y * d.y;
            const float k = (px * d.x + py * d.y) / len2;
            q = {c.x + d.x * k, c.y + d.y * k, 0};
        }
    } else if (std::fabs(d.x) <= 0.0001f) {
        Log::E("平行了");
        return true;
    } else {
        q = {p.x, c.y + d.y / d.x * (p.x - c.x), 0};
    }
    const plat::Vector3 v{q.x - c.x, q.y - c.y, 0};
    const float lv = std::sqrt(v.x * v.x + v.y * v.y), ld = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (ld * lv < 1e-15f) return false;
    const float cos = (d.x * v.x + d.y * v.y) / (ld * lv);
    return cos < std::cos(45.0f * plat::Mathf::Deg2Rad);
}

float BallMakeFly::PlaceMarkingGap(BaseBall* hit, BaseBall* ball, bool after) {
    Chain* chain = hit->ownerPath->GetChain();
    float p = hit->progress;
    if (after) {
        if (hit->isBreak || !hit->next) {
            ball->SetIsBreak(true);
            p -= 82;
        }
        chain->InsertAfter(hit, ball);
    } else {
        chain->InsertBefore(hit, ball);
        p += 82;
    }
    return p;
}

void BallMakeFly::InsertBeside(BaseBall* col, bool forceAfter) {
    Path* path = col->ownerPath;
    const Figures f = Kind();
    const plat::Vector3 d = path->GetDirectionAtDis(col->progress);
    const plat::Vector3 me = ball->m_LogicPosition, c = col->m_LogicPosition;
    const GameRoot* root = GameRoot::Instance();
    bool after = forceAfter;
    if (!forceAfter)
        after = root && root->isNewInsertBall
                    ? InsertBallByFC(me, c, d)
                    : NormalBall::InsertBall(d, {c.x - me.x, c.y - me.y, c.z - me.z});
    Chain* chain = path->GetChain();
    float target;
    if (after) {
        const bool behindGap = col->isBreak || !col->next;
        target = behindGap ? col->progress - 82 : col->progress;
        chain->InsertAfter(col, ball);
        if (behindGap && f.marksGap) ball->SetIsBreak(true);
    } else {
        chain->InsertBefore(col, ball);
        target = col->progress + 82;
    }
    ball->TransitionState("going");
    if (f.insertNoMatch)
        ball->TransitionMoveState("insert", BallArgs::Four(target, col->layer, after, false));
    else
        ball->TransitionMoveState("insert", BallArgs::Two(target, col->layer));
}

void BallMakeFly::FlyMakeBall() {
    Path* path = m_TargetInfo.path;
    if (!path || !path->GetChain()) return;
    BaseBall* col = nullptr;
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next)
        if (!b->m_IsKilled && Overlaps(b, EndPosition)) {
            col = b;
            break;
        }
    bool forceAfter = false;
    // On one tutorial level the rotten food goes behind the guide's ball whatever the side.
    LevelManager& lm = LevelManager::Instance();
    if (m_TargetStyle != BallStyle::Diamonds && m_TargetStyle != BallStyle::DinosaurEgg &&
        lm.playingLevelType == LevelType::Theme && lm.PlayingPlusLevel() == 1301)
        for (BaseBall* b = path->GetChain()->Head(); b; b = b->next)
            if (!b->m_IsKilled && b->Vo().name.find("GuideBall_11") != std::string::npos) {
                col = b;
                forceAfter = true;
            }
    if (!col) return;
    ball = NewBall(m_LogicPosition, col->ownerPath);
    if (ball) InsertBeside(col, forceAfter);
}

void BallMakeFly::MakeBall() {
    Path* path = m_TargetInfo.path;
    if (!path || !path->GetChain()) return;
    BaseBall* col = nullptr;
    BaseBall* frontBall = nullptr;
    BaseBall* queenBall = nullptr;
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next) {
        if (b->m_IsKilled) continue;
        if (!col && Overlaps(b, EndPosition)) {
            col = b;
        } else {
            if (b->progress > m_TargetInfo.progress) frontBall = b;
            if (b->progress < m_TargetInfo.progress && !queenBall) queenBall = b;
        }
    }
    if (col) {
        ball = NewBall(EndPosition, col->ownerPath);
        if (ball) InsertBeside(col, false);
        return;
    }
    ball = NewBall(EndPosition, path);
    if (!ball) return;
    Chain* chain = path->GetChain();
    const Figures f = Kind();
    if (frontBall || queenBall) {
        ball->SetIsBreak(true);
        if (queenBall) {
            chain->InsertBefore(queenBall, ball);
        } else {
            frontBall->SetIsBreak(true);
            chain->AddLast(ball);
        }
    } else {
        chain->AddLast(ball);
        if (f.marksGap) ball->SetIsBreak(true);
    }
    // TODO(EffectManager): the kind's arrival effect and sound.
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
}

void BallMakeFly::Release() {
    ball = nullptr;
    scale = 1;
    SetLocalScale(plat::Vector3{1, 1, 1});
    SkillObject::Release();
    ToPool();
}
