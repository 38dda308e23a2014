// The settings page's name entry, head picker and language panel, the boss's speech bubble and
// the minors' play-time texts, driven through the event system as a player would.
#include "HomeFixture.h"
#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "home/AntiaddictionTimeLeft.h"
#include "home/ChangeHeadPanel.h"
#include "home/EnterNamePanel.h"
#include "home/LangUagePanel.h"
#include "home/SettingPanel.h"
#include "hud/DialogueBubbletTips.h"
#include "platform/font/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {

// Drives the home screen's panels as a player would: most tests open a view through UIManager, tap
// objects found by their path and run frames so that opening, closing and loading can finish
// before anything is checked. Checks pair what a view shows with what was stored and how many
// events were sent, so a panel that only looks right still fails. The language and its font face
// are global state that views draw from, so teardown resets both for the next test. The name rules
// and play-time texts need no home screen and are checked through static functions.
class ProfileTest : public HomeFixture {
protected:
    // This runs even when an ASSERT leaves a test early, for example while Chinese is still
    // selected, so the reset cannot be left to the end of the language test.
    void TearDown() override {
        plat::FontLibrary::Get().DropLanguageFace();
        LanguageText::SetCurrentLanguage(LangUageEnum::EN);
        HomeFixture::TearDown();
    }
    // False means either that nothing exists at the path or that the object or one of its parents
    // is inactive. A negative check therefore does not prove that the path exists.
    static bool Shows(BaseView* v, const std::string& path) {
        plat::GameObject* go = v->GetGameObject(path);
        return go && go->activeInHierarchy();
    }
    // The "(none)" marker keeps a missing text component distinct from an empty text, and lets the
    // comparison fail readably instead of dereferencing null.
    static std::string TextOf(BaseView* v, const std::string& path) {
        auto* t = v->GetComponent<plat::Text>(path);
        return t ? t->text() : "(none)";
    }
};

TEST_F(ProfileTest, NameRulesCountUtf16UnitsAndRefuseOnlyAWholeListedWord) {
    struct Case {
        const char* name;
        const char* refusal;
    };
    // Lengths from 3 to 12 units pass: 2 and 13 are refused, 3 and 12 accepted. The emoji case is
    // 2 + 1 = 3 units but only two code points, so counting code points would refuse it. Its
    // literal is split because a hex escape would otherwise swallow the following "a". The listed
    // word is matched in any letter case, but not inside a longer name.
    const Case cases[] = {
        {"Ab", "NickName_Condition3char"},
        {"Abc", ""},
        {"abcdefghijkl", ""},
        {"abcdefghijklm", "NickName_Condition3char"},
        {"中文名", ""},
        {"\xF0\x9F\x98\x80"
         "a",
         ""},  // a surrogate pair is two units
        {"admin", "NickName_ConditionNotSupport"},
        {"AdMiN", "NickName_ConditionNotSupport"},
        {"xadminx", ""},
        {"", "NickName_Condition3char"},
    };
    for (const Case& c : cases) EXPECT_EQ(EnterNamePanel::CheckName(c.name), c.refusal) << c.name;
    EXPECT_EQ(EnterNamePanel::Utf16Length("\xF0\x9F\x98\x80"), 2);
}

