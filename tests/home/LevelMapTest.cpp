// The level map reached from the explore page (layout, progress, a level started from its node,
// the unlock after a level and the opening of a new theme) and the theme selector beside the
// home card (its snap, fades, taps and unlock).
#include "HomeFixture.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "core/TimerManager.h"
#include "home/ChapterPanel.h"
#include "home/map/LevelMap.h"
#include "home/map/LevelMapItem.h"
#include "home/map/MainSandTablePanel.h"
#include "home/map/MapItem.h"
#include "home/map/MapWindow.h"
#include "hud/GameStartPanel.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/PublicLableTips.h"

namespace {
class LevelMapTest : public HomeFixture {
protected:
    static constexpr const char* kPage = "center/Content/Page2/MainExplorePanel/Conetent/";
    // Progress: every theme before `theme` finished, `passed` levels of it.
    static void Progress(int theme, int passed) {
        for (int t = 0; t < theme; ++t) LevelManager::GetLevelThemeData(t).passLevel = 20;
        LevelManager::GetLevelThemeData(theme).passLevel = passed;
        LevelManager::SetCurrentTheme(theme);
    }
    MapWindow* OpenMap(MainWindow* home) {
        // Whatever the home queued after start-up (offers, chests) is dismissed first.
        UIManager::Instance().CloseAllPanel();
        Frames(5);
        Tap(home->GetGameObject(std::string(kPage) + "MapBtn"));
        Frames(30);
        return UIManager::Instance().GetOpenView<MapWindow>().Get();
    }
    // The map shown over whatever the home put up at start-up (the button is tested above).
    MapWindow* ShowMap() {
        MapWindow* w = UIManager::Instance().OpenUI<MapWindow>().Get();
        Frames(30);
        return w;
    }
    // Frames with the real-time timers the app's entry would run.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    static LevelMapItem* Node(LevelMap* map, int level) {
        LevelMapItemPool* n = map->LiveNode(level);
        return n ? n->mapItem : nullptr;
    }
    void TapNode(LevelMap* map, int level) {
        LevelMapItem* item = Node(map, level);
        ASSERT_NE(item, nullptr) << "level " << level << " has no node";
        Tap(item->gameObject()->transform()->Find("m_UImg_Icon")->gameObject());
        Frames(20);
    }
};
}  // namespace

TEST_F(LevelMapTest, TheMapButtonShowsTheLevelsWithProgressAndTheCurrentNodeStartsTheLevel) {
    Progress(0, 5);
    MainWindow* home = OpenHome();
    Frames(40);
    MapWindow* w = OpenMap(home);
    ASSERT_NE(w, nullptr);
    LevelMap* map = w->levelMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->CurLevel(), 5);
    EXPECT_EQ(map->MaxCount(), 20) << "the levels up to the end of the shown theme";
    // One page of the template holds the theme: 1220 + node 20's height + 80.
    EXPECT_FLOAT_EQ(map->ContentHeight(), 1220 + 4158 + 80);
    EXPECT_FLOAT_EQ(map->LevelPos(0).y, 85 + 400);
    ASSERT_NE(Node(map, 5), nullptr);
    EXPECT_EQ(Node(map, 5)->m_E_Type, LevelMapItem::E_Type::Select);
    EXPECT_EQ(Node(map, 3)->m_E_Type, LevelMapItem::E_Type::Unlock);
    EXPECT_EQ(Node(map, 7)->m_E_Type, LevelMapItem::E_Type::Lock);
    auto* title = w->GetComponent<plat::Text>("Title/m_Text");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->text().find('1'), std::string::npos);

    // Locked and passed nodes do nothing; the current one does what the play button does.
    TapNode(map, 7);
    TapNode(map, 3);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameStartPanel>());
    TapNode(map, 5);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>());
}

