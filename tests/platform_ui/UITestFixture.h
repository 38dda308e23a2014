#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

// A fresh engine with a 1080x1920 screen showing the 1080x1920 design area one to one.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        plat::Screen::SetSize(1080, 1920);
        plat::Canvas::SetDesignResolution({1080, 1920});
        canvas = plat::GameObject::Create("Canvas");
        canvas->AddComponent<plat::Canvas>();
    }
    void TearDown() override { plat::Engine::Reset(); }

    plat::RectTransform* MakeRect(const char* name, plat::Transform* parent, plat::Vector2 pos,
                              plat::Vector2 size, plat::Vector2 anchor = {0.5f, 0.5f}) {
        auto* go = plat::GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<plat::RectTransform>();
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // Canvas point to screen pixels (one to one here, origin bottom-left).
    static plat::Vector2 Screen(plat::Vector2 canvasPoint) {
        return plat::Canvas::CanvasToScreen(canvasPoint);
    }

    plat::GameObject* canvas = nullptr;
};
