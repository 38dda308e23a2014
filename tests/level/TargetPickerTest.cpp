// The live target picker on fixed chains: lowest score wins, ties go to the level's generator,
// reserved balls are skipped until their hit lands, and a reservation given back counts again.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "level/elements/SkillElement.h"
#include "level/elements/TargetPicker.h"

namespace {
using TargetPickerTest = SkillObjectFixture;

TEST_F(TargetPickerTest, AColourBallCarryingAPropIsPreferredToPlainOnesOfItsColour) {
    Path* p = Track(Evenly(2000, 6));
    At(p, 3)->SetExtraProp(ExtraPropType::Slow);
    BaseBall* got = data->m_SkillElement->NewSelectTargetBall(false, BallStyle::None);
    EXPECT_EQ(got, At(p, 3));
    EXPECT_TRUE(got->isSpriteSelect);
    EXPECT_EQ(got->clearLockCount, 1);
}

TEST_F(TargetPickerTest, TiesGoToTheSeededGeneratorAndRepeatFromItsState) {
    Track(Evenly(2000, 8));
    std::vector<BaseBall*> first;
    GameData::g_Random = SRandom(42);
    for (int i = 0; i < 8; ++i)
        first.push_back(data->m_SkillElement->NewSelectTargetBall(false, BallStyle::None));
    // Each pick reserved a different ball; with all eight reserved there is nothing left.
    std::vector<BaseBall*> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(data->m_SkillElement->NewSelectTargetBall(true, BallStyle::None), nullptr);
    // Given back, the same state picks the same balls in the same order.
    for (BaseBall* b : first) TargetPicker::Unreserve(b);
    GameData::g_Random = SRandom(42);
    for (BaseBall* want : first)
        EXPECT_EQ(data->m_SkillElement->NewSelectTargetBall(false, BallStyle::None), want);
}

TEST_F(TargetPickerTest, AskingWhetherATargetExistsReservesNothingButDrawsOnce) {
    Track(Evenly(2000, 3));
    GameData::g_Random = SRandom(9);
    BaseBall* any = data->m_SkillElement->NewSelectTargetBall(true, BallStyle::None);
    ASSERT_NE(any, nullptr);
    EXPECT_FALSE(any->isSpriteSelect);
    EXPECT_EQ(any->clearLockCount, 0);
    SRandom expected(9);
    expected.Range(0, 3);
    EXPECT_EQ(GameData::g_Random.State(), expected.State());
}
}  // namespace
