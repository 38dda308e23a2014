// Timed props on chain balls: the gauge fills by 10 a second, and when full a prop kind drawn by
// weight from the level file goes on a plain colour ball, both drawn from the level's generator.
#include <gtest/gtest.h>

#include <array>

#include "SkillObjectFixture.h"
#include "level/elements/ExtraPropElement.h"

namespace {
class ExtraPropElementTest : public SkillObjectFixture {
protected:
    ExtraPropElement& Props() { return *data->m_ExtraPropElement; }
    void Load(int full, std::vector<ExtraPropInfo> infos) {
        level.extraPropFull = full;
        level.extraPropInfos = std::move(infos);
        TypeEventSystem::Send(EventType::LevelLoaded{});
        Props().energy = 0;
    }
    static int WithProp(Path* p) {
        int n = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) n += b->IsHasExtraProp();
        return n;
    }
};

TEST_F(ExtraPropElementTest, TheGaugeGainsOnTheFrameAfterASecondAndPlacesAPropWhenFull) {
    Path* p = Track(Evenly(2000, 10));
    Load(50, {{1, 1}});
    EXPECT_EQ(Props().maxEnergy, 50);
    int frames = 0;
    while (WithProp(p) == 0 && frames < 1000) {
        Props().UpdateLogic();
        ++frames;
    }
    // Five gains; each comes on the frame after the count reached a second (51, 101, ... 251).
    EXPECT_GE(frames, 250);
    EXPECT_LE(frames, 256);
    EXPECT_EQ(WithProp(p), 1);
    EXPECT_EQ(Props().energy, 0);
    Load(0, {});
    EXPECT_EQ(Props().maxEnergy, 150);  // a level without its own full value
    // A gauge half full when a level ends does not carry into the next one: a replay of that
    // level in another process would place its props on other frames.
    Props().energy = 70;
    Props().timeCount = 0.5f;
    TypeEventSystem::Send(EventType::LevelLoaded{});
    EXPECT_EQ(Props().energy, 0);
    EXPECT_FLOAT_EQ(Props().timeCount, 0);
}

TEST_F(ExtraPropElementTest, KindsFollowTheirWeightsAndRepeatFromTheSameGeneratorState) {
    Path* p = Track(Evenly(4000, 40));
    Load(50, {{0, 3}, {3, 1}});
    std::array<int, 4> kinds{};
    std::vector<std::pair<BaseBall*, ExtraPropType>> first;
    GameData::g_Random = SRandom(77);
    for (int i = 0; i < 40; ++i) {
        BaseBall* b = Props().RandomProp();
        ASSERT_NE(b, nullptr);
        first.emplace_back(b, b->GetExtraPropType());
        ++kinds[static_cast<size_t>(b->GetExtraPropType())];
    }
    EXPECT_EQ(kinds[1] + kinds[2], 0);
    EXPECT_GT(kinds[0], kinds[3]);
    EXPECT_GT(kinds[3], 0);
    // Every ball carries a prop now: the gauge empties and nothing more is placed.
    EXPECT_EQ(WithProp(p), 40);
    EXPECT_EQ(Props().RandomProp(), nullptr);
    // The same generator state draws the same balls and the same kinds.
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->SetExtraProp(ExtraPropType::None);
    GameData::g_Random = SRandom(77);
    for (const auto& [ball, kind] : first) {
        BaseBall* b = Props().RandomProp();
        EXPECT_EQ(b, ball);
        EXPECT_EQ(b->GetExtraPropType(), kind);
    }
}

TEST_F(ExtraPropElementTest, ALevelWithoutPropsOrWithAnUnknownKindPlacesNothing) {
    Path* p = Track(Evenly(2000, 5));
    Load(10, {});
    for (int i = 0; i < 200; ++i) Props().UpdateLogic();
    EXPECT_EQ(WithProp(p), 0);
    Load(10, {{9, 1}});
    EXPECT_EQ(Props().RandomProp(), nullptr);
    EXPECT_EQ(WithProp(p), 0);
}
}  // namespace
