// The snow ladder as the player reaches it from the events row: its nodes' scroll rule, a
// checkpoint chest that grants its contents once after the reward panel, and the last chest
// leading to the snowman avatar and the close panel.
#include "EventLadderFixture.h"
#include "events/EventManager.h"
#include "events/views/EventChristmasBox.h"
#include "events/views/EventChristmasItem.h"
#include "events/views/EventChristmasWindow.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventLongWindow.h"
#include "platform/ui/RectTransform.h"

namespace {
class SnowLadderTest : public EventLadderFixture {
protected:
    // The snow event, open with three lives and `passed` levels won.
    static EventData& Snow(int passed) {
        EventData* e = EventManager::Instance()->GetEvent(2);
        EXPECT_NE(e, nullptr);
        e->group = "snow";
        e->unlock = static_cast<int>(EventActityType::Open);
        e->value = 3;
        e->passLevel = passed;
        e->GetLevelData(10);
        return *e;
    }
    EventChristmasWindow* Open(EventData& e) {
        OpenRow(e);
        Frames(30);
        return UIManager::Instance().GetOpenView<EventChristmasWindow>().Get();
    }
    static int Coins() { return Count(AssetType::Coin); }
};
}  // namespace

TEST_F(SnowLadderTest, TheSnowRowOpensTheSnowWindowWhoseNodesScrollByTheRootHeight) {
    OpenHome();
    Frames(20);
    EventChristmasWindow* w = Open(Snow(2));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen<EventLongWindow>()) << "not the temple's window";
    plat::GameObject* node = w->GetGameObject("ScrollView/Viewport/Content/Level/node_0");
    ASSERT_NE(node, nullptr);
    auto* item = node->GetComponent<EventChristmasItem>();
    ASSERT_NE(item, nullptr);
    const float h = UIRoot::Ensure()->ViewRootRect()->rect().height;
    item->centered = -2500;
    EXPECT_FLOAT_EQ(item->GetItemPosY(), -2500 - 1920 + h);
    item->centered = 40;
    EXPECT_FLOAT_EQ(item->GetItemPosY(), 0);
    // The snow window never fetches a lives offer: its buy button stays as the template has it.
    EXPECT_FALSE(w->GetGameObject("Life/BuyLife")->activeSelf());
}

TEST_F(SnowLadderTest, ASnowChestGrantsItsContentsOnceAfterTheRewardPanelAndTheLastOneTheAvatar) {
    OpenHome();
    Frames(20);
    EventData& e = Snow(3);
    e.eventLevel[2].reward = 1;  // the first checkpoint's chest waits to be taken
    const int before = Coins();
    EventChristmasWindow* w = Open(e);
    ASSERT_NE(w, nullptr);
    auto* box =
        w->GetGameObject("ScrollView/Viewport/Content/BoxReward/box_3")->GetComponent<EventChristmasBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->rewards.empty());
    EXPECT_EQ(box->rewards[0], static_cast<int>(AssetType::Coin));
    const int chestCoins = box->rewards[2];
    EXPECT_EQ(Coins(), before) << "nothing is granted before the panel closes";
    ASSERT_TRUE(TakeReward());
    EXPECT_EQ(e.eventLevel[2].reward, 2);
    EXPECT_EQ(Coins(), before + chestCoins);
    Run(3);
    EXPECT_EQ(Coins(), before + chestCoins) << "granted once";

    // The ladder climbed to its last level with its chest: the avatar, then the close panel.
    UIManager::Instance().CloseUI<EventChristmasWindow>(false, false);
    Frames(10);
    e.passLevel = 10;
    e.eventLevel[5].reward = 2;
    e.eventLevel[9].reward = 1;
    Open(e);
    ASSERT_TRUE(TakeReward()) << "the last chest";
    ASSERT_TRUE(TakeReward()) << "the avatar";
    Run(1);
    EXPECT_TRUE(UIManager::Instance().IsOpen<EventClosePanel>());
    EXPECT_EQ(e.unlock, static_cast<int>(EventActityType::Complete));
}
