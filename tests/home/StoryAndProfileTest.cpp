// The profile window and a story dialogue's speaking character.
#include "HomeFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "home/Profile.h"
#include "home/ProfilePanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "app/PlayerDataMgr.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "ui/Dialog.h"
#include "ui/PlotAnimation.h"

namespace {

using StoryAndProfileTest = HomeFixture;

// The panel stays open for the whole test. No frame runs between SetHeadIconId and the second head
// check, so the open view has to change its sprite within that call.
TEST_F(StoryAndProfileTest, ProfileShowsTheNameHeadAndBadgesAndFollowsAHeadChange) {
    OpenHome();
    // Name and head are plain field writes made before the panel opens, so the first checks show
    // what it reads on opening. The later change goes through the setter instead.
    RankingDataInfoMgr::Instance()->UseName = "Ballmaster";
    RankingDataInfoMgr::Instance()->headIconId = 3;
    auto view = UIManager::Instance().OpenUI<ProfilePanel>();
    Frames(30);
    ASSERT_TRUE(view.Get());
    const std::string c = "Content/";
    EXPECT_EQ(view->GetComponent<plat::Text>(c + "NameRoot/NamePanel/Name")->text(), "Ballmaster");
    EXPECT_EQ(view->GetComponent<plat::Image>(c + "Head")->sprite(), "Leaderboard/HeadPortrait/3.png");
    // The expected sprite comes from the same Profile functions, so the loop holds for any
    // progress and only checks that slot i shows badge i. The literal paths further down pin the
    // file names: index 1 uses badge_2 when complete and badge_3 when not.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->GetComponent<plat::Image>(c + "Events/Event_" + std::to_string(i))->sprite(),
                  Profile::BadgeSprite(i, Profile::IsBadgeComplete(i)));
    // No league round: the level count shows alone.
    RankingDataInfoMgr::Instance()->isExpire = 2;
    EXPECT_EQ(Profile::BadgeSprite(1, true), "Assets/Arts/Textures/UI/Profile/badge_2.png");
    EXPECT_EQ(Profile::BadgeSprite(1, false), "Assets/Arts/Textures/UI/Profile/badge_3.png");
    RankingDataInfoMgr::Instance()->SetHeadIconId(6);
    EXPECT_EQ(view->GetComponent<plat::Image>(c + "Head")->sprite(), "Leaderboard/HeadPortrait/6.png");
    Tap(view->GetGameObject(c + "close_btn"));
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<ProfilePanel>());
    EXPECT_TRUE(UIManager::Instance().IsTopWindow<MainWindow>());
}

TEST_F(StoryAndProfileTest, ASpeakerTypesItsSentenceAtItsSpeedAndCompletesOnRequest) {
    // 60 characters a second for 1/30 s make 2. For 1/120 s they make only half a character, yet
    // the step is 1, so typing still moves on in very short frames.
    EXPECT_EQ(Dialog::StepCharacters(1.0f / 30, 60), 2);
    EXPECT_EQ(Dialog::StepCharacters(1.0f / 120, 60), 1);
    // The rest of the sentence stays in the string behind a fully transparent colour, so the text
    // keeps its full length while it is typed.
    EXPECT_EQ(Dialog::TypedText("Home", 1), "H<color=#0000>ome");

    // The test hands Dialog no references to these parts, so the child names matter, and the
    // children exist before the component is added.
    plat::GameObject* go = plat::GameObject::Create("Role");
    go->AddComponent<plat::RectTransform>();
    plat::GameObject* des = plat::GameObject::Create("Des", go->transform());
    des->AddComponent<plat::RectTransform>();
    auto* text = des->AddComponent<plat::Text>();
    plat::GameObject* arrow = plat::GameObject::Create("Arrow", go->transform());
    auto* d = go->AddComponent<Dialog>();
    d->talkSpeed = 1;  // one character a frame at any frame rate
    // Already the speaker: typing starts at once, without an animation.
    d->Talk("Team_Btn_Save", 0);  // "Save"
    EXPECT_EQ(d->talkState(), Dialog::TalkState::Talking);
    EXPECT_FALSE(arrow->activeSelf());
    // No frame has run since Talk, so the first character is put out by the call itself.
    EXPECT_EQ(text->text(), "S<color=#0000>ave");
    Frames(1);
    EXPECT_EQ(text->text(), "Sa<color=#0000>ve");
    // CompleteSay does not end the talk. One frame later the text is whole but the state is still
    // Talking; Idle and the arrow follow within the next 20 frames. Code waiting for the end must
    // watch the state, not the text.
    d->CompleteSay();
    Frames(1);
    EXPECT_EQ(text->text(), "Save");
    EXPECT_EQ(d->talkState(), Dialog::TalkState::Talking);
    Frames(20);
    EXPECT_EQ(d->talkState(), Dialog::TalkState::Idle);
    EXPECT_TRUE(arrow->activeSelf());
    // Listen is read from state() and Out from talkState(): the dialogue keeps two separate
    // states, and the arrow that Idle showed is hidden again by Listen.
    d->Listen();
    EXPECT_EQ(d->state(), Dialog::State::Listen);
    EXPECT_FALSE(arrow->activeSelf());
    d->Out();
    EXPECT_EQ(d->talkState(), Dialog::TalkState::Out);
}

