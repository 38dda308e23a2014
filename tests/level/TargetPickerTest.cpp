// The live target picker on fixed chains: lowest score wins, ties go to the level's generator,
// reserved balls are skipped until their hit lands, and a reservation given back counts again.
#include <gtest/gtest.h>

#include <set>

#include "SkillObjectFixture.h"
#include "level/balls/kinds/GuardBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/TargetPicker.h"

namespace {
class TargetPickerTest : public SkillObjectFixture {
protected:
    // The chain positions the picker offers over many seeds, without reserving.
    std::set<size_t> Offered(Path* p) {
        std::set<size_t> out;
        for (uint32_t seed = 1; seed <= 24; ++seed) {
            GameData::g_Random = SRandom(seed);
            BaseBall* got = data->m_SkillElement->NewSelectTargetBall(true, BallStyle::None);
            size_t i = 0;
            for (BaseBall* b = p->GetChain()->Head(); b && b != got; b = b->next) ++i;
            if (got) out.insert(i);
        }
        return out;
    }
};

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

// A crown between guards sends the shot to a guard: the side whose guards need fewer hits, the
// tail side on a tie, and there the outermost guard not yet reserved.
struct CrownCase {
    int headGuards, tailGuards;
    int lockedTail;  // outermost tail guards already reserved
    size_t want;     // chain index of the expected target
};
class CrownRule : public TargetPickerTest, public ::testing::WithParamInterface<CrownCase> {};

TEST_P(CrownRule, AFencedCrownPassesTheShotToAGuard) {
    const CrownCase& c = GetParam();
    const int n = c.headGuards + c.tailGuards + 3;
    Path* p = Track(Evenly(2000, n));
    size_t i = 1;
    for (int g = 0; g < c.headGuards; ++g, ++i)
        static_cast<GuardBall*>(Reward(p, i, BallStyle::GuardBall))->layerNum = 1;
    Reward(p, i++, BallStyle::CrownBall);
    for (int g = 0; g < c.tailGuards; ++g, ++i) {
        auto* guard = static_cast<GuardBall*>(Reward(p, i, BallStyle::GuardBall));
        // Two hits for a reserved guard, so it still has one open and the side's sum holds.
        const bool locked = c.tailGuards - g <= c.lockedTail;
        guard->layerNum = locked ? 2 : 1;
        guard->clearLockCount = locked ? 1 : 0;
    }
    GameData::g_Random = SRandom(3);
    BaseBall* got = data->m_SkillElement->NewSelectTargetBall(false, BallStyle::None);
    EXPECT_EQ(got, At(p, c.want));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Style(), At(p, c.want)->Style());
    EXPECT_TRUE(got->isSpriteSelect);
}

INSTANTIATE_TEST_SUITE_P(Fences, CrownRule,
                         ::testing::Values(CrownCase{2, 3, 0, 1},    // head sum 2 < 3: outermost head
                                           CrownCase{2, 2, 0, 5},    // tie: outermost tail guard
                                           CrownCase{3, 2, 0, 6},    // tail sum 2 < 3
                                           CrownCase{3, 2, 1, 5},    // outermost reserved: next one in
                                           CrownCase{0, 2, 0, 1}));  // one side bare: the crown itself

TEST_F(TargetPickerTest, AGemOrKingGuardHeldByTwoLikeNeighboursIsNoTargetUntilOneIsTaken) {
    for (BallStyle piece : {BallStyle::GemDiscolour, BallStyle::KingGuardBall2}) {
        SCOPED_TRACE(static_cast<int>(piece));
        data->m_PathElement->m_Paths.clear();
        Path* p = Track(Evenly(2000, 5));
        for (size_t i = 1; i <= 3; ++i) Reward(p, i, piece);
        EXPECT_EQ(Offered(p), (std::set<size_t>{1, 3}));
        // The front piece reserved (a gem) or hit (a king guard): the middle one is open again.
        BaseBall* front = At(p, 1);
        front->isSpriteSelect = true;
        front->clearLockCount = 1;
        EXPECT_EQ(Offered(p), (std::set<size_t>{2, 3}));
    }
}

// In a collect level the colour a bread maker (while food is wanted) or a cauldron (while
// diamonds are) still collects is shot first.
TEST_F(TargetPickerTest, TheColourACollectorStillWantsIsShotFirst) {
    struct Case {
        int adornment;   // scene object style
        BallStyle goal;  // the collect target that is open
        bool byParam2;   // the wanted colour is the object's second parameter (else its first)
    };
    for (const Case& c : {Case{1013, BallStyle::Praise, true}, Case{1021, BallStyle::Diamonds, false}}) {
        SCOPED_TRACE(c.adornment);
        data->m_PathElement->m_Paths.clear();
        Path* p = Track(Evenly(2000, 6));
        Reward(p, 4, BallStyle::Red);
        for (size_t i : {0, 1, 2, 3, 5}) Reward(p, i, BallStyle::Blue);
        data->m_ResultElement->targetType = TargetType::Collect;
        data->m_ResultElement->collectBallDict.clear();
        data->m_ResultElement->collectBallDict[c.goal] = 5;
        const int red = static_cast<int>(BallStyle::Red);
        BaseAdornment* a = data->m_AdornmentElement->CreateAdornment(c.adornment, 5, 0, c.byParam2 ? 0 : red,
                                                                     c.byParam2 ? red : 0, false, nullptr, 0,
                                                                     -600, 0, 0, nullptr);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Offered(p), (std::set<size_t>{4}));
        // Without the open target red counts as any red: blue's row comes first.
        data->m_ResultElement->collectBallDict.clear();
        EXPECT_EQ(Offered(p).count(4), 0u);
        data->m_AdornmentElement->Release();
    }
}
}  // namespace
