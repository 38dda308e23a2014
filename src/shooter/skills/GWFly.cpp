#include "shooter/skills/GWFly.h"

#include "actors/BaseBoss.h"
#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/elements/BossElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"
#include "shooter/skills/FlightArc.h"

void GWFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GWFly");
}

TowerBase* GWFly::Stand() const {
    if (!playerData || !playerData->m_TowerElement || standIndex < 0) return nullptr;
    const auto& stands = playerData->m_TowerElement->towerBases;
    return static_cast<size_t>(standIndex) < stands.size() ? stands[static_cast<size_t>(standIndex)]
                                                           : nullptr;
}

void GWFly::InitData() {
    buffId = args.Get<int>(0);
    standIndex = args.Get<int>(1);
    // From the boss, 220 above it; a level without a boss starts at the origin.
    plat::Vector3 from{};
    if (playerData && playerData->m_BossElement)
        if (const BaseBoss* boss = playerData->m_BossElement->Boss()) from = boss->LogicPosition();
    from.y += 220;
    TowerBase* stand = Stand();
    const plat::Vector3 to = stand ? stand->LogicPosition() : from;
    ps[0] = {from.x, from.y};
    ps[1] = {from.x + (to.x - from.x) / 3, from.y + 600};
    ps[2] = {to.x, to.y};
    t = 0;
    m_LogicPosition = m_LastPosition = from;
    SetLocalPosition(from);
}

void GWFly::UpdateLogic() {
    if (t < time) {
        t += 0.02f;
        const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, t / time < 1 ? t / time : 1);
        m_LogicPosition.x = p.x;
        m_LogicPosition.y = p.y;
        return;
    }
    EffectManager::Instance().Play(10357, m_LogicPosition);
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    TowerBase* stand = Stand();
    if (stand && playerData->m_TowerElement->curTowerBase == stand) {
        SoundManager::PlayAudioEffect("Boss4Impact");
        if (buffId > 0 && playerData->m_BuffElement) playerData->m_BuffElement->AddBuff(buffId);
    }
    Release();
}

void GWFly::Unmark() {
    if (TowerBase* stand = Stand()) {
        stand->GWSelect = false;
        stand->UpdateGWLock();
    }
}

void GWFly::Release() {
    // The stand is free again however the missile ends (landing, level over).
    Unmark();
    standIndex = -1;
    SkillObject::Release();
    ObjectPool<GWFly>::Release(this);
}