// A story animation scene with its parts; inactive, so that it starts when the test shows it.
PlotAnimation* MakePlot(int& closes) {
    plat::GameObject* go = plat::GameObject::Create("Plot");
    go->SetActive(false);
    go->AddComponent<plat::RectTransform>();
    plat::GameObject* skel = plat::GameObject::Create("SkeletonGraphic", go->transform());
    skel->AddComponent<plat::RectTransform>();
    skel->AddComponent<plat::SkeletonAnimation>();
    plat::GameObject* prompt = plat::GameObject::Create("ContinueText", go->transform());
    prompt->AddComponent<plat::RectTransform>();
    plat::GameObject* bg = plat::GameObject::Create("Background", go->transform());
    bg->AddComponent<plat::RectTransform>();
    bg->AddComponent<plat::Image>();
    bg->AddComponent<plat::Button>();
    plat::GameObject* skip = plat::GameObject::Create("Skip", go->transform());
    skip->AddComponent<plat::RectTransform>();
    skip->AddComponent<plat::Button>();
    // Added last, when the children it works with are already in place.
    auto* plot = go->AddComponent<PlotAnimation>();
    // The lambda keeps a reference to the caller's counter, so that counter must outlive every
    // click on the plot.
    plot->closeFunc = [&closes] { ++closes; };
    return plot;
}

TEST_F(StoryAndProfileTest, TheStoryAnimationRecordsASkipBeforeItsPromptButNotAContinueAfterIt) {
    OpenHome();
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // The music is checked where the sound manager runs (it has no device in some fixtures).
    SoundManager* sound = SoundManager::Instance();
    plat::AudioSource* music = sound ? sound->BgSource() : nullptr;
    int closes = 0;
    PlotAnimation* plot = MakePlot(closes);
    plat::GameObject* go = plot->gameObject();
    go->SetActive(true);
    // Both click handlers depend on how far the scene has come: Skip does nothing until the plot
    // has entered, and Continue does nothing until the prompt is shown.
    plot->OnClick_Skip();  // before its first frame: nothing
    EXPECT_EQ(closes, 0);
    Frames(2);
    ASSERT_TRUE(plot->IsEnter());
    EXPECT_TRUE(go->transform()->Find("SkeletonGraphic")->gameObject()->activeSelf());
    if (music) EXPECT_TRUE(music->isPaused());
    // Skipped while it plays: remembered, closed once, the music back.
    player->isSkipPlotAnimation = false;
    plot->OnClick_Skip();
    EXPECT_TRUE(player->isSkipPlotAnimation);
    EXPECT_EQ(closes, 1);
    if (music) EXPECT_FALSE(music->isPaused());
    // Shown again: the background takes no tap until the prompt is up after 23.33 s.
    go->SetActive(false);
    // Hiding and showing the object starts the scene afresh, including the wait for the prompt.
    // The flag is cleared as well, so that the last check can tell a continue from the earlier
    // skip.
    go->SetActive(true);
    player->isSkipPlotAnimation = false;
    Frames(2);
    plat::GameObject* bg = go->transform()->Find("Background")->gameObject();
    EXPECT_FALSE(bg->GetComponent<plat::Image>()->raycastTarget);
    plot->OnClick_Continue();
    EXPECT_EQ(closes, 1) << "no continuing before the prompt";
    // With a delay of 23.33 s the product is 1399.8, cut to 1399; the 5 extra frames make 1404 and
    // carry the run past the moment the prompt appears.
    Frames(static_cast<int>(PlotAnimation::kContinueDelay * 60) + 5);
    ASSERT_TRUE(plot->ContinueShown());
    EXPECT_TRUE(bg->GetComponent<plat::Image>()->raycastTarget);
    plot->OnClick_Continue();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(player->isSkipPlotAnimation) << "watched to the end, not skipped";
    plat::GameObject::Destroy(go);
}

}  // namespace
