// The temple ladder as the player reaches it from the events row: its own name, its parallax
// layers, a loss rolling back to the checkpoint, a reached checkpoint chest claimed once, lives
// bought with enough and with too few coins, and level 40 ending the event.
#include "EventLadderFixture.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "events/views/EventClosePanel.h"
#include "events/views/EventLongBgUpdate.h"
#include "events/views/EventLongBuyLifePanel.h"
#include "events/views/EventLongWindow.h"
#include "events/views/EventLongYunUpdate.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Each test drives one event record and the ladder window that shows it. Temple() prepares the
// record held by EventManager and returns it by reference, so the test and the window work on the
// same data. Open shows the window; the test then changes the record or calls EventSetPassLevel,
// as a finished level would, and Return brings the window back to react to it. Settles waits out
// the window's animation, since the window holds input back while it plays.
constexpr int kTemple = 6;

class TempleLadderTest : public EventLadderFixture {
protected:
    // The temple event, open with three lives and `passed` levels won.
    static EventData& Temple(int passed) {
        EventData* e = EventManager::Instance()->GetEvent(kTemple);
        EXPECT_NE(e, nullptr);
        e->group = "temple";
        e->unlock = static_cast<int>(EventActityType::Open);
        e->value = 3;
        e->passLevel = passed;
        e->win = false;
        // The result is dropped: the call is made for the level list, which the tests index as
        // soon as Temple() returns. An index is the level minus one, so eventLevel[2] is level 3.
        // A node's reward is 1 when its chest can be claimed and 2 once it was taken.
        e->GetLevelData(EventLongWindow::kLadderLevels);
        return *e;
    }
    EventLongWindow* Open(EventData& e) { return OpenWindow<EventLongWindow>(e); }
    // Tests replace their old window pointer with this one and do not go on using the one from
    // Open.
    EventLongWindow* Return() { return ReturnTo<EventLongWindow>(); }
    // Waits until the window's own animation lets input through again.
    bool Settles(EventLongWindow* w, float seconds = 6) {
        // Time passes in steps of 0.1 s and stops as soon as the animation ends. The flag is read
        // again for the result, so running out of time gives false.
        for (float t = 0; t < seconds && w->Animating(); t += 0.1f) Run(0.1f);
        return !w->Animating();
    }
    // Two taps queued in one frame, as a quick double tap gives them.
    void DoubleTap(plat::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* r = go->GetComponent<plat::RectTransform>();
        ASSERT_NE(r, nullptr);
        const plat::Vector2 at = plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
        // Both taps are queued before a frame runs, so the second is already waiting when the
        // first is handled and cannot be held back by a later frame.
        for (int i = 0; i < 2; ++i) {
            plat::Input::QueuePointer(plat::PointerAction::Down, at);
            plat::Input::QueuePointer(plat::PointerAction::Up, at);
        }
        Frames(1);
    }
    static std::string TextAt(BaseView* v, const char* path) {
        // A missing label gives "(none)", so the comparison fails with a readable text.
        auto* t = v->GetComponent<plat::Text>(path);
        return t ? t->text() : "(none)";
    }
};
}  // namespace

TEST_F(TempleLadderTest, TheLadderAndItsRowAreNamedTempleRiseNotAfterTheBalloon) {
    const EventConfigData* row = EventConfig::GetData(kTemple);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->group, "temple");
    EXPECT_EQ(UtilsString::LanguageText(std::string_view(row->name)), "Temple Rise");
    OpenHome();
    Frames(20);
    EventLongWindow* w = Open(Temple(2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextAt(w, "title"), "Temple Rise");
}

TEST_F(TempleLadderTest, TheFarPictureScrollsSlowerThanTheLadderAndTheCloudsAgainstIt) {
    OpenHome();
    Frames(20);
    EventLongWindow* w = Open(Temple(0));
    ASSERT_NE(w, nullptr);
    auto* bg = w->GetComponent<EventLongBgUpdate>("ScrollView/Viewport/Bg");
    auto* yun = w->GetComponent<EventLongYunUpdate>("ScrollView/Viewport/Yun");
    ASSERT_NE(bg, nullptr) << "the template holds the far layer";
    ASSERT_NE(yun, nullptr) << "the template holds the clouds";
    auto* content = w->GetComponent<plat::RectTransform>("ScrollView/Viewport/Content");
    ASSERT_NE(content, nullptr);
    const float range = bg->ContentYMax - 1920;
    ASSERT_GT(range, 0);
    // Scrolled to the ladder's top, the far picture has moved by its own spare height only.
    content->SetAnchoredPosition({0, -range});
    Frames(2);
    auto* bgRect = w->GetComponent<plat::RectTransform>("ScrollView/Viewport/Bg");
    auto* yunRect = w->GetComponent<plat::RectTransform>("ScrollView/Viewport/Yun");
    EXPECT_NEAR(bgRect->anchoredPosition().y, -(bg->myYMax - 1920), 1.0f);
    EXPECT_NEAR(yunRect->anchoredPosition().y, yun->initY + 2400, 1.0f);
    // Back at zero both layers must be where they began. This holds only if their place is worked
    // out from the content's position and not added up frame by frame.
    content->SetAnchoredPosition({0, 0});
    Frames(2);
    EXPECT_NEAR(bgRect->anchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(yunRect->anchoredPosition().y, yun->initY, 0.01f);
}

TEST_F(TempleLadderTest, LosingTheLastShieldRollsTheRunBackToTheClaimedCheckpoint) {
    OpenHome();
    Frames(20);
    EventData& e = Temple(5);
    e.eventLevel[2].reward = 2;  // the level-3 chest was taken
    // One life is left while the window opens, so the roll-back can only come from the zero set
    // before Return.
    e.value = 1;
    EventLongWindow* w = Open(e);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Settles(w));
    // Level 6 played and lost with the last shield: the level took it as it started.
    e.value = 0;
    e.win = false;
    w = Return();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Animating()) << "input waits for the roll-back";
    // The record is rolled back while the window still animates: 5 passed levels become 3, the
    // highest level with a taken chest, and the lives go from 0 to 3.
    EXPECT_EQ(e.passLevel, 3);
    EXPECT_EQ(e.value, 3);
    ASSERT_TRUE(Settles(w));
    // The button names the next level to play, one above the three passed.
    EXPECT_EQ(TextAt(w, "LevelBtn/Level/level_text"), UtilsString::LanguageText(Language_Key::Home_level, 4));
    // The end of the animation must not roll the record back a second time.
    EXPECT_EQ(e.passLevel, 3);
}

