// The home page's bubbles and the start popups' colour scheme.
#include "HomeFixture.h"
#include "home/BubbleController.h"
#include "home/StartPanelColorBG.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TreasureStartWindow.h"
#include "rankings/races/RaceStartPanels.h"

namespace {
class DecorationTest : public HomeFixture {};
}  // namespace

TEST_F(DecorationTest, BubblesPopOneOrTwoAtATimeAfterAFixedFirstWait) {
    plat::GameObject* root = plat::GameObject::Create("Bubbles", UIRoot::Instance()->ViewRoot());
    for (int i = 0; i < 4; ++i) plat::GameObject::Create("b", root->transform())->SetActive(true);
    auto* bubbles = root->AddComponent<BubbleController>();
    ASSERT_EQ(bubbles->bubbleGo.size(), 4u);
    for (auto& b : bubbles->bubbleGo) EXPECT_FALSE(b->activeSelf()) << "all off when enabled";
    Frames(55);  // under a second
    EXPECT_EQ(bubbles->pops(), 0);
    Frames(10);
    EXPECT_EQ(bubbles->pops(), 1);
    Frames(60 * 20);
    // At most two pops per round of at least 1 s (interval plus a wait of 0.5 s or more).
    EXPECT_GE(bubbles->pops(), 10);
    EXPECT_LE(bubbles->pops(), 1 + 2 * 21);

    // Enabling again starts over with the first wait.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(bubbles->pops(), 0);
    Frames(55);
    EXPECT_EQ(bubbles->pops(), 0);
}

TEST_F(DecorationTest, TheColourSchemeTakesEachListsEntryOfTheChosenColour) {
    plat::GameObject* go = plat::GameObject::Create("Popup", UIRoot::Instance()->ViewRoot());
    auto* popup = go->AddComponent<plat::Image>();
    auto* title = plat::GameObject::Create("Title", go->transform())->AddComponent<plat::Image>();
    auto* scheme = go->AddComponent<StartPanelColorBG>();
    scheme->listColorPopupBackground = {"bg_blue", "bg_green", "bg_red"};
    scheme->listColorPopupTitleBackground = {"t_blue", "t_green", "t_red"};
    scheme->listColorMaterial = {"m_blue", "m_green", "m_red"};
    scheme->popupImage = plat::MakeHandle(popup);
    scheme->titleImage = plat::MakeHandle(title);
    // Chosen when the popup wakes, applied when it starts (its first frame).
    scheme->bgColor = BGColor::Red;
    Frames(1);
    EXPECT_EQ(popup->sprite(), "bg_red");
    EXPECT_EQ(title->sprite(), "t_red");
    scheme->bgColor = BGColor::Blue;
    scheme->Apply();
    EXPECT_EQ(popup->sprite(), "bg_blue");
    // The title's font material shows as its tint: red and blue titles differ.
    auto* text = plat::GameObject::Create("Text", go->transform())->AddComponent<plat::Text>();
    scheme->titletext = plat::MakeHandle(text);
    scheme->Apply();
    EXPECT_EQ(scheme->appliedMaterial(), "m_blue");
    ASSERT_TRUE(text->enableVertexGradient);
    const plat::Color blue = text->gradientBottom;
    scheme->bgColor = BGColor::Red;
    scheme->Apply();
    EXPECT_GT(text->gradientBottom.r, blue.r);
    EXPECT_LT(text->gradientBottom.b, blue.b);
}

namespace {
// The popup body's and the title band's pictures of an open start popup, after its first frame.
template <class T>
std::pair<std::string, std::string> SchemeOf(HomeFixture* f) {
    (void)f;
    plat::Handle<T> view = UIManager::Instance().OpenUI<T>();
    for (int i = 0; i < 3; ++i) plat::Engine::Tick();
    std::pair<std::string, std::string> out;
    if (T* v = view.Get()) {
        if (auto* bg = v->template GetComponent<plat::Image>("Content/bg")) out.first = bg->sprite();
        if (auto* t = v->template GetComponent<plat::Image>("Content/TitleBackground"))
            out.second = t->sprite();
    }
    UIManager::Instance().CloseUI<T>(false, false);
    for (int i = 0; i < 3; ++i) plat::Engine::Tick();
    return out;
}
}  // namespace

TEST_F(DecorationTest, TheChristmasRaceStartPopupIsRedThePassBlueTheOthersKeepTheTemplatesGreen) {
    const std::string s = "Assets/Arts/Textures/UI/StartPanel/";
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(SchemeOf<ChristmasRankingStartPanel>(this), P(s + "popup_red.png", s + "title_red.png"));
    EXPECT_EQ(SchemeOf<TreasureStartWindow>(this), P(s + "popup_blue.png", s + "title_blue.png"));
    EXPECT_EQ(SchemeOf<MoleRankingStarPanel>(this), P(s + "popup_green.png", s + "title_green.png"));
    EXPECT_EQ(SchemeOf<ClownRankingStartPanel>(this), P(s + "popup_green.png", s + "title_green.png"));
}
