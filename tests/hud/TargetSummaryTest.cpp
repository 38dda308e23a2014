// The small target pieces of the level's panels: the boss bar's separators, what is left of each
// target with the nearly-made-it sign, the compact target row in its two forms, the one-line tip's
// fade, the level title and the name styles of the pass.
#include <gtest/gtest.h>

#include <string>

#include "../level/LevelRunFixture.h"
#include "app/LevelDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "hud/BossHealth.h"
#include "hud/GameTargetItem.h"
#include "hud/GameWindowLevel.h"
#include "hud/RemainTargetContainer.h"
#include "hud/TipsSingleItem.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/PassportNameTMPSmooth.h"

using plat::GameObject;

namespace {
// Builds small UI trees by hand, attaches HUD components to them and checks what they write into
// texts, images, positions and active flags. Node is the base of the tree helpers, and the tree
// from BossBar serves both the boss bar test and the remaining-targets test. The fixture loads
// level 1 and points LevelManager at its own LevelInfo, which tests fill before they refresh or
// initialise a component. Child nodes are made before the component that works on them is added,
// and their names must match the paths looked up later.
GameObject* Node(const char* name, GameObject* parent, plat::Vector2 size = {100, 100}) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->AddComponent<plat::RectTransform>()->SetSizeDelta(size);
    return go;
}
plat::Text* TextNode(const char* name, GameObject* parent) {
    return Node(name, parent)->AddComponent<plat::Text>();
}
plat::Image* ImageNode(const char* name, GameObject* parent, plat::Vector2 size = {100, 100}) {
    return Node(name, parent, size)->AddComponent<plat::Image>();
}
// A boss bar 300 wide with its separator template.
GameObject* BossBar(GameObject* parent) {
    GameObject* boss = Node("BossHealth", parent);
    // The bar is 300 wide, so separators for n hit points stand 300 / n apart: 60 for five, 100
    // for three.
    GameObject* bar = ImageNode("bar", boss, {300, 20})->gameObject();
    ImageNode("line", bar, {4, 20});
    return boss;
}

class TargetSummary : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        std::string error;
        // A failed load returns here before the pointer is lent out; googletest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
        LevelManager::Instance().playingLevelConfig = &level;
    }
    void TearDown() override {
        // LevelManager holds the address of a fixture member, so it is taken back before the
        // fixture is destroyed and the pointer would dangle.
        LevelManager::Instance().playingLevelConfig = nullptr;
        LevelRun::TearDown();
    }
    // Starts empty for each test, because googletest builds a new fixture object every time.
    LevelInfo level;
};
}  // namespace

