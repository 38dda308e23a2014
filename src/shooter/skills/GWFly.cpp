/*
 * Flies the rocket on one clock, t, which also picks its frame and drawing orders and times the
 * smoke after landing. InitData fixes the three curve points once, so the rocket does not follow a
 * boss or stand that moves later. The target is kept as an index and looked up on each use, and
 * its mark is taken off on landing and again on release.
 */
#include "shooter/skills/GWFly.h"

#include "actors/BaseBoss.h"
#include "fx/EffectManager.h"
#include "fx/FlyRocket.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/BossElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"
#include "shooter/skills/FlightArc.h"

void GWFly::Awake() {
    look.Bind(transform.Get());
}

TowerBase* GWFly::Stand() const {
    if (!playerData || !playerData->m_TowerElement || standIndex < 0) return nullptr;
    const auto& stands = playerData->m_TowerElement->towerBases;
    return static_cast<size_t>(standIndex) < stands.size() ? stands[static_cast<size_t>(standIndex)]
                                                           : nullptr;
}

void GWFly::InitData() {
    skillBuffId = args.Get<int>(0);
    standIndex = args.Get<int>(1);
    look.Start(false);
    // From 220 above the boss; a level without a boss starts 220 above the origin.
    plat::Vector3 from{};
    if (playerData && playerData->m_BossElement)
        if (const BaseBoss* boss = playerData->m_BossElement->Boss()) from = boss->LogicPosition();
    from.y += 220;
    TowerBase* stand = Stand();
    // Without a valid stand the goal is the start itself, so the rocket rises and falls back on
    // the spot.
    const plat::Vector3 to = stand ? stand->LogicPosition() : from;
    x = (to.x - from.x) / 3;
    // The knee lies a third of the way across and 600 above the start: from x 0 to x 300 it is at
    // x 100.
    knee = {from.x + x, from.y + 600};
    m_LogicPosition = m_LastPosition = from;
    SetLocalPosition(from);
    ps[0] = {from.x, from.y};
    ps[1] = knee;
    ps[2] = {to.x, to.y};
    t = 0;
    look.ShowFrame(0);
    look.SetSpriteOrder(79);
    look.SetLayer(79);
}

void GWFly::UpdateLogic() {
    if (t > time) {
        // The smoke fades; the rocket stays a live skill object until its tail ends.
        t += 0.02f;
        if (t > kTailEnd) Release();
        return;
    }
    const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, FlyRocket::GetEvaluate(t, time));
    m_LogicPosition.x = p.x;
    m_LogicPosition.y = p.y;
    // A frame lasts 0.08 s, about four logic steps of 0.02, so the equality tests below do not
    // skip their frame. Frame 13, for example, begins at 0.6 + 13 * 0.08 = 1.64 s.
    const int d = FrameAt(t);
    if (d == 13) look.SetLayer(104);
    if (d == 1) look.SetSpriteOrder(104);
    look.ShowFrame(d);
    if (d > 20) {
        look.SetSpriteOrder(102);
        look.SetLayer(106);
    }
    t += 0.02f;
    // Reached once per flight: from the next frame on, t is past time and the branch at the top
    // takes over.
    if (t > time) Arrive();
}

void GWFly::Arrive() {
    Unmark();
    EffectManager::Instance().Play(ImpactEffect(), m_LogicPosition);
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    TowerBase* stand = Stand();
    const TowerBase* cur =
        playerData && playerData->m_TowerElement ? playerData->m_TowerElement->curTowerBase : nullptr;
    // The shooter's stand is matched by position, not by pointer. An id of 0 or less means the hit
    // adds no buff.
    if (stand && cur && (cur->LogicPosition() - stand->LogicPosition()).SqrMagnitude() < 1e-10f) {
        SoundManager::PlayAudioEffect("Boss4Impact");
        if (skillBuffId > 0 && playerData->m_BuffElement) playerData->m_BuffElement->AddBuff(skillBuffId);
    }
    look.StopEff();
    Unmark();
}

void GWFly::Unmark() {
    if (TowerBase* stand = Stand()) {
        stand->GWSelect = false;
        stand->UpdateGWLock();
    }
}

void GWFly::Release() {
    // The stand is free again however the rocket ends (landing, level over).
    Unmark();
    // Cleared only after Unmark, which finds the stand through this index.
    standIndex = -1;
    SkillObject::Release();
    ReturnToPool();
}