TEST_F(TempleLadderTest, AReachedCheckpointChestIsClaimedOnce) {
    OpenHome();
    Frames(20);
    EventData& e = Temple(5);
    // Level 3's chest counts as taken, so the one that TakeChest meets is level 6's.
    e.eventLevel[2].reward = 2;
    EventLongWindow* w = Open(e);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Settles(w));
    EventManager::Instance()->EventSetPassLevel(kTemple, 6, true);
    ASSERT_EQ(e.eventLevel[5].reward, 1);
    w = Return();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TakeChest()) << "the reached chest opens after the node's win";
    EXPECT_EQ(e.eventLevel[5].reward, 2);
    ASSERT_TRUE(Settles(w));
    // Shown again, nothing is claimed twice.
    w = Return();
    // Two seconds give a wrongly repeated chest time to appear before its absence is checked.
    Run(2);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(e.eventLevel[5].reward, 2);
}

TEST_F(TempleLadderTest, ShieldsBoughtFromTheWindowAreAddedOnceAndARefusedPurchaseAddsNone) {
    auto offer = std::make_shared<plat::OpsItemState>();
    offer->node = "ps_mainTemple";
    offer->ID = "temple_shields";
    offer->GROUP = "temple";
    offer->ACTION = "inApp";
    offer->PRICE = "1.99";
    offer->outsideEndTime = offer->endTime = QuvaneSDK::UTGetUtcTime() + 3600;
    offer->items = {{"shield", "5"}};
    plat::PublisherSdk::SetItems("ps_mainTemple", {offer});
    OpenHome();
    Frames(20);
    EventData& e = Temple(2);
    e.value = 1;
    EventLongWindow* w = Open(e);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Settles(w));
    ASSERT_TRUE(w->GetGameObject("Life/BuyLife")->activeSelf());
    EXPECT_EQ(TextAt(w, "Life/BuyLife/num"), "+5");
    Tap(w->GetGameObject("Life/BuyLife"));
    ASSERT_TRUE(WaitFor<EventLongBuyLifePanel>(2));
    BaseView* panel = UIManager::Instance().GetOpenView<EventLongBuyLifePanel>().Get();
    Run(0.5f);

    plat::PublisherSdk::SetPurchasesFail(true);
    Tap(panel->GetGameObject("Content/Icon/confirm_btn"));
    Run(0.5f);
    EXPECT_EQ(e.value, 1);
    EXPECT_TRUE(UIManager::Instance().IsOpen<EventLongBuyLifePanel>()) << "a refused purchase leaves it open";
    plat::PublisherSdk::SetPurchasesFail(false);

    // The panel pointer is last used here, because this purchase closes the panel.
    DoubleTap(panel->GetGameObject("Content/Icon/confirm_btn"));
    Run(0.5f);
    EXPECT_EQ(e.value, 6) << "one purchase, its shields once";
    // The refused purchase is not counted, and the double tap counts as one. The lives agree: 1 +
    // 5 = 6, not 11.
    EXPECT_EQ(plat::PublisherSdk::User().timesIap, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<EventLongBuyLifePanel>());
    ASSERT_TRUE(Settles(w));
    EXPECT_EQ(w->ShownLives(), 6);
    // The green counter is not the total: it reads 3 while the window shows 6 lives.
    EXPECT_EQ(TextAt(w, "Life/Green/num"), "3");
}

TEST_F(TempleLadderTest, TheLastLevelsChestEndsTheEventWithTheAvatarAndTheClosePanel) {
    OpenHome();
    Frames(20);
    EventData& e = Temple(9);
    // The chests of levels 3 and 6 are marked as taken, which leaves only the last one to claim.
    e.eventLevel[2].reward = 2;
    e.eventLevel[5].reward = 2;
    EventLongWindow* w = Open(e);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Settles(w));
    EventManager::Instance()->EventSetPassLevel(kTemple, 10, true);
    w = Return();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TakeChest());
    ASSERT_TRUE(TakeReward()) << "the temple avatar";
    // The event is already complete when the avatar has been taken, before the close panel is
    // waited for.
    EXPECT_EQ(e.unlock, static_cast<int>(EventActityType::Complete));
    EXPECT_TRUE(WaitFor<EventClosePanel>(3));
}
