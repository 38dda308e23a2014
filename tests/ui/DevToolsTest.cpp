// The developer tools: the debug object follows the SDK's debug mode and toggles its panel (the
// back key hides it); the panel lists the registered commands as rows in their fixed order, with
// the input, button and choice behaviours; the fixed cheats' guards; the number row; the tuning
// panel; the in-level figures overlay; the sort-the-balls pour rule and layout.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "app/G.h"
#include "app/GameStart.h"
#include "app/Global.h"
#include "devtools/FeelPanel.h"
#include "devtools/GM.h"
#include "devtools/gm/GMManager.h"
#include "devtools/gm/GMPanel.h"
#include "devtools/gm/GM_Item_单选.h"
#include "devtools/gm/InputAndButton.h"
#include "devtools/sortball/SortBallScene.h"
#include "devtools/sortball/SortBall_Ball.h"
#include "devtools/sortball/SortBall_Cup.h"
#include "devtools/sortball/SortBall_Game.h"
#include "devtools/游戏信息面板.h"
#include "level/elements/ResultElement.h"
#include "level/track/FeelController.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/store/Addressables.h"
#include "platform/store/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
// Drives the debug tools through taps, text edits, the back key and direct handler calls, then
// reads the outcome from the built objects and from static values. The debug-object cases share
// command lists, SDK flags and globals, which the DevTools fixture resets before and after a case.
// Order matters there: debug mode is set first, then commands are registered, then the panel is
// opened, because commands are dropped without debug mode and rows are built on show. The
// ball-sorting cases need no interface root and use a smaller fixture that resets the engine
// itself.
struct SomeWindow {};

plat::GameObject* Find(plat::GameObject* root, const std::string& path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string TextAt(plat::GameObject* root, const std::string& path) {
    plat::GameObject* g = Find(root, path);
    auto* t = g ? g->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : std::string("<missing>");
}
// Acts as a user who types and then leaves the field. The number row is committed through the
// end-edit event, so the text alone is not enough; the tuning panel reacts to SetText by itself.
void Type(plat::InputField* f, const std::string& text) {
    f->SetText(text);
    f->onEndEdit().Invoke(text);
}

class DevTools : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        plat::PublisherSdk::Reset();
        GM::ResetForTests();
        GM::Initialized();
        Global::GM_Diffict = 0;
        Global::isRefreshLevelBtn = false;
    }
    void TearDown() override {
        GM::ResetForTests();
        plat::PublisherSdk::Reset();
        // The tuning case leaves moveSpeed at 25. These values are static, so without the reset a
        // later case in the same process would start from them instead of the default 14.
        FeelController::ResetDefaults();
        Global::GM_Diffict = 0;
        UIFixture::TearDown();
    }
    GMManager* MakeGM(bool debug) {
        // Set before the object is created and gets its first frame, because its active state
        // follows this flag.
        plat::PublisherSdk::SetDebugBuild(debug);
        GMManager* gm = GMManager::Create(root->gameObject()->transform());
        Frames(1);
        return gm;
    }
    // Reads the list's present children in display order. Call it again after the panel is shown
    // anew: the rows are rebuilt then, and pointers from an earlier call belong to the old ones.
    std::vector<plat::GameObject*> Rows(GMManager* gm) {
        std::vector<plat::GameObject*> rows;
        plat::Transform* content = gm->Panel()->transform()->Find("scrollRect/Viewport/Content");
        for (int i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i)->gameObject());
        return rows;
    }
};

