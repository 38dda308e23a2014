// The game window's prop buttons and energy bottle headless: what each button shows by the
// player's stock and level, a prop driven from its button through the prop panel to its effect,
// buying through the quick store, and the bottle from clears to its energy ball.
#include <gtest/gtest.h>

#include <string>

#include "../level/LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "hud/GameWindow.h"
#include "hud/GameWindowEnergy.h"
#include "hud/GameWindowProp.h"
#include "hud/PushEnergyFlight.h"
#include "hud/SkillPanel.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/PlayerRoot.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
const std::string kBottom = "UIRoot/ViewRoot/GameWindow/bottom/";
const AssetType kProps[] = {AssetType::PaintBucket, AssetType::ColorBomb, AssetType::Hammer,
                            AssetType::Drill};

plat::GameObject* At(const std::string& path) {
    return plat::SceneManager::ActiveScene().Find(path);
}
bool ActiveAt(const std::string& path) {
    plat::GameObject* go = At(path);
    return go && go->activeInHierarchy();
}
std::string TextAt(const std::string& path) {
    plat::GameObject* go = At(path);
    auto* t = go ? go->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
}
void TapScreen(plat::Vector2 at) {
    plat::Input::QueuePointer(plat::PointerAction::Down, at);
    plat::Input::QueuePointer(plat::PointerAction::Up, at);
    plat::Engine::Tick();
}
void Tap(const std::string& path) {
    plat::GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    const plat::Vector3 p = go->transform()->position();
    TapScreen(plat::Canvas::CanvasToScreen({p.x, p.y}));
}

class PropButtons : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        Stock(0);
    }
    void TearDown() override {
        GameWindowProp::quickStore = nullptr;
        Stock(0);
        for (AssetType t : kProps) AssetDataMgr::GetAssetData(t).unlimitedEndTime = 0;
        UIManager::Instance().CloseAllView();
        UIManager::ResetInstance();
        LevelRun::TearDown();
    }
    static void Stock(int n) {
        for (AssetType t : kProps) AssetDataMgr::GetAssetData(t).SetCount(n);
    }
    static int Count(AssetType t) { return AssetDataMgr::GetAssetData(t).count(); }
    bool Play(int level) {
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadByNumber(level, error)) << error;
        return TickUntil([this] { return Data() && Data()->IsPlaying() && Riding() >= 12; }, 4000);
    }
    int Riding() {
        int n = 0;
        Data()->m_BallElement->AccessAllBalls([&n](BaseBall*, int) {
            ++n;
            return false;
        });
        return n;
    }
    GameWindow* Window() { return UIManager::Instance().GetCacheView<GameWindow>().Get(); }
    GameWindowProp* Prop(int i) { return Window()->PropElement(i); }
    // The screen point of a level position (the ball root's space).
    plat::Vector2 ScreenOf(plat::Vector3 level) {
        plat::Vector3 world = level;
        if (plat::Transform* root = Data()->BallRoot()) world = root->position() + level;
        if (plat::Camera* cam = plat::Camera::main()) {
            const plat::Vector3 p = cam->WorldToScreenPoint(world);
            return {p.x, p.y};
        }
        return {world.x, world.y};
    }
};

TEST_F(PropButtons, EachButtonShowsItsLockCountPlusOrInfinity) {
    // Level 15 introduces the hammer: the paint bucket and the colour bomb are open, the hammer
    // is free there, the drill (level 18) is locked.
    AssetDataMgr::GetAssetData(AssetType::PaintBucket).SetCount(3);
    ASSERT_TRUE(Play(15));
    ASSERT_NE(Window(), nullptr);
    struct Case {
        int index;
        bool locked, badge, plus, infinite;
        const char* count;
    } cases[] = {
        {1, false, true, false, false, "3"},  // owned
        {2, false, false, true, false, "0"},  // none left
        {3, false, false, false, true, "0"},  // its introduction level: free even with none
        {4, true, false, false, false, ""},   // locked shows nothing more
    };
    for (const Case& c : cases) {
        const std::string p = kBottom + "prop_" + std::to_string(c.index) + "/";
        EXPECT_EQ(ActiveAt(p + "lock"), c.locked) << c.index;
        EXPECT_EQ(ActiveAt(p + "unlock"), !c.locked) << c.index;
        if (c.locked) continue;
        EXPECT_EQ(ActiveAt(p + "unlock/count"), c.badge) << c.index;
        EXPECT_EQ(ActiveAt(p + "unlock/add"), c.plus) << c.index;
        EXPECT_EQ(ActiveAt(p + "unlock/infinite"), c.infinite) << c.index;
        if (c.badge) {
            EXPECT_EQ(TextAt(p + "unlock/count/count_text"), c.count) << c.index;
        }
    }
    // Unlimited time counts only while a whole second of it is left.
    AssetData& bomb = AssetDataMgr::GetAssetData(AssetType::ColorBomb);
    bomb.unlimitedEndTime = AssetData::Now() + 1;
    Prop(1)->RefreshData();
    EXPECT_TRUE(Prop(1)->IsUnlimited());
    EXPECT_TRUE(ActiveAt(kBottom + "prop_2/unlock/infinite"));
    bomb.unlimitedEndTime = AssetData::Now();
    Prop(1)->RefreshData();
    EXPECT_FALSE(Prop(1)->IsUnlimited());
    EXPECT_TRUE(ActiveAt(kBottom + "prop_2/unlock/add"));
}