TEST_F(LevelMapTest, NodesLiveOnlyNearTheViewAndOverscrollStopsAtItsLimitTurningTheGears) {
    Progress(1, 12);
    PlayerDataMgr::Instance()->MainPanelCurTheme = 1;
    MainWindow* home = OpenHome();
    Frames(40);
    (void)home;
    MapWindow* w = ShowMap();
    ASSERT_NE(w, nullptr);
    LevelMap* map = w->levelMap();
    ASSERT_NE(map, nullptr);
    // 40 levels: one full page and 13 nodes of the next.
    EXPECT_FLOAT_EQ(map->ContentHeight(), 1220 + 6144 + 2502 + 80);
    EXPECT_FLOAT_EQ(map->LevelPos(27).x, 33);
    EXPECT_FLOAT_EQ(map->LevelPos(27).y, 85 + 6144 + 400);
    EXPECT_EQ(map->CurLevel(), 32);
    EXPECT_NE(map->LiveNode(32), nullptr);
    EXPECT_EQ(map->LiveNode(0), nullptr) << "level 1 is far below the view";
    const size_t live = map->LiveCount();
    EXPECT_GT(live, 3u);
    EXPECT_LT(live, 20u);

    // Down at level 1: the nodes near the top are given back, the bottom ones made.
    map->SetOffset(map->ContentHeight() - map->ViewHeight());
    map->EventFunc_MapContentPosChange();
    EXPECT_NE(map->LiveNode(0), nullptr);
    EXPECT_EQ(map->LiveNode(32), nullptr);

    map->SetOffset(-500);
    map->EventFunc_MapContentPosChange();
    EXPECT_FLOAT_EQ(map->Offset(), -230);
    const float want[4] = {115, -115, -115, -230.0f / 3};
    for (int g = 0; g < 4; ++g) EXPECT_NEAR(map->GearRotation(g).z, want[g], 0.01) << "gear " << g;
}

TEST_F(LevelMapTest, AWonLevelMovesTheMarkOnAndANewThemeOpensWithItsLevels) {
    Progress(0, 5);
    MainWindow* home = OpenHome();
    Frames(40);
    MapWindow* w = OpenMap(home);
    LevelMap* map = w->levelMap();
    ASSERT_NE(map, nullptr);
    UIManager::Instance().CloseUI<MapWindow>(false, false);
    Frames(10);

    // Level 6 won: the next showing moves the select mark and the head to level 7.
    LevelManager::GetLevelThemeData(0).passLevel = 6;
    Global::isRefreshLevelBtn = true;
    UIManager::Instance().OpenUI<MapWindow>();
    Frames(2);
    EXPECT_TRUE(map->Animating());
    Run(2.5f);
    EXPECT_FALSE(map->Animating());
    EXPECT_EQ(map->CurLevel(), 6);
    EXPECT_EQ(Node(map, 6)->m_E_Type, LevelMapItem::E_Type::Select);
    EXPECT_EQ(Node(map, 5)->m_E_Type, LevelMapItem::E_Type::Unlock);
    UIManager::Instance().CloseUI<MapWindow>(false, false);
    Frames(10);

    // The theme finished and the next one reached: the clouds part, the map grows by the new
    // theme's 20 levels and the shown theme moves on.
    Progress(1, 0);
    Global::isRefreshLevelBtn = true;
    ASSERT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 0);
    UIManager::Instance().OpenUI<MapWindow>();
    Run(7);
    EXPECT_FALSE(map->Animating());
    EXPECT_FALSE(UIRoot::Ensure()->IsMaskShown());
    EXPECT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 1);
    EXPECT_EQ(map->MaxCount(), 40);
    EXPECT_EQ(map->CurLevel(), 20);
    ASSERT_NE(Node(map, 20), nullptr);
    EXPECT_EQ(Node(map, 20)->m_E_Type, LevelMapItem::E_Type::Select);
}

