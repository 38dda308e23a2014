/*
 * Fires a timed volley of missiles at shooter stands. OnEnter picks the buff and arms the volley,
 * an animation callback starts it through StartVolley, and UpdateLogic fires until GWCount reaches
 * value1, then puts the light out and returns the boss to idle. The boss's SkillIndex ties
 * together light, missile kind and buff for the whole cast.
 */
#include "actors/bosses/skills/BossSkillGW.h"

#include <string>

#include "actors/BaseBoss.h"
#include "actors/bosses/MechanicalMonster.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "actors/bosses/skills/SequencedSkill.h"
#include "core/EngineRandom.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "level/scene/TowerBase.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillGW::OnEnter() {
    skillBuffId.clear();
    // The buff choices come from the boss's first skill, with this skill's own row as the
    // fallback; the missile count below is always this skill's value1.
    const BossSkillConfigData& first =
        owner && !owner->skills.empty() && owner->skills[0] ? owner->skills[0]->skillConfig : skillConfig;
    // Unset values are dropped, so positions close up: 0, 7 and 9 give the list 7, 9, and index 0
    // then means buff 7.
    for (int v : {first.value2, first.value3, first.value4})
        if (v > 0) skillBuffId.push_back(v);
    m_Armed = false;
    // Keeps UpdateLogic quiet during the wind-up, provided value1 stays below 5000.
    GWCount = kIdle;
    if (skillBuffId.empty()) {
        // Nothing to fire: the boss only goes back to idle.
        Log::E("Boss导弹技能没有可选的buff：", id);
        SequencedSkill::BackToIdle(owner);
        return;
    }
    SoundManager::PlayAudioEffect("Boss9Attack");
    owner->SkillIndex = EngineRandom::Range(0, static_cast<int>(skillBuffId.size()));
    // Here skillIndex is the buff id itself, whereas the owner's SkillIndex is its place in the
    // list.
    skillIndex = skillBuffId[static_cast<size_t>(owner->SkillIndex)];
    nextFrame = 0;
    // Set before PlayAnim, since a callback that came at once would otherwise be ignored.
    m_Armed = true;
    // The volley starts with the animation's event; an animation without one (or no skeleton)
    // starts it when it ends.
    owner->PlayAnim(
        std::string("shoot").append(owner->GetAnimStr()), false, [this] { StartVolley(); },
        [this](const plat::SpineEvent&) { StartVolley(); });
}

void BossSkillGW::StartVolley() {
    // Both the event and the animation's end call this; the first one disarms it, so the count is
    // not started over in mid-volley.
    if (!m_Armed) return;
    m_Armed = false;
    GWCount = 0;
    SetLight(true);
}

void BossSkillGW::SetLight(bool on) {
    // The cast to MechanicalMonster is valid only for this style; for other bosses the call does
    // nothing.
    if (owner && owner->style == BossStyle::MechanicalMonster)
        static_cast<MechanicalMonster*>(owner)->SetLight(owner->SkillIndex, on);
}

void BossSkillGW::UpdateLogic() {
    const int now = SequencedSkill::Now();
    const int total = skillConfig.value1;
    // The comparison is strict, so a missile on frame 100 sets 175 and the next falls on 176; with
    // value1 = 3 the third comes on 252 and the volley ends on 328.
    if (GWCount < total && nextFrame < now) {
        GWCount += 1;
        TowerBase* stand = SequencedSkill::TargetStand(playerData);
        if (stand) {
            SoundManager::PlayAudioEffect("Boss9Rocket");
            nextFrame = now + 75;
            stand->GWSelect = true;
            stand->UpdateGWLock();
            const SkillObjectType kind = owner->SkillIndex == 0   ? SkillObjectType::TowerGW
                                         : owner->SkillIndex == 1 ? SkillObjectType::TowerGW1
                                                                  : SkillObjectType::TowerGW2;
            MakeSkillObject(kind, {skillIndex, SequencedSkill::StandIndex(playerData, stand)});
        } else {
            // nextFrame is left in the past here, so the block below ends the volley on this same
            // frame.
            GWCount = total;
        }
    }
    if (GWCount == total && nextFrame < now) {
        GWCount += 1;
        SetLight(false);
        SequencedSkill::BackToIdle(owner);
    }
}

void BossSkillGW::Reset() {
    SetLight(false);
    GWCount = kIdle;
    // A late animation callback after an interruption then finds nothing to start.
    m_Armed = false;
}

void BossSkillGW::Release() {
    Reset();
    skillBuffId.clear();
    BossSkillPool<BossSkillGW>::Release(this);
}
