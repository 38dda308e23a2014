/*
 * Supplies the common ground for tween tests: an engine reset around each test, a fixed frame
 * rate, helpers that step time, and a log that callbacks write to.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Drawing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace tween_test {

// A graphic with a colour and a fill amount, as images and bars have.
struct FakeGraphic : plat::Component, plat::IColorTarget, plat::IFillTarget {
    plat::Color color = plat::Color::white();
    float fill = 0;
    plat::Color GetColor() const override { return color; }
    void SetColor(plat::Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        // Frame counts in the tests rest on this rate: 30 frames are half a second.
        plat::Application::SetTargetFrameRate(60);
    }
    void TearDown() override { plat::Engine::Reset(); }

    // Runs whole frames of 1/60 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting down: 0.55 s gives 33 frames even
    // if the product falls just below 33.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    plat::Transform* NewTransform(const char* name = "Obj") {
        return plat::GameObject::Create(name)->transform();
    }

    std::vector<std::string> log;
    auto Note(std::string what) {
        // Writes through the fixture, so the callback must not be run after the test object is
        // gone.
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace tween_test