TEST_F(LevelMapTest, TheThemeSelectorSnapsByFlickDragAndReleasePosition) {
    MainWindow* home = OpenHome();
    Frames(40);
    auto* strip =
        home->GetGameObject(std::string(kPage) + "MainSandTablePanel")->GetComponent<MainSandTablePanel>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->inPages.size(), 3u);
    const float c0 = strip->Tile(0)->center, c1 = strip->Tile(1)->center, c2 = strip->Tile(2)->center;
    EXPECT_GT(c0, c1);
    EXPECT_GT(c1, c2);
    EXPECT_FLOAT_EQ(strip->ContentY(), c0) << "it rests on the shown theme";
    struct Case {
        int from;
        float pos, time;
        int want;
        const char* what;
    };
    const Case cases[] = {
        {1, c1 + 30, 0.2f, 0, "a quick flick back"},
        {1, c1 + 30, 0.5f, 1, "the same move, slow"},
        {1, c1 - 600, 1.0f, 2, "a slow drag of 600"},
        {0, c0 - 2000, 1.0f, 2, "a long drag: the nearer rest of the tile whose range holds it"},
        {1, c0 + 50, 1.0f, 0, "above the first tile"},
        {1, c2 - 50, 1.0f, 2, "below the last tile"},
    };
    for (const Case& k : cases) {
        strip->themeId = k.from;
        EXPECT_EQ(strip->SnapTarget(k.pos, k.time), k.want) << k.what;
    }
    // A release glides to the snapped theme.
    strip->themeId = 0;
    strip->SetContentY(c0 - 600);
    strip->OnMoveEndFunc(1.0f);
    Frames(60);
    EXPECT_EQ(strip->themeId, 1);
    EXPECT_NEAR(strip->ContentY(), c1, 1);
}

TEST_F(LevelMapTest, TheThemeTilesFadeWithDistanceAndTheirButtonsOpenTheChapterOrTheLockBubble) {
    MainWindow* home = OpenHome();
    Frames(40);
    // Whatever the home queued after start-up (offers, event start panels) is dismissed first.
    UIManager::Instance().CloseAllPanel();
    Frames(5);
    auto* strip =
        home->GetGameObject(std::string(kPage) + "MainSandTablePanel")->GetComponent<MainSandTablePanel>();
    ASSERT_NE(strip, nullptr);
    MapItem* open = strip->Tile(0);
    MapItem* locked = strip->Tile(1);
    ASSERT_FALSE(open->IsLocked());
    ASSERT_TRUE(locked->IsLocked());
    open->SetAlpha(open->center - 100);
    EXPECT_NEAR(open->OwnAlpha(), 1 - 0.1f * 100 / 175, 1e-4);
    open->SetAlpha(open->center - 800);
    EXPECT_FLOAT_EQ(open->OwnAlpha(), 0.4f);
    locked->SetAlpha(locked->center - 800);
    EXPECT_FLOAT_EQ(locked->OwnAlpha(), 0.7f);
    open->SetAlpha(open->center + 50);
    EXPECT_FLOAT_EQ(open->OwnAlpha(), 1) << "a tile resting below the reference";
    open->SetAlpha(open->center - 1700);
    EXPECT_FLOAT_EQ(open->OwnAlpha(), 0);

    strip->SetContentY(open->center);
    Frames(2);
    Tap(open->gameObject()->transform()->Find("unlock/enter_btn")->gameObject());
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<ChapterPanel>());
    UIManager::Instance().CloseUI<ChapterPanel>(false, false);
    Frames(10);

    // Swiped on to the locked theme (a touch holds the strip on the theme it rests on).
    strip->themeId = 1;
    strip->SetContentY(locked->center);
    Frames(2);
    Tap(locked->gameObject()->transform()->Find("lock/lock_btn")->gameObject());
    Frames(5);
    PublicLableTips* tip = UIRoot::Ensure()->LableTips();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
}

TEST_F(LevelMapTest, ReachingANewThemePlaysTheUnlockAndMovesTheHomesTheme) {
    MainWindow* home = OpenHome();
    Frames(40);
    auto* strip =
        home->GetGameObject(std::string(kPage) + "MainSandTablePanel")->GetComponent<MainSandTablePanel>();
    ASSERT_NE(strip, nullptr);
    Progress(1, 0);
    ASSERT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 0);
    TypeEventSystem::Send(EventType::OpenUnLockChapterAnimation{});
    EXPECT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 1);
    EXPECT_TRUE(UIRoot::Ensure()->IsMaskShown());
    Run(5);
    EXPECT_EQ(strip->themeId, 1);
    EXPECT_NEAR(strip->ContentY(), strip->Tile(1)->center, 1);
    EXPECT_FALSE(strip->Tile(1)->IsLocked());
    EXPECT_FLOAT_EQ(strip->Tile(0)->OverlayAlpha(), 1) << "the finished theme shows its tick";
    EXPECT_FALSE(UIRoot::Ensure()->IsMaskShown());
}
