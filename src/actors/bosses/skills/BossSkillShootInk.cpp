/*
 * Plays the cast's sounds and effect at the boss, then draws a blot count and places that many Ink
 * objects, comparing each new centre with the box of the blot just before it.
 */
#include "actors/bosses/skills/BossSkillShootInk.h"

#include "actors/BaseBoss.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "shooter/skills/SkillArgs.h"
#include "shooter/skills/SkillObjectType.h"

void BossSkillShootInk::OnEnter() {
    SoundManager::PlayAudioEffect("Boss5Attack");
    SoundManager::PlayAudioEffect("Boss5Impact", false, 0.1f);
    EffectManager::Instance().Play(10083, owner->LogicPosition());
    const int n = GameData::g_Random.Range(1, 4);
    // A lone blot is scaled 0.6, giving a half size h of 300; two or three blots use 0.5 and 250.
    const float s = n == 1 ? 0.6f : 0.5f;
    const float h = s * 500.0f;
    float left = 0, right = 0, bottom = 0, top = 0;
    for (int i = 0; i < n; ++i) {
        const int e = GameData::g_Random.Range(20 * n - 540, 540 - 20 * n);
        const int f = GameData::g_Random.Range(20 * n - 960, 960 - 20 * n);
        plat::Vector2 p{static_cast<float>(e), static_cast<float>(f)};
        // The box starts as all zeros and the tests are strict, so the first blot never moves.
        // Later ones shift by 2h on both axes, each in the direction of its drawn sign.
        if (left < p.x && p.x < right && bottom < p.y && p.y < top) {
            p.x += e > 0 ? right - left : -(right - left);
            p.y += f > 0 ? top - bottom : -(top - bottom);
        }
        MakeSkillObject(SkillObjectType::Ink, {p, s});
        left = p.x - h, right = p.x + h, bottom = p.y - h, top = p.y + h;
    }
}

void BossSkillShootInk::Release() {
    // Nothing of a cast outlives it.
    BossSkillPool<BossSkillShootInk>::Release(this);
}
