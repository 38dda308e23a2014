// The pause panel and the quit confirmation over a level of the booted app: pausing and resuming
// (its own close, a second tap on the pause button, the back key, and a close by the view
// manager), the switches, and leaving a level, which costs a life.
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "core/UtilsString.h"
#include "home/BallGuide.h"
#include "home/GuideItem.h"
#include "home/GuidePanelType.h"
#include "home/MainWindow.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameQuitPanel.h"
#include "hud/GameWindow.h"
#include "hud/LevelBallGuidePanel.h"
#include "hud/SettingManager.h"
#include "level/elements/BallElement.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/store/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PromptPanel.h"

namespace {
class PauseQuit : public AppBoot {
protected:
    plat::GameObject* PauseButton() {
        GameWindow* w = UIManager::Instance().GetOpenView<GameWindow>().Get();
        return w ? w->GetGameObject("bottom/option_btn") : nullptr;
    }
    GameOptionPanel* Pause() {
        EXPECT_TRUE(Tap(PauseButton()));
        return WaitOpen<GameOptionPanel>(60);
    }
    bool Closed() {
        return TicksUntil([] { return !UIManager::Instance().IsOpen<GameOptionPanel>(); }, 120) > 0;
    }
    // A life badge is a heart picture of our art tools, not a tinted box.
    static void ExpectHeart(BaseView* v, const std::string& path) {
        auto* badge = v->GetComponent<plat::Image>(path);
        ASSERT_NE(badge, nullptr) << path;
        EXPECT_NE(badge->sprite().find("AssetIcon/0-"), std::string::npos) << path;
        EXPECT_TRUE(plat::Sprites::Exists(badge->sprite())) << path;
    }
    static bool Active(BaseView* v, const std::string& path) {
        plat::GameObject* go = v->GetGameObject(path);
        return go && go->activeSelf();
    }
};
const std::string kLeft = "Content/LeftVerLayout/";
}  // namespace

TEST_F(PauseQuit, ThePausePanelPausesAndOnlyResumesWhenItCloses) {
    BootIntoFirstLevel();
    GameOptionPanel* pause = Pause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    // First level: no automatic-energy row; no guide balls: a grey guide button that takes no tap.
    EXPECT_FALSE(Active(pause, "Content/RightVerLayout/energy_btn"));
    EXPECT_LT(pause->GetComponent<plat::Image>("Content/RightVerLayout/guide_btn/bg_img")->color().r, 1.0f);
    // Neither that grey button nor the panel's body lets a tap through to the full-screen close
    // button behind them.
    // (The body is tapped beside its buttons, above the ball guide and left of the sound switch.)
    struct Spot {
        const char* path;
        plat::Vector2 at;
    };
    for (const Spot& spot :
         {Spot{"Content/RightVerLayout/guide_btn", {0, 0}}, Spot{"Content/bg", {-60, 250}}}) {
        const char* path = spot.path;
        auto* r = pause->GetComponent<plat::RectTransform>(path);
        ASSERT_NE(r, nullptr) << path;
        const plat::Vector2 screen = plat::Canvas::CanvasToScreen(r->LocalToCanvas(spot.at));
        plat::Input::QueuePointer(plat::PointerAction::Down, screen);
        plat::Input::QueuePointer(plat::PointerAction::Up, screen);
        TicksUntil([] { return false; }, 30);
        EXPECT_TRUE(UIManager::Instance().IsOpen<GameOptionPanel>()) << path;
        EXPECT_FALSE(UIManager::Instance().IsOpen<LevelBallGuidePanel>()) << path;
        EXPECT_EQ(GameController::g_GameState, GameState::Pausing) << path;
    }
    // The sound switch flips the stored setting and its off marks.
    const bool sound = SettingManager::Instance().IsSound();
    EXPECT_EQ(Active(pause, kLeft + "sound_btn/bg_img/close_img"), !sound);
    ASSERT_TRUE(Tap(pause->GetGameObject(kLeft + "sound_btn")));
    EXPECT_EQ(SettingManager::Instance().IsSound(), !sound);
    EXPECT_EQ(Active(pause, kLeft + "sound_btn/bg_img/close_img"), sound);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);

    // Its background closes it through the close animation, which resumes the level.
    {
        // Above the panel's body.
        auto* bg = pause->GetComponent<plat::RectTransform>("Background");
        ASSERT_NE(bg, nullptr);
        const plat::Vector2 at = plat::Canvas::CanvasToScreen(bg->LocalToCanvas({0, 700}));
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        plat::Input::QueuePointer(plat::PointerAction::Up, at);
        plat::Engine::Tick();
    }
    ASSERT_TRUE(Closed());
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);

    // The pause button stays above the panel: a second tap closes it.
    pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(PauseButton()));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);

    // The back key pauses and resumes the same way.
    UIManager::Instance().AndroidReturn();
    ASSERT_NE(WaitOpen<GameOptionPanel>(60), nullptr);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    UIManager::Instance().AndroidReturn();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
}