TEST_F(ProfileTest, TheFirstTimeNameEntryStaysUntilAValidNameIsStored) {
    OpenHome();
    int changes = 0;
    // Subscribed before the panel opens, so an event sent merely by opening it or by a refused
    // name would be counted too.
    auto reg = TypeEventSystem::Register<EventType::ChangeName>(
        this, std::function<void(const EventType::ChangeName&)>([&](const auto&) { ++changes; }));
    auto view = UIManager::Instance().OpenUI<EnterNamePanel>(std::make_shared<EnterNamePanelData>(true));
    Frames(30);
    ASSERT_TRUE(view.Get());
    EXPECT_FALSE(Shows(view.Get(), "Content/close_btn"));
    auto* input = view->GetComponent<plat::InputField>("Content/InputContent/Ipt_Code");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), "");
    // Neither the back key nor the panel's own close path dismisses it.
    UIManager::Instance().AndroidReturn();
    // Called directly because the close button is hidden in this mode and cannot be tapped.
    view->OnClickClose();
    // Gives a wrongly started close time to finish; checking at once could miss it.
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<EnterNamePanel>());

    // Five units pass the length rule, so the refusal can only come from the word list.
    input->SetText("Admin");
    Tap(view->GetGameObject("Content/Btn_Check"));
    EXPECT_TRUE(Shows(view.Get(), "Content/TMP_Error"));
    EXPECT_EQ(TextOf(view.Get(), "Content/TMP_Error"),
              UtilsString::LanguageText(std::string_view("NickName_ConditionNotSupport")));
    EXPECT_EQ(input->text(), "Admin");
    EXPECT_EQ(changes, 0);

    input->SetText("Ballmaster");
    Tap(view->GetGameObject("Content/Btn_Check"));
    Frames(30);
    EXPECT_EQ(RankingDataInfoMgr::Instance()->UseName, "Ballmaster");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<EnterNamePanel>());

    // Opened again without arguments it shows the stored name and can be closed.
    view = UIManager::Instance().OpenUI<EnterNamePanel>();
    Frames(30);
    EXPECT_EQ(view->GetComponent<plat::InputField>("Content/InputContent/Ipt_Code")->text(), "Ballmaster");
    EXPECT_TRUE(Shows(view.Get(), "Content/close_btn"));
    Tap(view->GetGameObject("Content/close_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<EnterNamePanel>());
}

TEST_F(ProfileTest, HeadPickerSavesOnlyOnSaveAndFallsBackToTheFirstAvatar) {
    OpenHome();
    // Set before the panel opens, because the panel takes its starting selection from the stored
    // id.
    RankingDataInfoMgr::Instance()->headIconId = 2;
    int heads = 0;
    auto reg = TypeEventSystem::Register<EventType::ChangeHead>(
        this, std::function<void(const EventType::ChangeHead&)>([&](const auto&) { ++heads; }));
    auto view = UIManager::Instance().OpenUI<ChangeHeadPanel>();
    Frames(30);
    ASSERT_TRUE(view.Get());
    EXPECT_EQ(view->SelectId(), 2);
    EXPECT_TRUE(Shows(view.Get(), "Content/Scroll View/HeadIcon_2/Select"));
    Tap(view->GetGameObject("Content/Scroll View/HeadIcon_5"));
    EXPECT_EQ(view->SelectId(), 5);
    // The frame moves to the tapped avatar (each tap after the first too).
    EXPECT_TRUE(Shows(view.Get(), "Content/Scroll View/HeadIcon_5/Select"));
    // Looks for the frame under the old avatar itself: null shows that it has left that avatar,
    // not that it is merely hidden there.
    EXPECT_EQ(view->GetGameObject("Content/Scroll View/HeadIcon_2")->transform()->Find("Select"), nullptr);
    Tap(view->GetGameObject("Content/Scroll View/HeadIcon_1"));
    EXPECT_TRUE(Shows(view.Get(), "Content/Scroll View/HeadIcon_1/Select"));
    Tap(view->GetGameObject("Content/Scroll View/HeadIcon_5"));
    EXPECT_TRUE(Shows(view.Get(), "Content/Scroll View/HeadIcon_5/Select"));
    EXPECT_EQ(view->GetComponent<plat::Image>("Content/Head")->sprite(), "Leaderboard/HeadPortrait/5.png");
    // The preview already shows avatar 5 while the stored id is still 2, so a tap alone saves
    // nothing.
    EXPECT_EQ(RankingDataInfoMgr::Instance()->headIconId, 2);
    // An id that the table lacks selects 0. Avatar 5 is then selected again so that the save below
    // stores something other than that fallback.
    view->Select(999);
    EXPECT_EQ(view->SelectId(), 0);
    view->Select(5);
    Tap(view->GetGameObject("Content/Save"));
    Frames(30);
    EXPECT_EQ(RankingDataInfoMgr::Instance()->headIconId, 5);
    // Three taps and two direct selections came before the save, yet only the save sends an event.
    EXPECT_EQ(heads, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<ChangeHeadPanel>());
    // The stored value keeps only an avatar the table has.
    RankingDataInfoMgr::Instance()->SetHeadIconId(999);
    EXPECT_EQ(RankingDataInfoMgr::Instance()->headIconId, 0);
    // Without a subscription the premium badge is hidden and the name block sits lower.
    view = UIManager::Instance().OpenUI<ChangeHeadPanel>();
    Frames(30);
    EXPECT_FALSE(Shows(view.Get(), "Content/Premium"));
    EXPECT_EQ(view->GetComponent<plat::RectTransform>("Content/NamePanel")->anchoredPosition().y, 389.0f);
}

TEST_F(ProfileTest, PickingALanguageLoadsItsFontThenRedrawsEveryOpenViewInIt) {
    // The home window stays open beneath the settings and language panels, so its tab text shows
    // whether views below the top one are redrawn too.
    MainWindow* home = OpenHome();
    ASSERT_NE(home, nullptr);
    const std::string tab = "bottom/explore/Text";
    EXPECT_EQ(TextOf(home, tab), "Home");
    auto settings = UIManager::Instance().OpenUI<SettingPanel>();
    Frames(30);
    ASSERT_TRUE(settings.Get());
    EXPECT_EQ(TextOf(settings.Get(), "Content/Title"), "Settings");
    Tap(settings->GetGameObject("Content/Buttons/language_btn"));
    Frames(30);
    auto panel = UIManager::Instance().GetOpenView<LangUagePanel>();
    ASSERT_TRUE(panel.Get());
    // Only the cells active in the template are offered.
    EXPECT_EQ(panel->LangUageList().size(), 3u);
    EXPECT_TRUE(Shows(panel.Get(), "Content/Grid/Lang_EN/Select"));
    EXPECT_FALSE(Shows(panel.Get(), "Content/Grid/Lang_CN/Select"));

    Tap(panel->GetGameObject("Content/Grid/Lang_CN"));
    // The font loads first (under the mask); the language changes once it has.
    Frames(5);
    EXPECT_EQ(PlayerDataMgr::Instance()->LangUage, LangUageEnum::CN);
    EXPECT_FALSE(plat::FontLibrary::Get().languageFace().empty());
    EXPECT_TRUE(Shows(panel.Get(), "Content/Grid/Lang_CN/Select"));
    EXPECT_FALSE(Shows(panel.Get(), "Content/Grid/Lang_EN/Select"));
    EXPECT_EQ(TextOf(settings.Get(), "Content/Title"), "设置");
    EXPECT_EQ(TextOf(settings.Get(), "Content/Switches/music_btn/Text"), "音乐");
    EXPECT_EQ(TextOf(panel.Get(), "Content/Title"), "选择语言");
    EXPECT_EQ(TextOf(home, tab), "主页");
    // The translated string alone would not show which font draws it; this checks that the glyph
    // comes from the language face.
    EXPECT_EQ(plat::FontLibrary::Get().GlyphOf(U'主', false).face, plat::FontLibrary::kLanguageSlot);

    // Back to English: the language face is dropped and the texts come back.
    Tap(panel->GetGameObject("Content/Grid/Lang_EN"));
    Frames(5);
    EXPECT_EQ(PlayerDataMgr::Instance()->LangUage, LangUageEnum::EN);
    EXPECT_TRUE(plat::FontLibrary::Get().languageFace().empty());
    EXPECT_EQ(TextOf(settings.Get(), "Content/Title"), "Settings");
    EXPECT_EQ(TextOf(home, tab), "Home");
}

TEST_F(ProfileTest, SpeechBubbleTypesItsLinesWrapsAt600AndAdvancesByTapOrDelay) {
    OpenHome();
    int ended = 0;
    auto view = UIManager::Instance().OpenUI<DialogueBubbletTips>(std::make_shared<DialogueBubbletTipsData>(
        1, plat::Vector2{0, 0}, [&] { ++ended; }, 2.0f));
    ASSERT_TRUE(view.Get());
    Frames(2);
    EXPECT_TRUE(view->IsPlaying());
    auto* text = view->GetComponent<plat::Text>("rect/content");
    // The transparent colour tag is present while the line is still being typed; once completed,
    // the text equals the plain line.
    EXPECT_NE(text->text().find("<color=#00000000>"), std::string::npos);
    // A tap completes the line without moving on; it then waits for a tap only.
    Tap(view->GetGameObject("background"));
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(text->text(), view->PlayingContent());
    EXPECT_EQ(view->Index(), 1);
    // At 60 frames a second this is about 3.3 s, longer than the 2 s delay, so the first line
    // really does wait for a tap.
    Frames(200);
    EXPECT_EQ(view->Index(), 1);
    Tap(view->GetGameObject("background"));
    EXPECT_EQ(view->Index(), 2);
    // Typed out, the second line moves on by itself after 2 s, which ends the dialogue.
    Frames(120);
    // The delay starts only once the line is typed out, so 2 s after the tap the dialogue is still
    // open; after 4 s it has ended.
    EXPECT_EQ(ended, 0);
    Frames(120);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DialogueBubbletTips>());

    // Wrapping: a long line makes the body 600 wide and as tall as the wrapped text plus 50.
    view = UIManager::Instance().OpenUI<DialogueBubbletTips>(
        std::make_shared<DialogueBubbletTipsData>(1, plat::Vector2{0, 0}, nullptr, 0.0f));
    auto* body = view->GetComponent<plat::RectTransform>("rect");
    text = view->GetComponent<plat::Text>("rect/content");
    // No frames run between setting a text and refreshing the body, so the typing gets no chance
    // to replace the text being measured.
    text->SetText("A short line");
    view->RefreshRect();
    EXPECT_LT(body->sizeDelta().x, 600.0f);
    const float oneLine = body->sizeDelta().y;
    // Clearing the height ensures that the value checked below comes from the refresh and not from
    // the short line.
    body->SetSizeDelta({600, 0});
    text->SetText(std::string(12, 'x') +
                  " the bubble of a boss wraps a line this long over several rows of text");
    view->RefreshRect();
    EXPECT_EQ(body->sizeDelta().x, 600.0f);
    EXPECT_FLOAT_EQ(body->sizeDelta().y, text->preferredHeight() + 50);
    EXPECT_GT(body->sizeDelta().y, oneLine * 1.5f);
}

TEST_F(ProfileTest, PlayTimeTextsRoundMinutesUpForTimeLeftAndDownForTimePlayed) {
    // Above one minute the result is the whole minutes plus one: 90 s gives 1 + 1 = 2 and 120 s
    // gives 2 + 1 = 3, while exactly 60 s gives 1.
    EXPECT_EQ(AntiaddictionTimeLeft::LeftText(90), "剩余2分钟");
    EXPECT_EQ(AntiaddictionTimeLeft::LeftText(60), "剩余1分钟");
    EXPECT_EQ(AntiaddictionTimeLeft::LeftText(120), "剩余3分钟");
    // The first argument is the total allowance and the second the time left: 5400 - 1800 = 3600 s
    // gives 60 minutes played, and 1800 s left gives 30 + 1 = 31.
    EXPECT_EQ(AntiaddictionTimeLeft::PromptText(5400, 1800), "已累计游玩时长:60分钟\n剩余游玩时长:31分钟\n");
}

}  // namespace