TEST_F(DevTools, DebugObjectFollowsSdkDebugModeAndTogglesItsPanel) {
    GMManager* off = MakeGM(false);
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_FALSE(GM::DebugActive());
    // With debug mode off the registration is dropped without an error, so the list under key 0
    // stays empty.
    GM::AddGlobalCommand("金币", [] {});
    EXPECT_EQ(GM::actionDict[0].size(), 0u);
    plat::GameObject::DestroyImmediate(off->gameObject());

    GMManager* gm = MakeGM(true);
    ASSERT_TRUE(gm->gameObject()->activeSelf());
    EXPECT_TRUE(GM::DebugActive());
    plat::GameObject* panel = gm->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    Tap(Find(gm->gameObject(), "Btn_OpenGM"));
    EXPECT_TRUE(panel->activeSelf());
    Tap(Find(gm->gameObject(), "Btn_OpenGM"));
    EXPECT_FALSE(panel->activeSelf());
    gm->OnClick_OpenGM();
    Tap(Find(panel, "close_btn"));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DevTools, PanelListsCommandsInFixedOrderAndRowsBehave) {
    GMManager* gm = MakeGM(true);
    gm->OnClick_OpenGM();
    Frames(1);
    EXPECT_TRUE(Rows(gm).empty()) << "no commands, no rows";
    // This second call hides the panel again. The commands below are registered while it is hidden
    // and get their rows at the third call, which shows it.
    gm->OnClick_OpenGM();

    int value = 7, pressed = 0, chosen = 1;
    std::vector<int> received;
    GM::AddCommand<SomeWindow>("窗口按钮", [&] { ++pressed; });
    GM::AddGlobalCommand("全局按钮", [&] { ++pressed; });
    GM::AddGlobalCommand(
        "数值", [&] { return std::to_string(value); }, [&](int v) { received.push_back(v); });
    GM::AddGlobalCommand(
        "选择", {"a", "b", "c"}, [&] { return chosen; }, [&](int i) { chosen = i; });
    // The getter answers 5 for a list of two, to check that a bad index neither fails nor tints a
    // choice.
    GM::AddGlobalCommand(
        "越界", {"x", "y"}, [] { return 5; }, [](int) {});
    gm->OnClick_OpenGM();
    Frames(1);
    auto rows = Rows(gm);
    ASSERT_EQ(rows.size(), 5u);
    // Rows are grouped by kind and not by registration: the window button was added first but
    // comes last, after the global number, button and choices.
    EXPECT_EQ(TextAt(rows[0], "name"), "数值: ");
    EXPECT_EQ(TextAt(rows[1], "Button/Text"), "全局按钮");
    EXPECT_EQ(TextAt(rows[2], "name"), "选择");
    EXPECT_EQ(TextAt(rows[3], "name"), "越界");
    EXPECT_EQ(TextAt(rows[4], "Button/Text"), "窗口按钮");

    auto* field = Find(rows[0], "InputField")->GetComponent<plat::InputField>();
    EXPECT_EQ(field->text(), "7");
    // Changed after the row was built, so the refused text must be replaced by a fresh read (9)
    // and not by the 7 shown before.
    value = 9;
    Type(field, "12a");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(field->text(), "9") << "a text that is not a number shows the current value again";
    // The setter here records the number without touching value, which is still 9. The field
    // showing -5 therefore proves that accepted text stays and is not read back.
    Type(field, "-5");
    EXPECT_EQ(received, std::vector<int>{-5});
    EXPECT_EQ(field->text(), "-5");

    Tap(Find(rows[1], "Button"));
    EXPECT_EQ(pressed, 1);

    // The current choice is the dimmed one. With chosen at 1, item 1 has alpha 0.6 and item 0 has
    // 1.0; a tap on item 2 moves the tint there at once, without showing the panel again.
    auto alpha = [](plat::GameObject* row, int i) {
        return Find(row, "Items/Item" + std::to_string(i))->GetComponent<plat::Image>()->color().a;
    };
    EXPECT_FLOAT_EQ(alpha(rows[2], 0), 1.0f);
    EXPECT_FLOAT_EQ(alpha(rows[2], 1), 0.6f);
    Tap(Find(rows[2], "Items/Item2"));
    EXPECT_EQ(chosen, 2);
    EXPECT_FLOAT_EQ(alpha(rows[2], 1), 1.0f);
    EXPECT_FLOAT_EQ(alpha(rows[2], 2), 0.6f);
    EXPECT_FLOAT_EQ(alpha(rows[3], 0), 1.0f) << "an index outside the list tints no choice";
    EXPECT_FLOAT_EQ(alpha(rows[3], 1), 1.0f);

    // Shown again, the rows are built afresh from the registry.
    gm->OnClick_OpenGM();
    // Removal goes by label alone, without the window type given at registration. Five commands
    // less one leave four rows.
    GM::RemoveCommand("窗口按钮");
    gm->OnClick_OpenGM();
    Frames(1);
    EXPECT_EQ(Rows(gm).size(), 4u);
}