TEST_F(PauseQuit, APausePanelClosedByTheViewManagerStillResumesTheLevel) {
    BootIntoFirstLevel();
    ASSERT_NE(Pause(), nullptr);
    // Any other view opening closes the pause panel first.
    UIManager::Instance().OpenUI<PromptPanel>(std::make_shared<PromptPanelData>("x"));
    plat::Engine::Tick();
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
}

TEST_F(PauseQuit, LeavingAMainLevelCostsALifeAndStayingContinuesIt) {
    BootIntoFirstLevel();
    GameOptionPanel* pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(pause->GetGameObject(kLeft + "exit_btn")));
    GameQuitPanel* quit = WaitOpen<GameQuitPanel>();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(LevelManager::Instance().mainFail, MainFailType::Quit);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    EXPECT_EQ(quit->ShownPicture(), "failHeartSpine");
    ExpectHeart(quit, "Content/failHeartSpine");
    // Staying: the level goes on, nothing is spent.
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/continue_btn")));
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 5);

    pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(pause->GetGameObject(kLeft + "exit_btn")));
    quit = WaitOpen<GameQuitPanel>();
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/quit_btn")));
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 600), 0);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameQuitPanel>());
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 4);
    plat::Application::NotifyQuit();
    Restart();
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 4);
}

TEST_F(PauseQuit, WithUnlimitedLivesTheQuitPanelShowsThemAndLeavingCostsNothing) {
    BootIntoFirstLevel();
    AssetDataMgr::GetAssetData(AssetType::Life).AddUnlimitedTime(600, QVCResGetFrom::none);
    GameOptionPanel* pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(pause->GetGameObject(kLeft + "exit_btn")));
    GameQuitPanel* quit = WaitOpen<GameQuitPanel>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->ShownPicture(), "unlimitLoveImg");
    ExpectHeart(quit, "Content/unlimitLoveImg");
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/quit_btn")));
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 600), 0);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 5);
}

