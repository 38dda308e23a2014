// The in-level HUD headless: a level opens under its game window, the counters follow the
// level to a win, the target banner sums it up; and the counters' edge layouts (more collect
// targets than slots, a 0 s survival target, wave counts outside the drawn range).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../level/FreshPlayer.h"
#include "../level/LevelRunFixture.h"
#include "app/LevelDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "home/MainExplorePanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/GameTargetPanel.h"
#include "hud/GameTarget_Multiwave.h"
#include "hud/GameWindow.h"
#include "hud/GameWindowTarget.h"
#include "hud/GameWindow_Time.h"
#include "hud/TargetBannerTips.h"
#include "hud/TargetItem.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
const std::string kWindow = "UIRoot/ViewRoot/GameWindow/";

plat::GameObject* At(const std::string& path) {
    return plat::SceneManager::ActiveScene().Find(path);
}
std::string TextAt(const std::string& path) {
    plat::GameObject* go = At(path);
    auto* t = go ? go->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
}
bool ActiveAt(const std::string& path) {
    plat::GameObject* go = At(path);
    return go && go->activeInHierarchy();
}

class HudRun : public LevelRun {
protected:
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        UIManager::Instance().CloseAllView();
        UIManager::ResetInstance();
        LevelRun::TearDown();
    }
    bool Load(const char* file) {
        std::string error;
        return LevelRunner::LoadFile(std::string(GAME_DATA_DIR) + "/levels/Authored/" + file, error);
    }
    bool Playing() {
        return TickUntil([this] { return Data() && Data()->StateEquals("playing"); }, 3000);
    }
    // Plays with the bot until the banner opens; false when it never does.
    bool PlayToBanner() {
        devtools::AutoPlayer::Install();
        return TickUntil([] { return UIManager::Instance().IsOpen<TargetBannerTips>(); }, 40000);
    }
};

TEST_F(HudRun, CollectLevelOpensUnderItsWindowAndCountsDownToAWin) {
    ASSERT_TRUE(Load("Collect_1.json"));
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(UIManager::Instance().IsOpen<GameWindow>());
    // One collect target: the collect root with one slot, the others hidden.
    const std::string collect = kWindow + "top/target/targetRoot/collect/";
    EXPECT_TRUE(ActiveAt(collect + "slot_0"));
    EXPECT_FALSE(ActiveAt(collect + "slot_1"));
    EXPECT_FALSE(ActiveAt(kWindow + "top/target/targetRoot/clearall"));
    EXPECT_EQ(TextAt(collect + "slot_0/num"), "12");
    EXPECT_EQ(TextAt(kWindow + "top/step/num_text"), std::to_string(Data()->m_ResultElement->remainStep));
    EXPECT_FALSE(ActiveAt(kWindow + "top/GameWindow_Time"));
    // The row shows once the opening has brought the HUD in.
    auto* target = UIManager::Instance().GetView<GameWindow>().Get()->ResultElement();
    EXPECT_TRUE(target->RootVisible());

    // Cleared red balls fly into the slot; its number only ever goes down, as they land.
    devtools::AutoPlayer::Install();
    int flights = 0, shown = 12;
    bool onlyDown = true;
    ASSERT_TRUE(TickUntil(
        [&] {
            flights = std::max(flights, target->Item().FlightsPending());
            const std::string n = TextAt(collect + "slot_0/num");
            if (!n.empty()) {
                onlyDown = onlyDown && std::stoi(n) <= shown;
                shown = std::stoi(n);
            }
            return UIManager::Instance().IsOpen<TargetBannerTips>();
        },
        40000));
    EXPECT_GT(flights, 0);
    EXPECT_TRUE(onlyDown);
    EXPECT_TRUE(Data()->Result().value_or(false));
    // Done: the count is emptied and the slot's check mark shows; the step counter followed.
    EXPECT_EQ(TextAt(collect + "slot_0/num"), "");
    EXPECT_TRUE(ActiveAt(collect + "slot_0/bingo"));
    EXPECT_EQ(TextAt(kWindow + "top/step/num_text"), std::to_string(Data()->m_ResultElement->remainStep));
    auto banner = UIManager::Instance().GetView<TargetBannerTips>();
    EXPECT_EQ(banner.Get()->ShownBlock(), "collect_trans");
    const std::string item = "UIRoot/ViewRoot/TargetBannerTips/Content/collect_trans/item_0/";
    EXPECT_TRUE(ActiveAt(item + "pick_img"));
    EXPECT_FALSE(ActiveAt("UIRoot/ViewRoot/TargetBannerTips/Content/collect_trans/item_1"));
    EXPECT_FALSE(TextAt("UIRoot/ViewRoot/TargetBannerTips/Content/BackgroundA/Tx_title").empty());
    // The banner closes itself a moment after its in-animation.
    EXPECT_TRUE(TickUntil([] { return !UIManager::Instance().IsOpen<TargetBannerTips>(); }, 300));
}

