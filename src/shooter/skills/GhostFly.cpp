/*
 * Sends a ghost picture along a bent course to a chain ball, while its logic position rests at the
 * start. UpdateLogic tests the deadline first and then, once the asset is loaded, starts the
 * flight a single time as a routine on the game object. From then on the routine moves the
 * transform, and Release has to stop it before the object goes back to its pool.
 */
#include "shooter/skills/GhostFly.h"

#include <algorithm>

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"

void GhostFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GhostFly");
}

void GhostFly::Awake() {
    plat::GameObject* fly = GetGameObject("FlyXinXin");
    if (!fly) return;
    m_FlyAnimation = fly->GetComponent<SimpleFlyStarAnimation>();
    if (!m_FlyAnimation) m_FlyAnimation = fly->AddComponent<SimpleFlyStarAnimation>();
    // The drawn flight lands as the ghost ends.
    m_FlyAnimation->time = delay;
}

BaseBall* GhostFly::FindTargetBall() const {
    if (!playerData || !playerData->m_PathElement) return nullptr;
    const auto& paths = playerData->m_PathElement->Paths();
    if (pathIndex < 0 || static_cast<size_t>(pathIndex) >= paths.size()) {
        Log::E("GhostFly: no track ", pathIndex);
        return nullptr;
    }
    Chain* chain = paths[static_cast<size_t>(pathIndex)]->GetChain();
    BaseBall* tail = chain ? chain->Tail() : nullptr;
    BaseBall* b = tail;
    // With ballIndex 2 the walk goes tail, prev, prev; if it runs off the chain, b is null and the
    // tail is returned instead.
    for (int i = 0; b && i < ballIndex; ++i) b = b->prev;
    return b ? b : tail;
}

void GhostFly::InitData() {
    isFlyStart = false;
    startPosition = args.Get<plat::Vector3>(0);
    pathIndex = args.Get<int>(1);
    ballIndex = args.Get<int>(2);
    targetBall = FindTargetBall();
    startFrame = GameController::g_CurLogicFrame;
    delayFrame = startFrame + kDelayFrames;
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
}

void GhostFly::UpdateLogic() {
    // The deadline comes before the loading test, so a ghost whose asset is still not loaded goes
    // as well: made at frame 100, it is released at 125.
    if (GameController::g_CurLogicFrame >= delayFrame) {
        Release();
        return;
    }
    if (isFlyStart || !IsLoaded()) return;
    isFlyStart = true;
    // Looked up again because the chain may have changed between InitData and the end of loading.
    targetBall = FindTargetBall();
    SetLocalPosition(startPosition);
    plat::Transform* t = GetTransform();
    if (!m_FlyAnimation || !t || !targetBall) return;
    const plat::Vector3 to = targetBall->m_LogicPosition;
    // From (0, 0) to (300, -200) the knee is (100, -50).
    const plat::Vector2 knee{std::min(startPosition.x, to.x) + 100, std::min(startPosition.y, to.y) + 150};
    // The drawn flight moves the ghost's transform; the logic position stays at the start.
    m_IsTween = true;
    plat::Routines::Start(GetGameObject(), m_FlyAnimation->Move(t, knee, to, 1, nullptr));
}

void GhostFly::UpdateRenderPosition(float interpolation) {
    // The base call is left out once the flight has begun, so that it can't compete with the
    // routine for the transform.
    if (!isFlyStart) SkillObject::UpdateRenderPosition(interpolation);
}

void GhostFly::Release() {
    if (plat::GameObject* go = IsLoaded() ? GetGameObject() : nullptr) plat::Routines::StopAll(go);
    m_IsTween = false;
    isFlyStart = false;
    targetBall = nullptr;
    SkillObject::Release();
    ObjectPool<GhostFly>::Release(this);
}
