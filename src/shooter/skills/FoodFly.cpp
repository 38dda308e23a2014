#include "shooter/skills/FoodFly.h"

#include <string>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void FoodFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/FoodFly");
}

void FoodFly::InitData() {
    m_TargetInfo = args.Get<BaseBallInfo>(0);
    hasSpot = m_TargetInfo.path != nullptr;
    m_TargetStyle = args.Get<BallStyle>(2);
    plat::Vector3 end = m_TargetInfo.position;
    if (!hasSpot && playerData) {
        // Without a spot it flies to the first track's enter hole.
        const auto& paths = playerData->m_PathElement->m_Paths;
        if (!paths.empty() && paths[0] && paths[0]->EnterHole()) end = paths[0]->EnterHole()->logicPosition;
    }
    Launch(args.Get<plat::Vector3>(1), end, 350);
}

void FoodFly::UpdateLogic() {
    SkillObject::UpdateLogic();
    if (t <= m_time) {
        const plat::Vector2 p = ArcPoint();
        m_LogicPosition.x = p.x;
        m_LogicPosition.y = p.y;
        t += 0.02f;
        if (t >= m_time - 0.06f && FlyMakeBall()) Release();
        return;
    }
    t += 0.02f;
    MakeBall();
    Release();
}

bool FoodFly::FlyMakeBall() {
    if (!hasSpot || !m_TargetInfo.path) return false;
    BaseBall* hit = HitAt(EndPosition);
    bool after = false;
    // On one tutorial level the food goes behind the guide's ball.
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType == LevelType::Theme && lm.PlayingPlusLevel() == 1301)
        for (BaseBall* b = m_TargetInfo.path->GetChain()->Head(); b; b = b->next)
            if (!b->m_IsKilled && b->Vo().name.find("GuideBall_11") != std::string::npos) {
                hit = b;
                after = true;
            }
    if (!hit) return false;
    BaseBall* ball = NewBall(m_TargetStyle, m_TargetStyle, m_LogicPosition, hit->ownerPath);
    if (!ball) return false;
    InsertBeside(ball, hit, after, false);
    return true;
}

void FoodFly::MakeBall() {
    if (!hasSpot || !m_TargetInfo.path) {
        // Counted as food delivered (10008, the food target).
        TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Praise, BallStyle::Praise,
                                                   plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}, 0,
                                                   0});
        return;
    }
    const Around a = Look(EndPosition);
    Path* path = m_TargetInfo.path;
    BaseBall* ball = NewBall(m_TargetStyle, m_TargetStyle, EndPosition, a.hit ? a.hit->ownerPath : path);
    if (!ball) return;
    if (a.hit) {
        InsertBeside(ball, a.hit, false, false);
        return;
    }
    Chain* chain = path->GetChain();
    if (a.behind) {
        chain->InsertBefore(a.behind, ball);
    } else if (a.front) {
        a.front->SetIsBreak(true);
        chain->AddLast(ball);
    } else {
        chain->AddLast(ball);
    }
    EffectManager::Instance().Play(10097, ball->m_LogicPosition);
    SoundManager::PlayAudioEffect("FoodIn");
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
}

void FoodFly::Release() {
    SkillObject::Release();
    ObjectPool<FoodFly>::Release(this);
}