TEST_F(PropButtons, TheHammerGoesFromItsButtonThroughThePanelToItsBlow) {
    AssetDataMgr::GetAssetData(AssetType::Hammer).SetCount(1);
    ASSERT_TRUE(Play(16));
    EXPECT_EQ(GameRoot::Instance()->GameCullingMask(), 5632);
    Tap(kBottom + "prop_3");
    ASSERT_TRUE(UIManager::Instance().IsOpen<SkillPanel>());
    EXPECT_TRUE(Data()->StateEquals("skill"));
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    // Under the panel the balls the hammer aims at stay drawn, on whatever layer they ride.
    for (BaseBall* b = Data()->m_PathElement->m_Paths[0]->GetChain()->Head(); b; b = b->next)
        if (b->GetTransform())
            EXPECT_TRUE(GameRoot::Instance()->GameCamera->Culls(b->GetTransform()->gameObject()->layer()));
    const int frame = GameController::g_CurLogicFrame;
    for (int i = 0; i < 20; ++i) plat::Engine::Tick();
    EXPECT_EQ(GameController::g_CurLogicFrame, frame);  // paused while the prop is aimed

    // A touch far from every ball misses: the panel stays for another try, nothing is paid.
    TapScreen(ScreenOf({50000, 50000, 0}));
    EXPECT_TRUE(UIManager::Instance().IsOpen<SkillPanel>());
    EXPECT_EQ(Count(AssetType::Hammer), 1);

    BaseBall* head = Data()->m_PathElement->m_Paths[0]->GetChain()->Head();
    ASSERT_NE(head, nullptr);
    const int cleared = Data()->m_ResultElement->clearCount;
    TapScreen(ScreenOf(head->m_LogicPosition));
    EXPECT_FALSE(UIManager::Instance().IsOpen<SkillPanel>());
    EXPECT_EQ(GameRoot::Instance()->GameCullingMask(), 5632) << "the level's layers again";
    EXPECT_EQ(Count(AssetType::Hammer), 0);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    ASSERT_TRUE(TickUntil([this] { return !Data()->m_SkillElement->isReleasing; }, 400));
    EXPECT_GE(Data()->m_ResultElement->clearCount - cleared, 3);
    EXPECT_TRUE(Data()->IsPlaying());
    // The use went into the shot record.
    const auto& queue = ActionManager::Instance().Queue();
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.back().Type, ActionType::UseProp);
}

TEST_F(PropButtons, ClosingTheDrillPanelTakesTheDrillsAwayAndTheUseButtonKeepsThem) {
    AssetDataMgr::GetAssetData(AssetType::Drill).SetCount(1);
    ASSERT_TRUE(Play(19));
    const int tracks = static_cast<int>(Data()->m_PathElement->m_Paths.size());
    Tap(kBottom + "prop_4");
    ASSERT_TRUE(UIManager::Instance().IsOpen<SkillPanel>());
    EXPECT_EQ(Data()->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::Drill), tracks);
    EXPECT_TRUE(ActiveAt("UIRoot/ViewRoot/SkillPanel/useBtn"));
    Tap("UIRoot/ViewRoot/SkillPanel/close_btn");
    TickUntil([] { return !UIManager::Instance().IsOpen<SkillPanel>(); }, 60);
    EXPECT_EQ(Data()->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::Drill), 0);
    EXPECT_EQ(Count(AssetType::Drill), 1);
    EXPECT_TRUE(Data()->IsPlaying());
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);

    ASSERT_TRUE(TickUntil([] { return true; }, 30));
    Tap(kBottom + "prop_4");
    ASSERT_TRUE(UIManager::Instance().IsOpen<SkillPanel>());
    Tap("UIRoot/ViewRoot/SkillPanel/useBtn");
    EXPECT_FALSE(UIManager::Instance().IsOpen<SkillPanel>());
    EXPECT_EQ(Count(AssetType::Drill), 0);
    EXPECT_EQ(Data()->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::Drill), tracks);
    EXPECT_TRUE(Data()->IsPlaying());
}