TEST_F(HudRun, GoalIntroShowsTheTargetsThenFliesThemUpToTheRow) {
    ASSERT_TRUE(Load("Collect_1.json"));
    const std::string intro = "UIRoot/ViewRoot/GameTargetPanel/";
    ASSERT_TRUE(TickUntil([] { return UIManager::Instance().IsOpen<GameTargetPanel>(); }, 200));
    const int opened = plat::Time::frameCount();
    // The intro's own counter shows the level's target while the window's row is still hidden.
    EXPECT_TRUE(ActiveAt(intro + "Content/targetRoot/collect/slot_0"));
    EXPECT_EQ(TextAt(intro + "Content/targetRoot/collect/slot_0/num"), "12");
    auto* target = UIManager::Instance().GetView<GameWindow>().Get()->ResultElement();
    EXPECT_FALSE(target->RootVisible());
    // It flies up and closes; the row shows as it lands, and the intro's root goes back home.
    ASSERT_TRUE(TickUntil([] { return !UIManager::Instance().IsOpen<GameTargetPanel>(); }, 300));
    const float shown =
        static_cast<float>(plat::Time::frameCount() - opened) / plat::Application::targetFrameRate();
    EXPECT_NEAR(shown, GameTargetPanel::kShowTime + GameTargetPanel::kFlyTime, 0.1f);
    EXPECT_TRUE(target->RootVisible());
    EXPECT_NE(At(intro + "Content/targetRoot"), nullptr);
}

TEST_F(HudRun, GoalIntroOfASurvivalLevelFliesNothing) {
    // The collect level made a survival level of 60 s.
    nlohmann::json level;
    std::ifstream(std::string(GAME_DATA_DIR) + "/levels/Authored/Collect_1.json") >> level;
    level["levelTargetInfos"] = nlohmann::json::array({{{"type", 1}, {"subType", 0}, {"value", 60}}});
    const std::string path = ::testing::TempDir() + "hud_survive.json";
    std::ofstream(path) << level.dump();
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadFile(path, error)) << error;
    int shows = 0;
    auto counted = TypeEventSystem::Register<EventType::GameShowTarget>(
        &shows, std::function<void(const EventType::GameShowTarget&)>([&shows](const auto&) { ++shows; }));
    ASSERT_TRUE(TickUntil([] { return UIManager::Instance().IsOpen<GameTargetPanel>(); }, 200));
    ASSERT_TRUE(TickUntil([] { return !UIManager::Instance().IsOpen<GameTargetPanel>(); }, 300));
    ASSERT_TRUE(Playing());
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(ActiveAt(kWindow + "top/GameWindow_Time"));
    EXPECT_FALSE(ActiveAt(kWindow + "top/target"));
    std::remove(path.c_str());
}

TEST_F(HudRun, CardHolderShowsBumpsAndLeaves) {
    ASSERT_TRUE(Load("Collect_1.json"));
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(ActiveAt(kWindow + "chuxu"));
    GameWindow::CardHolderIn();
    EXPECT_TRUE(ActiveAt(kWindow + "chuxu/Image"));
    GameWindow::CardHolderBump(0.1f);
    GameWindow::CardHolderOut(0.2f);
    const int start = plat::Time::frameCount();
    ASSERT_TRUE(TickUntil([] { return !ActiveAt(kWindow + "chuxu"); }, 60));
    // Hidden once its out-animation (0.3 s) has played after the wait, not before.
    EXPECT_GE(plat::Time::frameCount() - start,
              static_cast<int>(0.5f * plat::Application::targetFrameRate()) - 1);
}