TEST_F(DevTools, TheFirstShowOfThePanelListsTheCommandsRegisteredBefore) {
    GMManager* gm = MakeGM(true);
    GM::AddGlobalCommand("全局按钮", [] {});
    GM::AddCommand<SomeWindow>("窗口按钮", [] {});
    gm->OnClick_OpenGM();
    Frames(1);
    auto rows = Rows(gm);
    ASSERT_EQ(rows.size(), 2u) << "the list's content is found before the scroll view was ever shown";
    EXPECT_EQ(TextAt(rows[0], "Button/Text"), "全局按钮");
    EXPECT_EQ(gm->Panel()->GetComponent<GMPanel>()->RowCount(), 2);
}

TEST_F(DevTools, BackKeyHidesTheShownDebugPanelFirst) {
    plat::GameObject* host = plat::GameObject::Create("GameStart");
    host->AddComponent<GameStart>();
    GMManager* gm = MakeGM(true);
    gm->OnClick_OpenGM();
    ASSERT_TRUE(gm->Panel()->activeSelf());
    UIManager::Instance().AndroidReturn();
    EXPECT_FALSE(gm->Panel()->activeSelf());
}

TEST_F(DevTools, NumberRowsAndChoicesOfTheFixedCheats) {
    GMManager* gm = MakeGM(true);
    plat::GameObject* row = Find(gm->gameObject(), "GMPanel/Actions/JumpToLevel");
    ASSERT_NE(row, nullptr);
    auto* r = row->GetComponent<InputAndButton>();
    ASSERT_NE(r, nullptr);
    std::vector<std::string> errors;
    plat::Debug::SetSink([&](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) errors.push_back(line);
    });
    // Nothing has been typed yet: the result is 0 with one error line. As 0 lies below the 2 that
    // JumpToLevel asks for, an unusable entry starts no jump.
    EXPECT_EQ(r->Value(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("输入错误"), std::string::npos) << errors[0];
    // The sink refers to a vector local to this test, so it must not stay installed once the test
    // body ends.
    plat::Debug::SetSink(nullptr);
    r->inputField->SetText("1");
    gm->JumpToLevel(*r);
    EXPECT_FALSE(Global::isRefreshLevelBtn) << "a number below 2 changes nothing";
    r->inputField->SetText("x");
    gm->JumpToLevel(*r);
    EXPECT_FALSE(Global::isRefreshLevelBtn);

    // The two inputs sit on either side of the step in the mapping: 4 stays 4, while 5 becomes 6.
    EXPECT_EQ(GMManager::EventChapter(4), 4);
    EXPECT_EQ(GMManager::EventChapter(5), 6);

    Tap(Find(gm->gameObject(), "GMPanel/Actions/Diffict"));
    EXPECT_EQ(Global::GM_Diffict, 0) << "hidden controls take no taps";
    gm->OnClick_OpenGM();
    Frames(1);
    Tap(Find(gm->gameObject(), "GMPanel/Actions/Diffict"));
    EXPECT_EQ(Global::GM_Diffict, 1);
    gm->OnChangeDiffict(0);
    EXPECT_EQ(Global::GM_Diffict, 0);
    // The argument is the index of the choice, not a truth value: 0 switches device time on and 1
    // switches it off.
    gm->OnChangeIsLocalTime(0);
    EXPECT_TRUE(plat::PublisherSdk::DeviceTime());
    EXPECT_TRUE(plat::PublisherSdk::IsDebugBuild()) << "the time switch leaves debug mode alone";
    gm->OnChangeIsLocalTime(1);
    EXPECT_FALSE(plat::PublisherSdk::DeviceTime());
}

