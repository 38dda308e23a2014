// Timed prop badges and collectables on balls: the badge's clock (blink, expiry), the buff its
// ball's clear grants, what the level-end sweep does to both, and which balls can carry a badge.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "app/configs/GlobalConfig.h"
#include "level/balls/props/ExtraProp.h"
#include "level/balls/props/SpecialCollect.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/AnimComponents.h"

namespace {
// Badge clocks are advanced by calling UpdateLogic on the badge itself instead of running whole
// frames, so the tests count exact badge updates while the balls stay where they were laid.
class BallPropTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
        const GlobalConfigData* row = GlobalConfig::GetData(Global_Key::Prop_Duration);
        // A missing setting leaves 0 here, which the first test's ASSERT_EQ then reports before
        // any frame count is checked.
        seconds = row ? row->value_int : 0;
    }
    BaseBall* Colour(Path* p, size_t index) {
        BaseBall* b = Reward(p, index, BallStyle::Red);
        b->TransitionState("going");
        return b;
    }
    // SingleClear takes out just the given ball, so its neighbours of the same colour stay in the
    // chain. The type decides whether a badge pays out: Normal grants its buff, Result does not.
    void Clear(BaseBall* b, ClearType type = ClearType::Normal) {
        data->m_ClearElement->SingleClear(b, type, ClearAudioType::Normal);
    }
    int seconds = 0;
};

TEST_F(BallPropTest, ABadgeBlinksThreeSecondsBeforeItsEndAndVanishesAtItsDuration) {
    ASSERT_EQ(seconds, 10);  // the shipped setting
    Path* p = Track(Evenly(2000, 2));
    BaseBall* b = Colour(p, 0);
    b->SetExtraProp(ExtraPropType::Stop);
    ExtraProp* badge = b->GetExtraProp();
    ASSERT_NE(badge, nullptr);
    // Logic runs at 50 frames a second: 10 s * 50 = 500, and the blink starts 3 s earlier, at (10
    // - 3) * 50 = 350.
    EXPECT_EQ(badge->duration, 500);
    EXPECT_EQ(badge->blinkAdvance, 350);
    // The badge outlives 500 updates and goes on the 501st.
    for (int f = 0; f < 500; ++f) badge->UpdateLogic();
    EXPECT_EQ(b->GetExtraPropType(), ExtraPropType::Stop);  // 9.98 s: still there
    badge->UpdateLogic();
    EXPECT_EQ(b->GetExtraPropType(), ExtraPropType::None);
    EXPECT_EQ(b->GetExtraProp(), nullptr);
    // 10002 is the buff a Stop badge grants when its ball is cleared; running out of time must not
    // grant it.
    EXPECT_FALSE(data->m_BuffElement->HasBuff(10002));
}

TEST_F(BallPropTest, ClearingTheBallInTimeGrantsTheBadgesBuffAndABombBadgeGrantsNothing) {
    struct Case {
        ExtraPropType type;
        // The Bomb's 0 equals none of the ids checked below, so all three buffs are expected to be
        // absent.
        int buff;
    } cases[] = {{ExtraPropType::Slow, 10001},
                 {ExtraPropType::Stop, 10002},
                 {ExtraPropType::Back, 10003},
                 {ExtraPropType::Bomb, 0}};
    for (const Case& c : cases) {
        // Drops the buff granted by the previous case, which would otherwise fail the checks for
        // the other ids.
        data->m_BuffElement->Release();
        Path* p = Track(Evenly(2000, 2), 5000, 1000.0f * static_cast<float>(paths.size()));
        BaseBall* b = Colour(p, 0);
        b->SetExtraProp(c.type);
        // 495 updates is past the blink start at 350 but short of the expiry, so a blinking badge
        // still has to pay out.
        for (int f = 0; f < 495; ++f) b->GetExtraProp()->UpdateLogic();
        Clear(b);
        EXPECT_EQ(Chain(p).size(), 1u);
        for (int id : {10001, 10002, 10003})
            EXPECT_EQ(data->m_BuffElement->HasBuff(id), id == c.buff)
                << static_cast<int>(c.type) << " " << id;
    }
}

TEST_F(BallPropTest, TheEndSweepGrantsNoBuffButStillCountsASnowflake) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* badged = Colour(p, 0);
    badged->SetExtraProp(ExtraPropType::Slow);
    BaseBall* flaked = Colour(p, 1);
    flaked->SetSpecialCollect(SpecialCollectType::Snowflake);
    ASSERT_NE(flaked->GetSpecialCollect(), nullptr);
    // The count is compared with its value before the sweep, so only the change matters.
    const int before = data->m_ResultElement->specialCollectCount;
    Clear(badged, ClearType::Result);
    Clear(flaked, ClearType::Result);
    EXPECT_FALSE(data->m_BuffElement->HasBuff(10001));
    EXPECT_EQ(data->m_ResultElement->specialCollectCount, before + 1);
    EXPECT_EQ(Chain(p).size(), 1u);
}

TEST_F(BallPropTest, OnlyUncoveredColourBallsWithoutABadgeTakeOne) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* plain = Colour(p, 0);
    BaseBall* covered = Colour(p, 1);
    covered->SetExtraObstacle(ExtraObstacleType::Ice);
    BaseBall* special = Reward(p, 2, BallStyle::GainBomb);
    EXPECT_TRUE(plain->IsCanAddProp());
    EXPECT_FALSE(covered->IsCanAddProp());
    EXPECT_FALSE(special->IsCanAddProp());
    plain->SetExtraProp(ExtraPropType::Slow);
    ExtraProp* first = plain->GetExtraProp();
    plain->SetExtraProp(ExtraPropType::Stop);  // a badge is never replaced
    EXPECT_EQ(plain->GetExtraProp(), first);
    EXPECT_EQ(plain->GetExtraPropType(), ExtraPropType::Slow);
    EXPECT_FALSE(plain->IsCanAddProp());
    // The setter itself refuses a ball that cannot carry a badge, so callers need not ask
    // IsCanAddProp first.
    special->SetExtraProp(ExtraPropType::Slow);
    EXPECT_EQ(special->GetExtraProp(), nullptr);
}
}  // namespace
