// Cost of the render pass of one interface frame, headless: 300 drawables under a canvas
// (panels, rows of pictures and wrapped rich texts, 20 particle systems in interface space)
// inside two nested rect masks. The pass collects, sorts, clips and draws every drawable into
// nothing, laying texts out with the real font metrics (only when they change).
//
// Figures, one per line:
//   render_pass_us    wall time of HeadlessBackend::RenderFrame per frame (mean of the measured frames)
//   allocations_per_frame  heap allocations per whole frame (engine tick and render pass) after warm-up
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {
constexpr int kRows = 139;  // two panels + 139 x (picture, text) + 20 particle systems = 300
constexpr int kParticles = 20;
constexpr int kWarmup = 120, kMeasured = 2000;

RectTransform* Rect_(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

int BuildScene() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingOrder(10);
    RectTransform* outer = Rect_("Panel", canvas->transform(), {0, 0}, {1000, 1800});
    outer->gameObject()->AddComponent<Image>()->SetSprite("ui/panel");
    outer->gameObject()->AddComponent<RectMask2D>();
    RectTransform* inner = Rect_("List", outer->transform(), {0, -50}, {900, 1500});
    inner->gameObject()->AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.3f, 1});
    inner->gameObject()->AddComponent<RectMask2D>();
    int drawables = 2;
    for (int i = 0; i < kRows; ++i) {
        // Rows run past the list's bottom, so some are clipped and some are masked away.
        float y = 700 - static_cast<float>(i) * 40;
        RectTransform* icon = Rect_("Icon", inner->transform(), {-380, y}, {60, 36});
        icon->gameObject()->AddComponent<Image>()->SetSprite("icons/coin");
        auto* text =
            Rect_("Label", inner->transform(), {60, y}, {700, 40})->gameObject()->AddComponent<Text>();
        text->fontSize = 18;
        text->alignment = TextAnchor::UpperLeft;
        text->SetText("Row " + std::to_string(i) +
                      ": a long label that wraps onto a second line in its box <color=#ffcc00>+" +
                      std::to_string(i * 10) + " coins</color> 金币");
        drawables += 2;
    }
    for (int i = 0; i < kParticles; ++i) {
        GameObject* fx = GameObject::Create("Sparkle", inner->transform());
        fx->transform()->SetLocalPosition(
            {static_cast<float>(i % 5) * 150 - 300, static_cast<float>(i / 5) * 200 - 300, 0});
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->startSize = 12;
        ps->startSpeed = 80;
        ps->emissionRate = 20;
        ++drawables;
    }
    return drawables;
}
}  // namespace

int main() {
    Engine::Options opt;
    Engine::Init(opt);
    Screen::SetSize(1080, 1920);
    HeadlessBackend backend;
    const int drawables = BuildScene();
    for (int i = 0; i < kWarmup; ++i) {
        Engine::Tick();
        backend.RenderFrame();
    }
    double renderSeconds = 0;
    g_Allocations = 0;
    g_Counting = true;
    for (int i = 0; i < kMeasured; ++i) {
        Engine::Tick();
        auto t0 = std::chrono::steady_clock::now();
        backend.RenderFrame();
        renderSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    g_Counting = false;
    const long long allocs = g_Allocations.load();
    int clipped = 0;
    for (const auto& d : backend.draws()) clipped += d.clipped ? 1 : 0;
    std::printf("drawables %d (drawn last frame %zu, clipped %d)\n", drawables, backend.draws().size(),
                clipped);
    std::printf("render_pass_us %.1f (target < 1000)\n", renderSeconds / kMeasured * 1e6);
    std::printf("allocations_per_frame %.3f (%lld in %d frames; target 0)\n",
                static_cast<double>(allocs) / kMeasured, allocs, kMeasured);
    Engine::Reset();
    return 0;
}
