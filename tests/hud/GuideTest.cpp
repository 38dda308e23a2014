// The tutorials in the booted app: the first level's tutorial lifts the chain and the target
// box, waits for the right taps and ends saved as finished; a step whose object never shows
// ends the tutorial without its callback; finished tutorials stay away unless forced; intro
// cards keep their close button back for a second; used-up triggers are given back once.
#include "AppBootFixture.h"
#include "app/Global.h"
#include "app/configs/GuideItemConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "home/GuideItem.h"
#include "home/GuidePanel.h"
#include "home/GuidePanelType.h"
#include "home/GuideTips.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"

namespace {

class Guide : public AppBoot {
protected:
    static GuideTips* Tips() { return UIManager::Instance().GetOpenView<GuideTips>().Get(); }
    static bool StepShows(int index) {
        GuideTips* t = Tips();
        return t && t->IsShowed() && t->PlayingIndex() == index;
    }
    static void TapScreen(plat::Vector2 at) {
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        plat::Input::QueuePointer(plat::PointerAction::Up, at);
        plat::Engine::Tick();
    }
    // A spot of the dark layer near the screen's edge, on the side away from `from`.
    static plat::Vector2 Corner(std::optional<plat::Vector2> from = std::nullopt) {
        const plat::Rect vp = plat::Canvas::viewportRect();
        const bool right = from && from->x < vp.x + vp.width * 0.5f;
        const bool top = from && from->y < vp.y + vp.height * 0.5f;
        return {vp.x + vp.width * (right ? 0.95f : 0.05f), vp.y + vp.height * (top ? 0.8f : 0.2f)};
    }
    // A fresh player's first level, tutorials on, up to the first step of its tutorial.
    void BootToFirstTutorial() {
        plat::Engine::Init({});
        plat::RegisterUIComponents();
        AppScenes::Boot();
        ASSERT_GT(TicksUntil([] { return StepShows(1); }, 3000), 0);
    }
};

TEST_F(Guide, TheFirstLevelsTutorialWaitsForItsTapsAndIsSavedFinished) {
    BootToFirstTutorial();
    GuideTips* tips = Tips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->Id(), 1);
    GuideManager* guide = GuideManager::Instance();
    EXPECT_TRUE(guide->isGuiding);
    EXPECT_TRUE(guide->IsFinished(1)) << "marked at the start, so an abandoned tutorial counts";
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);

    // Step 1 lifts a ball of the chain onto the guide layer and points the hand at it.
    std::vector<plat::GameObject*> lifted = tips->LiftedSceneObjects();
    ASSERT_EQ(lifted.size(), 1u);
    plat::GameObject* ball = lifted.front();
    EXPECT_EQ(ball->layer(), static_cast<int>(GameLayer::Guide));
    const auto hand = tips->HandScreenPoint();
    ASSERT_TRUE(hand.has_value());
    // A tap on the dark layer far from the hand within the first second does nothing.
    TapScreen(Corner(hand));
    EXPECT_TRUE(StepShows(1));
    // The tap at the hand plays there: the level shoots, and the step ends.
    int shots = 0;
    auto reg = TypeEventSystem::Register<EventType::ShootBallAction>(
        this, [&shots](const EventType::ShootBallAction&) { ++shots; });
    TapScreen(*hand);
    TicksUntil([&shots] { return shots > 0; }, 10);
    EXPECT_EQ(shots, 1);
    EXPECT_NE(ball->layer(), static_cast<int>(GameLayer::Guide)) << "the ball is back on its own layer";

    // Step 2 lifts the target box above the overlay; only a tap after a second ends it.
    ASSERT_GT(TicksUntil([] { return StepShows(2); }, 600), 0);
    lifted = tips->LiftedObjects();
    ASSERT_EQ(lifted.size(), 1u);
    plat::GameObject* target = lifted.front();
    EXPECT_EQ(target->name(), "target");
    auto* canvas = target->GetComponent<plat::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 90);
    TapScreen(Corner());
    EXPECT_TRUE(StepShows(2)) << "too soon";
    TicksUntil([] { return false; }, 70);
    TapScreen(Corner());
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<GuideTips>(); }, 120), 0);
    EXPECT_EQ(target->GetComponent<plat::Canvas>(), nullptr) << "the drawing layer the step added is gone";
    EXPECT_FALSE(guide->isGuiding);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);

    // Saved with the next save; a finished tutorial does not start again unless forced.
    guide->Save();
    EXPECT_FALSE(GuideManager::Begin(1));
    EXPECT_TRUE(GuideManager::Begin(1, true));
    EXPECT_EQ(std::count(guide->finishGuides.begin(), guide->finishGuides.end(), 1), 2);
}

