#pragma once
// The app booted headless on the shipped data with a fresh store, as a first launch: the first
// level plays at once. Views are driven by taps through the event system.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../app/DataMgrTest.h"
#include "app/AppScenes.h"
#include "app/Global.h"
#include "app/GameManager.h"
#include "app/LevelDataMgr.h"
#include "app/Loading.h"
#include "app/PlayerDataMgr.h"
#include "app/ServerManager.h"
#include "devtools/AutoPlayer.h"
#include "events/races/MineMissoinStartPanel.h"
#include "events/races/SeaMissionStartPanel.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "hud/RankingStartPanel.h"
#include "rankings/frog/FrogRankingStartPanel.h"
#include "rankings/races/RaceStartPanels.h"
#include "rankings/star/StarRankingStartPanel.h"
#include "events/hundred/HundredBattlesStartPanel.h"
#include "events/views/EventPopPanel.h"
#include "home/GuideManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/GameStartPanel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "app/QuvaneSDK.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "progression/TreasureStartWindow.h"
#include "progression/pass/Passport.h"
#include "home/map/MapWindow.h"
#include "progression/daily/DailyTaskPopPanel.h"
#include "progression/daily/DailyTaskTopPopPanel.h"
#include "ui/UIManager.h"

class AppBoot : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        plat::Application::SetDataPath(GAME_DATA_DIR);
        ConfigRegistry::UnloadAll();
        Fresh();
        // The day's sign-in popup (one show a day) was shown on an earlier visit today.
        if (auto item = QuvaneSDK::GetOPSItem("pop_main", "dailyLogin")) item->ActionShow();
    }
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        Fresh();
        ResultElement::autoDeclineContinue = true;
        DataFixture::TearDown();
    }
    void Fresh() {
        plat::Engine::Reset();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameController::Reset();
        GameManager::ResetInstance();
        UIManager::ResetInstance();
        MainExplorePanel::Reset();
        ServerManager::ResetInstance();
        Loading::Reset();
        // The boot copies its start-up switches (tutorials on, ...) into these; a later test
        // that never boots would otherwise run with them.
        Global::Reset();
        // A purchase or a map visit a test ended on would open its window on the next home screen.
        Passport::playGoldMapUnlock = false;
        MapWindow::s_ReopenAfterLevel = false;
    }
    // These tests play the level themselves; the tutorials and their overlay are tested apart.
    static void SkipTutorials() {
        if (GuideManager* guide = GuideManager::Instance()) guide->toggle = false;
    }
    // Boots and waits until the first level plays.
    void BootIntoFirstLevel() {
        plat::Engine::Init({});
        plat::RegisterUIComponents();
        AppScenes::Boot();
        SkipTutorials();
        ASSERT_GT(TicksUntil(LevelPlaying, 2000), 0);
        ASSERT_TRUE(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000) > 0);
    }
    // A returning player whose next main level is `level`, saved and booted until the home
    // screen opens; false when it never did.
    bool BootReturningPlayerHome(int level) {
        PlayerDataMgr::Instance()->notFirstLogin = true;
        PlayerDataMgr::Instance()->isFirstFail = false;
        LevelManager::GetLevelThemeData(0).passLevel = level - 1;
        PlayerDataMgr::Instance()->Save();
        // Its used-up tutorial triggers were settled on an earlier launch.
        GuideManager::Instance()->isTriggersGivenBack = true;
        GuideManager::Instance()->Save();
        LevelDataMgr::Instance()->Save();
        Restart();
        plat::Engine::Init({});
        plat::RegisterUIComponents();
        AppScenes::Boot();
        SkipTutorials();
        return TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 2000) > 0;
    }
    // A returning player whose next main level is `level`: boots home, taps play and Start, and
    // (unless told not to) waits until the level plays.
    void BootIntoLevel(int level, bool untilPlaying = true) {
        ASSERT_TRUE(BootReturningPlayerHome(level));
        TicksUntil(
            [] {
                return MainExplorePanel::passLevelActionsNull() &&
                       UIManager::Instance().TopIsView("MainWindow");
            },
            600);
        TicksUntil([] { return false; }, 30);
        // A returning player is first told of a new event, a new pass season, the day's tasks, the
        // 100-player race and the balloon climb;
        // close them as a player would before tapping play (they come one after another).
        for (int round = 0; round < 4; ++round) {
            CloseIfOpen<EventPopPanel>("Content/close_btn");
            CloseIfOpen<TreasureStartWindow>("Content/close_btn");
            CloseIfOpen<DailyTaskPopPanel>("Content/confirm_btn");
            CloseIfOpen<DailyTaskTopPopPanel>("Content/Top/close_btn");
            CloseIfOpen<MineMissoinStartPanel>("Content/close_btn");
            CloseIfOpen<SeaMissionStartPanel>("Content/close_btn");
            CloseIfOpen<HundredBattlesStartPanel>("Content/close_btn");
            CloseIfOpen<RedezoBalloonPanel>("Content/close_btn");
            // The calendar's other races and the league announce their rounds too.
            CloseIfOpen<ChristmasRankingStartPanel>("Content/close_btn");
            CloseIfOpen<ClownRankingStartPanel>("Content/close_btn");
            CloseIfOpen<MinerRankingStartPanel>("Content/close_btn");
            CloseIfOpen<MoleRankingStarPanel>("Content/close_btn");
            CloseIfOpen<StarRankingStartPanel>("Content/close_btn");
            CloseIfOpen<FrogRankingStartPanel>("Content/close_btn");
            CloseIfOpen<RankingStartPanel>("Content/close_btn");
        }
        MainExplorePanel* page = MainExplorePanel::Instance();
        ASSERT_TRUE(page && page->mainLevelBtn());
        ASSERT_TRUE(Tap(page->mainLevelBtn()->gameObject()));
        GameStartPanel* start = WaitOpen<GameStartPanel>();
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(Tap(start->GetGameObject("Content/start_btn")));
        ASSERT_GT(TicksUntil(LevelPlaying, 2000), 0);
        if (!untilPlaying) return;
        ASSERT_TRUE(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000) > 0);
    }
    template <class V>
    void CloseIfOpen(const char* button) {
        if (V* v = UIManager::Instance().GetOpenView<V>().Get()) {
            ASSERT_TRUE(Tap(v->GetGameObject(button)));
            TicksUntil([] { return !UIManager::Instance().IsOpen<V>(); }, 300);
            TicksUntil([] { return false; }, 30);
        }
    }
    int TicksUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            plat::Engine::Tick();
            if (done()) return i;
        }
        return -1;
    }
    static bool LevelPlaying() {
        return GameData::HasMyGameData() && LevelManager::Instance().isLoading &&
               !LevelManager::Instance().IsLoadingRoutineRunning() && GameController::IsInTheGame();
    }
    static ResultElement* Result() { return GameData::MyGameData()->m_ResultElement.get(); }
    // A tap at the centre of an interface object; false when it is missing or hidden.
    static bool Tap(plat::GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        auto* r = go->GetComponent<plat::RectTransform>();
        if (!r) return false;
        const plat::Vector2 at = plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        plat::Input::QueuePointer(plat::PointerAction::Up, at);
        plat::Engine::Tick();
        return true;
    }
    // Waits until view T is open and its in-animation has ended.
    template <typename T>
    T* WaitOpen(int limit = 600) {
        TicksUntil(
            [] {
                T* v = UIManager::Instance().GetOpenView<T>().Get();
                return v && !v->IsPlayInAnimation();
            },
            limit);
        return UIManager::Instance().GetOpenView<T>().Get();
    }
};
