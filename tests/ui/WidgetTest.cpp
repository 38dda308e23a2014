/*
 * Runs the small interface components one by one: a test builds the objects a component needs,
 * feeds it taps, values or events, ticks the engine and compares the result with numbers worked
 * out by hand. Static layout formulas are called directly, without objects. Where a component
 * takes its settings from a template, the test writes that template as JSON and instantiates it.
 * Time matters in many of them: a tick count stands for a duration at 60 frames a second, chosen
 * to run past the time limit under test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestViews.h"
#include "UIFixture.h"
#include "app/widgets/Asset.h"
#include "app/widgets/AssetContainer.h"
#include "core/Utils.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Template.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanelData.h"
#include "ui/Clock.h"
#include "ui/CustomButton.h"
#include "ui/MultiTextAlignment.h"
#include "ui/OpenChestAnimation.h"
#include "ui/ProgressBar.h"
#include "ui/PromptPanel.h"
#include "ui/PublicLableTips.h"
#include "ui/PublicRewardsTips.h"
#include "ui/QVButton.h"
#include "ui/ResPanel.h"
#include "ui/SmallComponents.h"
#include "ui/TMPSmooth.h"
#include "ui/TabGroup.h"

namespace {

class WidgetTest : public UIFixture {
protected:
    // Makes an image object under the view root for a component to be added to; Tap and Press then
    // aim at its local origin.
    plat::GameObject* Ui(const std::string& name, plat::Vector2 size = {200, 100}) {
        plat::GameObject* go = plat::GameObject::Create(name, root->ViewRoot());
        auto* r = go->AddComponent<plat::RectTransform>();
        r->SetSizeDelta(size);
        go->AddComponent<plat::Image>();
        return go;
    }
    // Queues only the press, so the pointer stays down until Release and the frames ticked in
    // between count as hold time.
    void Press(plat::GameObject* go) {
        auto* r = go->GetComponent<plat::RectTransform>();
        plat::Input::QueuePointer(plat::PointerAction::Down,
                                  plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0})));
        Frames(1);
    }
    // Takes a point rather than an object, so that a press can end away from where it began.
    void Release(plat::Vector2 canvasPoint) {
        plat::Input::QueuePointer(plat::PointerAction::Up, plat::Canvas::CanvasToScreen(canvasPoint));
        Frames(1);
    }
};

TEST_F(WidgetTest, CustomButtonTapHoldAndSilentModes) {
    plat::GameObject* go = Ui("Btn");
    auto* b = go->AddComponent<CustomButton>();
    int clicks = 0, holds = 0, downs = 0;
    b->onClick().AddListener([&] { ++clicks; });
    b->onHold().AddListener([&] { ++holds; });
    b->onDown().AddListener([&] { ++downs; });
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    Tap(go);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sm->UsedCount("Btn"), 1);
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    // Held for more than 0.6 s: one hold, and the click that ends the press is swallowed.
    Press(go);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.9f);
    // 40 frames at 60 a second are about 0.67 s, just past the 0.6 s hold limit.
    Frames(40);
    EXPECT_EQ(holds, 1);
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds, 1);
    EXPECT_LE(sm->UsedCount("Btn"), 1);  // the swallowed click plays nothing
    // A second press shortly after a short one holds 0.6 s after the second press.
    Tap(go);
    EXPECT_EQ(clicks, 2);
    b->scaleSetting = false;
    Press(go);
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    Release({0, 0});
}

TEST_F(WidgetTest, QVButtonClicksOnlyWhenReleasedOverIt) {
    plat::GameObject* go = Ui("QV");
    auto* q = go->AddComponent<QV_Button>();
    int clicks = 0;
    q->onClick().AddListener([&] { ++clicks; });
    Tap(go);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(q->IsArmed());
    // Pressed, dragged off and released elsewhere: no click.
    Press(go);
    EXPECT_TRUE(q->IsBright());
    plat::Input::QueuePointer(plat::PointerAction::Move, plat::Canvas::CanvasToScreen({400, 700}));
    Frames(1);
    // The release point is far outside the 200 by 100 button, so the press is dropped: no click,
    // and the highlight goes too.
    Release({400, 700});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(q->IsBright());
    q->SetGray(true);
    Tap(go);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, CoinBarOpensTheShopOnTheCoinPage) {
    plat::GameObject* go = Ui("CoinBar");
    auto* bar = go->AddComponent<ResPanel>();
    std::shared_ptr<ShopPanelData> opened = bar->MakeShopRequest();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->assetType, AssetType::Coin);
    EXPECT_EQ(opened->dotName, "storeNode_other");
    EXPECT_EQ(opened->needCoin, 0);
    EXPECT_FALSE(opened->buySuccessFunc);
}

TEST_F(WidgetTest, ProgressBarFillsToAtMostItsWidth) {
    plat::GameObject* go = Ui("Bar", {400, 40});
    auto* bar = go->AddComponent<ProgressBar>();
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar->Width(), 400);
    int ended = 0;
    // With a duration of 0 the width jumps to 400 * 0.25 = 100 at once, and this call's callback
    // is not run.
    bar->SetValue(0.25f, 0, [&] { ++ended; });
    EXPECT_FLOAT_EQ(bar->Width(), 100);
    EXPECT_EQ(ended, 0);
    bar->SetValue(
        0.5f, 0.1f, [&] { ++ended; }, true);
    // 10 frames are about 0.17 s, enough for the 0.1 s move to reach 400 * 0.5 = 200 and call back
    // once.
    Frames(10);
    EXPECT_FLOAT_EQ(bar->Width(), 200);
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetTest, LabelBubbleKeepsInsideAndGrowsToItsText) {
    // A 240 wide bubble at x = 500 ends at 620, while a 1080 wide view with a margin of 20 ends at
    // 520, so it moves by -100. The mirrored case below starts at -620 against a limit of -520 and
    // moves by +100.
    EXPECT_FLOAT_EQ(PublicLableTips::ShiftInside(500, 240, 1080, 20, 20), (540 - 20) - 120 - 500);
    EXPECT_FLOAT_EQ(PublicLableTips::ShiftInside(-500, 240, 1080, 20, 20), (20 - 540) - (-500 - 120));
    EXPECT_FLOAT_EQ(PublicLableTips::ShiftInside(0, 240, 1080, 20, 20), 0);
    PublicLableTips* tips = root->ShowTips("Hi", {0, 0, 0}, {0, 0});
    ASSERT_NE(tips, nullptr);
    EXPECT_FLOAT_EQ(tips->Content()->sizeDelta().x, 240);
    EXPECT_TRUE(tips->CanvasEnabled());
    EXPECT_EQ(root->ShowTips("Again", {0, 0, 0}, {0, 0}), tips);
    root->HideTip();
    EXPECT_FALSE(tips->gameObject()->activeSelf());
}

TEST_F(WidgetTest, ChestFlightEndsAtItsTarget) {
    plat::GameObject* holder = plat::GameObject::Create("Chest");
    auto* chest = holder->AddComponent<OpenChestAnimation>();
    holder->transform()->SetPosition({300, 400, 0});
    int done = 0;
    chest->Move(holder->transform(), {0, 0, 0}, [&] { ++done; });
    EXPECT_NEAR(chest->PointAt(0).x, 300, 1e-3);
    EXPECT_NEAR(chest->PointAt(0).y, 400, 1e-3);
    // 80 frames are about 1.3 s, by which time the flight is over, the callback has run once and
    // the scale is 1.
    Frames(80);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(holder->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(holder->transform()->localScale().x, 1);
    // Start straight above the target: still ends there.
    holder->transform()->SetPosition({0, 300, 0});
    // Start and target share x = 0, an input on which a path that divides by the horizontal
    // distance would break.
    chest->Move(holder->transform(), {0, 0, 0}, [&] { ++done; });
    Frames(80);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(holder->transform()->position().y, 0);
}

TEST(SmallComponentTest, BackgroundShadowAndKeyboard) {
    EXPECT_FLOAT_EQ(Background::CoverScale({1080, 1790}, {1080, 1920}, false, false), 1.0f);
    EXPECT_FLOAT_EQ(Background::CoverScale({540, 1000}, {1080, 1920}, true, false), 0.0f);
    plat::Vector2 o = MyShadow::Offset({0, -1}, 10);
    EXPECT_NEAR(o.x, 0, 1e-5);
    EXPECT_NEAR(o.y, -10, 1e-5);
    EXPECT_EQ(SoftKeyboard::GetKeyboardHeight(true), 0.0f);
}

}  // namespace

namespace {

using TipsTest = UIFixture;

TEST_F(TipsTest, RewardBubbleLaysOutRowsWithAddSigns) {
    // Five rewards split into 3 and 2, nine into 5 and 4; ten fit no layout and give an empty
    // list.
    EXPECT_EQ(PublicRewardsTips::RowsFor(5), (std::vector<int>{3, 2}));
    EXPECT_EQ(PublicRewardsTips::RowsFor(9), (std::vector<int>{5, 4}));
    EXPECT_TRUE(PublicRewardsTips::RowsFor(10).empty());
    std::vector<int> five;
    for (int i = 0; i < 5; ++i) five.insert(five.end(), {1, 0, 10 * (i + 1)});
    PublicRewardsTips* tips = root->ShowTips(five, {0, 0, 0}, {0, 0});
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->SlotsInUse(), 5u);
    EXPECT_EQ(tips->SignsInUse(), 3u);  // two in the row of three, one in the row of two
    EXPECT_FLOAT_EQ(tips->ContainerSize().x, 180 * 3 + tips->WSpace);
    // Each slot shows its reward's icon and count.
    for (size_t i = 0; i < 5; ++i) {
        auto* cell = tips->Slot(i)->GetComponent<AssetContainer>();
        ASSERT_TRUE(cell && cell->asset()) << i;
        EXPECT_EQ(cell->asset()->assetType, AssetType::Coin);
        EXPECT_EQ(cell->asset()->count, 10 * static_cast<int>(i + 1));
        EXPECT_TRUE(cell->asset()->gameObject()->activeSelf());
    }
    // One reward: a container two slots wide and no sign; the spare slots are hidden.
    root->ShowTips(std::vector<int>{1, 0, 5}, {0, 0, 0}, {0, 0});
    EXPECT_EQ(tips->SlotsInUse(), 1u);
    EXPECT_EQ(tips->SignsInUse(), 0u);
    EXPECT_FLOAT_EQ(tips->ContainerSize().x, 180 * 2 + tips->WSpace);
    EXPECT_FALSE(tips->InitData({}));
    // Of the three counts 120, 0 and 3, the zero one is hidden, and the last is written with an x
    // in front.
    PubRewardsTips_1* cur = root->ShowTips_1(120, 0, 3, 0, 0, {0, 0, 0}, {0, 0});
    ASSERT_NE(cur, nullptr);
    EXPECT_EQ(cur->CountText(0)->text(), "120");
    EXPECT_EQ(cur->CountText(2)->text(), "x3");
    EXPECT_FALSE(cur->CountText(1)->gameObject()->activeSelf());
    root->HideTip();
    EXPECT_FALSE(tips->gameObject()->activeSelf());
    EXPECT_FALSE(cur->gameObject()->activeSelf());
}

}  // namespace

namespace {

using SwitchTest = UIFixture;

TEST_F(SwitchTest, VibrationObeysItsSwitch) {
    SettingManager::Instance().Init();
    int before = plat::PublisherSdk::vibrations();
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 1);
    // The switch was on, as the first call vibrated; this call turns it off and the next Vibrate
    // does nothing.
    SettingManager::Instance().SetVibrate();
    Utils::Vibrate(1);
    EXPECT_EQ(plat::PublisherSdk::vibrations(), before + 1);
}

TEST_F(SwitchTest, TabSelectDrawsTheChosenTabOnTop) {
    plat::GameObject* bar = plat::GameObject::Create("Tabs", root->ViewRoot());
    // The tabs must exist before TabGroup is added, since its btns list is already expected to
    // hold them right after.
    for (int i = 0; i < 4; ++i) {
        plat::GameObject* tab = plat::GameObject::Create("Tab" + std::to_string(i), bar->transform());
        tab->AddComponent<plat::Animator>();
    }
    auto* tabs = bar->AddComponent<TabGroup>();
    ASSERT_EQ(tabs->btns.size(), 4u);
    tabs->Select(2);
    // Later siblings are drawn over earlier ones, so the chosen tab moves to the end of the
    // children. The btns list keeps its order: btns[2] is still Tab2, in state 2, while the first
    // tab goes to state 1.
    EXPECT_EQ(bar->transform()->children().back()->gameObject()->name(), "Tab2");
    EXPECT_EQ(tabs->btns[2]->GetComponent<plat::Animator>()->GetInteger("state"), 2);
    EXPECT_EQ(tabs->btns[0]->GetComponent<plat::Animator>()->GetInteger("state"), 1);
}

TEST_F(SwitchTest, ClockSwitchesToFinishedOnceAfterFiveFrames) {
    plat::GameObject* box = plat::GameObject::Create("Box", root->ViewRoot());
    plat::GameObject* time = plat::GameObject::Create("Time", box->transform());
    auto* text = time->AddComponent<plat::Text>();
    text->SetText(UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
    plat::GameObject* icon = plat::GameObject::Create("Clock", box->transform());
    // Kept inactive until the children and the Clock are in place, so that enabling it below
    // starts from a complete set of objects.
    icon->SetActive(false);
    plat::GameObject::Create("Running", icon->transform())->AddComponent<plat::Animator>();
    plat::GameObject::Create("Finished", icon->transform())->AddComponent<plat::Animator>();
    auto* clock = icon->AddComponent<Clock>();
    icon->SetActive(true);
    TypeEventSystem::Send(EventType::RefreshPerSecond{});
    EXPECT_FALSE(clock->FinishedShown());  // too soon after enabling
    // 7 ticks take the clock past the five-frame wait, so the same event now switches it.
    Frames(7);
    TypeEventSystem::Send(EventType::RefreshPerSecond{});
    EXPECT_TRUE(clock->FinishedShown());
    EXPECT_FALSE(clock->RunningShown());
}

}  // namespace

namespace {
nlohmann::json TextNode(const std::string& name, float width, const std::string& text, bool autoSize) {
    // nlohmann/json reads a braced list as an object when every element is a pair that starts with
    // a string, and as an array otherwise, so the brace depth in these templates decides what is
    // built.
    nlohmann::json t = {{"type", "Text"}, {"text", text}, {"fontSize", 40}};
    if (autoSize) {
        t["resizeTextForBestFit"] = true;
        t["resizeTextMinSize"] = 20;
        t["resizeTextMaxSize"] = 40;
    }
    return {{"name", name}, {"components", {{{"type", "RectTransform"}, {"sizeDelta", {width, 80}}}, t}}};
}
}  // namespace

// A row [description][12][icon][8][count] centred on its parent at the shown widths; a count
// that auto-sizes between 20 and 40 counts as shrunk to its box, never below half its width.
TEST_F(WidgetTest, TheTextRowCentresItsPartsAtTheirShownWidths) {
    // The desTMP, assetIconRTrans and countTMP values are the names of the children below and must
    // match them.
    const nlohmann::json tmpl = {
        {"name", "Row"},
        {"components",
         {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}},
          {{"type", "MultiTextAlignment"},
           {"desTMP", "des"},
           {"assetIconRTrans", "icon"},
           {"countTMP", "count"},
           {"space1", 12},
           {"space2", 8}}}},
        {"children",
         {TextNode("des", 1000, "Refill", false),
          {{"name", "icon"}, {"components", {{{"type", "RectTransform"}, {"sizeDelta", {70, 70}}}}}},
          TextNode("count", 1000, "900000", true)}}};
    plat::GameObject* row = plat::Template::Instantiate(tmpl, root->ViewRoot());
    ASSERT_NE(row, nullptr);
    auto* align = row->GetComponent<MultiTextAlignment>();
    ASSERT_NE(align, nullptr);
    auto* des = row->transform()->Find("des")->gameObject()->GetComponent<plat::Text>();
    auto* count = row->transform()->Find("count")->gameObject()->GetComponent<plat::Text>();
    auto* countRect = count->rectTransform();
    const float wC = count->preferredWidth(), wD = des->preferredWidth();
    ASSERT_GT(wC, 0);
    struct Case {
        float box;  // of the count's preferred width
        float shown;
    };
    // Taking a preferred width of 100: a box of 200 shows the full 100, a box of 80 shrinks the
    // text to 80, and a box of 40 gives 50, because the smallest size 20 is half of the full size
    // 40.
    for (const Case& c : {Case{2.0f, 1.0f}, Case{0.8f, 0.8f}, Case{0.4f, 0.5f}}) {
        countRect->SetSizeDelta({wC * c.box, 80});
        EXPECT_NEAR(MultiTextAlignment::GetW(*count), wC * c.shown, 0.5f) << c.box;
    }
    // The loop left the box at 0.4 of the text, so it is widened again to get the full width in
    // the row.
    countRect->SetSizeDelta({wC * 2, 80});
    align->HorAlignment();
    // The left edge of the centred row, half the total width below 0. With wD = 100 and wC = 120
    // the total is 310 and left is -155; the centres then fall at -105 for the description, -8 for
    // the icon and 95 for the count, whose right edge is 155.
    const float left = -(wD + 70 + wC + 12 + 8) / 2;
    EXPECT_NEAR(des->rectTransform()->anchoredPosition().x, left + wD / 2, 0.5f);
    EXPECT_NEAR(row->transform()
                    ->Find("icon")
                    ->gameObject()
                    ->GetComponent<plat::RectTransform>()
                    ->anchoredPosition()
                    .x,
                left + wD + 12 + 35, 0.5f);
    EXPECT_NEAR(countRect->anchoredPosition().x, left + wD + 12 + 70 + 8 + wC / 2, 0.5f);
    // A row missing a part is left as it is.
    plat::GameObject::DestroyImmediate(row->transform()->Find("icon")->gameObject());
    // A marker position: if the row were still aligned, this would change.
    des->rectTransform()->SetAnchoredPosition({5, 0});
    align->HorAlignment();
    EXPECT_FLOAT_EQ(des->rectTransform()->anchoredPosition().x, 5);
}

// The glint: while enabled the text wears the component's own material copy and its colour;
// the sweep runs from -1 to the text's width / 200 and starts again; disabling puts the text's
// own material and colour back, and enabling again re-applies them without losing those.
TEST_F(WidgetTest, TheTextGlintSweepsAcrossTheTextAndGivesItsLookBack) {
    const nlohmann::json tmpl = {
        {"name", "Glint"},
        {"components",
         {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}},
          {{"type", "Text"}, {"text", "Golden name"}, {"fontSize", 40}, {"color", {0.2, 0.3, 0.4, 1}}},
          {{"type", "TMPSmooth"},
           {"speedX", 2},
           {"fontColor", {1, 0.8, 0.1, 1}},
           {"isColorGradient", true}}}}};
    plat::GameObject* go = plat::Template::Instantiate(tmpl, root->ViewRoot());
    ASSERT_NE(go, nullptr);
    auto* glint = go->GetComponent<TMPSmooth>();
    auto* text = go->GetComponent<plat::Text>();
    ASSERT_TRUE(glint && text);
    EXPECT_EQ(glint->TextMaterial(), &glint->curSmoothMaterial());
    EXPECT_TRUE(glint->ColorGradient());
    // Green tells the two colours apart: 0.8 is the component's fontColor, 0.3 the text's own.
    EXPECT_FLOAT_EQ(text->color().g, 0.8f);
    const float end = text->preferredWidth() / 200;
    EXPECT_FLOAT_EQ(glint->curSmoothMaterial().GetFloat("_FaceUVSpeedY"), end);
    glint->curSmoothMaterial().SetFloat("_FaceUVSpeedX", -1);
    glint->Update(0.25f);
    // Speed 2 over 0.25 s adds 0.5, taking the sweep from -1 to -0.5.
    EXPECT_FLOAT_EQ(glint->curSmoothMaterial().GetFloat("_FaceUVSpeedX"), -0.5f);
    // The same step of 0.5 from here passes the end by 0.4.
    glint->curSmoothMaterial().SetFloat("_FaceUVSpeedX", end - 0.1f);
    glint->Update(0.25f);
    EXPECT_FLOAT_EQ(glint->curSmoothMaterial().GetFloat("_FaceUVSpeedX"), -1)
        << "past the end it starts again";
    glint->SetEnabled(false);
    EXPECT_EQ(glint->TextMaterial(), nullptr);
    EXPECT_FALSE(glint->ColorGradient());
    EXPECT_FLOAT_EQ(text->color().g, 0.3f);
    glint->Update(0.25f);
    EXPECT_FLOAT_EQ(glint->curSmoothMaterial().GetFloat("_FaceUVSpeedX"), -1) << "no sweep while off";
    glint->SetEnabled(true);
    EXPECT_EQ(glint->TextMaterial(), &glint->curSmoothMaterial());
    EXPECT_FLOAT_EQ(text->color().g, 0.8f);
    glint->SetEnabled(false);
    // Had the second enable stored the tinted colour as the text's own, this would read 0.8.
    EXPECT_FLOAT_EQ(text->color().g, 0.3f) << "the text's own colour is kept across the cycles";
}
