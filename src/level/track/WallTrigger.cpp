#include "level/track/WallTrigger.h"

#include "core/ObjectPool.h"
#include "level/LevelInfo.h"

void BaseTrigger::InitData(GameData* playerData_, const TriggerInfo& info) {
    playerData = playerData_;
    style = info.style;
    width = static_cast<float>(info.width);
    height = static_cast<float>(info.height);
    m_IsKilled = false;
    SetLogicPosition(info.FixPosition());
    SetLocalPosition(info.FixPosition());
    SetLocalEulerAngles(plat::Vector3{0, 0, static_cast<float>(info.r)});
    UpdateRenderPosition(0);
}

void WallTrigger::Release() {
    m_IsKilled = true;
    ObjectPool<WallTrigger>::Release(this);
}