TEST_F(PropButtons, AnEmptyPropIsBoughtThroughTheQuickStoreAndUsedAtOnce) {
    ASSERT_TRUE(Play(13));
    int asked = 0;
    GameWindowProp::quickStore = [&asked](AssetType t, std::function<void()> onBought) {
        ++asked;
        AssetDataMgr::GetAssetData(t).SetCount(1);
        onBought();
    };
    Tap(kBottom + "prop_2");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Count(AssetType::ColorBomb), 0);  // bought and spent on the same tap
    EXPECT_TRUE(Data()->m_SkillElement->isReleasing);
    ASSERT_TRUE(TickUntil([this] { return !Data()->m_SkillElement->isReleasing; }, 600));

    // A paint bucket tapped while the chains are frozen neither uses nor buys one.
    AssetDataMgr::GetAssetData(AssetType::PaintBucket).SetCount(1);
    Tap(kBottom + "prop_1");
    EXPECT_TRUE(Data()->m_BuffElement->HasBuff(10005));
    EXPECT_EQ(Count(AssetType::PaintBucket), 0);
    Tap(kBottom + "prop_1");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Count(AssetType::PaintBucket), 0);
}

TEST_F(PropButtons, TheBottleFillsInTenthsAndItsLaunchHandsTheShooterTheEnergyBall) {
    EXPECT_FLOAT_EQ(GameWindowEnergy::FillLevel(199, 200), 0.9f);
    EXPECT_FLOAT_EQ(GameWindowEnergy::FillLevel(200, 200), 1.0f);
    EXPECT_FLOAT_EQ(GameWindowEnergy::FillLevel(19, 200), 0.0f);
    EXPECT_FLOAT_EQ(GameWindowEnergy::GetWaterWaveHeight(0.5f), -260.5f);

    ASSERT_TRUE(Play(13));
    GameWindowEnergy* bottle = Window()->EnergyElement();
    ASSERT_NE(bottle, nullptr);
    EnergyElement* energy = Data()->m_EnergyElement.get();
    EXPECT_FALSE(bottle->Locked());
    energy->SetEnergy(150);
    TypeEventSystem::Send<EventType::EnergyChange>();
    TickUntil([] { return false; }, 20);
    EXPECT_FLOAT_EQ(bottle->WaterY(), GameWindowEnergy::GetWaterWaveHeight(0.7f));
    EXPECT_FALSE(bottle->BadgeShown());

    // Full: one logic frame later the level launches on its own (automatic launch is on).
    const int launches = Data()->m_ResultElement->energyCount;
    energy->SetEnergy(energy->energyFullValue);
    ASSERT_TRUE(TickUntil([energy] { return energy->IsLaunching(); }, 5));
    EXPECT_EQ(energy->Energy(), 0);
    EXPECT_EQ(Data()->m_ResultElement->energyCount, launches + 1);
    EXPECT_EQ(bottle->Launches(), 1);
    // The launcher opens, then closes and idles.
    auto* launcher =
        At(kBottom + "energy_bottle/unlock/bottle/spine")->GetComponent<plat::SkeletonAnimation>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(launcher->state().GetCurrent(0));
    EXPECT_EQ(launcher->state().GetCurrent(0)->animationName(), "open");
    ASSERT_TRUE(TickUntil([energy] { return !energy->IsLaunching(); }, 200));
    EXPECT_TRUE(Data()->MyTower()->IsEnergyBall());
    EXPECT_FALSE(bottle->GlowShown());
}
}  // namespace

namespace {
// The shown object of that name under the view root (pooled ones wait there hidden).
plat::GameObject* UnderViewRoot(const std::string& name) {
    plat::GameObject* view = At("UIRoot/ViewRoot");
    if (!view) return nullptr;
    for (plat::Transform* c : view->transform()->children())
        if (c->gameObject()->name() == name && c->gameObject()->activeSelf()) return c->gameObject();
    return nullptr;
}
// Every object of that name under the view root, shown or hidden.
int CountUnderViewRoot(const std::string& name) {
    plat::GameObject* view = At("UIRoot/ViewRoot");
    int n = 0;
    if (view)
        for (plat::Transform* c : view->transform()->children())
            if (c->gameObject()->name() == name) ++n;
    return n;
}
}  // namespace