TEST_F(HudRun, MultiwaveLevelLightsItsRowAndWins) {
    ASSERT_TRUE(Load("Multiwave_1.json"));
    ASSERT_TRUE(Playing());
    const std::string row = kWindow + "top/target/targetRoot/multiwave/Multiwave/";
    EXPECT_TRUE(ActiveAt(kWindow + "top/target/targetRoot/multiwave"));
    EXPECT_TRUE(ActiveAt(row + "end"));
    EXPECT_FALSE(ActiveAt(row + "l_end"));
    GameTarget_Multiwave& waves =
        UIManager::Instance().GetView<GameWindow>().Get()->ResultElement()->Item().Multiwave();
    EXPECT_EQ(waves.WaveCount(), 3);
    EXPECT_EQ(waves.MiddleCount(), 1);
    EXPECT_EQ(waves.FinishedCount(), 0);
    // The row follows the level: the first wave's node lights as the second wave comes in.
    devtools::AutoPlayer::Install();
    ASSERT_TRUE(TickUntil([this] { return Data()->m_BallElement->generateIndex >= 2; }, 20000));
    EXPECT_EQ(waves.FinishedCount(), 1);
    ASSERT_TRUE(PlayToBanner());
    EXPECT_TRUE(Data()->Result().value_or(false));
    // Every node lit, the check mark shown, and the banner's wave block drawn.
    EXPECT_TRUE(ActiveAt(row + "l_end"));
    EXPECT_TRUE(ActiveAt(kWindow + "top/target/targetRoot/multiwave/bingo"));
    EXPECT_EQ(UIManager::Instance().GetView<TargetBannerTips>().Get()->ShownBlock(),
              "GameTarget_MultiwaveAndName_ROrE");
}

// The counter's layouts bound to a copy of the window's template, outside a level.
class TargetItemLayout : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        root = plat::Addressables::InstantiateSync("Assets/Arts/Prefabs/UI/GameWindow.prefab");
        ASSERT_NE(root, nullptr);
        item.Bind(root->transform()->Find("top/target/targetRoot")->gameObject());
        item.OnEnable();
    }
    void TearDown() override {
        item.OnDisable();
        LevelRun::TearDown();
    }
    bool Slot(int i) {
        return root->transform()
            ->Find("top/target/targetRoot/collect/slot_" + std::to_string(i))
            ->gameObject()
            ->activeSelf();
    }
    plat::GameObject* root = nullptr;
    TargetItem item;
};

TEST_F(TargetItemLayout, MoreCollectTargetsThanSlotsShowTheFirstFour) {
    std::vector<TargetInfo> infos;
    for (int i = 0; i < 6; ++i) infos.push_back({3, i, 5 + i});
    item.InitData(infos, false);
    for (int i = 0; i < TargetItem::kSlots; ++i) EXPECT_TRUE(Slot(i)) << i;
    EXPECT_EQ(item.CollectCount(3), 8);
    // A change of a target past the slots is counted by the level, not drawn anywhere.
    TypeEventSystem::Send(EventType::TargetValueChange{3, 5, 0, 1, true, {}, 0, 0});
    EXPECT_EQ(item.CollectCount(3), 8);
    // Fewer targets later hide the slots left over.
    item.InitData({{3, 1, 4}}, false);
    EXPECT_TRUE(Slot(0));
    EXPECT_FALSE(Slot(1));
    EXPECT_FALSE(Slot(3));
}