TEST_F(PauseQuit, TheGuideButtonListsTheLevelsSpecialBallsAndClosingTheListResumes) {
    BootIntoFirstLevel();
    // The level brings stone and bubble balls (as its ball element registers them).
    GameData::MyGameData()->m_BallElement->SetGuideBall(101);
    GameData::MyGameData()->m_BallElement->SetGuideBall(109);
    GameOptionPanel* pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(pause->GetGameObject("Content/RightVerLayout/guide_btn")));
    LevelBallGuidePanel* guide = WaitOpen<LevelBallGuidePanel>();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing) << "the level waits while the list is read";
    ASSERT_EQ(guide->ShownCount(), 2);
    auto text = [guide](int i, const char* child) {
        plat::Transform* t = guide->Card(i)->transform()->Find(child);
        return t->gameObject()->GetComponent<plat::Text>()->text();
    };
    EXPECT_EQ(text(0, "main/name_text"), UtilsString::LanguageText("Element_stone"));
    EXPECT_EQ(text(1, "main/name_text"), UtilsString::LanguageText("Element_bubble"));
    EXPECT_EQ(text(0, "main/desc_text"), UtilsString::LanguageText("Tutorial_stoneball"));
    EXPECT_NE(text(1, "main/desc_text"), "");
    // Each card shows its element's model, in the element's skin and animation.
    auto* row = guide->Card(0)->GetComponent<BallGuide>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Model(), nullptr);
    EXPECT_TRUE(row->Model()->gameObject()->activeSelf());
    EXPECT_EQ(row->Model()->skeleton().skinName(), "shitouqiu");
    ASSERT_TRUE(row->Model()->state().GetCurrent(0));
    EXPECT_EQ(row->Model()->state().GetCurrent(0)->animationName(), "shitouqiu");
    EXPECT_NE(guide->Card(1)->GetComponent<BallGuide>()->Model()->skeleton().skinName(), "shitouqiu");
    // Without the element's art the model draws the element's picture, never its skin's name.
    ASSERT_NE(row->Model()->SkinSprite(), nullptr);
    EXPECT_EQ(*row->Model()->SkinSprite(), GuideElementPicture(GuidePanelType::Stone).sprite);
    ASSERT_TRUE(Tap(guide->GetGameObject("close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<LevelBallGuidePanel>(); }, 120), 0);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
}

// Each row shows its element's demo behind its model, its effects restarted on the model's
// events; a row filled again for another element shows that element's demo only, and however
// often a row is filled (the list fills its rows at each opening) one event restarts one effect.
TEST_F(PauseQuit, AListRowShowsItsElementsDemoAndARefilledRowOnlyTheNewOne) {
    BootIntoFirstLevel();
    GameData::MyGameData()->m_BallElement->SetGuideBall(101);
    GameOptionPanel* pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(pause->GetGameObject("Content/RightVerLayout/guide_btn")));
    LevelBallGuidePanel* guide = WaitOpen<LevelBallGuidePanel>();
    ASSERT_NE(guide, nullptr);
    auto* row = guide->Card(0)->GetComponent<BallGuide>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Demo(), nullptr);
    EXPECT_EQ(row->Demo()->Type(), static_cast<int>(GuidePanelType::Stone));
    plat::Handle<plat::GameObject> first = plat::MakeHandle(row->Demo()->GetGameObjectRaw());
    ASSERT_TRUE(first.Get());
    plat::Transform* root = guide->Card(0)->transform()->Find("main/effectRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(first.Get()->transform()->parent(), root);
    ASSERT_EQ(row->Effects().size(), 3u);
    EXPECT_FALSE(row->Effects()[1].Get()->activeSelf()) << "the hit waits for its beat";
    TicksUntil([] { return false; }, 72);  // past the hit's beat
    EXPECT_EQ(row->EventIndex(), 3);
    EXPECT_TRUE(row->Effects()[1].Get()->activeSelf());

    // Filled again and again, with elements without a row model among them.
    for (int i = 0; i < 12; ++i)
        row->SetBallGuide(i % 3 == 0 ? GuidePanelType::SwitchTower
                                     : (i % 2 ? GuidePanelType::Stone : GuidePanelType::Bubble));
    row->SetBallGuide(GuidePanelType::Bubble);
    TicksUntil([] { return false; }, 2);
    EXPECT_FALSE(first.Get()) << "the stone's demo went with the refill";
    ASSERT_NE(row->Demo(), nullptr);
    EXPECT_EQ(row->Demo()->Type(), static_cast<int>(GuidePanelType::Bubble));
    int demos = 0;
    for (plat::Transform* t : root->children()) demos += t->gameObject()->isDestroying() ? 0 : 1;
    EXPECT_EQ(demos, 1);
    // One event of the model restarts one effect; one completion counts from the first again.
    plat::SkeletonAnimation* model = row->Model();
    ASSERT_TRUE(model->state().GetCurrent(0));
    plat::TrackEntry& entry = *model->state().GetCurrent(0);
    const int before = row->EventIndex();
    ASSERT_LT(before, 3);
    model->state().Event(entry, plat::SpineEvent{});
    EXPECT_EQ(row->EventIndex(), before + 1);
    model->state().Complete(entry);
    EXPECT_EQ(row->EventIndex(), 0);
    model->state().Event(entry, plat::SpineEvent{});
    EXPECT_EQ(row->EventIndex(), 1);

    // Closing and opening the list again fills the same row once more: still one restart per event.
    ASSERT_TRUE(Tap(guide->GetGameObject("close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<LevelBallGuidePanel>(); }, 120), 0);
    for (int i = 0; i < 3; ++i) {
        pause = Pause();
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(Tap(pause->GetGameObject("Content/RightVerLayout/guide_btn")));
        guide = WaitOpen<LevelBallGuidePanel>();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(Tap(guide->GetGameObject("close_btn")));
        ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<LevelBallGuidePanel>(); }, 120), 0);
    }
    pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Tap(pause->GetGameObject("Content/RightVerLayout/guide_btn")));
    guide = WaitOpen<LevelBallGuidePanel>();
    ASSERT_NE(guide, nullptr);
    row = guide->Card(0)->GetComponent<BallGuide>();
    EXPECT_EQ(row->Demo()->Type(), static_cast<int>(GuidePanelType::Stone));
    model = row->Model();
    ASSERT_TRUE(model->state().GetCurrent(0));
    model->state().Complete(*model->state().GetCurrent(0));
    model->state().Event(*model->state().GetCurrent(0), plat::SpineEvent{});
    EXPECT_EQ(row->EventIndex(), 1);
}