// A push text's energy is counted once by the level; its burst and spark only show it, the
// spark curving into the bottle, which refreshes when it lands.
TEST_F(PropButtons, PushAndGapEnergyFlyTheirOwnSparkIntoTheBottleAndCountOnce) {
    EXPECT_FLOAT_EQ(PushEnergyFlight::FlightTime(0), 0.3f);
    EXPECT_FLOAT_EQ(PushEnergyFlight::FlightTime(900), 0.5f);
    EXPECT_FLOAT_EQ(PushEnergyFlight::FlightTime(5000), 0.7f);

    ASSERT_TRUE(Play(13));
    EnergyElement* energy = Data()->m_EnergyElement.get();
    GameWindowEnergy* bottle = Window()->EnergyElement();
    for (int type : {0, 1}) {
        const PopTextType pop = type == 0 ? PopTextType::Push : PopTextType::Space;
        const int gain = type == 0 ? energy->aceClearValue : energy->gapClearValue;
        ASSERT_GT(gain, 0);
        // One short of a tenth, so that the gain shows as the liquid's next step.
        const int start = energy->energyFullValue / 2 - 1;
        energy->SetEnergy(start);
        TypeEventSystem::Send<EventType::EnergyChange>();
        TickUntil([] { return false; }, 20);
        const float emptyY = bottle->WaterY();
        energy->CountBonus(pop, {0, 0, 0});
        const std::string burst = type == 0 ? "Effect_push1" : "Effect_push3";
        const std::string spark = type == 0 ? "Effect_push2" : "Effect_push4";
        ASSERT_TRUE(TickUntil([&] { return UnderViewRoot(spark) != nullptr; }, 200)) << spark;
        EXPECT_NE(UnderViewRoot(burst), nullptr) << burst;
        EXPECT_EQ(energy->Energy(), start + gain);
        plat::GameObject* s = UnderViewRoot(spark);
        auto* flight = s->GetComponent<PushEnergyFlight>();
        ASSERT_NE(flight, nullptr);
        ASSERT_TRUE(TickUntil([&] { return flight->landed; }, 200));
        const plat::Vector3 at = s->transform()->position();
        const plat::Vector3 target = GameWindow::energyCollectRtrans.Get()->transform()->position();
        EXPECT_NEAR(at.x, target.x, 1);
        EXPECT_NEAR(at.y, target.y, 1);
        TickUntil([] { return false; }, 30);
        EXPECT_NE(bottle->WaterY(), emptyY);
        // Both pieces go once their time is out, hidden and still (they wait to be shown again);
        // the energy was not added again on landing.
        ASSERT_TRUE(TickUntil([&] { return !UnderViewRoot(spark) && !UnderViewRoot(burst); }, 300));
        EXPECT_TRUE(flight->pooled);
        EXPECT_FALSE(s->activeSelf());
        EXPECT_EQ(energy->Energy(), start + gain);
        EXPECT_EQ(PushEnergyFlight::PooledCount(type == 0 ? 2 : 4), 1u);

        // The next text of the kind shows the same two objects again, flying afresh: none is
        // made or left behind.
        energy->CountBonus(pop, {0, 0, 0});
        ASSERT_TRUE(TickUntil([&] { return UnderViewRoot(spark) != nullptr; }, 200)) << spark;
        EXPECT_EQ(UnderViewRoot(spark), s);
        EXPECT_FALSE(flight->landed);
        EXPECT_FALSE(flight->pooled);
        EXPECT_EQ(PushEnergyFlight::PooledCount(type == 0 ? 2 : 4), 0u);
        ASSERT_TRUE(TickUntil([&] { return !UnderViewRoot(spark) && !UnderViewRoot(burst); }, 300));
        EXPECT_EQ(CountUnderViewRoot(spark), 1);
        EXPECT_EQ(CountUnderViewRoot(burst), 1);
        EXPECT_EQ(energy->Energy(), start + 2 * gain);
    }
}

