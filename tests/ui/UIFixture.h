/*
 * Brings each test built on it to the same starting state and lets it advance time by hand through
 * Frames. SetUp resets the engine and the managers, points the store at an empty folder and only
 * then builds the root; TearDown resets again. The input helpers queue events and tick once so
 * that they are handled.
 */
#pragma once
// A headless engine with the interface facility, a fresh UI manager and a store file per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "hud/SettingManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        UIManager::ResetInstance();
        EffectManager::ResetInstance();
        SettingManager::ResetInstance();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder name joins suite and test, for example WidgetTest.ChestFlightEndsAtItsTarget,
        // so each test gets its own store file.
        dir =
            std::filesystem::path(TEST_TMP_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        plat::KeyValueStore::Unload();
        plat::KeyValueStore::SetFilePath((dir / "store.json").string());
        RegisterGameUIComponents();
        plat::UISystem::EnsureInstalled();
        root = UIRoot::Ensure();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use root
        // unchecked.
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        UIManager::ResetInstance();
        EffectManager::ResetInstance();
        plat::Engine::Reset();
        plat::KeyValueStore::Unload();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
    // A tap at the centre of an interface object, through the same event system as the mouse.
    void Tap(plat::GameObject* go) {
        // A failure here returns from Tap alone; the calling test carries on.
        ASSERT_NE(go, nullptr);
        auto* r = go->GetComponent<plat::RectTransform>();
        ASSERT_NE(r, nullptr);
        plat::Vector2 screen = plat::Canvas::CanvasToScreen(r->LocalToCanvas({0, 0}));
        // Press and release are queued together, so a single tick sees the whole tap.
        plat::Input::QueuePointer(plat::PointerAction::Down, screen);
        plat::Input::QueuePointer(plat::PointerAction::Up, screen);
        Frames(1);
    }
    void BackKey() {
        plat::Input::QueueKey(plat::KeyCode::Escape);
        Frames(1);
    }

    std::filesystem::path dir;
    UIRoot* root = nullptr;
};