TEST_F(DevTools, TuningPanelEditsMovementValuesLive) {
    FeelPanel* panel = UIManager::Instance().OpenUI<FeelPanel>(nullptr, nullptr, false).Get();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_EQ(panel->itemList.size(), 20u);
    FeelPanelItem& speed = *panel->itemList[0];
    EXPECT_EQ(speed.nameText->text(), "球体移动速度");
    EXPECT_EQ(speed.valueInput->text(), "14");
    // No end-edit event is needed here: the setting and the slider follow the text as it changes.
    speed.valueInput->SetText("25");
    EXPECT_EQ(FeelController::moveSpeed, 25);
    EXPECT_FLOAT_EQ(speed.slider->value(), 25.0f);
    speed.valueInput->SetText("");
    EXPECT_EQ(FeelController::moveSpeed, 25) << "clearing the field changes nothing";
    // The slider moves continuously but the setting is a whole number, so 42.4 is stored and shown
    // as 42.
    panel->itemList[19]->slider->SetValue(42.4f);
    EXPECT_EQ(FeelController::moleSpeedScale, 42);
    EXPECT_EQ(panel->itemList[19]->valueInput->text(), "42");
    // The 20 settings have indices 0 to 19, so 20 is the first one past the end and yields null.
    EXPECT_EQ(FeelPanelItem::Setting(20), nullptr);
}

