// The Christmas snowflakes on a shipped main level: the shipped operations item switches the
// collection on, a new level from the 15th on plans them, they ride their balls drawn under the
// ball's "collect" part, and a cleared one is counted and pops its icon over the ball.
#include <filesystem>

#include "LevelRunFixture.h"
#include "app/DataManager.h"
#include "fx/PopTextManager.h"
#include "level/balls/BaseBall.h"
#include "level/balls/props/SpecialCollect.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "shop/ActivityManager.h"
#include "ui/UIRoot.h"

namespace {
class SnowflakeCollect : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // The shipped operations items, as a fresh start reads them, and no saved progress.
        plat::PublisherSdk::ReloadRemoteItems();
        DataManager::SaveIntData(DataInt::ChristmasProgress, 0);
    }
    int Planned() {
        int n = 0;
        for (const auto& stack : Data()->m_BallElement->specialCollectVos) n += static_cast<int>(stack.size());
        return n;
    }
    BaseBall* Carrier() {
        BaseBall* found = nullptr;
        Data()->m_BallElement->AccessAllBalls([&found](BaseBall* b, int) {
            if (b->GetSpecialCollect()) found = b;
            return found != nullptr;
        });
        return found;
    }
};

TEST_F(SnowflakeCollect, TheShippedItemSwitchesThemOnFromTheFifteenthNewLevel) {
    int type = 0, minCount = 0, maxCount = 0;
    ASSERT_TRUE(ActivityManager::Instance().IsOpenSpecialCollect(type, minCount, maxCount));
    EXPECT_GE(maxCount, 1);
    struct Case {
        int level;
        bool planned;
    };
    for (const Case& c : {Case{14, false}, Case{16, true}}) {
        SCOPED_TRACE(c.level);
        Restart();
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByNumber(c.level, error)) << error;
        // Planned when the level has loaded, before its first balls roll out.
        EXPECT_EQ(TickUntil([this] { return Planned() > 0; }, 50), c.planned);
    }
}

TEST_F(SnowflakeCollect, ASnowflakeRidesItsBallAndIsCountedWhenTheBallIsCleared) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(16, error)) << error;
    ASSERT_TRUE(TickUntil([this] { return Planned() > 0; }, 50));
    BaseBall* ball = nullptr;
    ASSERT_TRUE(TickUntil([&] { return (ball = Carrier()) != nullptr && ball->IsLoaded(); }, 6000));
    SpecialCollect* flake = ball->GetSpecialCollect();
    EXPECT_EQ(ball->GetSpecialCollectType(), SpecialCollectType::Snowflake);
    EXPECT_EQ(ball->GetExtraObstacleType(), ExtraObstacleType::None);
    // Drawn on its ball: under the ball's "collect" part, the snowflake picture just above it.
    ASSERT_TRUE(flake->IsLoaded());
    plat::Transform* at = flake->GetTransform();
    ASSERT_NE(at, nullptr);
    ASSERT_NE(at->parent(), nullptr);
    EXPECT_EQ(at->parent()->gameObject()->name(), "collect");
    EXPECT_EQ(at->parent()->parent(), ball->GetTransform());
    auto* picture = flake->GetComponent<plat::SpriteRenderer>("model");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, SpecialCollect::SpritePath(SpecialCollectType::Snowflake));
    EXPECT_EQ(picture->sortingOrder, ball->layer + 1);
    EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) + "/" + picture->sprite));

    ASSERT_NE(UIRoot::Ensure(), nullptr);  // the floating texts live on the interface
    const int before = Data()->m_ResultElement->specialCollectCount;
    Data()->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Normal);
    EXPECT_EQ(Data()->m_ResultElement->specialCollectCount, before + 1);
    EXPECT_EQ(ball->GetSpecialCollect(), nullptr);
    // Its floating icon (target icon 100_0, "+1") rises over where the ball was.
    const PopText* shown = nullptr;
    for (const auto& t : PopTextManager::Instance().Texts())
        if (t->type == PopTextType::Sprite && t->IsActive()) shown = t.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->args[0], 100);
    EXPECT_EQ(shown->args[1], 0);
    EXPECT_EQ(shown->Label(), "+1");
    EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) +
                                        "/Assets/Arts/Textures/Single/TargetIcon/100_0.png"));
}
}  // namespace