TEST(BallGuideRows, LayoutByTypeAndTheModelsAnimation) {
    struct Case {
        int type;
        plat::Vector2 bg, main, model;
    } cases[] = {{2, {972, 757}, {906, 874}, {0, -665}},    {29, {972, 1007}, {906, 1134}, {0, -665}},
                 {58, {972, 1007}, {906, 1134}, {0, -900}}, {60, {972, 1190}, {906, 1300}, {0, -936}},
                 {53, {972, 757}, {906, 874}, {176, -665}}, {54, {972, 757}, {906, 874}, {0, -758}}};
    for (const Case& c : cases) {
        const BallGuide::Layout l = BallGuide::RowLayout(static_cast<GuidePanelType>(c.type));
        EXPECT_EQ(l.bgSize.y, c.bg.y) << c.type;
        EXPECT_EQ(l.mainSize.y, c.main.y) << c.type;
        EXPECT_EQ(l.model.x, c.model.x) << c.type;
        EXPECT_EQ(l.model.y, c.model.y) << c.type;
    }
    EXPECT_STREQ(BallGuide::AnimationOf("kuanggongshengdan"), "kuanggong");
    EXPECT_STREQ(BallGuide::AnimationOf("shaqiu"), "shaqiu");
}

// Every element has a picture that exists; balls and covers show their own, the others differ
// by colour.
TEST(BallGuideRows, EveryElementShowsAPictureThatExists) {
    for (int t = 0; t <= 67; ++t) {
        const GuideElementLook look = GuideElementPicture(static_cast<GuidePanelType>(t));
        EXPECT_TRUE(plat::Sprites::Exists(look.sprite)) << t << " " << look.sprite;
    }
    EXPECT_EQ(GuideElementPicture(GuidePanelType::Bubble).sprite, "Assets/Arts/Textures/Scene/Ball/109.png");
    EXPECT_EQ(GuideElementPicture(GuidePanelType::Vine).sprite,
              "Assets/Arts/Textures/Scene/ExtraObstacle/vine_1.png");
    EXPECT_EQ(GuideElementPicture(GuidePanelType::Snow).sprite,
              "Assets/Arts/Textures/Scene/ExtraObstacle/snow.png");
    const GuideElementLook wood = GuideElementPicture(GuidePanelType::Wood);
    const GuideElementLook chameleon = GuideElementPicture(GuidePanelType::Chameleon);
    EXPECT_EQ(wood.sprite, chameleon.sprite);
    EXPECT_FALSE(wood.tint.r == chameleon.tint.r && wood.tint.g == chameleon.tint.g &&
                 wood.tint.b == chameleon.tint.b);
}
