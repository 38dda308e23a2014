#include "actors/bosses/skills/BossSkillWind.h"

#include "actors/BaseAdornment.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "core/Log.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void BossSkillWind::OnEnter() {
    plat::Vector3 at{0, 0, 0};
    if (playerData && playerData->m_PathElement && !playerData->m_PathElement->Paths().empty())
        if (Path* path = playerData->m_PathElement->Paths().front())
            if (BaseAdornment* hole = path->getExitHole()) at = hole->logicPosition;
    effObj = EffectManager::Instance().Play(10133, at);
    Log::I("释放狂风技能");
    ExertBuff();
    SoundItem* sound = SoundManager::PlayAudioEffect("Boss8Attack");
    sounditem = sound ? plat::MakeHandle(sound) : plat::Handle<SoundItem>{};
}

void BossSkillWind::Reset() {
    RemoveBuff();
    if (BaseEffect* e = effObj.Get()) e->Hide();
    effObj = {};
    if (SoundItem* sound = sounditem.Get()) sound->Pause(false);
    sounditem = {};
}

void BossSkillWind::Release() {
    Reset();
    BossSkillPool<BossSkillWind>::Release(this);
}