// Each level opens with an empty bottle, whatever the last one left; the liquid's skin follows
// the player's subscription.
TEST_F(PropButtons, TheBottleOpensEmptyInTheSkinOfTheSubscription) {
    ASSERT_TRUE(Play(13));
    EnergyElement* energy = Data()->m_EnergyElement.get();
    energy->SetEnergy(energy->energyFullValue - 1);
    TypeEventSystem::Send<EventType::EnergyChange>();
    // The full look the last level may have left: the bottle's "State" 2.
    auto* bottleAnim = At(kBottom + "energy_bottle")->GetComponent<plat::Animator>();
    ASSERT_NE(bottleAnim, nullptr);
    bottleAnim->SetInteger("State", 2);
    auto* water = At(kBottom + "energy_bottle/unlock/bottle/bar_img/waterWave")
                      ->GetComponent<plat::SkeletonAnimation>();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->skeleton().skinName(), "purple");

    // The window opens again for the next level (the level core has emptied the bar).
    PlayerDataMgr::Instance()->SDK_sub_state = 1;
    energy->SetEnergy(0);
    UIManager::Instance().CloseUI<GameWindow>();
    UIManager::Instance().OpenUI<GameWindow>();
    TickUntil([] { return false; }, 5);
    GameWindowEnergy* bottle = Window()->EnergyElement();
    EXPECT_FALSE(bottle->GlowShown());
    EXPECT_EQ(bottleAnim->GetInteger("State"), 0);
    EXPECT_FLOAT_EQ(bottle->WaterY(), GameWindowEnergy::bottleHeightByWaterWave);
    EXPECT_EQ(water->skeleton().skinName(), "golden");
    PlayerDataMgr::Instance()->SDK_sub_state = 0;
}

// The top and bottom bars wear the level's difficulty: level 10 is a hard one.
TEST_F(PropButtons, TheBarsWearTheLevelsDifficulty) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(10, error)) << error;
    ASSERT_TRUE(TickUntil([] { return UIManager::Instance().IsOpen<GameWindow>(); }, 400));
    const LevelInfo* level = LevelManager::Instance().playingLevelConfig;
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->difficulty, 1);
    for (const char* bar :
         {"UIRoot/ViewRoot/GameWindow/top/bg", "UIRoot/ViewRoot/GameWindow/bottom/game_status_bar"}) {
        auto* img = At(bar)->GetComponent<plat::Image>();
        ASSERT_NE(img, nullptr) << bar;
        EXPECT_EQ(img->sprite(), "Assets/Arts/Textures/UI/Difficulty/band_bg_1.png") << bar;
    }
}

TEST_F(PropButtons, WhileTheDrillIsAimedTheShooterTracksAndFrontBallsAreLiftedOverThePanel) {
    AssetDataMgr::GetAssetData(AssetType::Drill).SetCount(1);
    ASSERT_TRUE(Play(19));
    PlayerRoot* player = GameRoot::Instance()->PlayerRoots[0].Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(SkillPanel::HighlightedCount(player->TowerRoot.Get()), 0);
    const int towerLayer = player->TowerRoot.Get()->gameObject()->layer();
    Tap(kBottom + "prop_4");
    ASSERT_TRUE(UIManager::Instance().IsOpen<SkillPanel>());
    EXPECT_TRUE(ActiveAt("UIRoot/ViewRoot/SkillPanel/camera"));
    EXPECT_GT(SkillPanel::HighlightedCount(player->TowerRoot.Get()), 0);
    Path* track = Data()->m_PathElement->m_Paths[0];
    ASSERT_NE(track->GetTransform(), nullptr);
    EXPECT_GT(SkillPanel::HighlightedCount(track->GetTransform()), 0);
    // Only the balls on the first half of the track are lifted.
    int front = 0, back = 0;
    for (BaseBall* b = track->GetChain()->Head(); b; b = b->next) {
        if (!b->GetTransform()) continue;
        const bool lifted = b->GetTransform()->gameObject()->layer() == SkillPanel::kHighlightLayer;
        if (b->Progress() < track->TotalDistance() / 2)
            front += lifted ? 1 : -1000;
        else
            back += lifted ? 1 : 0;
    }
    EXPECT_GT(front, 0);
    EXPECT_EQ(back, 0);
    Tap("UIRoot/ViewRoot/SkillPanel/close_btn");
    TickUntil([] { return !UIManager::Instance().IsOpen<SkillPanel>(); }, 60);
    EXPECT_FALSE(ActiveAt("UIRoot/ViewRoot/SkillPanel/camera"));
    EXPECT_EQ(SkillPanel::HighlightedCount(player->TowerRoot.Get()), 0);
    EXPECT_EQ(SkillPanel::HighlightedCount(track->GetTransform()), 0);
    EXPECT_EQ(player->TowerRoot.Get()->gameObject()->layer(), towerLayer) << "back on its own layer";
}
