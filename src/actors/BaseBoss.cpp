#include "actors/BaseBoss.h"

#include <algorithm>

#include "actors/BossFactory.h"
#include "app/configs/BossConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

void BaseBoss::InitData(GameData* playerData, const BossInfo& info) {
    m_PlayerData = playerData;
    style = info.style;
    id = info.id;
    logicPosition = info.FixPosition();
    const BossConfigData* row = BossConfig::GetData(info.id);
    maxHp = row ? std::max(row->maxHp, 1) : 1;
    hp = maxHp;
    isDied = false;
}

int BaseBoss::Hurt(int damage) {
    if (isDied) return 0;
    hp = std::max(hp - std::max(damage, 0), 0);
    if (hp == 0) isDied = true;
    return hp;
}

void BaseBoss::Release() {
    BossFactory::Instance().Return(this);
}

void BaseBoss::Hit() {
    if (isDied) return;
    const int left = Hurt(1);
    TypeEventSystem::Send(EventType::BossHurt{id, left, plat::Vector2{logicPosition.x, logicPosition.y}});
}
