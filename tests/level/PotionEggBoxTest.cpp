// Potions and egg boxes on fixed chains: which balls a potion picks to dye and in what order,
// which balls a collect goal keeps from it, how a shot of its colour clears it, and where an egg
// box's three eggs fly with which colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FixedBallsFile.h"
#include "ObstacleBallFixture.h"
#include "level/LevelInfo.h"
#include "level/balls/kinds/BottleBall.h"
#include "level/balls/kinds/EggBoxBall.h"
#include "level/elements/ResultElement.h"
#include "shooter/skills/EggBallFly.h"

namespace {
using S = BallStyle;

class PotionEggBoxTest : public ObstacleBallFixture {
protected:
    BottleBall* Potion(Path* p, size_t at, S colour) {
        return static_cast<BottleBall*>(Put(p, at, S::BottleBall, colour));
    }
    // The chain ball at `index` becomes a colour ball under a candy-paper cover.
    BaseBall* Covered(Path* p, size_t index, S colour) {
        BaseBall* old = At(p, index);
        BaseBall* b = UtilsCore::GetBallObj(colour);
        b->SetParent(data->BallRoot(), false);
        b->Init(data, p, 0);
        b->InitData(colour, colour, ExtraObstacleType::CandyPaper, SpecialCollectType::None, nullptr, S::None,
                    S::None, nullptr);
        p->GetChain()->Replace(old, b);
        b->SetProgress(old->progress);
        old->TransitionState("died");
        Ride(b);
        return b;
    }
    std::vector<EggBallFly*> Eggs() const {
        std::vector<EggBallFly*> out;
        for (SkillObject* o : data->m_SkillObjectElement->SkillObjects())
            if (o->type == SkillObjectType::EggFly) out.push_back(static_cast<EggBallFly*>(o));
        return out;
    }
};

TEST_F(PotionEggBoxTest, APotionDyesOtherColoursFirstThenItsOwnThenSpiritsAndNeverOneBallTwice) {
    Path* p = Row(8);
    BottleBall* potion = Potion(p, 0, S::Blue);
    // Balls 1..7: two red, one blue, one green under a cover, a blue spirit and a red spirit.
    At(p, 2)->SetStyleField(S::Blue);
    At(p, 2)->SetClearStyle(S::Blue);
    BaseBall* covered = Covered(p, 3, S::Green);
    BaseBall* ownSpirit = Put(p, 4, S::Sprite, S::Blue);
    BaseBall* otherSpirit = Put(p, 5, S::Sprite, S::Red);
    std::vector<BaseBall*> picks;
    for (BaseBall* b = potion->SelectTargetBall(); b; b = potion->SelectTargetBall()) picks.push_back(b);
    // Balls 1, 6, 7 uncovered red; then the covered green; then the blue one; then the spirits.
    ASSERT_EQ(picks.size(), 7u);
    const std::set<BaseBall*> firstThree(picks.begin(), picks.begin() + 3);
    EXPECT_EQ(firstThree, (std::set<BaseBall*>{At(p, 1), At(p, 6), At(p, 7)}));
    EXPECT_EQ(picks[3], covered);
    EXPECT_EQ(picks[4], At(p, 2));
    EXPECT_EQ(picks[5], otherSpirit);
    EXPECT_EQ(picks[6], ownSpirit);
    for (BaseBall* b : picks) EXPECT_TRUE(b->isDyeSelect);
    EXPECT_EQ(std::set<BaseBall*>(picks.begin(), picks.end()).size(), picks.size());
}

TEST_F(PotionEggBoxTest, ACollectGoalKeepsTheFirstBallsItStillNeedsFromThePotion) {
    Path* p = Row(8);
    BottleBall* potion = Potion(p, 7, S::Blue);
    data->m_ResultElement->targetType = TargetType::Collect;
    data->m_ResultElement->collectBallDict[S::Red] = 4;
    data->m_BallElement->isClear = false;
    std::vector<BaseBall*> picks;
    for (BaseBall* b = potion->SelectTargetBall(); b; b = potion->SelectTargetBall()) picks.push_back(b);
    // Seven red balls, the four nearest the head are kept.
    ASSERT_EQ(picks.size(), 3u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(std::count(picks.begin(), picks.end(), At(p, i)), 0) << i;
}

TEST_F(PotionEggBoxTest, AShotOfItsColourClearsThePotionAndIsSpent) {
    for (bool beside : {false, true}) {
        for (S shotColour : {S::Blue, S::Red}) {
            Path* p = Row(6);
            // The shot touches ball 2 from behind; beside it (behind) stands ball 3.
            BaseBall* potion = Potion(p, beside ? 3 : 2, S::Blue);
            BaseBall* shot = UtilsCore::GetBallObj(shotColour);
            shot->Init(data, nullptr, 0);
            shot->InitData(shotColour, shotColour, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                           S::None, S::None, nullptr);
            shot->TransitionState("shooting");
            shot->m_LogicPosition = At(p, 2)->m_LogicPosition - plat::Vector3{30, 0, 0};
            shot->m_LastPosition = shot->m_LogicPosition - plat::Vector3{0, 40, 0};
            shot->OnShooted(At(p, 2));
            const bool cleared = shotColour == S::Blue;
            EXPECT_EQ(!InChain(p, potion), cleared) << beside << static_cast<int>(shotColour);
            EXPECT_EQ(shot->m_IsKilled, cleared) << beside << static_cast<int>(shotColour);
        }
    }
}

TEST_F(PotionEggBoxTest, AnEggBoxThrowsThreeEggsLeftToRightWithItsColours) {
    Path* p = Row(10);
    BaseBall* box = Put(p, 0, S::EggBox, S::EggBox, {2, 3, 4});
    const plat::Vector3 at = box->m_LogicPosition;
    RunAt(p, 1, S::Green);
    EXPECT_FALSE(InChain(p, box));
    const auto eggs = Eggs();
    ASSERT_EQ(eggs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(eggs[i]->m_ColorStyle), 2 + static_cast<int>(i));
        EXPECT_FLOAT_EQ(eggs[i]->StartPosition.x, at.x);
        if (i > 0) {
            EXPECT_LE(eggs[i - 1]->EndPosition.x, eggs[i]->EndPosition.x);
        }
    }
}

TEST_F(PotionEggBoxTest, WithTwoHittableBallsOrFewerTheEggsLandOnItsOwnTrack) {
    Path* p = Row(2);
    BaseBall* box = Put(p, 1, S::EggBox, S::EggBox, {1, 1, 1});
    Hit(box);
    const auto eggs = Eggs();
    ASSERT_EQ(eggs.size(), 3u);
    const float total = p->TotalDistance();
    for (EggBallFly* egg : eggs) {
        EXPECT_EQ(egg->m_TargetInfo.path, p);
        EXPECT_GE(egg->m_TargetInfo.progress, std::floor(total * 0.2f));
        EXPECT_LT(egg->m_TargetInfo.progress, std::floor(total * 0.6f));
    }
}

TEST_F(PotionEggBoxTest, PlacedWithoutParametersBothTakeLevelColours) {
    Path* p = Row(3);
    const auto& colours = data->m_BallElement->initStyleList;
    BaseBall* box = Put(p, 1, S::EggBox);
    ASSERT_TRUE(box->Vo().extraParams);
    ASSERT_EQ(box->Vo().extraParams->size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(std::find(colours.begin(), colours.end(), static_cast<S>((*box->Vo().extraParams)[i])),
                  colours.end());
    BaseBall* potion = Put(p, 2, S::BottleBall);
    EXPECT_TRUE(IsColourStyle(potion->ClearStyle()));
}

// The egg box and the stocking read three flight colours together: a level file that gives
// fewer is refused with the field named, before any ball could read past the list.
TEST(EggColourParams, ListsCutShortInALevelFileAreRefusedNamingTheField) {
    struct Case {
        int style;
        std::string params;
        bool accepted;
    } cases[] = {
        {static_cast<int>(S::EggBox), "[1,2]", false},
        {static_cast<int>(S::EggBox), "[3]", false},
        {static_cast<int>(S::EggBox), "[1,2,3]", true},
        {static_cast<int>(S::EggBox), "", true},
        {static_cast<int>(S::ChristmasBall), "[4,5]", false},
        {static_cast<int>(S::ChristmasBall), "[0,1,2]", true},
    };
    for (const Case& c : cases) {
        // An ordinary ball first: the field named is the second ball's.
        const std::string fixed = "{\"style\":0},{\"style\":" + std::to_string(c.style) +
                                  (c.params.empty() ? "" : ",\"extraParams\":" + c.params) + "}";
        ExpectFixedBallsRead("eggs.json", fixed, c.accepted, 1);
    }
}
}  // namespace
