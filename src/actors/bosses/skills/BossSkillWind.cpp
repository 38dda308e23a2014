#include "actors/bosses/skills/BossSkillWind.h"

#include "actors/BaseAdornment.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "core/Log.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
constexpr const char* kSound = "Boss8Attack";
}  // namespace

void BossSkillWind::OnEnter() {
    plat::Vector3 at{0, 0, 0};
    if (playerData && playerData->m_PathElement && !playerData->m_PathElement->Paths().empty())
        if (Path* path = playerData->m_PathElement->Paths().front())
            if (BaseAdornment* hole = path->getExitHole()) at = hole->logicPosition;
    effObj = EffectManager::Instance().Play(10133, at);
    Log::I("释放狂风技能");
    ExertBuff();
    SoundItem* sound = SoundManager::PlayAudioEffect(kSound);
    sounditem = sound ? plat::MakeHandle(sound) : plat::Handle<SoundItem>{};
}

void BossSkillWind::Reset() {
    RemoveBuff();
    if (BaseEffect* e = effObj.Get()) e->Hide();
    effObj = {};
    // Stopped, not paused: a paused voice never ends by itself and would stay taken. A voice that
    // already ended and now plays another sound is left alone.
    if (SoundItem* sound = sounditem.Get();
        sound && sound->clipName == kSound && (sound->isPlaying || sound->isPause))
        sound->Stop(false);
    sounditem = {};
}

void BossSkillWind::Release() {
    Reset();
    BossSkillPool<BossSkillWind>::Release(this);
}
