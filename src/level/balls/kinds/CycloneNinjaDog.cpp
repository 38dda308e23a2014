/*
 * Tests shots, skill objects and blasts against a circle around the dog, and the first one to
 * touch it starts a timed leave through OnClear and Clear. From then on m_IsKilled blocks further
 * hits, while UpdateLogic keeps calling Leave until the end frame is reached. The dog is stepped
 * from the otherBalls list, which it joins in OnInitData and quits in Release. It also holds
 * isOpenTempTotalD on its path while it stands.
 */
#include "level/balls/kinds/CycloneNinjaDog.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "shooter/skills/SkillObject.h"

void CycloneNinjaDog::OnInit() {
    SetAssetAddress(kTemplate);
}

void CycloneNinjaDog::OnInitData() {
    // Release keeps the registration and only lowers m_Listening, so a reused object skips this
    // and just starts answering again.
    if (!m_Registered)
        m_Wood = TypeEventSystem::Register<EventType::ClearWood>(this, &CycloneNinjaDog::ClearWood);
    m_Registered = m_Listening = true;
    if (ownerPath) {
        ownerPath->isOpenTempTotalD = true;
        pathIndex = ownerPath->Index();
    }
    PlayAnim("idle", true);  // after "in"; the whirlwind grows in with it
    if (playerData) playerData->m_BallElement->otherBalls.push_back(this);
}

// Compares squared distances in x and y only. A shot of radius 20 has a reach of 80 and touches
// below that distance, not at exactly 80.
bool CycloneNinjaDog::Touches(plat::Vector3 at, float radius) const {
    const float dx = at.x - m_LogicPosition.x, dy = at.y - m_LogicPosition.y;
    const float reach = radius + kRadius;
    return dx * dx + dy * dy < reach * reach;
}

void CycloneNinjaDog::UpdateLogic() {
    BaseBall::UpdateLogic();
    // Must come before the m_IsKilled check, which is already true during the leave and would stop
    // it from ever ending.
    if (m_LeaveFrame != 0) {
        Leave();
        return;
    }
    if (m_IsKilled || !playerData) return;
    // Every shot touching it is spent, last to first; the first one sends it away.
    std::vector<BaseBall*>& shots = playerData->m_BallElement->shootBalls;
    // OnShooted may shorten the list, hence the walk from the back and the repeated bounds check.
    // Later shots are still spent after the first hit, but they do not restart the leave.
    for (size_t i = shots.size(); i-- > 0;) {
        if (i >= shots.size()) continue;
        BaseBall* shot = shots[i];
        if (!Touches(shot->m_LogicPosition, shot->Radius())) continue;
        shot->OnShooted(this);
        if (!m_IsKilled) OnClear(ClearType::Normal, 0, ClearAudioType::Normal);
    }
}

void CycloneNinjaDog::LateUpdateLogic() {
    BaseBall::LateUpdateLogic();
    if (m_IsKilled || !playerData) return;
    for (SkillObject* o : playerData->m_SkillObjectElement->SkillObjects()) {
        if (o->m_IsKilled || (o->type != SkillObjectType::RocketFly &&
                              o->type != SkillObjectType::BoomerangFly && o->type != SkillObjectType::Drill))
            continue;
        if (!Touches(o->m_LogicPosition, 20.5f)) continue;
        OnClear(ClearType::Normal, 0, ClearAudioType::Normal);
        return;
    }
}

void CycloneNinjaDog::ClearWood(const EventType::ClearWood& e) {
    // The event's second value is the blast's reach (its radius + 41).
    if (!m_Listening || m_IsKilled) return;
    const float dx = e.position.x - m_LogicPosition.x, dy = e.position.y - m_LogicPosition.y;
    // A blast value of 141 gives a reach of 201.
    const float reach = e.rotation + kRadius;
    if (dx * dx + dy * dy < reach * reach) OnClear(ClearType::Prop, 0, ClearAudioType::Normal);
}

void CycloneNinjaDog::OnClear(ClearType clearType, int, ClearAudioType) {
    m_IsKilled = true;
    if (clearType == ClearType::Result) {
        TransitionState("died");
        return;
    }
    // The path is freed as soon as the dog is hit, not when its animation ends.
    if (ownerPath) ownerPath->isOpenTempTotalD = false;
    Clear();
}

void CycloneNinjaDog::Clear() {
    SoundManager::PlayAudioEffect("HitBoss");
    const int now = GameController::g_CurLogicFrame;
    // Hit at frame 1000, the dog sounds its leave at 1025 and goes at 1030.
    m_LeaveSoundFrame = now + kLeaveSoundFrames;
    m_LeaveFrame = now + kEscapeFrames;
    PlayAnim("escape", false);
}

void CycloneNinjaDog::Leave() {
    const int now = GameController::g_CurLogicFrame;
    if (m_LeaveSoundFrame != 0 && now >= m_LeaveSoundFrame) {
        m_LeaveSoundFrame = 0;
        SoundManager::PlayAudioEffect("NinjaDog_Leave");
    }
    if (now < m_LeaveFrame) return;
    // Release sets pathIndex to 0, so the value is taken before the change to "died".
    const int index = pathIndex;
    TransitionState("died");
    TypeEventSystem::Send(EventType::SceneNinjaDogContinue{index});
}

void CycloneNinjaDog::Release() {
    isSpriteSelect = false;
    if (ownerPath) ownerPath->isOpenTempTotalD = false;
    m_Listening = false;
    m_LeaveSoundFrame = m_LeaveFrame = 0;
    if (playerData) std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    pathIndex = 0;
    SpecialBall::Release();
    ObjectPool<CycloneNinjaDog>::Release(this);
}
