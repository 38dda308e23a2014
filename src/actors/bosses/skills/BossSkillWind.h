#pragma once
// Wind: a gale at the first track's end hole and the row's buff, until the skill is interrupted.
#include "actors/bosses/skills/BaseBossSkill.h"
#include "fx/EffectManager.h"
#include "fx/SoundItem.h"
#include "platform/engine/Handle.h"

class BossSkillWind final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Reset() override;
    void Release() override;

    EffectManager::EffectHandle effObj;
    plat::Handle<SoundItem> sounditem;
};
