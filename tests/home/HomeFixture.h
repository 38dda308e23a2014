#pragma once
// The shipped data, a fresh store and a headless engine with the interface root, for driving
// the home screen's views through the event system.
#include <gtest/gtest.h>

#include "../app/DataMgrTest.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "events/BalloonDataMgr.h"
#include "home/GuideManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

class HomeFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        plat::Application::SetDataPath(GAME_DATA_DIR);
        ConfigRegistry::UnloadAll();
        Fresh();
        plat::Engine::Init({});
        RegisterGameUIComponents();
        plat::UISystem::EnsureInstalled();
        ASSERT_NE(UIRoot::Ensure(), nullptr);
        SeasonAlreadyRunning();
    }
    // The shipped battle-pass season and daily task cycle were started earlier, so the home
    // screen neither announces nor ends one (tests of these features start their own).
    static void SeasonAlreadyRunning() {
        TreasureDataMgr* pass = TreasureDataMgr::Instance();
        pass->isStart = true;
        if (auto item = QuvaneSDK::GetOPSItem("ps_battlePass")) item->ActionShow();
        if (auto item = QuvaneSDK::GetOPSItem("ps_mainTop")) item->SaveExtraParams("1");
        // The weekend races were announced earlier too (their tests announce their own).
        if (auto item = QuvaneSDK::GetOPSItem("ps_sailingRace")) item->SaveExtraParams("0");
        if (auto item = QuvaneSDK::GetOPSItem("ps_mineCart")) {
            item->SaveExtraParams("0");
            MineMissoinDataMgr::Instance()->_isExpire = 3;
        }
        // The shipped balloon climb and 100-player race were started and shown before too.
        if (auto item = QuvaneSDK::GetOPSItem("ps_balloonRise")) item->SaveExtraParams("0");
        if (auto item = QuvaneSDK::GetOPSItem("ps_100Race")) item->SaveExtraParams("0");
        BalloonDataMgr::Instance()->FirestOpen = false;
        // So were the calendar's other races running today, and the league.
        for (const char* node : {"ps_christmas23", "ps_circusSurvival", "ps_mole", "ps_challenge", "ps_starRace",
                                 "ps_frog", "ps_mainLeaderboard"})
            if (auto item = QuvaneSDK::GetOPSItem(node)) item->SaveExtraParams("0");
        if (QuvaneSDK::GetOPSItem("ps_christmas23")) ChristmasRankingDataMgr::Instance()->SetIsExpire(3);
        FrogActivityDataMgr::Instance()->isFirstStartPop = false;
        DailySignInShownToday();
    }
    // The day's sign-in popup (one show a day) was shown on an earlier visit today.
    static void DailySignInShownToday() {
        if (auto item = QuvaneSDK::GetOPSItem("pop_main", "dailyLogin")) item->ActionShow();
    }
    void TearDown() override {
        Fresh();
        DataFixture::TearDown();
    }
    void Fresh() {
        UIManager::ResetInstance();
        plat::Engine::Reset();
        MainExplorePanel::Reset();
        LevelManager::ResetForTests();
        // The races hold their remote items across managers: a test's items end with it.
        MineMissoinDataMgr::_qVOPSItem.reset();
        SeaMissionDataMgr::_qVOPSItem.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
    // A tap at the centre of an interface object, as the mouse gives it.
    void Tap(plat::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* r = go->GetComponent<plat::RectTransform>();
        ASSERT_NE(r, nullptr);
        const plat::Vector2 at = plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        plat::Input::QueuePointer(plat::PointerAction::Up, at);
        Frames(1);
    }
    MainWindow* OpenHome(int tab = 1) {
        UIManager::Instance().OpenUI<MainWindow>(std::make_shared<MainWindowData>(tab));
        Frames(1);
        return MainWindow::Instance();
    }
};