TEST(GameWindowTime, MarksAndProgressIncludingAZeroTarget) {
    EXPECT_EQ(GameWindow_Time::MarkSeconds(60), (std::array<int, 4>{15, 30, 45, 60}));
    EXPECT_EQ(GameWindow_Time::MarkSeconds(90), (std::array<int, 4>{20, 40, 65, 90}));
    EXPECT_EQ(GameWindow_Time::MarkSeconds(0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(GameWindow_Time::Progress(30, 60), 0.5f);
    EXPECT_FLOAT_EQ(GameWindow_Time::Progress(-1, 60), 0);
    EXPECT_FLOAT_EQ(GameWindow_Time::Progress(99, 60), 1);
    // A 0 s target is reached at once instead of dividing by zero.
    EXPECT_FLOAT_EQ(GameWindow_Time::Progress(0, 0), 1);
    EXPECT_FLOAT_EQ(GameWindow_Time::Progress(5, -3), 1);
}

TEST(Multiwave, LayoutForEveryWaveCount) {
    struct Case {
        int n;
        bool visible, end;
        size_t middles;
        float gap;
    };
    const Case cases[] = {{-1, false, false, 0, 0}, {0, false, false, 0, 0}, {1, true, false, 0, 0},
                          {2, true, true, 0, 150},  {3, true, true, 1, 60},  {4, true, true, 2, 50},
                          {5, true, true, 3, 30},   {8, true, true, 6, 30}};
    for (const Case& c : cases) {
        auto l = GameTarget_Multiwave::Compute(c.n, 90, 90, 70);
        EXPECT_EQ(l.visible, c.visible) << c.n;
        EXPECT_EQ(l.showEnd, c.end) << c.n;
        EXPECT_EQ(l.middles.size(), c.middles) << c.n;
        EXPECT_FLOAT_EQ(l.gap, c.gap) << c.n;
        if (c.n >= 2) {
            EXPECT_FLOAT_EQ(l.end.x - l.start.x, l.width) << c.n;
            for (float x : l.middles) EXPECT_TRUE(x > l.start.x && x < l.end.x) << c.n;
        }
    }
}

TEST(GameSuccessPanelBadges, StreakAndStarBadges) {
    const std::pair<int, const char*> cups[] = {{0, ""},    {1, ""},  {2, "2_4"},
                                                {3, "2_4"}, {4, "5"}, {7, "10"}};
    for (auto [w, badge] : cups) EXPECT_STREQ(GameSuccessPanel::CupBadge(w), badge) << w;
    const std::pair<int, const char*> stars[] = {{1, ""}, {2, "2_4"}, {4, "2_4"}, {5, "5"}, {6, "10"}};
    for (auto [a, badge] : stars) EXPECT_STREQ(GameSuccessPanel::StarBadge(a), badge) << a;
}
}  // namespace

namespace {
void Tap(const std::string& path) {
    plat::GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    const plat::Vector3 p = go->transform()->position();
    const plat::Vector2 at = plat::Canvas::CanvasToScreen({p.x, p.y});
    plat::Input::QueuePointer(plat::PointerAction::Down, at);
    plat::Input::QueuePointer(plat::PointerAction::Up, at);
    plat::Engine::Tick();
}

TEST_F(HudRun, WinPanelOfAnEarlyMainLevelLeadsStraightIntoTheNextLevel) {
    FreshPlayer player;
    player.Open("win_panel");
    LevelRunner::Prepare();
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(PlayToBanner());
    ASSERT_TRUE(TickUntil([this] { return Data()->StateEquals("over"); }, 5000));
    devtools::AutoPlayer::Uninstall();
    // The app flow answers the won result with the panel.
    UIManager::Instance().OpenUI<GameSuccessPanel>(std::make_shared<GameSuccessPanelData>(1, true));
    ASSERT_TRUE(TickUntil([] { return ActiveAt("UIRoot/ViewRoot/GameSuccessPanel/Content/Coin"); }, 60));
    EXPECT_EQ(TextAt("UIRoot/ViewRoot/GameSuccessPanel/Content/Coin/Num"), "10");
    // The celebration counts the coins up to the level's reward and shows the streak's badge.
    const std::string coins = std::to_string(MainExplorePanel::coinLevelAddCoinCount);
    EXPECT_TRUE(
        TickUntil([&] { return TextAt("UIRoot/ViewRoot/GameSuccessPanel/Content/Coin/Num") == coins; }, 200))
        << coins;
    const std::string lady = "UIRoot/ViewRoot/GameSuccessPanel/Content/CongratLady/";
    ASSERT_TRUE(TickUntil([&] { return TextAt(lady + "CupWinning_2_3/CupWinning_2_3_Text") != ""; }, 200));
    const int streak = LevelDataMgr::Instance()->winningCount;
    EXPECT_EQ(TextAt(lady + "CupWinning_2_3/CupWinning_2_3_Text"), "*" + std::to_string(streak));
    EXPECT_EQ(ActiveAt(lady + "CupWinning_1"), streak < 2);
    EXPECT_FALSE(ActiveAt("UIRoot/ViewRoot/GameSuccessPanel/Content/StarLady"));
    EXPECT_TRUE(ActiveAt("UIRoot/ViewRoot/GameSuccessPanel/Content/img_bluebg/BtnCountent/next_btn"));
    EXPECT_TRUE(GameSuccessPanel::GoesStraightOn());
    const int next = LevelManager::CurrentPlusPassLevel();
    TickUntil([] { return false; }, 30);
    Tap("UIRoot/ViewRoot/GameSuccessPanel/Content/img_bluebg/BtnCountent/next_btn");
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameSuccessPanel>());
    EXPECT_EQ(LevelManager::Instance().PlayingPlusLevel(), next);
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(TickUntil([] { return UIManager::Instance().IsOpen<GameWindow>(); }, 600));
    player.Close();
}
}  // namespace