TEST_F(DevTools, LevelFiguresOverlayLines) {
    plat::GameObject* info = plat::Addressables::InstantiateSync("Assets/Arts/Prefabs/UI/GameWindow.prefab",
                                                                 root->gameObject()->transform());
    ASSERT_NE(info, nullptr);
    plat::GameObject* overlay = Find(info, "游戏信息");
    ASSERT_NE(overlay, nullptr);
    auto* panel = overlay->AddComponent<游戏信息面板>();
    ResultElement result(nullptr);
    // Seconds are cut, not rounded: 179.9 shows as 179 and is still green. At 180 the line turns
    // red, as the revive count does on going from 1 to 2.
    result.playingTime = 179.9f;
    result.revivedCount = 1;
    // A key stands for one combo step less than its label, so key 2 with count 3 reads "ComboX3:
    // 3". Key 0 gets no line, which is why two entries give a single one.
    result.comboCountDict = {{0, 7}, {2, 3}};
    panel->UpdateUI(&result);
    EXPECT_EQ(TextAt(overlay, "时间"), "时间: <color=#00ff00>179</color>");
    EXPECT_EQ(TextAt(overlay, "复活次数"), "复活: <color=#00ff00>1</color>");
    EXPECT_EQ(TextAt(overlay, "Combo"), "ComboX3: <color=#00ff00>3</color>");
    EXPECT_EQ(panel->combos.size(), 1u) << "the template line itself, no copy";
    EXPECT_FALSE(Find(overlay, "不间断消除")->activeSelf());
    result.playingTime = 180;
    result.revivedCount = 2;
    result.comboCountDict = {{1, 4}, {3, 1}};
    panel->UpdateUI(&result);
    EXPECT_EQ(TextAt(overlay, "时间"), "时间: <color=#ff0000>180</color>");
    EXPECT_EQ(TextAt(overlay, "复活次数"), "复活: <color=#ff0000>2</color>");
    // The second line is a copy added on demand beside the template line. Key 3 is the second
    // entry shown, hence "ComboX4" at index 1.
    ASSERT_EQ(panel->combos.size(), 2u);
    EXPECT_EQ(panel->combos[1]->text(), "ComboX4: <color=#00ff00>1</color>");
    // With no combos left, both lines stay in the list and are merely switched off, ready for a
    // later update.
    result.comboCountDict = {};
    panel->UpdateUI(&result);
    EXPECT_FALSE(panel->combos[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->combos[1]->gameObject()->activeSelf());
}

class SortBalls : public ::testing::Test {
protected:
    void SetUp() override { plat::Engine::Reset(); }
    void TearDown() override {
        // Goes before the engine reset, because the pooled balls are engine objects.
        G::Reset();  // the shared ball pool
        plat::Engine::Reset();
    }
    // Lists the balls from the bottom up: the last entry is the top ball, the first to leave in a
    // pour.
    std::vector<int> Types(SortBall_Cup* c) {
        std::vector<int> t;
        for (auto& b : c->balls) t.push_back(b->type);
        return t;
    }
};

TEST_F(SortBalls, PourRuleSelectionAndLayout) {
    SortBall_Game* game = devtools::SortBallScene::Build();
    ASSERT_NE(game, nullptr);
    // One entry per cup, bottom ball first; the last six cups start empty. A cup takes four balls,
    // so the first and third are full.
    game->levelConfig.cupConfigs = {{{2, 1, 1, 1}}, {{1, 1}}, {{3, 3, 3, 3}}, {{}}, {{}},
                                    {{}},           {{}},     {{}},           {{}}};
    game->OnValidate();
    ASSERT_EQ(game->cups.size(), 9u);
    SortBall_Cup* a = game->cups[0].Get();
    SortBall_Cup* b = game->cups[1].Get();
    SortBall_Cup* full = game->cups[2].Get();
    // Nine cups: rows of 4, 4 and 1, the last centred.
    EXPECT_FLOAT_EQ(game->cups[0]->transform()->position().x, -300);
    EXPECT_FLOAT_EQ(game->cups[0]->transform()->position().y, 550);
    EXPECT_FLOAT_EQ(game->cups[3]->transform()->position().x, 300);
    EXPECT_FLOAT_EQ(game->cups[4]->transform()->position().y, 0);
    EXPECT_FLOAT_EQ(game->cups[8]->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(game->cups[8]->transform()->position().y, -550);

    game->OnTapCup(a);
    EXPECT_EQ(game->selectCup.Get(), a);
    // Three balls of type 1 lie on top of the first cup, but the second has room for two. Two move
    // and one stays behind, giving {2, 1} and four of type 1.
    game->OnTapCup(b);
    EXPECT_EQ(game->selectCup.Get(), nullptr) << "a pour clears the selection";
    EXPECT_EQ(Types(a), (std::vector<int>{2, 1}));
    EXPECT_EQ(Types(b), (std::vector<int>{1, 1, 1, 1}));
    // The type lists change with the tap itself, while the ball's parent is checked after 30
    // ticks, when its move has had time to end.
    for (int i = 0; i < 30; ++i) plat::Engine::Tick();
    EXPECT_EQ(b->balls[3]->transform()->parent(), b->transform());

    game->OnTapCup(a);
    // This cup is full and its top ball is a 3, not a 1, so nothing can be poured. The selection
    // moves to it instead of being cleared, and a tap on the selected cup then deselects it.
    game->OnTapCup(full);
    EXPECT_EQ(game->selectCup.Get(), full) << "a refused pour selects the tapped cup";
    EXPECT_EQ(Types(a), (std::vector<int>{2, 1}));
    game->OnTapCup(full);
    EXPECT_EQ(game->selectCup.Get(), nullptr);
    game->OnTapCup(game->cups[5].Get());
    EXPECT_EQ(game->selectCup.Get(), game->cups[5].Get()) << "an empty cup is selected too";

    // Rebuilding reuses pooled cups and balls.
    game->InitializGameUI();
    EXPECT_EQ(game->cups.size(), 9u);
    // The config still holds the starting fill, so the two balls poured away are back.
    EXPECT_EQ(Types(game->cups[0].Get()), (std::vector<int>{2, 1, 1, 1}));
}
TEST_F(SortBalls, EachOfTheSixColoursWearsAPictureOfItsOwn) {
    SortBall_Game* game = devtools::SortBallScene::Build();
    ASSERT_NE(game, nullptr);
    game->levelConfig.cupConfigs = {{{1, 2, 3}}, {{4, 5, 6}}};
    game->OnValidate();
    std::set<std::string> pictures;
    for (auto& cup : game->cups)
        for (auto& ball : cup->balls) {
            const plat::SpriteRenderer* sr = ball->spriteRenderer.Get();
            ASSERT_NE(sr, nullptr);
            EXPECT_TRUE(plat::Sprites::Exists(sr->sprite)) << "ball " << ball->type << ": " << sr->sprite;
            pictures.insert(sr->sprite);
        }
    // A set drops repeats: if two of the six types shared a picture, the count would be 5.
    EXPECT_EQ(pictures.size(), 6u);
}
}  // namespace
