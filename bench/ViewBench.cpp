// The view framework's figures, headless:
//   allocations_per_open_close  heap allocations per open and close of a view after warm-up, over
//                               1,000 opens and closes of windows, panels, top panels, elements
//                               and tips (all cached, so reopening builds nothing); target 0
//   leaked_views / leaked_objects  views registered and objects under the view root beyond the
//                               eight classes once everything is closed again; target 0
//   render_pass_us              one render pass (collect, sort, draw into nothing) of a frame
//                               with three stacked panels and 50 running effects; target < 1000
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "fx/EffectManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/UISystem.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/ViewKinds.h"

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<long long> g_Allocations{0};

void* CountedAlloc(std::size_t n) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n) {
    return CountedAlloc(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

template <typename Kind, int N, bool Animated>
class BenchView : public Kind {
protected:
    void OnInit() override {
        this->m_AssetAddress = "Assets/Arts/Prefabs/UI/PromptPanel.prefab";
        this->m_IsCache = true;
        this->m_HasOpenAnim = Animated;
        this->m_HasCloseAnim = Animated;
    }
};
using WinA = BenchView<BaseWindow, 0, false>;
using WinB = BenchView<BaseWindow, 1, false>;
using PanA = BenchView<BasePanel, 0, true>;
using PanB = BenchView<BasePanel, 1, true>;
using PanC = BenchView<BasePanel, 2, false>;
using TopA = BenchView<BaseTopPanel, 0, false>;
using ElemA = BenchView<BaseUIElement, 0, false>;
using TipA = BenchView<BaseTips, 0, false>;

void Frames(int n) {
    for (int i = 0; i < n; ++i) plat::Engine::Tick();
}

// One round: every kind opened and closed, the animated panels through their in and out states.
int Round() {
    UIManager& ui = UIManager::Instance();
    int pairs = 0;
    ui.OpenUI<WinA>();
    ui.OpenUI<PanC>();
    ui.OpenUI<TopA>();
    ui.OpenUI<ElemA>();
    ui.OpenUI<TipA>();
    ui.CloseUI<TipA>(false, false);
    ui.CloseUI<ElemA>(false, false);
    ui.CloseUI<TopA>(false, false);
    ui.CloseUI<PanC>(false, false);
    ui.OpenUI<WinB>();
    ui.CloseUI<WinB>(true, false);
    ui.OpenUI<PanA>();
    ui.OpenUI<PanB>();
    Frames(20);
    ui.CloseUI<PanB>();
    Frames(14);
    ui.CloseUI<PanA>();
    Frames(14);
    ui.CloseUI<WinA>(false, false);
    pairs = 8;
    return pairs;
}

}  // namespace

int main() {
    plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    plat::Application::SetDataPath(GAME_DATA_DIR);
    plat::Engine::Options eo;
    eo.headless = true;
    eo.virtualClock = true;
    plat::Engine::Init(eo);
    plat::Render::Install(std::make_unique<plat::HeadlessBackend>());
    RegisterGameUIComponents();
    plat::UISystem::EnsureInstalled();
    UIRoot* root = UIRoot::Ensure();
    if (!root) {
        std::printf("ViewBench: no UI root template\n");
        return 1;
    }
    UIManager& ui = UIManager::Instance();
    for (int i = 0; i < 3; ++i) Round();  // warm-up: every view built, every buffer at size
    size_t views = ui.RegisteredCount();
    size_t objects = root->ViewRoot()->children().size();

    int pairs = 0;
    g_Allocations = 0;
    g_Counting = true;
    while (pairs < 1000) pairs += Round();
    g_Counting = false;
    long long allocs = g_Allocations.load();
    long long leakedViews = static_cast<long long>(ui.RegisteredCount()) - static_cast<long long>(views);
    long long leakedObjects =
        static_cast<long long>(root->ViewRoot()->children().size()) - static_cast<long long>(objects);

    // Three stacked panels and 50 effects in the interface.
    ui.OpenUI<PanC>(nullptr, nullptr, false);
    ui.OpenUI<PanA>(nullptr, nullptr, false);
    ui.OpenUI<PanB>(nullptr, nullptr, false);
    for (int i = 0; i < 50; ++i)
        EffectManager::Instance().Play(10201, {static_cast<float>(i * 20 - 500), 0, 0}, {}, nullptr, false);
    Frames(10);
    plat::RenderBackend* backend = plat::Render::backend();
    const int kPasses = 2000;
    g_Allocations = 0;
    g_Counting = true;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) backend->RenderFrame();
    double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kPasses;
    g_Counting = false;
    long long renderAllocs = g_Allocations.load();

    std::printf("open_close_pairs %d\n", pairs);
    std::printf("allocations_per_open_close %.3f (%lld in total; target 0)\n",
                static_cast<double>(allocs) / pairs, allocs);
    std::printf("leaked_views %lld leaked_objects %lld (target 0)\n", leakedViews, leakedObjects);
    std::printf("render_pass_us %.1f (%zu panels, %zu effects; target < 1000)\n", us, ui.PanelStack().size(),
                EffectManager::Instance().LiveCount());
    std::printf("allocations_per_render_pass %.3f\n", static_cast<double>(renderAllocs) / kPasses);
    UIManager::ResetInstance();
    EffectManager::ResetInstance();
    plat::Engine::Reset();
    return 0;
}