TEST_F(Guide, AStepWhoseObjectNeverShowsEndsTheTutorialWithoutItsCallback) {
    BootIntoFirstLevel();  // tutorials skipped: the level plays
    GuideManager* guide = GuideManager::Instance();
    bool finished = false;
    // The home page's level button is not there while a level plays.
    ASSERT_TRUE(GuideManager::Begin(10001, true, [&finished] { finished = true; }));
    EXPECT_TRUE(guide->isGuiding);
    // Twenty looks 0.2 s apart: about four seconds at 60 frames a second.
    const int frames = TicksUntil([] { return !UIManager::Instance().IsOpen<GuideTips>(); }, 600);
    EXPECT_GT(frames, 200);
    EXPECT_LT(frames, 330);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(guide->isGuiding);
    EXPECT_TRUE(guide->IsFinished(10001)) << "a failed tutorial still counts as finished";
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    // Unknown ids start nothing and are not recorded.
    EXPECT_FALSE(GuideManager::Begin(424242, true));
    EXPECT_FALSE(guide->IsFinished(424242));
}

TEST_F(Guide, WithTheGuideSwitchOffOnlyForcedTutorialsShow) {
    BootIntoFirstLevel();
    GuideManager* guide = GuideManager::Instance();
    guide->toggle = true;
    Global::isGuideToggle = false;
    EXPECT_FALSE(GuideManager::Begin(4));
    EXPECT_FALSE(GuideManager::PopGuide(10, [] {}));
    EXPECT_FALSE(guide->IsFinished(4));
    EXPECT_TRUE(GuideManager::Begin(4, true));
    Global::isGuideToggle = true;
}

