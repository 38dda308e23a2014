// Cost of one headless frame: component updates, tweens and a render pass (collect, sort,
// draw into nothing) with 2,000 active sprite objects and 200 running tweens.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
#include "platform/tween/Tween.h"

using namespace plat;

namespace {
// Drifts its object a little every frame, like a rolling ball.
class Drift final : public Component {
public:
    float phase = 0;
    void Awake() override { WantUpdate(true); }
    void Update(float dt) override {
        phase += dt;
        Vector3 p = transform()->localPosition();
        transform()->SetLocalPosition({p.x + std::sin(phase) * 0.01f, p.y, p.z});
    }
};

void BuildScene(int sprites, int tweens) {
    Engine::Reset();
    Engine::Options opt;
    Engine::Init(opt);
    Render::Install(std::make_unique<HeadlessBackend>());
    const char* colours[] = {"balls/ball_red", "balls/ball_blue", "balls/ball_green", "balls/ball_yellow"};
    // Chains of 50 balls under a few roots, as a level holds them.
    GameObject* root = nullptr;
    for (int i = 0; i < sprites; ++i) {
        if (i % 50 == 0) root = GameObject::Create("Chain");
        GameObject* go = GameObject::Create("Ball", root->transform());
        go->transform()->SetLocalPosition(
            {static_cast<float>(i % 50) * 0.2f - 5, static_cast<float>(i / 50) * 0.4f - 8, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = colours[i % 4];
        sr->sortingOrder = i % 3;
        go->AddComponent<Drift>()->phase = static_cast<float>(i);
        if (i < tweens)
            Tween::Scale(go->transform(), 1.2f, 0.5f + static_cast<float>(i % 7) * 0.1f)
                .SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 30; ++i) Engine::Tick();  // warm-up: pools and buffers at size
    for (auto _ : state) Engine::Tick();
    state.counters["sprites"] = static_cast<double>(state.range(0));
    state.counters["tweens"] = static_cast<double>(state.range(1));
    Engine::Reset();
}
BENCHMARK(BM_HeadlessFrame)->Args({2000, 200})->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