namespace {
// A coin level's banner with its video item: the triple claim books the level's coins three
// times once, whether the level has settled yet or not, and never again on a second tap.
TEST_F(HudRun, TheVideoTripleClaimOfACoinLevelIsBookedOnce) {
    FreshPlayer player;
    player.Open("triple_claim");
    ASSERT_TRUE(Load("Collect_1.json"));
    ASSERT_TRUE(Playing());
    GameController::GamePause();
    ResultElement* r = Data()->m_ResultElement.get();
    const std::string btn = "UIRoot/ViewRoot/TargetBannerTips/Content/rewards_trans/button/";
    auto openBanner = [&] {
        r->targetType = TargetType::Reward;
        r->rewards = 40;
        r->isDoubleRewards = false;
        Data()->SetResult(true);
        TargetBannerTips::waitRewardFlag = true;
        UIManager::Instance().OpenUI<TargetBannerTips>();
        return TickUntil(
            [] {
                TargetBannerTips* b = UIManager::Instance().GetOpenView<TargetBannerTips>().Get();
                return b && !b->IsPlayInAnimation();
            },
            120);
    };
    auto closed = [] { return !UIManager::Instance().IsOpen<TargetBannerTips>(); };

    ASSERT_TRUE(openBanner());
    EXPECT_TRUE(UIManager::Instance().GetOpenView<TargetBannerTips>()->HasVideoOffer());
    EXPECT_TRUE(ActiveAt(btn + "btn2"));
    // With a video on offer the banner waits for the player.
    TickUntil([] { return false; }, 60);
    EXPECT_FALSE(closed());
    Tap(btn + "btn2");
    Tap(btn + "btn2");
    if (!closed()) Tap(btn + "btn1");  // the plain claim is no longer open either
    ASSERT_TRUE(TickUntil(closed, 600));
    EXPECT_EQ(r->rewards, 120);
    EXPECT_TRUE(r->isDoubleRewards);
    EXPECT_FALSE(TargetBannerTips::waitRewardFlag);

    // The level already settled its 40 coins: the claim adds the other 80, once.
    const int coins = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    ASSERT_TRUE(openBanner());
    r->isSettled = true;
    Tap(btn + "btn2");
    ASSERT_TRUE(TickUntil(closed, 600));
    TickUntil([] { return false; }, 30);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins + 80);
    EXPECT_EQ(r->rewards, 120);
    player.Close();
}
}  // namespace