TEST_F(TargetSummary, TheBossBarMarksEachHitPointAndHidesSeparatorsItNoLongerNeeds) {
    auto* health = BossBar(nullptr)->AddComponent<BossHealth>();
    // n hit points need n - 1 separators, as the two ends of the bar get none: 5 points give 4
    // lines at 60, 120, 180 and 240.
    health->SetValue(5, 5);
    EXPECT_EQ(health->ShownLines(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(health->GetBossBarLine(i)->transform()->localPosition().x, 60.0f * (i + 1)) << i;
    // The same bar shrinks from 5 to 3 hit points: two of its four lines remain and move to 100
    // and 200.
    health->SetValue(1, 3);
    EXPECT_EQ(health->ShownLines(), 2);
    EXPECT_FLOAT_EQ(health->GetBossBarLine(1)->transform()->localPosition().x, 200);
    // The fill is the value over the maximum, so 1 of 3 fills a third.
    auto* bar = health->transform()->Find("bar")->gameObject()->GetComponent<plat::Image>();
    EXPECT_NEAR(bar->fillAmount(), 1.0f / 3, 1e-5);
}

TEST_F(TargetSummary, WhatIsLeftOfEachTargetAndTheSignWhenAllWereNearlyMet) {
    GameObject* root = Node("Remain", nullptr);
    for (int i = 0; i < RemainTargetContainer::kItems; ++i) {
        GameObject* item = Node(("item_" + std::to_string(i)).c_str(), root);
        ImageNode("icon_img", item);
        TextNode("num_text", item);
        Node("pick_img", item);
        BossBar(item);
    }
    Node("almost", root);
    plat::RectTransform* bg = Node("bg", root)->GetComponent<plat::RectTransform>();
    auto* remain = root->AddComponent<RemainTargetContainer>();

    constexpr int kRed = 3;
    // Two targets: ten red balls to collect, and a second kind of target with a value of 8.
    level.levelTargetInfos = {{3, kRed, 10}, {5, 0, 8}};
    ResultElement* result = Data()->m_ResultElement.get();
    // The dictionary holds what is still to be collected, not what has been: 7 left of 10 is shown
    // as 10 - 7 = 3.
    result->collectBallDict[BallStyle::Red] = 7;
    // Nothing is left of the second target, so it counts as met and swaps its number for the tick.
    result->currentValue = 0;
    remain->Refresh();
    EXPECT_EQ(remain->Item(0).NumText(), "<color=#F63030>3</color>/10");
    EXPECT_FALSE(remain->Item(0).PickShown());
    EXPECT_FALSE(remain->Item(0).BossBarShown());
    EXPECT_EQ(remain->Item(1).NumText(), "") << "every bird saved: only the tick";
    EXPECT_TRUE(remain->Item(1).PickShown());
    // Only two targets are set, so the third item is switched off as a whole.
    EXPECT_FALSE(remain->Item(2).gameObject()->activeSelf());
    EXPECT_FALSE(remain->AlmostShown()) << "seven still to collect is not nearly met";
    EXPECT_FLOAT_EQ(bg->sizeDelta().x, 500);

    // Five left of ten, with the other target met, is close enough for the sign, while seven left
    // was not.
    result->collectBallDict[BallStyle::Red] = 5;
    remain->Refresh();
    EXPECT_TRUE(remain->AlmostShown());
    EXPECT_EQ(remain->Item(0).NumText(), "<color=#F63030>5</color>/10");

    // Widths by the number of targets; other counts leave the background alone.
    const float widths[] = {0, 480, 500, 550, 600, 0};
    // A width of 0 is the answer for counts without a size of their own, so it must not be applied
    // to the background.
    for (int n = 0; n <= 5; ++n) EXPECT_FLOAT_EQ(RemainTargetContainer::BackgroundWidth(n), widths[n]) << n;
}

TEST_F(TargetSummary, TheCompactRowMakesOneEntryPerTargetAndSumsUpAResultWithTicks) {
    GameObject* root = Node("Row", nullptr);
    Node("miner", root);
    // The template nests one "item" inside another. Entry(i) stands for the outer node, which is
    // why the lookups below start with "item/".
    GameObject* entry = Node("item", root);
    GameObject* inner = Node("item", entry);
    ImageNode("icon_img", inner);
    TextNode("desc_text", inner);
    Node("pick_img", inner);
    plat::RectTransform* container = Node("container", root)->GetComponent<plat::RectTransform>();
    ImageNode("mask", root);
    auto* row = root->AddComponent<GameTargetItem>();

    // One target of each of three types: the second gets the boss entry with its enlarged icon,
    // the third shows its value of 12 as text.
    level.levelTargetInfos = {{0, 0, 0}, {2, 1, 1}, {3, 3, 12}};
    row->InitData(LevelType::Theme, 0, &level, 0);
    ASSERT_EQ(row->EntryCount(), 3);
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, -60.8f);
    GameObject* boss = row->Entry(1);
    EXPECT_FLOAT_EQ(boss->transform()->Find("item/icon_img")->localScale().x, 1.5f);
    EXPECT_FALSE(boss->transform()->Find("item/pick_img")->gameObject()->activeSelf());
    EXPECT_EQ(row->Entry(2)->transform()->Find("item/desc_text")->gameObject()->GetComponent<plat::Text>()->text(),
              "12");
    // Filled again as a result summary: the old entries go, ticks and mask show, no texts.
    row->InitData(LevelType::Theme, 0, &level, GameTargetItem::kResultSource);
    // A row that kept its earlier entries would count 6 here.
    ASSERT_EQ(row->EntryCount(), 3);
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, -52.5f);
    EXPECT_TRUE(root->transform()->Find("mask")->gameObject()->activeSelf());
    plat::Transform* tick = row->Entry(2)->transform()->Find("item/pick_img");
    EXPECT_TRUE(tick->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(tick->localScale().x, 0.7f);
    EXPECT_EQ(row->Entry(2)->transform()->Find("item/desc_text")->gameObject()->GetComponent<plat::Text>()->text(),
              "");
    // A gold challenge shows the miner entry alone.
    row->InitData(LevelType::MinerChallenge, 0, &level, 0);
    // The three targets are still in the level, so the single entry comes from the level type
    // alone.
    EXPECT_EQ(row->EntryCount(), 1);
}

TEST_F(TargetSummary, AOneLineTipFadesInHoldsAndHidesAndAShowMeanwhileStartsAgain) {
    GameObject* root = Node("Tip", nullptr);
    root->AddComponent<plat::CanvasGroup>();
    TextNode("tips_text", Node("bg", root));
    auto* tip = root->AddComponent<TipsSingleItem>();
    // Hidden first, so the check after ShowTips proves that the call itself switches the object
    // on.
    root->SetActive(false);
    tip->ShowTips("Almost!");
    EXPECT_TRUE(root->activeSelf());
    // Read before any tick: the tip must start transparent in the same frame, or it would flash at
    // its old alpha.
    EXPECT_EQ(root->GetComponent<plat::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(root->transform()->Find("bg/tips_text")->gameObject()->GetComponent<plat::Text>()->text(), "Almost!");
    // The frame limit turns a fade that never finishes into a failure instead of an endless loop.
    ASSERT_TRUE(TickUntil([&] { return root->GetComponent<plat::CanvasGroup>()->alpha >= 1; }, 200));
    ASSERT_TRUE(TickUntil([&] { return !root->activeSelf(); }, 200));
    EXPECT_FALSE(tip->Fading());
    // Shown again while fading: the fade starts over from transparent, the text stays.
    tip->ShowTips();
    // Twenty frames take the tip into its fade, so the second call has progress to throw away.
    for (int i = 0; i < 20; ++i) plat::Engine::Tick();
    tip->ShowTips();
    EXPECT_EQ(root->GetComponent<plat::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(root->transform()->Find("bg/tips_text")->gameObject()->GetComponent<plat::Text>()->text(), "Almost!");
    EXPECT_TRUE(tip->Fading());
}

TEST_F(TargetSummary, TheLevelTitleShowsTheLevelOrTheLeagueRoundsLevel) {
    level.difficulty = 2;
    LevelManager& lm = LevelManager::Instance();
    lm.playingLevelType = LevelType::Theme;
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    ASSERT_NE(league, nullptr);
    // With isExpire at 2 the title names the level itself; at 0 a Theme level takes the league's
    // number from RoundLevel instead.
    league->isExpire = 2;
    EXPECT_EQ(GameWindowLevel::TitleText(&level),
              UtilsString::LanguageText(Language_Key::Home_Shortlevel) + " " + lm.PlayingLevelText());
    league->isExpire = 0;
    LevelDataMgr::Instance()->RoundLevel = 37;
    EXPECT_EQ(GameWindowLevel::TitleText(&level), UtilsString::LanguageText(Language_Key::InfinityMode_level) + " 37");
    lm.playingLevelType = LevelType::Event;
    // The league is still running with round level 37, yet an Event level keeps the ordinary
    // prefix. Finding the prefix at position 0 with rfind is a starts-with test, which leaves the
    // rest of the title open.
    EXPECT_EQ(GameWindowLevel::TitleText(&level).rfind(UtilsString::LanguageText(Language_Key::Home_Shortlevel), 0), 0u);
    EXPECT_EQ(GameWindowLevel::TitleText(nullptr), "");

    GameObject* root = Node("Title", nullptr);
    for (const char* bg : {"bg_0_img", "bg_1_img", "bg_2_img"}) ImageNode(bg, root);
    TextNode("title_text", root);
    auto item = BaseItem::Create<GameWindowLevel>(root);
    // The difficulty of 2 set at the top selects bg_2_img, and the other backgrounds must give way
    // to it.
    item->Show();
    EXPECT_FALSE(root->transform()->Find("bg_0_img")->gameObject()->activeSelf());
    EXPECT_TRUE(root->transform()->Find("bg_2_img")->gameObject()->activeSelf());
    EXPECT_EQ(root->transform()->Find("title_text")->gameObject()->GetComponent<plat::Text>()->text(),
              GameWindowLevel::TitleText(&level));
}

TEST_F(TargetSummary, NameStylesColourTheNameAndOnlyThePassStylesGlintEachOnItsOwn) {
    plat::Text* a = TextNode("a", nullptr);
    plat::Text* b = TextNode("b", nullptr);
    a->SetColor({0.2f, 0.2f, 0.2f, 1});
    PassportNameTMPSmooth::ShowStyle(a, 0);
    auto* sa = a->gameObject()->GetComponent<PassportNameTMPSmooth>();
    ASSERT_NE(sa, nullptr);
    EXPECT_FLOAT_EQ(a->color().r, 0.2f) << "the plain style keeps the text's colour";
    // The plain style must not animate: the speed read here has to be the same after ten frames.
    const float still = sa->curSmoothMaterial()->GetFloat("_FaceUVSpeedX");
    for (int i = 0; i < 10; ++i) plat::Engine::Tick();
    EXPECT_FLOAT_EQ(sa->curSmoothMaterial()->GetFloat("_FaceUVSpeedX"), still);

    // Both texts get the same name, so the difference found below cannot come from the length of
    // the name.
    a->SetText("A rather long name");
    b->SetText("A rather long name");
    PassportNameTMPSmooth::ShowStyle(a, 2);
    // Ten frames between the two ShowStyle calls put the glints at different points. A material
    // shared by both texts would make them glint in step.
    for (int i = 0; i < 10; ++i) plat::Engine::Tick();
    PassportNameTMPSmooth::ShowStyle(b, 2);
    auto* sb = b->gameObject()->GetComponent<PassportNameTMPSmooth>();
    EXPECT_NE(sa->curSmoothMaterial(), sb->curSmoothMaterial());
    EXPECT_NE(sa->curSmoothMaterial()->GetFloat("_FaceUVSpeedX"), sb->curSmoothMaterial()->GetFloat("_FaceUVSpeedX"));
    EXPECT_NE(a->color().r, 0.2f);
    PassportNameTMPSmooth::ShowStyle(b, 7);
    EXPECT_EQ(sb->Index(), 0) << "an unknown style is the plain one";
}
