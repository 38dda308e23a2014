#pragma once
// Wind: a gale at the first track's end hole and the row's buff, until the skill is interrupted.
#include "actors/bosses/skills/BaseBossSkill.h"
#include "fx/EffectManager.h"

class SoundItem;

class BossSkillWind final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Reset() override;
    void Release() override;

    EffectManager::EffectHandle effObj;
    SoundItem* sounditem = nullptr;

protected:

};
