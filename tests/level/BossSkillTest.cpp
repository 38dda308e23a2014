// The one-shot boss skills that change the level by themselves (moles, buffs), their resets, and
// the skill pools.
#include "BossFixture.h"
#include "actors/bosses/skills/BossSkillMole.h"
#include "actors/bosses/skills/BossSkillPool.h"
#include "actors/bosses/skills/BossSkillWind.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "hud/SettingManager.h"
#include "level/elements/BuffElement.h"

namespace {
// The list runs from the head of the chain, so an index in it is a ball's place counted from the
// front, starting at 0.
std::vector<BallStyle> Styles(Path* p) {
    std::vector<BallStyle> out;
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) out.push_back(b->Style());
    return out;
}
}  // namespace

TEST_F(BossFixture, AMoleIsDugInBehindTheDrawnBallOrTheLastOneAndABadRangeIsClamped) {
    // Counting from the head at 0, a draw of 3 picks ball 3 and the mole lands right behind it, at
    // index 4; a draw of 4 gives 5. A chain of three balls has no ball 3, so the mole goes behind
    // the last one, at index 3.
    struct Case {
        int skillRow;
        size_t balls;
        std::vector<size_t> allowedIndex;  // where the mole may stand, from the head
    };
    // Row 1: range 4, so 3 or 4 balls behind the front; row 6: range 0, clamped to 3.
    const Case cases[] = {{1, 8, {4, 5}}, {1, 3, {3}}, {6, 8, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillRow);
        // A fresh track for each case: the chain of the case before already holds a mole.
        data->m_PathElement->m_Paths.clear();
        std::vector<float> at;
        for (size_t i = 0; i < c.balls; ++i) at.push_back(1500.0f - 82.0f * static_cast<float>(i));
        Path* p = Track(at);
        BaseBoss* boss = Make(0, 2);
        BaseBossSkill* skill = boss->GetSkill(c.skillRow);
        ASSERT_NE(skill, nullptr);
        skill->OnEnter();
        const std::vector<BallStyle> styles = Styles(p);
        ASSERT_EQ(styles.size(), c.balls + 1);
        // Index 0 is in no allowed list, so a chain without a mole fails the check below as well.
        size_t moleAt = 0;
        for (size_t i = 0; i < styles.size(); ++i)
            if (styles[i] == BallStyle::Mole) moleAt = i;
        EXPECT_NE(std::find(c.allowedIndex.begin(), c.allowedIndex.end(), moleAt), c.allowedIndex.end())
            << moleAt;
        skill->Release();
        data->m_BossElement->Release();
    }
    // No track: nothing to dig into, nothing happens.
    data->m_PathElement->m_Paths.clear();
    BaseBoss* boss = Make(0, 2);
    BaseBossSkill* skill = boss->GetSkill(1);
    // Nothing is asserted after this; the test passes if entering and releasing return normally
    // with the path list empty.
    skill->OnEnter();
    skill->Release();
}

TEST_F(BossFixture, TheWindsResetTakesOffItsOwnBuffOnlyWhenItsRowNamesOne) {
    BaseBoss* boss = Make(7, 2);
    BuffElement& buffs = *data->m_BuffElement;
    BaseBossSkill* withBuff = boss->GetSkill(3);
    withBuff->OnEnter();
    ASSERT_TRUE(buffs.HasBuff(BuffType::BallSpeedPriority));
    withBuff->Reset();
    EXPECT_FALSE(buffs.HasBuff(BuffType::BallSpeedPriority));

    BaseBossSkill* without = boss->GetSkill(4);
    // Row 4 brings no buff, so this one is put in by hand to stand for a buff from another source,
    // which the reset must leave in place.
    buffs.AddBuff(14);
    without->OnEnter();
    without->Reset();
    EXPECT_TRUE(buffs.HasBuff(BuffType::BallSpeedPriority));
    withBuff->Release();
    without->Release();
}

TEST_F(BossFixture, TheWindsResetHandsItsSoundBackAndLeavesAVoiceThatMovedOnAlone) {
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    ASSERT_NE(sm, nullptr);
    BaseBoss* boss = Make(7, 2);
    // The cast is unchecked and is needed to reach sounditem, so row 3 has to stay a wind skill.
    auto* wind = static_cast<BossSkillWind*>(boss->GetSkill(3));
    ASSERT_NE(wind, nullptr);
    // Interrupted while its sound plays: the voice is free again, not left paused.
    wind->OnEnter();
    ASSERT_EQ(sm->UsedCount("Boss8Attack"), 1);
    // Counted while the wind still holds its voice, so the one extra idle voice after the reset is
    // that voice coming back.
    const size_t idle = sm->IdleCount();
    wind->Reset();
    EXPECT_EQ(sm->UsedCount("Boss8Attack"), 0);
    EXPECT_EQ(sm->IdleCount(), idle + 1);
    // The sound ended and its voice now plays another: the reset does not touch it.
    wind->OnEnter();
    SoundItem* voice = wind->sounditem.Get();
    ASSERT_NE(voice, nullptr);
    voice->Stop(false);
    SoundItem* other = SoundManager::PlayAudioEffect("Btn");
    // The case depends on this reuse: the wind still refers to a voice that now belongs to another
    // sound.
    ASSERT_EQ(other, voice);
    wind->Reset();
    EXPECT_TRUE(other->isPlaying);
    EXPECT_FALSE(other->isPause);
    EXPECT_EQ(sm->UsedCount("Btn"), 1);
    wind->Release();
}

TEST_F(BossFixture, TheSnowStormSlowsTheShooterThroughItsBuff) {
    BaseBoss* boss = Make(2, 2);
    // The speed before the skill, so that the 0.6 below can only come from it.
    EXPECT_FLOAT_EQ(data->ShootSpeed(), 1.0f);
    BaseBossSkill* snow = boss->GetSkill(5);
    snow->OnEnter();
    EXPECT_TRUE(data->m_BuffElement->HasBuff(BuffType::BossShootSpeed));
    EXPECT_FLOAT_EQ(data->ShootSpeed(), 0.6f);
    snow->Release();
}

TEST_F(BossFixture, SkillsComeFromTheirPoolsAndGoBackOnceWithTheirBoss) {
    // Earlier tests may have left instances in the pool, so the later check is relative: from 0
    // the count ends at 1, from 3 it ends at 3. If the second release returned the skill again, it
    // would be one higher.
    const size_t pooled = BossSkillPool<BossSkillMole>::PooledCount();
    BaseBoss* boss = Make(0, 1);  // one mole skill
    ASSERT_EQ(boss->skills.size(), 1u);
    BaseBossSkill* mole = boss->skills[0];
    EXPECT_EQ(mole->owner, boss);
    EXPECT_EQ(mole->skillConfig.value3, 4);
    data->m_BossElement->Release();
    data->m_BossElement->Release();
    EXPECT_EQ(BossSkillPool<BossSkillMole>::PooledCount(), std::max<size_t>(pooled, 1));
    BaseBoss* next = Make(5, 1);
    // With several instances pooled, this holds only if the one returned last is handed out first.
    EXPECT_EQ(next->skills[0], mole);  // the pooled instance, set up again
    EXPECT_EQ(mole->owner, next);
}