TEST_F(Guide, AnIntroCardKeepsItsCloseButtonBackASecondAndRunsItsCallOnce) {
    BootIntoFirstLevel();
    int calls = 0;
    ASSERT_TRUE(GuideManager::PopGuide(10, [&calls] { ++calls; }));  // the first boss
    const int opened = TicksUntil([] { return UIManager::Instance().IsOpen<GuidePanel>(); }, 60);
    GuidePanel* card = UIManager::Instance().GetOpenView<GuidePanel>().Get();
    ASSERT_NE(card, nullptr) << opened;
    EXPECT_EQ(card->Type(), GuidePanelType::Boss);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    plat::GameObject* close = card->GetGameObject("main/close_btn");
    EXPECT_FALSE(Tap(close)) << "not there in the first second";
    TicksUntil([close] { return close->activeInHierarchy(); }, 120);
    TicksUntil([] { return false; }, 40);
    const plat::Handle<plat::GameObject> closeHandle = plat::MakeHandle(close);
    ASSERT_TRUE(Tap(close));
    // A second tap, if the button is still there, must not run the call again (the first tap
    // may already have destroyed the card).
    if (plat::GameObject* again = closeHandle.Get()) Tap(again);
    TicksUntil([] { return !UIManager::Instance().IsOpen<GuidePanel>(); }, 120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    EXPECT_FALSE(GuideManager::PopGuide(4, [] {})) << "no card at a level without a new element";

    // A level already passed, replayed, brings no card back.
    LevelManager::GetLevelThemeData(0).passLevel = 10;
    EXPECT_FALSE(GuideManager::PopGuide(10, [] {})) << "the card came back on a replay";
    EXPECT_FALSE(UIManager::Instance().IsOpen<GuidePanel>());
    LevelManager::GetLevelThemeData(0).passLevel = 9;
    EXPECT_TRUE(GuideManager::PopGuide(10, [] {})) << "the level not yet won shows its card";
}

// The card shows the element's demo behind its model: the demo of the element's own guide folder
// (the shared one for an element without), the element's picture riding its chain, looping while
// the level is paused, its effects restarted one by one on the model's events and counted again
// from the first at each loop; closing destroys the demo before the call runs.
TEST_F(Guide, AnIntroCardLoopsTheElementsDemoInStepWithItsModel) {
    BootIntoFirstLevel();
    struct Case {
        GuidePanelType type;
        bool ownDemo;
    };
    for (const Case& c : {Case{GuidePanelType::Boss, true}, Case{GuidePanelType::Wood, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        bool demoGoneAtCall = false;
        plat::Handle<plat::GameObject> demoObject;
        auto data = std::make_shared<GuidePanelData>();
        data->type = c.type;
        data->closeCall = [&] { demoGoneAtCall = !demoObject.Get() || demoObject.Get()->isDestroying(); };
        UIManager::Instance().OpenUI<GuidePanel>(data);
        GuidePanel* card = UIManager::Instance().GetOpenView<GuidePanel>().Get();
        ASSERT_NE(card, nullptr);
        GuideItem* demo = card->Demo();
        ASSERT_NE(demo, nullptr);
        EXPECT_EQ(LevelManager::Instance().guidePanelType, static_cast<int>(c.type));
        EXPECT_EQ(demo->AssetAddress(),
                  c.ownDemo ? GuideItem::AddressOf(static_cast<int>(c.type)) : GuideItem::kSharedAddress);
        demoObject = plat::MakeHandle(demo->GetGameObjectRaw());
        ASSERT_TRUE(demoObject.Get());
        EXPECT_EQ(demoObject.Get()->transform()->parent(),
                  card->GetGameObject("main/effectRoot")->transform());
        auto* element = demo->GetComponent<plat::Image>("chain/element");
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->sprite().substr(0, element->sprite().find('#')), GuideElementPicture(c.type).sprite);
        ASSERT_EQ(card->Effects().size(), 3u);
        EXPECT_EQ(card->Effects()[1].Get()->name(), "hit");
        EXPECT_FALSE(card->Effects()[1].Get()->activeSelf()) << "the hit waits for its beat";

        // Past the beat of the hit: the effects so far are on; the element rode along the chain.
        const float x0 = element->transform()->localPosition().x;
        TicksUntil([] { return false; }, 72);  // 1.2 s
        EXPECT_EQ(card->EventIndex(), 3);
        EXPECT_TRUE(card->Effects()[1].Get()->activeSelf());
        EXPECT_GT(element->transform()->localPosition().x, x0 + 100);
        // The next loop counts the effects from the first again.
        TicksUntil([] { return false; }, 60);  // 2.2 s
        EXPECT_EQ(card->EventIndex(), 1);
        EXPECT_EQ(GameController::g_GameState, GameState::Pausing);

        TicksUntil([] { return false; }, 30);
        ASSERT_TRUE(Tap(card->GetGameObject("main/close_btn")));
        TicksUntil([] { return !UIManager::Instance().IsOpen<GuidePanel>(); }, 60);
        EXPECT_TRUE(demoGoneAtCall);
        TicksUntil([] { return false; }, 2);
        EXPECT_FALSE(demoObject.Get());
    }
}

TEST_F(Guide, UsedUpTriggersAreGivenBackOnceUnlessTheirTutorialWasRecorded) {
    GuideManager* guide = GuideManager::Instance();
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    MinerRankingDataMgr* miner = MinerRankingDataMgr::Instance();
    ChristmasRankingDataMgr* xmas = ChristmasRankingDataMgr::Instance();
    player->isFirstFail = false;
    player->isGuild_Wave = true;
    miner->isGameGuide = true;
    xmas->isGameGuide = true;
    guide->finishGuides = {10815};  // the Christmas claw tutorial did show
    guide->GiveBackUsedTriggers();
    EXPECT_TRUE(player->isFirstFail);
    EXPECT_FALSE(player->isGuild_Wave);
    EXPECT_FALSE(miner->isGameGuide);
    EXPECT_TRUE(xmas->isGameGuide);
    // Once only: triggers used later are the overlay's own business.
    player->isFirstFail = false;
    guide->GiveBackUsedTriggers();
    EXPECT_FALSE(player->isFirstFail);
}

TEST(GuideTipsPath, TheShooterIsFoundByItsSkinOrItsGoldenBody) {
    struct Case {
        const char* path;
        int subState, skin;
        const char* want;
    };
    const Case cases[] = {
        {"GameRoot/PlayerRoot0/TowerRoot/Tower(Clone)", 0, 0,
         "GameRoot/PlayerRoot0/TowerRoot/Tower_0(Clone)"},
        {"GameRoot/PlayerRoot0/TowerRoot/Tower(Clone)", 0, 3,
         "GameRoot/PlayerRoot0/TowerRoot/Tower_3(Clone)"},
        {"GameRoot/PlayerRoot0/TowerRoot/Tower(Clone)/body", 1, 3,
         "GameRoot/PlayerRoot0/TowerRoot/Tower_0_golden(Clone)/body"},
        {"GameRoot/PlayerRoot0/TowerRoot/Tower", 1, 3, "GameRoot/PlayerRoot0/TowerRoot/Tower"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuideTips::ShooterPath(c.path, c.subState, c.skin), c.want) << c.path;
}

}  // namespace
